/*
 * Exercises the headless UI layer: error reporting, message boxes, dialogs, the progress window,
 * the window title and redraw, and choosing the current team. Each test calls the shell functions,
 * then checks the UI_CALL records that the headless layer keeps in call order. A responder can
 * answer modal calls. A call left unanswered gets its cancelling answer, and its text either fails
 * the test or is collected through the failure hook.
 */
#include <optional>
#include <string>
#include <vector>

#include "model/text.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

class UiServices : public GameTest {
protected:
    // Collects unanswered modal calls instead of failing the test.
    void Collect_Unanswered() {
        // The hook receives one line per unanswered call: "caption: text" for a message box, or
        // "dialog id \"caption\"" for a dialog.
        Headless_Set_Failure_Hook([this](const std::string& s) { unanswered.push_back(s); });
    }
    std::vector<std::string> unanswered;

    // Keeps the recording order, so index i is the i-th call of that kind.
    std::vector<UI_CALL> Calls_Of_Kind(const std::string& sKind) {
        std::vector<UI_CALL> calls;
        for (const UI_CALL& c : Headless_Calls())
            if (c.sKind == sKind) calls.push_back(c);
        return calls;
    }
};

}  // namespace

TEST_F(UiServices, ReportErrorKeepsTheTextAndShowsNothing) {
    bExpectErrors = true;
    Report_Error("nTeam out of bounds in Clear_Player()");
    EXPECT_EQ(Get_Reported_Errors(), std::vector<std::string>{"nTeam out of bounds in Clear_Player()"});
    // Reporting an error stores the text but records no UI call.
    EXPECT_TRUE(Headless_Calls().empty());
    Clear_Reported_Errors();
    EXPECT_TRUE(Get_Reported_Errors().empty());
}

TEST_F(UiServices, MessageBoxesCarryTheirCaptionAndStyle) {
    // Answers IDYES only for the "Question" caption. The two plain messages get IDOK, and their
    // results are not checked.
    Headless_Set_Responder([](const UI_CALL& c) -> std::optional<int> {
        if (c.sCaption == "Question") return IDYES;
        return IDOK;
    });
    Show_Message("File Error", "Couldn't open file for writing.");
    Quick_Message("Done.");
    EXPECT_EQ(Message_Box("Question", "Really?", MB_YESNO | MB_ICONQUESTION), IDYES);

    std::vector<UI_CALL> calls = Calls_Of_Kind("message");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].sCaption, "File Error");
    EXPECT_EQ(calls[0].sText, "Couldn't open file for writing.");
    // Show_Message adds the information icon and task-modal flags to OK. Quick_Message uses a
    // fixed caption and no icon.
    EXPECT_EQ(calls[0].nStyle, MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    EXPECT_EQ(calls[1].sCaption, "Quick Message");
    EXPECT_EQ(calls[1].sText, "Done.");
    EXPECT_EQ(calls[1].nStyle, MB_OK | MB_TASKMODAL);
    // Message_Box passes the caller's style through unchanged.
    EXPECT_EQ(calls[2].nStyle, MB_YESNO | MB_ICONQUESTION);
}

TEST_F(UiServices, UnansweredBoxesGiveTheirCancellingAnswer) {
    Collect_Unanswered();
    struct CASE {
        unsigned nStyle;
        int nAnswer;
    } aCases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL, IDNO},
    };
    // An OK-only box answers IDOK, OK/Cancel answers IDCANCEL, and Yes/No answers IDNO. Icon and
    // modal flags do not change the answer. The streamed style identifies the failing case.
    for (const CASE& c : aCases) EXPECT_EQ(Message_Box("Box", "Text", c.nStyle), c.nAnswer) << c.nStyle;
    EXPECT_EQ(unanswered.size(), 3u);
    EXPECT_EQ(unanswered[0], "Box: Text");
}

TEST_F(UiServices, DoDialogOpensTheTemplateAndMarksTheLineupOpen) {
    std::vector<int> lineupOpenDuring;
    // The responder re-enters Do_Dialog: answering dialog 119 opens 112 inside it, so three dialog
    // calls are recorded.
    Headless_Set_Responder([&](const UI_CALL& c) -> std::optional<int> {
        if (c.sKind != "dialog") return std::nullopt;
        lineupOpenDuring.push_back(Get_Universe_Value(UV_LINEUP_OPEN));
        if (c.nId == 119) return Do_Dialog(112);  // Lineup opened from Pitching
        return c.nId == 112 ? 1 : 1031;
    });
    EXPECT_EQ(Do_Dialog(110), 1031);
    EXPECT_EQ(Do_Dialog(119), 1);
    // 110 and 119 see 0, and the nested 112 sees 1. Only the Lineup dialog sets UV_LINEUP_OPEN,
    // and only while it is showing.
    EXPECT_EQ(lineupOpenDuring, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(Get_Universe_Value(UV_LINEUP_OPEN), 0);

    std::vector<UI_CALL> calls = Calls_Of_Kind("dialog");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].sCaption, "Welcome to...");
    EXPECT_EQ(calls[1].nId, 119);
    EXPECT_EQ(calls[1].sCaption, "Pitching");
    EXPECT_EQ(calls[2].sCaption, "Lineup");
}

TEST_F(UiServices, DoDialogUnansweredIsCancelledAndUnknownIdsAreRefused) {
    Collect_Unanswered();
    // The lineup flag is cleared even when the dialog ends unanswered.
    EXPECT_EQ(Do_Dialog(112), IDCANCEL);
    EXPECT_EQ(Get_Universe_Value(UV_LINEUP_OPEN), 0);
    EXPECT_EQ(unanswered, std::vector<std::string>{"dialog 112 \"Lineup\""});

    bExpectErrors = true;
    EXPECT_EQ(Do_Dialog(104), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 1u);
    // Dialog 104 is refused before anything is recorded, so only the earlier call to 112 is
    // counted.
    EXPECT_EQ(Calls_Of_Kind("dialog").size(), 1u);
}

// An id without a dialog (none in the table, a template without a layout,
// a layout without a procedure) is an internal error: it is logged, the
// dispatcher answers 0, and the player sees nothing, neither a dialog nor a
// message; the responder is never asked.
TEST_F(UiServices, DoDialogOfAnUnbuiltTemplateIsAnInternalErrorOnly) {
    Collect_Unanswered();
    bExpectErrors = true;
    for (int nId : {104, 137, 9999, -1}) {
        SCOPED_TRACE(nId);
        // Cleared on each pass, so every id must report exactly one error of its own.
        Clear_Reported_Errors();
        EXPECT_EQ(Do_Dialog(nId), 0);
        EXPECT_EQ(Get_Reported_Errors(), std::vector<std::string>{"nTemplateId has no dialog in Do_Dialog()"});
    }
    EXPECT_TRUE(Headless_Calls().empty());
    EXPECT_TRUE(unanswered.empty());
}

TEST_F(UiServices, ProgressWindowInPercent) {
    Open_Progress_Window("Saving...", 1, 100);
    EXPECT_TRUE(Is_Progress_Window_Open());
    // The tests pass 1 as the second argument here and 0 in the days test, and the text shows a
    // percentage of the maximum.
    EXPECT_EQ(Format_Progress_Text(), "0%");
    Step_Progress_Once();
    EXPECT_EQ(Format_Progress_Text(), "1%");
    Step_Progress(99);
    EXPECT_EQ(Format_Progress_Text(), "100%");
    Step_Progress(5);  // the counter stays at the maximum
    EXPECT_EQ(Format_Progress_Text(), "100%");
    Close_Progress_Window();
    EXPECT_FALSE(Is_Progress_Window_Open());

    std::vector<UI_CALL> opens = Calls_Of_Kind("progress-open");
    std::vector<UI_CALL> steps = Calls_Of_Kind("progress-step");
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].sCaption, "Saving...");
    EXPECT_EQ(opens[0].sText, "0%");
    // 1 + 99 + 5 steps: each step is recorded, including the five past the maximum. steps[49] is
    // the 50th step, so it shows 50%.
    ASSERT_EQ(steps.size(), 105u);
    EXPECT_EQ(steps[49].sText, "50%");
    EXPECT_EQ(steps[104].sText, "100%");
    EXPECT_EQ(Calls_Of_Kind("progress-close").size(), 1u);

    // A maximum other than 100 rounds the percentage.
    Open_Progress_Window("Moving 3 Players", 1, 3);
    Step_Progress(2);
    // 2 of 3 is 66.7%, shown as 67%.
    EXPECT_EQ(Format_Progress_Text(), "67%");
    Close_Progress_Window();
}

TEST_F(UiServices, ProgressWindowInDays) {
    Open_Progress_Window("Building Season Schedule", 0, 256);
    Step_Progress(31);
    EXPECT_EQ(Format_Progress_Text(), Format_Day_Date(31));
    EXPECT_EQ(Format_Progress_Text().rfind("May", 0), 0u);  // May 1
    // Past the calendar's last day (243) the window keeps showing that day.
    Step_Progress(200);
    // 31 + 200 = 231 is still inside the calendar.
    EXPECT_EQ(Format_Progress_Text(), Format_Day_Date(231));
    Step_Progress(300);
    // 231 + 300 would pass 243, the calendar's last day, so the text stops there even though the
    // window's maximum is 256.
    EXPECT_EQ(Format_Progress_Text(), Format_Day_Date(243));
    Close_Progress_Window();
}

TEST_F(UiServices, TitleAndRedrawAreRecorded) {
    gU.anLeagueSettings[LS_START_YEAR] = 2001;
    Set_Current_Day(0);
    // Drops the calls made during setup, so only the two below are counted.
    Headless_Clear_Calls();
    Set_Main_Window_Title();
    Redraw_Main_Window();
    const std::vector<UI_CALL>& calls = Headless_Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].sKind, "title");
    EXPECT_EQ(calls[0].sCaption, "Baseball Zurbo - " + Format_Current_Date());
    // At day 0 the formatted date includes the LS_START_YEAR value.
    EXPECT_NE(calls[0].sCaption.find("2001"), std::string::npos);
    EXPECT_EQ(calls[1].sKind, "redraw");
}

TEST_F(UiServices, SetCurrentTeamFollowsAHumanClub) {
    Copy_Field(gU.aTeams[2].aszStrings[TSTR_NICKNAME], "Robins");
    Copy_Field(gU.aTeams[5].aszStrings[TSTR_NICKNAME], "Herons");
    gU.aTeams[5].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    Set_Human_Team(0);

    Set_Current_Team(2);  // computer-run
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 2);
    // Selecting a computer-run club leaves the human team unchanged. Selecting a human-run club
    // moves the human team to it as well.
    EXPECT_EQ(Get_Human_Team(), 0);
    Set_Current_Team(5);  // human-run
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), 5);
    EXPECT_EQ(Get_Human_Team(), 5);
}
