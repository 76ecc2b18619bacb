/*
 * Checks a dialog template for layout faults a player would see and returns one line of text per
 * fault found. Dialog units are turned into pixels with DIALOG_UNIT_PIXELS. The whole window, with
 * edges and any caption, is checked against the screen, and every item against the client area.
 * Each button or static label is measured in the interface font on a screen DC. Every pair of
 * visible, non-group-box items is then tested for overlap.
 */
#include "platform/dialog_lint.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/screen.h"

constexpr int CHECK_MARK_ROOM = 17;  // the box and the gap before a check box's text
// Taken off a push button's width before its text is measured against it.
constexpr int PUSH_BUTTON_EDGES = 4;

// Example: id 12 with text OK gives: control 12 "OK".
static std::string Name_Of(const DIALOG_ITEM& item) {
    return "control " + std::to_string(item.nId) + " \"" + item.sText + "\"";
}

static bool Is_Group_Box(const DIALOG_ITEM& item) {
    return item.sClass == WC_BUTTON && (item.nStyle & BS_TYPEMASK) == BS_GROUPBOX;
}

// The room a label's text needs: its width on one line, or its height when
// it breaks into lines within the control's width.
static void Check_Label(const DIALOG_ITEM& item, std::vector<std::string>* paProblems) {
    if (item.sText.empty()) return;
    bool bButton = item.sClass == WC_BUTTON;
    bool bStatic = item.sClass == WC_STATIC;
    if (!bButton && !bStatic) return;
    // DC is taken and released inside this call; the interface font is selected so measurements
    // match what the controls draw.
    int cx = item.cx * DIALOG_UNIT_PIXELS;
    int cy = item.cy * DIALOG_UNIT_PIXELS;
    HDC hdc = Create_Screen_Dc();
    Select_Font(hdc, Get_Baked_Font(FONT_INTERFACE));
    // Statics with SS_NOPREFIX keep an ampersand as a visible character, so the text is measured
    // without mnemonic handling; buttons always measure with it.
    unsigned nMnemonics = bStatic && (item.nStyle & SS_NOPREFIX) ? 0u : static_cast<unsigned>(DT_MNEMONICS);
    if (bStatic) {
        RECT rc{0, 0, cx, 0};
        // Word breaking within the control's width makes the measured height grow with each
        // wrapped line; width can still exceed cx when a single word is wider.
        Draw_Text_Format(hdc, item.sText, rc, DT_WORDBREAK | DT_CALCRECT | nMnemonics);
        if (Rect_Height(rc) > cy || Rect_Width(rc) > cx)
            paProblems->push_back(Name_Of(item) + ": text needs " + std::to_string(Rect_Width(rc)) + " x " +
                                  std::to_string(Rect_Height(rc)) + " pixels, has " + std::to_string(cx) + " x " +
                                  std::to_string(cy));
    } else {
        RECT rc{0, 0, 0, 0};
        Draw_Text_Format(hdc, item.sText, rc, DT_SINGLELINE | DT_CALCRECT | nMnemonics);
        unsigned nType = item.nStyle & BS_TYPEMASK;
        int nRoom = cx;
        if (nType == BS_PUSHBUTTON || nType == BS_DEFPUSHBUTTON) nRoom -= PUSH_BUTTON_EDGES;
        if (nType == BS_CHECKBOX || nType == BS_AUTOCHECKBOX || nType == BS_RADIOBUTTON || nType == BS_AUTORADIOBUTTON)
            nRoom -= CHECK_MARK_ROOM;
        if (nType == BS_GROUPBOX) nRoom -= 16;
        // Group box text is checked only for width, as its box is taller than its caption line.
        if (Rect_Width(rc) > nRoom || (nType != BS_GROUPBOX && Rect_Height(rc) > cy))
            paProblems->push_back(Name_Of(item) + ": text needs " + std::to_string(Rect_Width(rc)) +
                                  " pixels of width, has " + std::to_string(nRoom));
    }
    Release_Dc(hdc);
}

std::vector<std::string> Lint_Dialog_Template(const DIALOG_TEMPLATE& t) {
    std::vector<std::string> aProblems;
    int nFrameHeight =
        2 * WINDOW_EDGE + ((t.nStyle & WS_CAPTION) == WS_CAPTION || (t.nStyle & WS_SYSMENU) ? CAPTION_HEIGHT : 0);
    int cxWindow = t.cx * DIALOG_UNIT_PIXELS + 2 * WINDOW_EDGE;
    int cyWindow = t.cy * DIALOG_UNIT_PIXELS + nFrameHeight;
    if (cxWindow > SCREEN_WIDTH || cyWindow > SCREEN_HEIGHT)
        aProblems.push_back("dialog " + std::to_string(t.nId) + " is " + std::to_string(cxWindow) + " x " +
                            std::to_string(cyWindow) + " pixels with its frame: larger than the screen");
    for (const DIALOG_ITEM& item : t.aItems) {
        // Items are compared in dialog units against the template's own size, before any
        // conversion to pixels.
        if (item.x < 0 || item.y < 0 || item.x + item.cx > t.cx || item.y + item.cy > t.cy)
            aProblems.push_back(Name_Of(item) + " lies outside the client area");
        Check_Label(item, &aProblems);
    }
    // Each pair is tested once (k starts after i); rectangles that only share an edge give an
    // empty intersection and are not reported.
    for (size_t i = 0; i < t.aItems.size(); ++i) {
        const DIALOG_ITEM& a = t.aItems[i];
        if (Is_Group_Box(a) || (a.nStyle & WS_HIDDEN_ITEM)) continue;
        RECT rcA{a.x, a.y, a.x + a.cx, a.y + a.cy};
        for (size_t k = i + 1; k < t.aItems.size(); ++k) {
            const DIALOG_ITEM& b = t.aItems[k];
            if (Is_Group_Box(b) || (b.nStyle & WS_HIDDEN_ITEM)) continue;
            RECT rcB{b.x, b.y, b.x + b.cx, b.y + b.cy};
            if (!Is_Rect_Empty(Intersect_Rect(rcA, rcB))) aProblems.push_back(Name_Of(a) + " overlaps " + Name_Of(b));
        }
    }
    return aProblems;
}
