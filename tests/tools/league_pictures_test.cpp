// The city and stadium pictures of the default league: every name the built
// league stores is a picture in the game folder, of the size the dialogs
// draw it at, read through the game's picture cache (which would otherwise
// serve the 160 x 200 stand-in), listed by the editors' picture combos, and
// drawn for its own city or park rather than shared.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league.h"
#include "model/roster.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "test_support.h"
#include "ui/editors/stadium_editor.h"
#include "ui/game/new_game_dialog.h"
#include "ui/shell/bitmaps.h"

namespace {

class LeaguePicturesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(ZURBO_GAME_DIR);
        Init_Bitmap_Cache();
        ASSERT_TRUE(Load_Universe_File("Universe.dat"));
    }
    void TearDown() override {
        Free_Bitmap_Cache();
        std::filesystem::current_path(previous);
        GameTest::TearDown();
    }
    std::filesystem::path previous;
};

// Checks one stored picture name and its path; returns the file's bytes.
std::string Expect_Picture(const std::string& sName, const std::string& sPath, int nWidth, int nHeight) {
    SCOPED_TRACE(sName + " -> " + sPath);
    EXPECT_FALSE(sName.empty());
    if (!Path_Exists(sPath)) {
        ADD_FAILURE() << "missing from the game folder";
        return {};
    }
    std::vector<uint8_t> aFile;
    BMP_INFO info;
    EXPECT_TRUE(Read_Bmp_File(Resolve_Path(sPath), aFile, info));
    EXPECT_EQ(info.nWidth, nWidth);
    EXPECT_EQ(info.nHeight, nHeight);
    // Through the cache, as the dialogs draw it: the picture itself, not the stand-in.
    int nCachedWidth = 0, nCachedHeight = 0;
    Get_Bitmap_Size(sPath, &nCachedWidth, &nCachedHeight);
    EXPECT_EQ(nCachedWidth, nWidth);
    EXPECT_EQ(nCachedHeight, nHeight);
    EXPECT_GE(Find_Bitmap_Slot(sPath), 0);
    std::ifstream file(Resolve_Path(sPath), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The editors select a stored name among the listed ones without regard to case.
bool Listed(const std::vector<std::string>& asNames, const std::string& sName) {
    auto Lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (const std::string& s : asNames)
        if (Lower(s) == Lower(sName)) return true;
    return false;
}

TEST_F(LeaguePicturesTest, EveryCityHasItsOwnPicture) {
    const std::vector<std::string> asListed = List_Picture_Names("dialogs\\cities\\*.bmp", sizeof(CITY{}.szPhoto) - 1);
    std::map<std::string, std::string> mapDrawnFor;  // picture bytes -> the city first drawn with them
    ASSERT_GT(Count_Cities(), 30);
    for (int nCity = 0; nCity < Count_Cities(); ++nCity) {
        const std::string sName = Get_City_Photo(nCity);
        const std::string sBytes =
            Expect_Picture(sName, Get_City_Photo_Path(nCity), CITY_PHOTO_WIDTH, CITY_PHOTO_HEIGHT);
        EXPECT_TRUE(Listed(asListed, sName)) << sName;
        const auto [it, bNew] = mapDrawnFor.emplace(sBytes, sName);
        EXPECT_TRUE(bNew) << sName << " is drawn the same as " << it->second;
    }
    // A city added in the City Editor starts with a picture of its own too.
    const int nAdded = Add_City();
    ASSERT_GE(nAdded, 0);
    Expect_Picture(Get_City_Photo(nAdded), Get_City_Photo_Path(nAdded), CITY_PHOTO_WIDTH, CITY_PHOTO_HEIGHT);
}

TEST_F(LeaguePicturesTest, EveryStadiumHasItsOwnPicture) {
    const std::vector<std::string> asListed =
        List_Picture_Names("dialogs\\stadiums\\*.bmp", sizeof(TEAM{}.aszStrings[0]) - 1);
    std::map<std::string, std::string> mapDrawnFor;
    ASSERT_GT(Count_Teams(), 20);
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        const std::string sName = Get_Team_String(nTeam, TSTR_STADIUM_PHOTO);
        const std::string sBytes = Expect_Picture(sName, Get_Stadium_Bitmap_Name(nTeam), STADIUM_EDITOR_PICTURE_SIZE,
                                                  STADIUM_EDITOR_PICTURE_SIZE);
        EXPECT_TRUE(Listed(asListed, sName)) << sName;
        const auto [it, bNew] = mapDrawnFor.emplace(sBytes, sName);
        EXPECT_TRUE(bNew) << sName << " is drawn the same as " << it->second;
    }
}

}  // namespace
