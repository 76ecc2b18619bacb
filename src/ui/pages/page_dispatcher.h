// The newspaper page the main window shows: which page is current, painting
// it on every paint, repainting what changes after a simulated day, and the
// side effects of a page change (the Headlines buttons, the Help item's text,
// a sound, a full repaint).
#pragma once

#include <string>

#include "platform/draw.h"

// A page's painter: draws into a DC of the main window's client area.
using PAGE_PAINTER = void (*)(HDC hdc);

// What the dispatcher knows of a page: its whole painting, and the part that
// changes after a simulated day (nullptr when nothing does). A page that is
// not built yet has no painter.
struct NEWS_PAGE {
    int nPageId;
    PAGE_PAINTER pPaint;
    PAGE_PAINTER pRepaint;
};

// The colour the client area is cleared to before a page paints, so that a
// page without a painter (or an unknown stored id) still leaves the window
// painted.
COLORREF Page_Background_Colour();

// The dispatcher's entry for a page id; nullptr for an id it does not know.
const NEWS_PAGE* Find_News_Page(int nPageId);

// Called by the main window's WM_PAINT with the current page: clears the
// client area, then paints the page when it has a painter.
void Show_News_Page(HDC hdc, int nPageId);
// Called by the page commands and keys, start-up, a new season, the end of a
// Play run and a resumed game: makes the page current.
void Set_News_Page(int nPageId);
// Called after each simulated day and by the Headlines buttons: repaints the
// changing part of the current page on the main window, invalidating nothing.
void Redraw_News_Page();
// The Calendar page's repaint after a day: the day's cell when the day lies
// in the month shown, and in any case the club's title and record.
void Redraw_Calendar_Day(HDC hdc, int nDay);
// True when the day lies in the month the Calendar page shows.
bool Is_Day_In_Calendar_Month(int nDay);
// The newspaper's name over today's date along the top of a page.
// Nothing in the game calls this yet.
void Draw_Page_Title(HDC hdc);
// "The <city of the user's club> Daily News".
std::string Get_Newspaper_Title();
