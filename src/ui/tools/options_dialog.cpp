#include "ui/tools/options_dialog.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/game/new_game_dialog.h"
#include "ui/shell/dialog_styles.h"

// The check boxes that show one universe value each, on when nonzero.
struct OPTION_CHECK {
    int nId;
    int nValue;
};

static const OPTION_CHECK gaSwitches[] = {
    {IDC_OPTION_COMPUTER_TRADES, UV_COMPUTER_TRADES},
    {IDC_OPTION_SOUND, UV_SOUND},
};

static const OPTION_CHECK gaAutomaticOutputs[] = {
    {IDC_OUTPUT_STANDINGS, UV_OUTPUT_STANDINGS}, {IDC_OUTPUT_AWARDS, UV_OUTPUT_AWARDS},
    {IDC_OUTPUT_TRADES, UV_OUTPUT_TRADES},       {IDC_OUTPUT_RETIREMENTS, UV_OUTPUT_RETIREMENTS},
    {IDC_OUTPUT_FINANCES, UV_OUTPUT_FINANCES},
};

// A pair of boxes of which at most one is checked: "Human Teams" stands for
// value 1 and "All Teams" for 2, neither for 0.
struct OPTION_PAIR {
    int nHumanId;
    int nAllId;
    int nValue;
};

static const OPTION_PAIR gaPairs[] = {
    {IDC_BOX_SCORES_HUMAN, IDC_BOX_SCORES_ALL, UV_SAVE_BOX_SCORES},
    {IDC_RECAPS_HUMAN, IDC_RECAPS_ALL, UV_SAVE_RECAPS},
};

// The difficulty and the switches on the left, the automatic reports on the
// right, the two pairs of game files below, the buttons at the bottom.
DIALOG_TEMPLATE Options_Template() {
    DIALOG_TEMPLATE t;
    t.nId = OPTIONS_TEMPLATE;
    t.sCaption = "Options";
    t.cx = 244;
    t.cy = 178;
    t.aItems = {
        {WC_STATIC, "Difficulty:", -1, 8, 10, 44, 9, SS_LEFT},
        {WC_COMBOBOX, "", IDC_DIFFICULTY, 54, 8, 70, 12, COMBO},
        {WC_BUTTON, "Commissioner Mode", IDC_OPTION_COMMISSIONER, 8, 28, 116, 12, CHECK},
        {WC_BUTTON, "Computer Offers Trades", IDC_OPTION_COMPUTER_TRADES, 8, 44, 116, 12, CHECK},
        {WC_BUTTON, "Sound Effects", IDC_OPTION_SOUND, 8, 60, 116, 12, CHECK},
        {WC_BUTTON, "Automatic Text Output", -1, 132, 4, 104, 80, BS_GROUPBOX},
        {WC_BUTTON, "Standings", IDC_OUTPUT_STANDINGS, 140, 16, 90, 12, CHECK},
        {WC_BUTTON, "Awards", IDC_OUTPUT_AWARDS, 140, 29, 90, 12, CHECK},
        {WC_BUTTON, "Trades", IDC_OUTPUT_TRADES, 140, 42, 90, 12, CHECK},
        {WC_BUTTON, "Retirements", IDC_OUTPUT_RETIREMENTS, 140, 55, 90, 12, CHECK},
        {WC_BUTTON, "Finances", IDC_OUTPUT_FINANCES, 140, 68, 90, 12, CHECK},
        {WC_BUTTON, "Save Box Scores for:", -1, 8, 90, 116, 44, BS_GROUPBOX},
        {WC_BUTTON, "Human Teams", IDC_BOX_SCORES_HUMAN, 16, 102, 100, 12, CHECK},
        {WC_BUTTON, "All Teams", IDC_BOX_SCORES_ALL, 16, 116, 100, 12, CHECK},
        {WC_BUTTON, "Save Game Recaps for:", -1, 132, 90, 104, 44, BS_GROUPBOX},
        {WC_BUTTON, "Human Teams", IDC_RECAPS_HUMAN, 140, 102, 90, 12, CHECK},
        {WC_BUTTON, "All Teams", IDC_RECAPS_ALL, 140, 116, 90, 12, CHECK},
        {WC_BUTTON, "Delete Box Scores and Recaps every season.", IDC_OPTION_CLEAR_OUTPUT, 8, 140, 228, 12, CHECK},
        {WC_BUTTON, "&OK", IDOK, 56, 158, 60, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Help", IDHELP, 128, 158, 60, 14, BUTTON},
    };
    return t;
}

static int Checked(HWND hDlg, int nId) { return Is_Dlg_Button_Checked(hDlg, nId) == BST_CHECKED ? 1 : 0; }

static void Check_From_Value(HWND hDlg, int nId, int nValue) {
    Check_Dlg_Button(hDlg, nId, Get_Universe_Value(nValue) != 0 ? BST_CHECKED : BST_UNCHECKED);
}

// A saved game may hold any number here: the dialog shows and compares with
// the nearest level.
static int Saved_Difficulty() { return Clamp_Int(DIFFICULTY_FAN, Get_Universe_Value(UV_DIFFICULTY), DIFFICULTY_ZURBO); }

void Init_Options_Dialog(HWND hDlg) {
    Check_From_Value(hDlg, IDC_OPTION_COMMISSIONER, UV_COMMISSIONER);
    for (const OPTION_CHECK& check : gaSwitches) Check_From_Value(hDlg, check.nId, check.nValue);
    Check_From_Value(hDlg, IDC_OPTION_CLEAR_OUTPUT, UV_CLEAR_OUTPUT);
    for (const OPTION_CHECK& check : gaAutomaticOutputs) Check_From_Value(hDlg, check.nId, check.nValue);
    for (const OPTION_PAIR& pair : gaPairs) {
        const int nValue = Get_Universe_Value(pair.nValue);
        Check_Dlg_Button(hDlg, pair.nHumanId, nValue == SAVE_GAME_FILES_HUMAN ? BST_CHECKED : BST_UNCHECKED);
        Check_Dlg_Button(hDlg, pair.nAllId, nValue == SAVE_GAME_FILES_ALL ? BST_CHECKED : BST_UNCHECKED);
    }
    Fill_Difficulty_Combo(hDlg, Saved_Difficulty());
}

// Checking one box of a pair clears the other; both may be clear.
static bool Keep_Pair_Exclusive(HWND hDlg, int nId) {
    for (const OPTION_PAIR& pair : gaPairs) {
        if (nId != pair.nHumanId && nId != pair.nAllId) continue;
        if (Checked(hDlg, nId))
            Check_Dlg_Button(hDlg, nId == pair.nHumanId ? pair.nAllId : pair.nHumanId, BST_UNCHECKED);
        return true;
    }
    return false;
}

static int Chosen_Difficulty(HWND hDlg) {
    const int nChoice = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_DIFFICULTY, CB_GETCURSEL));
    return Clamp_Int(DIFFICULTY_FAN, nChoice, DIFFICULTY_ZURBO);
}

// True when the difficulty may change: raising it while the rating still
// counts voids the rating, and the player is asked first.
static bool Confirm_Difficulty(int nDifficulty) {
    if (nDifficulty <= Saved_Difficulty() || Get_Universe_Value(UV_RATING_VALID) == 0) return true;
    const int nAnswer = Message_Box("Difficulty Level",
                                    "Because you have already played at a lower difficulty level, raising the "
                                    "difficulty level will invalidate your Zurbo Rating. Is this OK?",
                                    MB_YESNO | MB_TASKMODAL);
    if (nAnswer != IDYES) return false;
    Set_Universe_Value(UV_RATING_VALID, 0);
    return true;
}

static int Pair_Value(HWND hDlg, const OPTION_PAIR& pair) {
    if (Checked(hDlg, pair.nHumanId)) return SAVE_GAME_FILES_HUMAN;
    if (Checked(hDlg, pair.nAllId)) return SAVE_GAME_FILES_ALL;
    return SAVE_GAME_FILES_NONE;
}

bool Read_Options_Dialog(HWND hDlg) {
    const int nDifficulty = Chosen_Difficulty(hDlg);
    if (!Confirm_Difficulty(nDifficulty)) return false;
    Set_Universe_Value(UV_DIFFICULTY, nDifficulty);
    Set_Universe_Value(UV_HOF_LEVEL, nDifficulty);
    for (const OPTION_CHECK& check : gaSwitches) Set_Universe_Value(check.nValue, Checked(hDlg, check.nId));
    // The box goes through the switch each time: with a league password set,
    // a checked box asks for it again.
    Set_Commissioner_Mode(Checked(hDlg, IDC_OPTION_COMMISSIONER));
    for (const OPTION_PAIR& pair : gaPairs) Set_Universe_Value(pair.nValue, Pair_Value(hDlg, pair));
    Set_Universe_Value(UV_CLEAR_OUTPUT, Checked(hDlg, IDC_OPTION_CLEAR_OUTPUT));
    for (const OPTION_CHECK& check : gaAutomaticOutputs) Set_Universe_Value(check.nValue, Checked(hDlg, check.nId));
    return true;
}

intptr_t Options_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Init_Options_Dialog(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    const int nId = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && Keep_Pair_Exclusive(hDlg, nId)) return 1;
    if (nId == IDOK) {
        if (Read_Options_Dialog(hDlg)) End_Dialog(hDlg, 1);
        return 1;
    }
    // The close box and Escape leave the dialog open: only OK ends it.
    return nId == IDCANCEL ? 1 : 0;
}
