#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/back_end_kind.h"
#include "platform/headless.h"
#include "platform/sound.h"
#include "platform/temp_folder.h"

namespace {

// A 16-bit mono WAV file of n silent samples.
std::string Wave_File(int nSamples) {
    auto u32 = [](uint32_t n) { return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; };
    auto u16 = [](uint32_t n) { return std::string{char(n), char(n >> 8)}; };
    uint32_t nData = 2 * static_cast<uint32_t>(nSamples);
    return "RIFF" + u32(36 + nData) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) + u16(2) +
           u16(16) + "data" + u32(nData) + std::string(nData, '\0');
}

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        Headless_Clear_Calls();
        tmp.Put("sound/Cheer.wav", Wave_File(2205));
    }
    void TearDown() override { Set_Back_End_Kind(BACK_END_KIND::HEADLESS); }
    TEMP_FOLDER tmp;
};

}  // namespace

TEST_F(Sound, HeadlessRecordsEachSound) {
    EXPECT_TRUE(Play_Wave_File(tmp / "SOUND/cheer.wav"));
    EXPECT_FALSE(Play_Wave_File(tmp / "sound/missing.wav"));  // nothing raised, nothing shown
    Play_Beep();
    Stop_Wave();
    const std::vector<UI_CALL>& calls = Headless_Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].sKind, "sound");
    EXPECT_EQ(calls[0].sText, tmp / "SOUND/cheer.wav");
    EXPECT_EQ(calls[1].sKind, "sound");
    EXPECT_EQ(calls[2].sKind, "beep");
    EXPECT_EQ(calls[3].sKind, "sound-stop");
}

// The SDL path on SDL's silent audio driver: files and the beep play, one
// after another on the one voice; a missing or broken file plays nothing.
TEST_F(Sound, SdlPlaysOnOneVoice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Set_Back_End_Kind(BACK_END_KIND::SDL);
    tmp.Put("sound/broken.wav", "RIFF....WAVEjunk");
    EXPECT_TRUE(Play_Wave_File(tmp / "sound/cheer.wav"));
    EXPECT_TRUE(Play_Wave_File(tmp / "sound/cheer.wav"));
    EXPECT_FALSE(Play_Wave_File(tmp / "sound/missing.wav"));
    EXPECT_FALSE(Play_Wave_File(tmp / "sound/broken.wav"));
    Play_Beep();
    Stop_Wave();
    Shut_Down_Sound();
    EXPECT_TRUE(Headless_Calls().empty());
}
