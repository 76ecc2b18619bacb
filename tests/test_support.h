// Shared fixture: a zero-filled game state, a seeded generator, the headless
// back end with no responder (an unexpected modal fails the test) and a check
// that no internal error was reported.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "platform/error_log.h"
#include "platform/headless.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "platform/progress_window.h"
#include "ui/shell/game_services.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&gU, 0, sizeof gU);
        Seed_Random(12345);
        Install_Game_Services();
        Clear_Reported_Errors();
        Headless_Clear_Calls();
        Headless_Set_Responder(nullptr);
        Headless_Set_Failure_Hook([](const std::string& s) { ADD_FAILURE() << "unexpected modal: " << s; });
    }
    void TearDown() override {
        if (!bExpectErrors) {
            for (const std::string& s : Get_Reported_Errors()) ADD_FAILURE() << "Report_Error: " << s;
        }
        Headless_Set_Responder(nullptr);
    }
    // Answers every modal call whose caption (message box) or template id
    // (dialog) matches with the given code.
    void Answer(const std::string& sCaption, int nAnswer) {
        Headless_Set_Responder([sCaption, nAnswer](const UI_CALL& c) -> std::optional<int> {
            if (c.sCaption == sCaption) return nAnswer;
            return std::nullopt;
        });
    }
    bool bExpectErrors = false;
};
