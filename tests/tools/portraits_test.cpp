// The portraits of the trade and contract dialogs: every face the game asks
// for, in any season and for any club or agent, is in the game folder at the
// size the dialogs draw it, and each one is drawn with a look of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/text.h"
#include "platform/bmp.h"
#include "test_support.h"

namespace {

const std::string sGameFolder = ZURBO_GAME_DIR;

// The size both dialogs draw a portrait at.
constexpr int PORTRAIT_WIDTH = 80;
constexpr int PORTRAIT_HEIGHT = 100;
// Past this season every wave of new faces has joined the league.
constexpr int LATE_SEASON = 80;
// Agents are asked for by player number; their faces repeat after this many.
constexpr int AGENTS_AT_A_TIME = 13;

class PortraitsTest : public GameTest {
protected:
    // Every face file the game asks for over the seasons, of one kind.
    template <typename ASK>
    std::set<std::string> Faces_Asked_For(int nCount, ASK Ask) {
        std::set<std::string> asFiles;
        for (int nSeason = 0; nSeason <= LATE_SEASON; ++nSeason) {
            gU.anUniverseValues[UV_SEASON_INDEX] = nSeason;
            for (int n = 0; n < nCount; ++n) asFiles.insert(Ask(n));
        }
        return asFiles;
    }
};

// Checks each portrait's size and that no two are the same picture.
void Expect_Portraits_Of_Their_Own(const std::set<std::string>& asFiles) {
    std::map<std::string, std::string> mapDrawnFor;  // picture bytes -> the file first drawn with them
    for (const std::string& sFile : asFiles) {
        SCOPED_TRACE(sFile);
        std::vector<uint8_t> aFile;
        BMP_INFO info;
        ASSERT_TRUE(Read_Bmp_File(sGameFolder + "/" + sFile, aFile, info));
        EXPECT_EQ(info.nWidth, PORTRAIT_WIDTH);
        EXPECT_EQ(info.nHeight, PORTRAIT_HEIGHT);
        std::ifstream file(sGameFolder + "/" + sFile, std::ios::binary);
        const std::string sBytes(std::istreambuf_iterator<char>(file), {});
        const auto [it, bNew] = mapDrawnFor.emplace(sBytes, sFile);
        EXPECT_TRUE(bNew) << "drawn the same as " << it->second;
    }
}

TEST_F(PortraitsTest, EveryGeneralManagerTheTradeDialogsShowIsDrawnWithALookOfHisOwn) {
    const std::set<std::string> asFiles = Faces_Asked_For(MAX_LEAGUE_TEAMS, Get_GM_Face_File);
    EXPECT_EQ(asFiles.size(), 60u);  // thirty at first, thirty more as the league ages
    Expect_Portraits_Of_Their_Own(asFiles);
}

TEST_F(PortraitsTest, EveryAgentTheContractOfferShowsIsDrawnWithALookOfHisOwn) {
    const std::set<std::string> asFiles = Faces_Asked_For(AGENTS_AT_A_TIME, Get_Agent_Face_File);
    EXPECT_EQ(asFiles.size(), 39u);  // thirteen at a time, in three waves
    Expect_Portraits_Of_Their_Own(asFiles);
}

}  // namespace
