#include <gtest/gtest.h>

#include <cstring>

#include "model/game_state.h"

TEST(GameState, CopyFieldCutsAndTerminates) {
    char sz[5];
    std::memset(sz, 'x', sizeof sz);
    Copy_Field(sz, "abcdefgh");
    EXPECT_STREQ(sz, "abcd");
    Copy_Field(sz, "ab");
    EXPECT_STREQ(sz, "ab");
    EXPECT_EQ(sz[3], '\0');  // the rest of the field is cleared
    EXPECT_EQ(Field_Text(sz), "ab");
}
