// A recording of draw calls for tests: what text was drawn where, in which
// font, colours and format; which rectangles were filled or outlined; which
// pictures were blitted. Off until a test starts it.
#pragma once

#include <string>
#include <vector>

#include "platform/colors.h"
#include "platform/geometry.h"

struct DRAW_CALL {
    std::string sKind;    // "text" (Text_Out, Tabbed_Text_Out and Draw_Text_Format),
                          // "fill", "rectangle", "round-rect", "line", "picture"
    std::string sText;    // the text as given, or the picture's name
    RECT rc;              // in the DC's coordinates: the layout rectangle of a formatted
                          // text, the cell of a line of text, the shape, the picture's
                          // place; a line goes from (left, top) to (right, bottom)
    POINT ptOrigin;       // the DC's origin on the screen
    int nFont = -1;       // font number, -1 for none
    COLORREF crText = 0;  // text colour, or the pen of a shape or line
    COLORREF crBack = 0;  // background colour, or the brush of a fill or shape
    int nBkMode = 0;
    unsigned nFormat = 0;   // Draw_Text_Format flags; 0 for other text calls
    bool bHollow = false;   // a shape drawn with the hollow brush
    bool bNullPen = false;  // a shape drawn with the null pen
};

void Start_Draw_Recording();  // clears the recording and starts it
void Stop_Draw_Recording();
bool Is_Draw_Recording();
const std::vector<DRAW_CALL>& Recorded_Draw_Calls();
// Called by the drawing code for every call while recording.
void Record_Draw_Call(const DRAW_CALL& call);
