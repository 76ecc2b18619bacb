// One run of the SDL2 back end under SDL's dummy video driver: the window
// opens, SDL events drive a modal dialog, and the back end closes again.
#include <SDL.h>

#include <cstdlib>

#include "fixture_dialog.h"
#include "platform/back_end.h"
#include "platform/screen.h"
#include "platform/sdl_back_end.h"
#include "window_fixture.h"

namespace {

void Push_Key(SDL_Keycode nKey) {
    for (Uint32 nType : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = nType;
        e.key.keysym.sym = nKey;
        SDL_PushEvent(&e);
    }
}

void Push_Text(const char* szUtf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, szUtf8, sizeof e.text.text);
    SDL_PushEvent(&e);
}

}  // namespace

TEST_F(WindowTest, SdlBackEndRunsADialogUnderTheDummyDriver) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string sError;
    ASSERT_TRUE(Sdl_Open(&sError)) << sError;
    EXPECT_FALSE(Back_End_Is_Headless());
    // Typed text arrives in Windows-1252; then Enter presses OK.
    Push_Text("\xC3\xA9\xE2\x82\xAC\xE4\xB8\x80");  // e-acute, the euro sign, a character it cannot hold
    Push_Key(SDLK_RETURN);
    static std::string sTyped;
    intptr_t nResult = Dialog_Box(
        Fixture_Dialog_Template(), 0,
        [](HWND h, unsigned m, WPARAM w, LPARAM l) -> intptr_t {
            if (m == WM_COMMAND && LOWORD(w) == 1) sTyped = Get_Dlg_Item_Text(h, FX_NAME);
            return Fixture_Dialog_Proc(h, m, w, l);
        },
        0);
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(sTyped, "\xE9\x80");
    Sdl_Present_Now();
    EXPECT_FALSE(Is_Screen_Dirty());
    Sdl_Close();
    EXPECT_TRUE(Back_End_Is_Headless());
    EXPECT_TRUE(failures.empty());
}

TEST(SdlText, Utf8BecomesWindows1252) {
    struct CASE {
        unsigned nCodePoint;
        int nExpected;
    } aCases[] = {{'A', 'A'}, {0xE9, 0xE9}, {0x20AC, 0x80}, {0x2122, 0x99}, {0x178, 0x9F}, {0x81, -1}, {0x4E00, -1}};
    for (const CASE& c : aCases) EXPECT_EQ(Windows_1252_Of(c.nCodePoint), c.nExpected) << c.nCodePoint;
}

TEST(SdlText, AltChordDeliversTheShiftedCharacter) {
    struct CASE {
        SDL_Keycode nKey;
        bool bShift;
        int nExpected;
    } aCases[] = {{SDLK_SLASH, false, '/'}, {SDLK_SLASH, true, '?'}, {SDLK_a, false, 'a'},        {SDLK_a, true, 'A'},
                  {SDLK_1, true, '!'},      {SDLK_QUOTE, true, '"'}, {SDLK_BACKSLASH, true, '|'}, {SDLK_SPACE, true, 0},
                  {SDLK_F1, false, 0},      {SDLK_LSHIFT, true, 0}};
    for (const CASE& c : aCases) EXPECT_EQ(Alt_Key_Char(c.nKey, c.bShift), c.nExpected) << c.nKey << " " << c.bShift;
}

TEST(SdlPlacement, TheScreenTakesTheLargestWholeFactorThatFitsAndIsCentred) {
    struct CASE {
        int nWidth;
        int nHeight;
        int nScale;
        int x;
        int y;
    } aCases[] = {
        {640, 480, 1, 0, 0},      {1280, 960, 2, 0, 0},   {1279, 960, 1, 319, 240},
        {1920, 1080, 2, 320, 60}, {2000, 1440, 3, 40, 0}, {600, 400, 1, 0, 0},  // below one screen: never 0
    };
    for (const CASE& c : aCases) {
        SDL_PLACEMENT p = Sdl_Placement_For(c.nWidth, c.nHeight);
        EXPECT_EQ(p.nScale, c.nScale) << c.nWidth << "x" << c.nHeight;
        EXPECT_EQ(p.x, c.x) << c.nWidth << "x" << c.nHeight;
        EXPECT_EQ(p.y, c.y) << c.nWidth << "x" << c.nHeight;
    }
}
