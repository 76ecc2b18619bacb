// Every picture and sound the newspaper pages and the player photos can ask
// for is in the built game folder under the name the code forms, and the
// photos fit the picture cache's small slots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/saved_game.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "test_support.h"
#include "ui/shell/bitmaps.h"

namespace {

class PageContentTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::current_path(ZURBO_GAME_DIR);
        Init_Bitmap_Cache();
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        GameTest::TearDown();
    }
    std::filesystem::path previous;
};

// Each page's pictures with the count of numbered variants its code can ask
// for (the stored kinds are kept in range before they name a picture).
struct NUMBERED_PICTURE {
    const char* szPrefix;
    int nVariants;  // 0: a single picture without a number
};

const NUMBERED_PICTURE PAGE_PICTURES[] = {
    {"news/finance/finance", 0},   {"news/finance/flbtn", 0},    {"news/finance/fcbtn", 18},
    {"news/graphing/graphing", 0}, {"news/graphing/stat", 6},    {"News/Playoffs/Playoffs", 0},
    {"news/playoffs/divchamp", 0}, {"news/playoffs/pennant", 0}, {"news/playoffs/series", 0},
    {"news/hof/zrbhof", 0},        {"news/hof/diffbtn", 4},      {"news/standing/standing", 0},
    {"news/standing/winsloss", 0}, {"news/standing/scbtn", 23},  {"photos/nophoto", 0},
};

TEST_F(PageContentTest, EveryPagePictureAndSoundIsInTheGameFolder) {
    for (const NUMBERED_PICTURE& p : PAGE_PICTURES) {
        const int nNames = p.nVariants == 0 ? 1 : p.nVariants;
        for (int n = 0; n < nNames; ++n) {
            const std::string sPath = std::string(p.szPrefix) + (p.nVariants == 0 ? "" : std::to_string(n)) + ".bmp";
            std::vector<uint8_t> aFile;
            BMP_INFO info;
            EXPECT_TRUE(Path_Exists(sPath) && Read_Bmp_File(Resolve_Path(sPath), aFile, info)) << sPath;
        }
    }
    for (const char* szSound : {"button.wav", "paper.wav", "celeb1.wav", "celeb2.wav", "celeb3.wav"})
        EXPECT_TRUE(Path_Exists(std::string("sound/") + szSound)) << szSound;
}

// A background fills the page.
TEST_F(PageContentTest, BackgroundsFillThePage) {
    for (const char* szPath : {"news/finance/finance.bmp", "news/graphing/graphing.bmp", "news/playoffs/playoffs.bmp",
                               "news/playoffs/divchamp.bmp", "news/playoffs/pennant.bmp", "news/playoffs/series.bmp",
                               "news/hof/zrbhof.bmp"}) {
        int nWidth = 0, nHeight = 0;
        Get_Bitmap_Size(szPath, &nWidth, &nHeight);
        EXPECT_EQ(nWidth, 640) << szPath;
        EXPECT_EQ(nHeight, 442) << szPath;
    }
}

void Expect_Photo(const std::string& sCode) {
    const std::string sPath = Photo_Path(sCode);
    std::vector<uint8_t> aFile;
    BMP_INFO info;
    ASSERT_TRUE(Path_Exists(sPath) && Read_Bmp_File(Resolve_Path(sPath), aFile, info)) << sCode << " " << sPath;
    EXPECT_EQ(info.nWidth, 160) << sCode;
    EXPECT_EQ(info.nHeight, 200) << sCode;
    // Small enough for one of the cache's hundred small slots.
    EXPECT_LE(aFile.size() - 14, static_cast<size_t>(BITMAP_SMALL_BYTES)) << sCode;
}

// Every player of the default league has his own photo, not the stand-in.
TEST_F(PageContentTest, EveryPlayerOfTheDefaultLeagueHasAPhoto) {
    ASSERT_TRUE(Load_Universe_File("Universe.dat"));
    int nPlayers = 0;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            const std::string sCode = Get_Player_Photo(t, s);
            if (sCode.empty()) continue;
            ++nPlayers;
            const std::string sPath = Photo_Path(sCode);
            EXPECT_TRUE(Path_Exists(sPath)) << t << "/" << s << " " << sCode;
        }
    }
    EXPECT_GT(nPlayers, 1000);
}

// The codes a new player can be given: the ends of each group's numbers, in
// both hands and both variants, in the case the player model writes them.
TEST_F(PageContentTest, EveryFormOfPhotoCodeHasAPicture) {
    struct {
        const char* szGroup;
        int nNumbers;
        char cBuild;
    } const aGroups[] = {
        {"P", 43, 'N'}, {"C", 17, 'N'},  {"I", 23, 'N'},  {"O", 13, 'N'}, {"B", 9, 'H'},
        {"B", 53, 'N'}, {"P", 14, 'F'},  {"C", 2, 'F'},   {"I", 4, 'F'},  {"O", 7, 'F'},
        {"B", 9, 'F'},  {"bht", 7, 'A'}, {"icr", 2, 'A'},
    };
    for (const auto& g : aGroups)
        for (int n : {0, g.nNumbers - 1})
            for (char cHand : {'L', 'R'})
                for (char cVariant : {'P', 'D'})
                    Expect_Photo(g.szGroup + std::to_string(n) + g.cBuild + cHand + cVariant);
}

}  // namespace
