/*
 * Runs three trade-talk dialogs that face a computer club's general manager. The Trade Offer
 * Response shows the manager's portrait and a speech box. Its phrase is chosen from the valuation
 * score, and its buttons read Sign Deal/Just Kidding, or Hint/OK below acceptance. The Trade Hint
 * lists the trade partner's strongest needs, taken from Compute_Team_Needs. The Trade Offer lists
 * both sides of a computer club's proposal held in gTradeOffer. The response dialog gets its club
 * and score through two file-level values that Show_Trade_Offer_Response sets before opening it.
 * The hint dialog reads UV_TRADE_PARTNER.
 */
#include "ui/market/trade_talk_dialogs.h"

#include <algorithm>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/draw.h"
#include "platform/modal_dialog.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/dialog_styles.h"

// Size passed to Get_Centered_Dialog_Point together with the portrait's centre, so that the bitmap
// is placed around that point.
static constexpr int PORTRAIT_WIDTH = 80;
static constexpr int PORTRAIT_HEIGHT = 100;
static constexpr int PORTRAIT_X = 25;  // dialog units of the portrait's centre
static constexpr int PORTRAIT_Y = 30;
static constexpr int REPLY_FONT = 3;
static constexpr COLORREF REPLY_TEXT_COLOR = RGB(0, 0, 128);
// The speech box is placed the same way as the portrait, through Get_Centered_Dialog_Point, with
// rounded corners of REPLY_BOX_CORNER.
static constexpr int REPLY_BOX_WIDTH = 212;
static constexpr int REPLY_BOX_HEIGHT = 62;
static constexpr int REPLY_BOX_X = 103;
static constexpr int REPLY_BOX_Y = 20;
static constexpr int REPLY_BOX_CORNER = 10;

// Scores up to 250 are tier 1, up to 500 tier 2, up to 750 tier 3, below ACCEPTED_TRADE_SCORE tier
// 4, and anything else tier 5.
static constexpr int REPLY_TIER_STEP = 250;  // scores per tier of phrases
// This must match the inner size of REPLY_PHRASES_BY_TIER, because the phrase index is clamped to
// it.
static constexpr int REPLY_PHRASES = 16;     // phrases per tier
// List_Trade_Hints names at most this many needs.
static constexpr int HINT_LINES = 5;
// A need of 1400 or less is never listed.
static constexpr int HINT_NEED = 1400;  // needs above this one are worth naming

// Lists that only show: the dialog is not told of a choice.
static constexpr unsigned SILENT_LIST = WS_BORDER | WS_VSCROLL | WS_TABSTOP;

// The club and score the response dialog answers; set before it opens.
static int gnResponseTeam = NO_TEAM;
// Read at WM_INITDIALOG, to recaption the buttons, and on every paint, to choose the phrase.
static int gnResponseScore = 0;

// ---------------------------------------------------------------------------
// Templates
// ---------------------------------------------------------------------------

DIALOG_TEMPLATE Trade_Offer_Response_Template() {
    DIALOG_TEMPLATE t;
    t.nId = TRADE_OFFER_RESPONSE_TEMPLATE;
    t.sCaption = "Trade Offer Response";
    t.cx = 162;
    t.cy = 80;
    // Both buttons are recaptioned at WM_INITDIALOG when the score falls short of acceptance.
    t.aItems = {
        {WC_BUTTON, "&Sign Deal", IDOK, 50, 60, 50, 14, DEFAULT_BUTTON},
        {WC_BUTTON, "&Just Kidding", IDCANCEL, 106, 60, 50, 14, BUTTON},
    };
    return t;
}

DIALOG_TEMPLATE Trade_Hint_Template() {
    DIALOG_TEMPLATE t;
    t.nId = TRADE_HINT_TEMPLATE;
    t.sCaption = "Trade Hint";
    t.cx = 196;
    t.cy = 86;
    // Trade_Hint_Dialog_Proc fills this list with the hint lines at WM_INITDIALOG.
    t.aItems = {
        {WC_STATIC, "I'm in the market for:", -1, 54, 6, 136, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_TRADE_TALK_LIST, 54, 18, 136, 44, SILENT_LIST},
        {WC_BUTTON, "&OK", IDOK, 140, 66, 50, 14, DEFAULT_BUTTON},
    };
    return t;
}

DIALOG_TEMPLATE Trade_Offer_Template() {
    DIALOG_TEMPLATE t;
    t.nId = TRADE_OFFER_TEMPLATE;
    t.sCaption = "Trade Offer";
    t.cx = 196;
    t.cy = 132;
    // The first list holds the proposer's players (side 0), and the second holds what he wants in
    // return (side 1).
    t.aItems = {
        {WC_STATIC, "...would like to trade you:", -1, 54, 4, 136, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_TRADE_TALK_LIST, 54, 15, 136, 38, SILENT_LIST},
        {WC_STATIC, "...in return for:", -1, 54, 56, 136, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_TRADE_OFFER_RETURN_LIST, 54, 67, 136, 38, SILENT_LIST},
        {WC_BUTTON, "&Let's Talk", IDOK, 84, 112, 50, 14, DEFAULT_BUTTON},
        {WC_BUTTON, "&No Thanks", IDCANCEL, 140, 112, 50, 14, BUTTON},
    };
    return t;
}

// ---------------------------------------------------------------------------
// The portrait and the reply
// ---------------------------------------------------------------------------

static void Draw_GM_Portrait(HDC hdc, int nTeam) {
    // The portrait bitmap is chosen by club, and its point is centred on PORTRAIT_X, PORTRAIT_Y.
    const POINT pt = Get_Centered_Dialog_Point(PORTRAIT_WIDTH, PORTRAIT_HEIGHT, PORTRAIT_X, PORTRAIT_Y);
    Draw_Bitmap(hdc, Get_GM_Face_File(nTeam), pt.x, pt.y);
}

// Dialogs that show nothing but the portrait on their own.
static void Paint_Portrait_Only(HWND hDlg, int nTeam) {
    // Begin_Paint and End_Paint bracket the drawing, so the portrait is redrawn on each WM_PAINT.
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    Draw_GM_Portrait(hdc, nTeam);
    End_Paint(hDlg, &ps);
}

// Six tiers: row 0 answers a refused rating, rows 1 to 4 answer rising scores, and row 5 accepts.
static const char* const REPLY_PHRASES_BY_TIER[6][REPLY_PHRASES] = {
    {"You call that a 'trade'?", "C'mon, this has gotta be give and take.", "Do I look like Santa Claus?",
     "Is it Christmas already?", "There's no such thing as a free lunch.",
     "Gee, I thought trade meant BOTH sides offer something.", "Are we here to play games, or to make a deal?",
     "If you want a free lunch, try a soup kitchen.", "Get real. Try putting SOMETHING on the table.",
     "You can't get something for nothing.", "You're new at this, aren't you?",
     "It's hard to stay in business by giving stuff away.", "I think you forgot something.",
     "Next time, have a deal in mind when you call me.", "Give me a real offer, I'll give you a real response.",
     "Try putting SOMEONE on the trading block."},
    {"You've got to be kidding! Have you looked at the numbers on this deal?",
     "Gee, I didn't know I had MORON painted on my forehead.", "Are you trying to insult me?",
     "That's ludicrous. Get out of my face!", "I'm sorry - I'm not in the not-for-profit sector.",
     "I've seen better deals at your mom's house.", "You're trying to fleece me!", "Whaddaya think this is, charity?",
     "Throw in Fort Knox and I'll reconsider.", "The military gets better deals on toilet seats.",
     "I just figured something out. You're clinically insane, aren't you?",
     "If I accepted that, the board would mutilate me.", "You're new at this, aren't you?", "I don't THINK so!",
     "That's not a deal. It's highway robbery!", "That's not even in the ballpark."},
    {"My Grandma can put together better deals than that.", "Stop wasting my time.",
     "Call me back when you get a clue.", "Yeah sure, I'll - uh - file that for future reference.",
     "That seems pretty one-sided in your favor.", "You better take that offer elsewhere.",
     "I'd like to strike a deal. But frankly, your offer stinks.", "C'mon, this has gotta be give and take.",
     "We're not interested.", "If you add a good player, you might have something.",
     "Throw in several million and it might work.",
     "You'll have to cough up more than that before I part with those resources.",
     "That's really not the kind of deal we're looking for.",
     "Don't call back until you've got something reasonable to work with.",
     "Add a good player and we could have a deal.", "I really need some more talent to get this by the board."},
    {"Add a solid player and you've got a deal.", "If you add a few million, we might have a deal.",
     "Add another player and that deal could fly.", "You might want to try that offer on some other team.",
     "It looks like we're getting the short end of the stick.",
     "Add an experienced major leaguer and you may have a deal.", "It's not the worst offer I've seen today.",
     "A creative offer - but there's not enough in it for us.", "That's not really what we're looking for right now.",
     "Help me out here. Improve your offer.", "I think we're getting there. What else can you put together.",
     "We could work this out. What else have you got?", "That's a good start. Give me more.",
     "Let me consider that. I'll get back to you.", "That's interesting. But not interesting enough.",
     "Throw in a few million and I might bite."},
    {"Maybe next year, if business picks up.", "You'll have to put a bit more on the table before I agree to that.",
     "That's a tempting offer but I think we'll pass.", "Top it off with a couple million and we've got a deal.",
     "I'm intrigued. But the owners want a bit more.", "Hmmm... I think I'll need a little more.",
     "We're getting there, but we don't quite have a deal.", "That's close. Give me a tad more to work with.",
     "A fair deal. But not one I'm prepared to sign right now.",
     "Give me some young talent and I'll sign on the dotted line.",
     "The best offer I've seen today. But still not good enough.",
     "That trade seems fair but isn't really what we're looking for.",
     "That sounds really good - but there are so many unknowns involved.",
     "I like the basic terms but I need a bit more.", "Add a rookie and this could work.",
     "Another million should clinch it."},
    {"A good end to a long day.", "You drive a hard bargain but I'll take it!",
     "Finally... a deal I can sign with a clear conscience.", "I knew we could work this out.",
     "That looks good to me.", "Sounds good. I'll send the lawyers over to write it up.",
     "I'll take it. It's a pleasure doing business with you.",
     "Sounds right. We'll let the legal department work out the details.",
     "No problem, I'll see you in the post-season.", "Done deal!", "That seem's mutually beneficial. Let's do it!",
     "A \"win-win\" situation. I love this job!", "It's great working with someone who thinks the way I do.",
     "Great, I'll fax the paperwork right away.", "Now that's the kind of deal I've been looking for.",
     "The board should be impressed with this deal."},
};

std::string Get_Trade_Reply_Text(int nScore) {
    // A refused rating draws a random phrase of tier 0, so each paint may pick another phrase.
    if (nScore == REFUSED_TRADE_RATING) return REPLY_PHRASES_BY_TIER[0][Random_Int(REPLY_PHRASES)];
    // Tier 5 is the default, kept for scores at or above ACCEPTED_TRADE_SCORE.
    int nTier = 5;
    if (nScore <= REPLY_TIER_STEP) {
        nTier = 1;
    } else if (nScore <= 2 * REPLY_TIER_STEP) {
        nTier = 2;
    } else if (nScore <= 3 * REPLY_TIER_STEP) {
        nTier = 3;
    } else if (nScore < ACCEPTED_TRADE_SCORE) {
        nTier = 4;
    }
    // The score's place within its 250-point band, scaled to 16 phrases, picks the phrase. For
    // example, 375 gives 125 * 16 / 250 = 8, tier 2's "We're not interested.". The same score
    // always gets the same phrase. The clamp keeps negative remainders and rounding at the band's
    // edge within 0..15.
    const int k = Clamp_Int(0, Mul_Div(nScore % REPLY_TIER_STEP, REPLY_PHRASES, REPLY_TIER_STEP), REPLY_PHRASES - 1);
    return REPLY_PHRASES_BY_TIER[nTier][k];
}

// ---------------------------------------------------------------------------
// Trade Offer Response
// ---------------------------------------------------------------------------

int Show_Trade_Offer_Response(int nTeam, int nScore) {
    // Both values must be in place before Do_Dialog, because the procedure reads them at init and
    // paint.
    gnResponseTeam = nTeam;
    gnResponseScore = nScore;
    // 1 means IDOK: Sign Deal for an acceptable score, or Hint below acceptance, so the caller
    // tells them apart by the score.
    return Do_Dialog(TRADE_OFFER_RESPONSE_TEMPLATE) == 1 ? 1 : 0;
}

// Draws the portrait, then a white rounded box with a black outline, then the phrase in navy,
// word-wrapped and centred.
static void Paint_Trade_Reply(HWND hDlg) {
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    Draw_GM_Portrait(hdc, gnResponseTeam);
    const HFONT hOldFont = Select_Font(hdc, Get_Font(REPLY_FONT));
    const PEN oldPen = Select_Pen(hdc, Solid_Pen(RGB(0, 0, 0)));
    // The previous pen, brush and font are restored in reverse order after drawing.
    const BRUSH oldBrush = Select_Brush(hdc, Solid_Brush(RGB(255, 255, 255)));
    const POINT pt = Get_Centered_Dialog_Point(REPLY_BOX_WIDTH, REPLY_BOX_HEIGHT, REPLY_BOX_X, REPLY_BOX_Y);
    Draw_Round_Rect(hdc, pt.x, pt.y, pt.x + REPLY_BOX_WIDTH, pt.y + REPLY_BOX_HEIGHT, REPLY_BOX_CORNER,
                    REPLY_BOX_CORNER);
    // Transparent mode keeps the text from painting its own background over the white box.
    Set_Bk_Mode(hdc, TRANSPARENT);
    // The text is inset 5 pixels from the box's top and sides and 2 pixels from its bottom.
    const RECT rcText{pt.x + 5, pt.y + 5, pt.x + REPLY_BOX_WIDTH - 5, pt.y + REPLY_BOX_HEIGHT - 2};
    Draw_Text(hdc, Get_Trade_Reply_Text(gnResponseScore), REPLY_TEXT_COLOR, rcText, DT_CENTER | DT_WORDBREAK);
    Select_Brush(hdc, oldBrush);
    Select_Pen(hdc, oldPen);
    Select_Font(hdc, hOldFont);
    End_Paint(hDlg, &ps);
}

intptr_t Trade_Offer_Response_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            // Below acceptance there is no deal to sign, so OK becomes "Hint" and Cancel becomes
            // "OK".
            if (gnResponseScore < ACCEPTED_TRADE_SCORE) {
                Set_Dlg_Item_Text(hDlg, IDOK, "Hint");
                Set_Dlg_Item_Text(hDlg, IDCANCEL, "OK");
            }
            return 1;
        case WM_PAINT: Paint_Trade_Reply(hDlg); return 1;
        case WM_COMMAND:
            // Both buttons end the dialog, and only IDOK returns 1.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                End_Dialog(hDlg, LOWORD(wParam) == IDOK ? 1 : 0);
                return 1;
            }
            return 0;
        default: return 0;
    }
}

// ---------------------------------------------------------------------------
// Trade Hint
// ---------------------------------------------------------------------------

void Combine_Reliever_Needs(NEEDS_MATRIX anNeeds) {
    // Folds the relief roles into ROLE_RELIEVER in every category by averaging three pairwise
    // maxima. For example, setup 900, reliever 300 and middle 600 give (900 + 600 + 900) / 3 =
    // 800. Long relief is dropped. In the depth category the result also takes half the closer's
    // need, and the closer's entry is cleared. The sum is taken in 64 bits so three large int32
    // values cannot overflow.
    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) {
        int32_t* an = anNeeds[c];
        an[ROLE_LONG_RELIEVER] = 0;
        const int64_t nSum = static_cast<int64_t>(std::max(an[ROLE_SETUP_RELIEVER], an[ROLE_RELIEVER])) +
                             std::max(an[ROLE_RELIEVER], an[ROLE_MIDDLE_RELIEVER]) +
                             std::max(an[ROLE_SETUP_RELIEVER], an[ROLE_MIDDLE_RELIEVER]);
        an[ROLE_RELIEVER] = static_cast<int32_t>(nSum / 3);
        an[ROLE_SETUP_RELIEVER] = 0;
        an[ROLE_MIDDLE_RELIEVER] = 0;
        if (c == NEED_DEPTH) {
            an[ROLE_RELIEVER] += an[ROLE_CLOSER] / 2;
            an[ROLE_CLOSER] = 0;
        }
    }
}

// Relies on every pitching role being numbered at or after ROLE_STARTING_PITCHER.
static bool Is_Pitching_Role(int nRole) { return nRole == PITCHER || nRole >= ROLE_STARTING_PITCHER; }

// Words one need for the hint list. Any category other than starter or depth is worded as youth.
std::string Describe_Team_Need(int nCategory, int nRole) {
    const std::string sName = Get_Position_Name_Lower(nRole);
    const std::string sPlace = Get_Position_Phrase(nRole);
    switch (nCategory) {
        case NEED_STARTER:
            if (Is_Pitching_Role(nRole)) return "An established " + sName;
            if (nRole == ROLE_UTILITY_OUTFIELDER || nRole == ROLE_UTILITY_INFIELDER) return "A " + sName;
            return "A starting " + sName;
        case NEED_DEPTH:
            // Depth in starting or relief pitching has its own wording instead of "More depth"
            // plus the place.
            if (nRole == ROLE_STARTING_PITCHER) return "More starting pitching";
            if (nRole == ROLE_RELIEVER) return "More relief pitching";
            return "More depth " + sPlace;
        default:
            if (Is_Pitching_Role(nRole)) return "Youth " + sPlace;
            return "A young " + sName;
    }
}

// Changes anNeeds in place: the reliever roles are combined, and every need named is zeroed. Each
// pass takes the largest remaining entry. With strict ">", a tie keeps the earliest entry in
// category-then-role order. Lines are numbered "(1) ..." onward.
std::vector<std::string> List_Trade_Hints(NEEDS_MATRIX anNeeds) {
    Combine_Reliever_Needs(anNeeds);
    std::vector<std::string> asLines;
    for (int nLine = 1; nLine <= HINT_LINES; ++nLine) {
        // The search starts from [0][0], so a matrix of equal entries yields that entry.
        int nBestCategory = 0;
        int nBestRole = 0;
        for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) {
            for (int r = 0; r < NUM_ROSTER_ROLES; ++r) {
                if (anNeeds[c][r] > anNeeds[nBestCategory][nBestRole]) {
                    nBestCategory = c;
                    nBestRole = r;
                }
            }
        }
        // The largest remaining need is at or below HINT_NEED, so no smaller need can qualify
        // either.
        if (anNeeds[nBestCategory][nBestRole] <= HINT_NEED) break;
        asLines.push_back(Format_Text("(%d) %s", nLine, Describe_Team_Need(nBestCategory, nBestRole).c_str()));
        // Zeroing the pick lets the next pass find the next largest need.
        anNeeds[nBestCategory][nBestRole] = 0;
    }
    // When no need clears the threshold, one general line stands in the list.
    if (asLines.empty()) asLines.push_back("Anyone who can help the ball club");
    return asLines;
}

// The partner whose needs are listed comes from UV_TRADE_PARTNER, so that value must be set before
// the call.
void Show_Trade_Hint() { Do_Dialog(TRADE_HINT_TEMPLATE); }

intptr_t Trade_Hint_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG: {
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            NEEDS_MATRIX anNeeds;
            // The needs are computed afresh for the partner each time the dialog opens.
            Compute_Team_Needs(Get_Universe_Value(UV_TRADE_PARTNER), anNeeds);
            for (const std::string& sLine : List_Trade_Hints(anNeeds)) {
                Send_Dlg_Item_Message(hDlg, IDC_TRADE_TALK_LIST, LB_ADDSTRING, 0,
                                      reinterpret_cast<LPARAM>(sLine.c_str()));
            }
            return 1;
        }
        case WM_PAINT: Paint_Portrait_Only(hDlg, Get_Universe_Value(UV_TRADE_PARTNER)); return 1;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                End_Dialog(hDlg, 1);
                return 1;
            }
            // The close box and Escape leave the hint open: only OK ends it.
            return LOWORD(wParam) == IDCANCEL ? 1 : 0;
        default: return 0;
    }
}

// ---------------------------------------------------------------------------
// Trade Offer (a computer club's proposal)
// ---------------------------------------------------------------------------

static void Fill_Proposal_List(HWND hDlg, int nList, int nSide) {
    // Side 0 is the proposing club and side 1 the club it asks.
    const int nTeam = gTradeOffer.nTeam[nSide];
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
        const int nSlot = gTradeOffer.nPlayer[nSide][i];
        // Empty trade slots and slots without a player are skipped, so the list holds only real
        // players.
        if (nSlot == NO_TRADE_SLOT || !Player_Exists(nTeam, nSlot)) continue;
        // Each row reads as the full name followed by the position abbreviation in brackets.
        const std::string sRow =
            Format_Text("%s (%s)", Get_Player_Full_Name(nTeam, nSlot).c_str(),
                        Get_Position_Abbrev(Get_Player_Attribute(nTeam, nSlot, PA_POSITION)).c_str());
        Send_Dlg_Item_Message(hDlg, nList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sRow.c_str()));
    }
}

intptr_t Trade_Offer_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG: {
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            // The title "The <club>..." runs on into the dialog's "...would like to trade you:".
            // With several human clubs it is prefixed by the manager of the club asked.
            const std::string sProposer = Get_Team_Full_Name(gTradeOffer.nTeam[0]);
            if (Is_Multiplayer()) {
                Set_Window_Text(
                    hDlg, Format_Text("%s: The %s...", Get_Team_String(gTradeOffer.nTeam[1], TSTR_MANAGER).c_str(),
                                      sProposer.c_str()));
            } else {
                Set_Window_Text(hDlg, Format_Text("The %s...", sProposer.c_str()));
            }
            Fill_Proposal_List(hDlg, IDC_TRADE_TALK_LIST, 0);
            Fill_Proposal_List(hDlg, IDC_TRADE_OFFER_RETURN_LIST, 1);
            return 1;
        }
        case WM_PAINT: Paint_Portrait_Only(hDlg, gTradeOffer.nTeam[0]); return 1;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                // With several human clubs the club that was asked negotiates.
                if (Is_Multiplayer()) Set_Current_Team(gTradeOffer.nTeam[1]);
                End_Dialog(hDlg, 1);
                return 1;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                // Declining ends with 0 and leaves the current club unchanged.
                End_Dialog(hDlg, 0);
                return 1;
            }
            return 0;
        default: return 0;
    }
}
