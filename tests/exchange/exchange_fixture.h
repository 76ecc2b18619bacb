// The fixture of the data tools' tests: a fresh working folder with an
// output folder, every message box answered and recorded, and a small league
// of two clubs in two leagues with hand-built players whose ratings are
// known.
#pragma once

#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "platform/headless.h"
#include "players/rating_players.h"
#include "season/output_folder_test.h"

// A player of either kind standing in the other kind's half of a pool, and
// a league club's pitcher and batter in their own halves beside them.
struct KIND_PLAYER {
    const char* szWhat;
    int nTeam;
    int nSlot;
    bool bPitcher;
};
inline constexpr KIND_PLAYER aKindPlayers[] = {
    {"pitcher in slot 5 of the pitchers' pool", FREE_AGENT_PITCHERS, 5, true},
    {"batter in slot 50 of the batters' pool", FREE_AGENT_BATTERS, 50, false},
    {"league pitcher", 0, 41, true},
    {"league batter", 0, 10, false},
};

inline PLAYER& Kind_Player(const KIND_PLAYER& k) { return gU.aTeams[k.nTeam].aRoster[k.nSlot]; }

class ExchangeTest : public OutputFolderTest {
protected:
    ExchangeTest() : OutputFolderTest("output") {}
    void SetUp() override {
        OutputFolderTest::SetUp();
        Headless_Set_Responder([](const UI_CALL&) -> std::optional<int> { return IDOK; });
    }
    // The message boxes shown so far, as "caption: text".
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (const UI_CALL& c : Headless_Calls()) {
            if (c.sKind == "message") out.push_back(c.sCaption + ": " + c.sText);
        }
        return out;
    }
    // Two clubs and the pools with the players of aKindPlayers (IDs 700 on,
    // pitchers and shortstops), aged 30, so a projection has no age term,
    // with empty lines.
    static void Make_Kind_Players() {
        Make_Test_League(2, 2);
        int nID = 700;
        for (const KIND_PLAYER& k : aKindPlayers) {
            Add_Test_Player(k.nTeam, k.nSlot, k.bPitcher ? PITCHER : SHORTSTOP, nID++);
            Kind_Player(k).anAttribute[PA_AGE] = 30;
        }
    }
    // The four rating players on club 0 (league 0) with names, and on club 1
    // (league 1) a catcher in slot 0 whose listed position is shortstop and
    // two relievers in slots 44 and 45 of low endurance.
    static void Make_Card_League() {
        Make_Rating_Players();
        for (int s : {RP_STAR, RP_REGULAR, RP_ROOKIE, RP_PITCHER}) {
            PLAYER& p = Rating_Player(s);
            Copy_Field(p.szFirstName, "First" + std::to_string(s));
            Copy_Field(p.szLastName, "Last" + std::to_string(s));
            p.anAttribute[PA_SALARY] = 2500;
        }
        // Club 1 moves to division 3, the first of league 1.
        gU.aTeams[1].anTeamStats[TS_DIVISION] = 3;
        gU.anStandings[1][0] = static_cast<int8_t>(NO_TEAM);
        gU.anStandings[3][0] = 1;
        Copy_Field(gU.aszDivisionNames[3], "Division 3");
        Copy_Field(gU.aszLeagueNames[1], "League 1");
        Add_Test_Player(1, 0, SHORTSTOP, 2001);
        gU.aTeams[1].aRoster[0].anBatting[PERIOD_PREDICTED][BAT_G] = 120;
        for (int s : {44, 45}) {
            Add_Test_Player(1, s, PITCHER, 2000 + s);
            PLAYER& p = gU.aTeams[1].aRoster[s];
            p.anPitching[PERIOD_PREDICTED][PIT_G] = 60;
            p.anPitching[PERIOD_PREDICTED][PIT_OUTS] = 210;
            p.anPitching[PERIOD_PREDICTED][PIT_BF] = 300;
            p.anPitching[PERIOD_PREDICTED][PIT_H] = 60;
            p.anPitching[PERIOD_PREDICTED][PIT_BB] = 25;
            p.anPitching[PERIOD_PREDICTED][PIT_K] = 70;
            p.anPitching[PERIOD_PREDICTED][PIT_ER] = 25;
            p.anPitching[PERIOD_PREDICTED][PIT_SV] = 10;
        }
    }
};
