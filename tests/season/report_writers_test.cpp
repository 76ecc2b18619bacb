// The logs that events append to under the output folder, written in a game
// folder that has none yet (as a fresh one has not): each makes the folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/report_file.h"
#include "model/report_folder_test.h"
#include "model/trade_offer.h"
#include "model/universe.h"
#include "platform/temp_folder.h"
#include "players/retirement.h"
#include "season/all_star_game.h"
#include "season/finance_levels_report.h"
#include "season/trade_execution.h"
#include "test_support.h"

namespace {

class ReportWritersTest : public ReportFolderTest {
protected:
    void SetUp() override {
        ReportFolderTest::SetUp();
        Make_Test_League(4, 2);
        Add_Test_Player(0, 0, CATCHER, 1);
        gU.aTeams[0].aRoster[0].anAttribute[PA_SEASONS] = 3;
    }
};

void Log_Empty_Trade() {
    TRADE_OFFER offer;
    std::memset(&offer, 0xFF, sizeof offer);
    offer.nTeam[0] = 0;
    offer.nTeam[1] = 1;
    offer.nCash = 2;
    Log_Trade(&offer);
}

}  // namespace

TEST_F(ReportWritersTest, EachLogMakesTheOutputFolderOrSaysOnceWhyItCannot) {
    struct CASE {
        const char* szFile;  // as it lies on disk
        std::function<void()> write;
    } aCases[] = {
        {"Output/Retired.txt", [] { Write_Retired_Player_Line(0, 0); }},
        {"output/trades.txt", Log_Empty_Trade},
        {"Output/2000 All Stars.txt", Write_All_Star_Rosters},
        {"output/finances.txt", Write_Finance_Levels_Text},
    };
    for (const CASE& c : aCases) {
        std::filesystem::remove_all(dir / "Output");
        std::filesystem::remove_all(dir / "output");
        c.write();
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / c.szFile)) << c.szFile;
        EXPECT_EQ(messages, std::vector<std::string>{}) << c.szFile;

        // A file where the folder belongs: the log is lost, and said so once
        // in the run however many of its lines were lost.
        std::filesystem::remove_all(dir / "Output");
        std::filesystem::remove_all(dir / "output");
        dir.Put("Output", "not a folder");
        Begin_Report_Run();
        c.write();
        c.write();
        const std::string sShown = "Output" + std::string(c.szFile).substr(6);
        EXPECT_EQ(messages, std::vector<std::string>{"File Write Error: Unable to write to file " + sShown +
                                                     ": Output is a file, not a folder."})
            << c.szFile;
        messages.clear();
        std::filesystem::remove(dir / "Output");
    }
}
