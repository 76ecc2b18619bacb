// The statistics import's fixture: a fresh working folder with an input
// folder, a small league whose players share a name, every message box
// answered and recorded, and short readers of the stored statistics.
#pragma once

#include <string>
#include <vector>

#include "exchange/stats_import.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "season/output_folder_test.h"

// Two clubs: player 1 a catcher and player 2 a pitcher of club 0, player 3 a
// shortstop of club 1, player 4 of club 1 named like player 1, and player 5
// a catcher of club 1.
class StatsImport : public OutputFolderTest {
protected:
    StatsImport() : OutputFolderTest("input") {}
    void SetUp() override {
        Reset_Window_System();
        OutputFolderTest::SetUp();
        Make_Test_League(2, 2);
        Add_Test_Player(0, 0, CATCHER, 1);
        Add_Test_Player(0, 40, PITCHER, 2);
        Add_Test_Player(1, 0, SHORTSTOP, 3);
        Add_Test_Player(1, 1, LEFT_FIELDER, 4);
        Copy_Field(gU.aTeams[1].aRoster[1].szFirstName, "First1");
        Copy_Field(gU.aTeams[1].aRoster[1].szLastName, "Last1");
        Add_Test_Player(1, 2, CATCHER, 5);
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            messages.push_back(c.sCaption + ": " + c.sText);
            return IDOK;
        });
    }
    void TearDown() override {
        Reset_Window_System();
        OutputFolderTest::TearDown();
    }
    IMPORT_RESULT Import(const std::string& sBytes, std::vector<int> categories, int nPeriod) {
        dir.Put("input/stats.csv", sBytes);
        categories.resize(IMPORT_FIELDS, IC_NO_STAT);
        return Import_Stats_From_File("stats.csv", categories.data(), nPeriod);
    }
    // The stored statistics and attributes of a player, this season unless
    // another period is given.
    static int Bat(int nTeam, int nSlot, int nStat, int nPeriod = PERIOD_THIS_SEASON) {
        return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat);
    }
    static int Pit(int nTeam, int nSlot, int nStat, int nPeriod = PERIOD_THIS_SEASON) {
        return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat);
    }
    static int Fld(int nTeam, int nSlot, int nPosition, int nStat) {
        return Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, nPosition, nStat);
    }
    static int Attr(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }
    std::vector<std::string> messages;
};
