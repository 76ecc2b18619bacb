// A saved game is untrusted: a raw file of random bytes behind a valid
// header loads with its indexes and texts repaired, and whatever numbers it
// holds, nothing the game then works out from them may overflow (the
// sanitizer build aborts on a signed overflow).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/loaded_state_computations.h"
#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/random_raw_save.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "platform/dialog_kit.h"
#include "platform/headless.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "test_support.h"
#include "ui/shell/ui_templates.h"

namespace {

class RandomSaveTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        Register_Ui_Templates();
        // Random numbers may name slots that hold nobody: the silent log hears of them.
        bExpectErrors = true;
        // Message boxes are answered OK; a dialog opened from another is closed at once.
        Headless_Set_Responder([](const UI_CALL& call) -> std::optional<int> {
            return call.sKind == "dialog" ? IDCANCEL : IDOK;
        });
        Headless_Set_Failure_Hook(nullptr);
    }
    void TearDown() override {
        Reset_Window_System();
        GameTest::TearDown();
    }
    // A raw saved game of random contents with the given seed; its path.
    std::string Write_Random_Save(uint32_t nSeed) {
        folder.Put("random.zrb", Random_Raw_Save_Bytes(nSeed));
        return folder / "random.zrb";
    }
    // Shows the first player of the league in the dialogs about one player.
    static void Show_First_Player() {
        for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (!Player_Exists(t, s)) continue;
                Set_Universe_Value(UV_PLAYER_TEAM, t);
                Set_Universe_Value(UV_PLAYER_SLOT, s);
                return;
            }
        }
    }
    TEMP_FOLDER folder;
};

// Free Agents sorts its pools by rating as it opens; the others list, rate,
// value or grade players.
TEST_F(RandomSaveTest, EveryDialogThatRatesPlayersOpensOnARandomSave) {
    const int anTemplates[] = {FREE_AGENTS_TEMPLATE, FIND_PLAYERS_TEMPLATE,    TRADES_TEMPLATE,     LINEUP_TEMPLATE,
                               PITCHING_TEMPLATE,    DEFENSE_TEMPLATE,         OTHER_TEAM_TEMPLATE, HALL_OF_FAME_TEMPLATE,
                               STRATEGIES_TEMPLATE,  SCOUTING_REPORT_TEMPLATE, CONTRACT_OFFER_TEMPLATE,
                               EDIT_PLAYER_TEMPLATE};
    for (uint32_t nSeed : {1u, 2u, 3u}) {
        SCOPED_TRACE(nSeed);
        ASSERT_EQ(Load_Universe_File(Write_Random_Save(nSeed)), 1);
        Compute_From_Loaded_State();
        Show_First_Player();
        for (int nTemplate : anTemplates) {
            HWND hDlg = Kit_Open(nTemplate);
            EXPECT_NE(hDlg, 0) << nTemplate;
            if (hDlg != 0) Kit_Done(hDlg);
        }
    }
}

}  // namespace
