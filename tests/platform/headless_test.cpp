/*
 * Tests the headless UI layer. Calls are recorded in order, and modal calls ask a responder for an
 * answer. An unanswered modal is reported to a failure hook and returns the caller's fallback;
 * with no hook set, the run aborts with the caption and text. The fixture clears the record and
 * the responder before each test and collects failures into a vector. Both hooks are unset again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace {

class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        Headless_Clear_Calls();
        Headless_Set_Responder(nullptr);
        Headless_Set_Failure_Hook([this](const std::string& s) { failures.push_back(s); });
    }
    void TearDown() override {
        Headless_Set_Responder(nullptr);
        Headless_Set_Failure_Hook(nullptr);
    }
    std::vector<std::string> failures;
};

// Builds a UI_CALL of kind "message" with the given caption and text.
UI_CALL Box(const std::string& sCaption, const std::string& sText) {
    UI_CALL c;
    c.sKind = "message";
    c.sCaption = sCaption;
    c.sText = sText;
    return c;
}

}  // namespace

TEST_F(Headless, RecordsCallsAndAsksTheResponder) {
    UI_CALL redraw;
    redraw.sKind = "redraw";
    Headless_Record(redraw);
    Headless_Set_Responder([](const UI_CALL& c) -> std::optional<int> {
        if (c.sCaption == "Save?") return 6;
        return std::nullopt;
    });
    // The responder's 6 wins over the fallback of 7. The modal call is also recorded, which is why
    // two calls are found below.
    EXPECT_EQ(Headless_Modal(Box("Save?", "Save the game?"), 7), 6);
    EXPECT_TRUE(failures.empty());

    const std::vector<UI_CALL>& calls = Headless_Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].sKind, "redraw");
    EXPECT_EQ(calls[1].sText, "Save the game?");
    Headless_Clear_Calls();
    EXPECT_TRUE(Headless_Calls().empty());
}

TEST_F(Headless, UnansweredModalGoesToTheHookAndReturnsTheFallback) {
    Headless_Set_Responder([](const UI_CALL&) -> std::optional<int> { return std::nullopt; });
    EXPECT_EQ(Headless_Modal(Box("File Error", "Couldn't open file for writing."), 2), 2);
    UI_CALL dialog;
    dialog.sKind = "dialog";
    dialog.nId = 112;
    dialog.sCaption = "Lineup";
    Headless_Set_Responder(nullptr);
    EXPECT_EQ(Headless_Modal(dialog, 2), 2);
    // Messages are reported as caption, colon and text; dialogs as their id with the caption in
    // quotes. Both unanswered modals still appear in the record.
    EXPECT_EQ(failures,
              (std::vector<std::string>{"File Error: Couldn't open file for writing.", "dialog 112 \"Lineup\""}));
    EXPECT_EQ(Headless_Calls().size(), 2u);
}

TEST_F(Headless, WithoutAHookAnUnansweredModalAbortsTheRun) {
    Headless_Set_Failure_Hook(nullptr);
    // The death message must contain the caption and the text.
    EXPECT_DEATH(Headless_Modal(Box("Stuck", "Nobody answers"), 1), "Stuck: Nobody answers");
}
