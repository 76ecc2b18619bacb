// The pictures, sounds and help pages the build puts into the game folder:
// each one the program opens at start-up is there under its exact name, reads
// with the game's own readers, and has the size its place on screen needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bmp.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

const std::string sGameFolder = ZURBO_GAME_DIR;

constexpr uint32_t KEY = 0xFF00FF;  // the cursors' transparent colour

struct PICTURE_CASE {
    const char* szPath;
    int nMaxWidth, nMaxHeight;  // the room the picture has
    int nMinWidth, nMinHeight;  // at least this, so it fills its place
    bool bKeyed;
    int nHotX, nHotY;  // cursors: the hot spot must be drawn
};

const PICTURE_CASE PICTURES[] = {
    // The Welcome dialog draws its picture at (20, 20), above the first button at y 252,
    // within the 332-pixel width of its buttons.
    {"dialogs/splash/zurbo.bmp", 332, 232, 300, 200, false, 0, 0},
    {"dialogs/icons/zurbo.bmp", 32, 32, 32, 32, false, 0, 0},
    {"cursors/130.bmp", 32, 32, 32, 32, true, 11, 1},
    {"cursors/131.bmp", 32, 32, 32, 32, true, 1, 1},
    {"cursors/132.bmp", 32, 32, 32, 32, true, 1, 1},
    // Player photos are 160 x 200; the stand-in is served in their place.
    {"nophoto.bmp", 160, 200, 160, 200, false, 0, 0},
    {"photos/nophoto.bmp", 160, 200, 160, 200, false, 0, 0},
};

uint32_t Pixel(const std::vector<uint8_t>& aFile, const BMP_INFO& info, int x, int y) {
    int nRow = info.bTopDown ? y : info.nHeight - 1 - y;
    const uint8_t* p = aFile.data() + info.nBitsOffset + static_cast<size_t>(nRow) * info.nStride + 3 * x;
    return (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

TEST(GameFolderContent, PicturesReadWithTheGameReaderAndFitTheirPlace) {
    for (const PICTURE_CASE& c : PICTURES) {
        SCOPED_TRACE(c.szPath);
        std::vector<uint8_t> aFile;
        BMP_INFO info;
        ASSERT_TRUE(Read_Bmp_File(sGameFolder + "/" + c.szPath, aFile, info));
        EXPECT_EQ(info.nBitCount, 24);
        EXPECT_GE(info.nWidth, c.nMinWidth);
        EXPECT_LE(info.nWidth, c.nMaxWidth);
        EXPECT_GE(info.nHeight, c.nMinHeight);
        EXPECT_LE(info.nHeight, c.nMaxHeight);
        int nKeyed = 0;
        for (int y = 0; y < info.nHeight; ++y)
            for (int x = 0; x < info.nWidth; ++x) nKeyed += Pixel(aFile, info, x, y) == KEY;
        if (c.bKeyed) {
            // A cursor shows its shape: holes around it, ink at its hot spot.
            EXPECT_GT(nKeyed, info.nWidth * info.nHeight / 4);
            EXPECT_LT(nKeyed, info.nWidth * info.nHeight * 3 / 4);
            EXPECT_NE(Pixel(aFile, info, c.nHotX, c.nHotY), KEY);
        } else {
            EXPECT_EQ(nKeyed, 0);
        }
    }
}

// The fields of a PCM WAV file that a player relies on.
struct WAVE {
    int nFormat = 0, nChannels = 0, nRate = 0, nBits = 0;
    uint32_t nByteRate = 0, nBlockAlign = 0;
    std::vector<int> aSamples;
};

uint32_t Le(const std::vector<unsigned char>& a, size_t n, int nBytes) {
    uint32_t v = 0;
    for (int i = nBytes - 1; i >= 0; --i) v = (v << 8) | a[n + static_cast<size_t>(i)];
    return v;
}

// Walks the RIFF chunks; false when the file is not a well-formed WAVE file
// with a "fmt " chunk before its "data" chunk, or a chunk runs past the end.
bool Read_Wave(const std::string& sPath, WAVE& wave) {
    std::vector<unsigned char> a;
    if (!Read_Whole_File(sPath, a) || a.size() < 12) return false;
    if (std::memcmp(a.data(), "RIFF", 4) != 0 || std::memcmp(a.data() + 8, "WAVE", 4) != 0) return false;
    if (Le(a, 4, 4) != a.size() - 8) return false;
    bool bFormat = false;
    for (size_t n = 12; n + 8 <= a.size();) {
        uint32_t nSize = Le(a, n + 4, 4);
        if (nSize > a.size() - n - 8) return false;
        const unsigned char* pId = a.data() + n;
        if (std::memcmp(pId, "fmt ", 4) == 0 && nSize >= 16) {
            wave.nFormat = static_cast<int>(Le(a, n + 8, 2));
            wave.nChannels = static_cast<int>(Le(a, n + 10, 2));
            wave.nRate = static_cast<int>(Le(a, n + 12, 4));
            wave.nByteRate = Le(a, n + 16, 4);
            wave.nBlockAlign = Le(a, n + 20, 2);
            wave.nBits = static_cast<int>(Le(a, n + 22, 2));
            bFormat = true;
        } else if (std::memcmp(pId, "data", 4) == 0) {
            if (!bFormat || (wave.nBits != 8 && wave.nBits != 16)) return false;
            for (size_t i = 0; i + static_cast<size_t>(wave.nBits / 8) <= nSize;
                 i += static_cast<size_t>(wave.nBits / 8)) {
                wave.aSamples.push_back(wave.nBits == 8 ? static_cast<int>(a[n + 8 + i]) - 128
                                                        : static_cast<int16_t>(Le(a, n + 8 + i, 2)));
            }
            return true;
        }
        n += 8 + nSize + (nSize & 1);
    }
    return false;
}

TEST(GameFolderContent, EverySoundIsPlayableMonoPcmAndNotSilent) {
    const char* const SOUNDS[] = {"button.wav", "switch.wav", "paper.wav", "celeb1.wav", "celeb2.wav",
                                  "celeb3.wav", "pour.wav",   "cash.wav",  "Invalid.wav"};
    for (const char* szName : SOUNDS) {
        SCOPED_TRACE(szName);
        // The exact name, so that the sound is found on a case-sensitive disk without the resolver.
        ASSERT_TRUE(fs::is_regular_file(sGameFolder + "/sound/" + szName));
        WAVE wave;
        ASSERT_TRUE(Read_Wave(sGameFolder + "/sound/" + szName, wave));
        EXPECT_EQ(wave.nFormat, 1);
        EXPECT_EQ(wave.nChannels, 1);
        EXPECT_TRUE(wave.nRate >= 11025 && wave.nRate <= 44100);
        EXPECT_EQ(wave.nBlockAlign, static_cast<uint32_t>(wave.nBits / 8));
        EXPECT_EQ(wave.nByteRate, static_cast<uint32_t>(wave.nRate) * wave.nBlockAlign);
        ASSERT_FALSE(wave.aSamples.empty());
        int nPeak = 0;
        for (int s : wave.aSamples) nPeak = std::max(nPeak, std::abs(s));
        int nFull = wave.nBits == 8 ? 127 : 32767;
        EXPECT_GT(nPeak, nFull / 8);  // audible
        // Every effect is short: the longest, the big celebration, stays under ten seconds.
        EXPECT_LT(wave.aSamples.size(), static_cast<size_t>(wave.nRate) * 10);
    }
}

TEST(GameFolderContent, CelebrationsGrowWithTheTitleWon) {
    WAVE small, medium, large;
    ASSERT_TRUE(Read_Wave(sGameFolder + "/sound/celeb1.wav", small));
    ASSERT_TRUE(Read_Wave(sGameFolder + "/sound/celeb2.wav", medium));
    ASSERT_TRUE(Read_Wave(sGameFolder + "/sound/celeb3.wav", large));
    EXPECT_LT(small.aSamples.size(), medium.aSamples.size());
    EXPECT_LT(medium.aSamples.size(), large.aSamples.size());
}

TEST(GameFolderContent, HelpFolderHoldsEveryAuthoredPageUnchanged) {
    const fs::path source = fs::path(ZURBO_TEST_DIR) / ".." / "data" / "help";
    int nPages = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        SCOPED_TRACE(entry.path().filename().string());
        fs::path copy = fs::path(sGameFolder) / "Help" / entry.path().filename();
        ASSERT_TRUE(fs::is_regular_file(copy));
        EXPECT_EQ(fs::file_size(copy), entry.file_size());
        ++nPages;
    }
    EXPECT_GT(nPages, 0);
}

// Every picture the Headlines, Leaders and Calendar pages can ask for, each
// numbered variant included, with the room it has on the page.
struct PAGE_PICTURE_SET {
    const char* szPrefix;  // the name before the number, or the whole name
    int nFirst, nLast;     // the numbers asked for; -1 for a name without one
    int nWidth, nHeight;
};

const PAGE_PICTURE_SET PAGE_PICTURES[] = {
    {"news/headlines/daily.bmp", -1, -1, 640, 442}, {"news/leaders/leaders.bmp", -1, -1, 640, 442},
    {"news/leaders/lhbtn", 0, 30, 230, 20},  // categories 0-29 and the pressed button
    {"news/leaders/lhbtnd.bmp", -1, -1, 60, 34},    {"news/calendar/calendar.bmp", -1, -1, 640, 442},
    {"news/calendar/calmon", 0, 8, 190, 27},  // April to November and the switch
    {"news/calendar/lastmon", 0, 1, 24, 27},        {"news/calendar/nextmon", 0, 1, 24, 27},
    {"news/calendar/cday", 1, 31, 18, 15},          {"news/calendar/allstar.bmp", -1, -1, 87, 52},
};

TEST(GameFolderContent, EveryPictureTheDailyPagesAskForIsThere) {
    int nChecked = 0;
    for (const PAGE_PICTURE_SET& set : PAGE_PICTURES) {
        std::vector<std::string> asNames;
        if (set.nFirst < 0) asNames.push_back(set.szPrefix);
        for (int n = set.nFirst; set.nFirst >= 0 && n <= set.nLast; ++n)
            asNames.push_back(set.szPrefix + std::to_string(n) + ".bmp");
        for (const std::string& sName : asNames) {
            SCOPED_TRACE(sName);
            std::vector<uint8_t> aFile;
            BMP_INFO info;
            ASSERT_TRUE(Read_Bmp_File(sGameFolder + "/" + sName, aFile, info));
            EXPECT_EQ(info.nWidth, set.nWidth);
            EXPECT_EQ(info.nHeight, set.nHeight);
            ++nChecked;
        }
    }
    EXPECT_EQ(nChecked, 1 + 1 + 31 + 1 + 1 + 9 + 2 + 2 + 31 + 1);
    for (const char* szSound : {"button.wav", "switch.wav", "paper.wav"})
        EXPECT_TRUE(fs::exists(sGameFolder + "/sound/" + szSound)) << szSound;
}

}  // namespace
