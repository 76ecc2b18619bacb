#include "ui/pages/headlines_page.h"

#include <string>

#include "engine/game_record.h"
#include "model/text.h"
#include "model/universe.h"
#include "ui/pages/front_page_buttons.h"
#include "ui/shell/bitmaps.h"

static const RECT DATE_RECT{15, 10, 625, 25};
static const RECT HEADLINE_RECT{15, 40, 625, 80};
static const RECT BODY_RECT{190, 84, 625, 410};
static const RECT CAPTION_RECT{15, 297, 175, 400};
static const POINT PICTURE_CORNER{15, 90};
static constexpr int DATE_FONT = 1;
static constexpr int SHORT_HEADLINE_FONT = 7;
static constexpr int LONG_HEADLINE_FONT = 8;
static constexpr int LONG_HEADLINE = 32;
static constexpr int BODY_FONT = 0;
static constexpr int CAPTION_FONT = 3;
static constexpr COLORREF INK = RGB(0, 0, 0);

int Get_Headline_Font(const NEWS_STORY* pStory) {
    if (pStory == nullptr) return SHORT_HEADLINE_FONT;
    return Field_Text(pStory->szHeadline).size() < LONG_HEADLINE ? SHORT_HEADLINE_FONT : LONG_HEADLINE_FONT;
}

static void Paint_Story(HDC hdc, const NEWS_STORY* pStory) {
    const int nDay = Get_Game_Day(&pStory->Game);
    const int nYear = static_cast<int>(pStory->Game.dwDate & 0xFFFF);
    Draw_Story_Photo(hdc, Field_Text(pStory->szPicture), PICTURE_CORNER.x, PICTURE_CORNER.y);
    Set_Bk_Mode(hdc, TRANSPARENT);
    Select_Font(hdc, Get_Font(DATE_FONT));
    Draw_Text(hdc, Format_Date_And_Year(nDay, nYear), INK, DATE_RECT, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    Select_Font(hdc, Get_Font(Get_Headline_Font(pStory)));
    Draw_Text(hdc, Field_Text(pStory->szHeadline), INK, HEADLINE_RECT, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    Select_Font(hdc, Get_Font(BODY_FONT));
    Draw_Text(hdc, Field_Text(pStory->szBody), INK, BODY_RECT, DT_LEFT | DT_WORDBREAK);
    Select_Font(hdc, Get_Font(CAPTION_FONT));
    Draw_Text(hdc, Field_Text(pStory->szCaption), INK, CAPTION_RECT, DT_CENTER | DT_WORDBREAK);
}

void Paint_Front_Page(HDC hdc) {
    Draw_Bitmap(hdc, "news/headlines/daily.bmp", 0, 0);
    Update_Front_Page_Buttons();
    const int nCurrent = Get_Current_Story_Index();
    if (nCurrent < 0 || nCurrent >= Get_News_Story_Count()) return;
    Paint_Story(hdc, Get_Current_Story());
}
