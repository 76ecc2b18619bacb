// The fixture of the small dialogs' tests: four clubs, the user running
// clubs 1 and 3 with club 1 in focus and viewed, and every dialog's layout
// registered with its procedure.
#pragma once

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "platform/window.h"
#include "test_support.h"
#include "ui/shell/ui_templates.h"

// Four clubs; the user runs clubs 1 and 3, club 1 is in focus and viewed.
class SmallDialogsTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Make_Test_League(4, 1);
        gU.aTeams[1].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        gU.aTeams[3].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
        Set_Universe_Value(UV_HUMAN_TEAM, 1);
        Set_Universe_Value(UV_CURRENT_TEAM, 1);
        Register_Ui_Templates();
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
};
