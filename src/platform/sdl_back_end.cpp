// The SDL2 back end: one window showing the virtual screen scaled by a whole
// factor (2x where the desktop has room); a window the desktop resizes snaps
// back to a whole multiple, and where the desktop holds it at another size
// (maximised, tiled) the screen is scaled by the largest whole factor that
// fits and centred on black. The framebuffer is
// presented when a message loop finds it changed; keyboard, text and mouse
// events become our input; the window's close box closes the main window.
#include "platform/sdl_back_end.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/back_end.h"
#include "platform/back_end_kind.h"
#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/main_window.h"
#include "platform/message_loop.h"
#include "platform/screen.h"
#include "platform/window.h"

static SDL_Window* gpSdlWindow = nullptr;
static SDL_Surface* gpSdlScreen = nullptr;  // wraps the framebuffer
static SDL_PLACEMENT gSdlPlacement;
static SDL_Cursor* gapSdlCursors[8] = {};
static std::map<int, SDL_Cursor*> gmapSdlPictureCursors;

bool Sdl_Is_Open() { return gpSdlWindow != nullptr; }

SDL_PLACEMENT Sdl_Placement_For(int nWindowWidth, int nWindowHeight) {
    SDL_PLACEMENT placement;
    placement.nScale = std::max(1, std::min(nWindowWidth / SCREEN_WIDTH, nWindowHeight / SCREEN_HEIGHT));
    placement.x = std::max(0, (nWindowWidth - SCREEN_WIDTH * placement.nScale) / 2);
    placement.y = std::max(0, (nWindowHeight - SCREEN_HEIGHT * placement.nScale) / 2);
    return placement;
}

// A window point in virtual-screen pixels.
static POINT Screen_Point(int x, int y) {
    return POINT{(x - gSdlPlacement.x) / gSdlPlacement.nScale, (y - gSdlPlacement.y) / gSdlPlacement.nScale};
}

// The desktop gave the window a new size: snap it to the whole multiple that
// fits, and place the screen for whatever size the window keeps.
static void Fit_To_Window(int nWidth, int nHeight) {
    SDL_PLACEMENT placement = Sdl_Placement_For(nWidth, nHeight);
    int nSnappedWidth = SCREEN_WIDTH * placement.nScale;
    int nSnappedHeight = SCREEN_HEIGHT * placement.nScale;
    bool bHeld = (SDL_GetWindowFlags(gpSdlWindow) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0;
    if (!bHeld && (nWidth != nSnappedWidth || nHeight != nSnappedHeight))
        SDL_SetWindowSize(gpSdlWindow, nSnappedWidth, nSnappedHeight);
    gSdlPlacement = placement;
    Mark_Screen_Dirty();
}

// The largest whole factor up to 2 at which the screen fits the desktop.
static int Choose_Scale() {
    SDL_Rect rcUsable;
    if (SDL_GetDisplayUsableBounds(0, &rcUsable) != 0) return 1;
    if (rcUsable.w >= 2 * SCREEN_WIDTH && rcUsable.h >= 2 * SCREEN_HEIGHT) return 2;
    return 1;
}

// SDL falls back to drivers that show nothing ("offscreen", "dummy") when no
// display answers. The game runs on one only when the player named it in
// SDL's own variable, as the tests do.
static bool Is_Unseen_Driver(const char* szDriver) {
    for (const char* szUnseen : {"offscreen", "dummy", "evdev"})
        if (SDL_strcasecmp(szDriver, szUnseen) == 0) return true;
    return false;
}

static bool Was_Driver_Asked_For(const char* szDriver) {
    const char* szAsked = SDL_getenv("SDL_VIDEODRIVER");
    return szAsked != nullptr && SDL_strcasecmp(szAsked, szDriver) == 0;
}

bool Sdl_Open(std::string* psError) {
    if (gpSdlWindow != nullptr) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (psError) *psError = std::string("Baseball Zurbo needs a display to open its window: ") + SDL_GetError();
        return false;
    }
    const char* szDriver = SDL_GetCurrentVideoDriver();
    if (szDriver == nullptr || (Is_Unseen_Driver(szDriver) && !Was_Driver_Asked_For(szDriver))) {
        if (psError)
            *psError = std::string(
                "Baseball Zurbo needs a display to open its window: none was found (set DISPLAY "
                "or WAYLAND_DISPLAY).");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // The game draws every pixel itself, so on X11 the picture goes to the
    // window through the X server's own image transfer. Left to itself SDL
    // would load a GL driver only to copy the picture (a software one under
    // Xvfb or a remote display), and that driver leaves its allocations
    // behind when it is unloaded as the display closes. SDL's own variable
    // SDL_FRAMEBUFFER_ACCELERATION still decides where it is set.
    if (SDL_strcasecmp(szDriver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int nScale = Choose_Scale();
    gSdlPlacement = SDL_PLACEMENT{nScale, 0, 0};
    gpSdlWindow =
        SDL_CreateWindow("Baseball Zurbo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_WIDTH * nScale,
                         SCREEN_HEIGHT * nScale, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (gpSdlWindow == nullptr) {
        if (psError) *psError = std::string("Baseball Zurbo could not open its window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetWindowMinimumSize(gpSdlWindow, SCREEN_WIDTH, SCREEN_HEIGHT);
    gpSdlScreen = SDL_CreateRGBSurfaceFrom(Screen_Pixels(), SCREEN_WIDTH, SCREEN_HEIGHT, 32, SCREEN_WIDTH * 4,
                                           0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    SDL_StartTextInput();
    Set_Back_End_Kind(BACK_END_KIND::SDL);
    Mark_Screen_Dirty();
    return true;
}

// A colour cursor made from a picture cursor's pixels and hot spot.
static SDL_Cursor* Picture_Cursor(const CURSOR_PICTURE& picture) {
    SDL_Surface* pSurface =
        SDL_CreateRGBSurfaceFrom(const_cast<uint32_t*>(picture.anArgb.data()), picture.nWidth, picture.nHeight, 32,
                                 picture.nWidth * 4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    if (pSurface == nullptr) return nullptr;
    SDL_Cursor* pCursor = SDL_CreateColorCursor(pSurface, picture.nHotX, picture.nHotY);
    SDL_FreeSurface(pSurface);
    return pCursor;
}

void Sdl_Show_Cursor(int nShape) {
    if (gpSdlWindow == nullptr) return;
    if (const CURSOR_PICTURE* pPicture = Cursor_Picture(nShape)) {
        SDL_Cursor*& pCursor = gmapSdlPictureCursors[nShape];
        if (pCursor == nullptr) pCursor = Picture_Cursor(*pPicture);
        if (pCursor != nullptr) SDL_SetCursor(pCursor);
        return;
    }
    if (nShape < 1 || nShape > 7) return;
    static const SDL_SystemCursor aShapes[] = {
        SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_WAIT,    SDL_SYSTEM_CURSOR_HAND,
        SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_ARROW};
    if (gapSdlCursors[nShape] == nullptr) gapSdlCursors[nShape] = SDL_CreateSystemCursor(aShapes[nShape]);
    if (gapSdlCursors[nShape] != nullptr) SDL_SetCursor(gapSdlCursors[nShape]);
}

void Sdl_Set_Window_Icon(const uint32_t* pArgb, int nWidth, int nHeight) {
    if (gpSdlWindow == nullptr || nWidth <= 0 || nHeight <= 0) return;
    SDL_Surface* pIcon = SDL_CreateRGBSurfaceFrom(const_cast<uint32_t*>(pArgb), nWidth, nHeight, 32, nWidth * 4,
                                                  0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
    if (pIcon == nullptr) return;
    SDL_SetWindowIcon(gpSdlWindow, pIcon);  // SDL keeps a copy
    SDL_FreeSurface(pIcon);
}

void Sdl_Close() {
    if (gpSdlWindow == nullptr) return;
    for (SDL_Cursor*& p : gapSdlCursors) {
        if (p != nullptr) SDL_FreeCursor(p);
        p = nullptr;
    }
    for (auto& [nShape, p] : gmapSdlPictureCursors)
        if (p != nullptr) SDL_FreeCursor(p);
    gmapSdlPictureCursors.clear();
    SDL_StopTextInput();
    if (gpSdlScreen) SDL_FreeSurface(gpSdlScreen);
    SDL_DestroyWindow(gpSdlWindow);
    gpSdlScreen = nullptr;
    gpSdlWindow = nullptr;
    Set_Back_End_Kind(BACK_END_KIND::HEADLESS);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Scaling the screen into the window and handing it to the display costs
// far more than drawing it, and a long operation (loading, saving) redraws
// its progress window after every step: between frames at least this long
// apart the screen stays marked and is shown with the next one, or at the
// latest when the program waits for input.
static constexpr Uint64 MIN_FRAME_MILLISECONDS = 16;
static Uint64 gnLastFrameTicks = 0;

static void Show_Screen(bool bEvenSoon) {
    if (gpSdlWindow == nullptr || !Is_Screen_Dirty()) return;
    Uint64 nNow = SDL_GetTicks64();
    if (!bEvenSoon && gnLastFrameTicks != 0 && nNow - gnLastFrameTicks < MIN_FRAME_MILLISECONDS) return;
    gnLastFrameTicks = nNow;
    SDL_Surface* pTarget = SDL_GetWindowSurface(gpSdlWindow);
    if (pTarget == nullptr || gpSdlScreen == nullptr) return;
    int nScale = gSdlPlacement.nScale;
    SDL_Rect rcTarget{gSdlPlacement.x, gSdlPlacement.y, SCREEN_WIDTH * nScale, SCREEN_HEIGHT * nScale};
    // The margins of a window held at a size that is no whole multiple.
    if (gSdlPlacement.x > 0 || gSdlPlacement.y > 0)
        SDL_FillRect(pTarget, nullptr, SDL_MapRGB(pTarget->format, 0, 0, 0));
    if (nScale == 1) {
        SDL_BlitSurface(gpSdlScreen, nullptr, pTarget, &rcTarget);
    } else if (pTarget->format->format == gpSdlScreen->format->format && rcTarget.x + rcTarget.w <= pTarget->w &&
               rcTarget.y + rcTarget.h <= pTarget->h && SDL_LockSurface(pTarget) == 0) {
        // The window keeps the screen's pixel layout (the usual case): each
        // pixel is widened in place, far cheaper than SDL's general scaler.
        auto* pFirst = static_cast<uint8_t*>(pTarget->pixels) + rcTarget.y * pTarget->pitch + rcTarget.x * 4;
        Scale_Screen(reinterpret_cast<uint32_t*>(pFirst), pTarget->pitch, nScale);
        SDL_UnlockSurface(pTarget);
    } else {
        SDL_BlitScaled(gpSdlScreen, nullptr, pTarget, &rcTarget);
    }
    SDL_UpdateWindowSurface(gpSdlWindow);
    Clear_Screen_Dirty();
}

void Sdl_Present() { Show_Screen(false); }

void Sdl_Present_Now() { Show_Screen(true); }

// SDL keys to our virtual keys; 0 for keys the program has no use for.
static int Virtual_Key(SDL_Keycode nKey) {
    if (nKey >= SDLK_a && nKey <= SDLK_z) return 'A' + (nKey - SDLK_a);
    if (nKey >= SDLK_0 && nKey <= SDLK_9) return '0' + (nKey - SDLK_0);
    if (nKey >= SDLK_F1 && nKey <= SDLK_F12) return VK_F1 + (nKey - SDLK_F1);
    switch (nKey) {
        case SDLK_BACKSPACE: return VK_BACK;
        case SDLK_TAB: return VK_TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return VK_RETURN;
        case SDLK_ESCAPE: return VK_ESCAPE;
        case SDLK_SPACE: return VK_SPACE;
        case SDLK_PAGEUP: return VK_PRIOR;
        case SDLK_PAGEDOWN: return VK_NEXT;
        case SDLK_END: return VK_END;
        case SDLK_HOME: return VK_HOME;
        case SDLK_LEFT: return VK_LEFT;
        case SDLK_UP: return VK_UP;
        case SDLK_RIGHT: return VK_RIGHT;
        case SDLK_DOWN: return VK_DOWN;
        case SDLK_DELETE: return VK_DELETE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return VK_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT: return VK_MENU;
        default: return 0;
    }
}

// The character a US keyboard types for a key, with or without Shift; 0
// for keys that type nothing printable.
int Alt_Key_Char(int nKeycode, bool bShift) {
    if (nKeycode < 33 || nKeycode >= 127) return 0;
    if (!bShift) return nKeycode;
    if (nKeycode >= 'a' && nKeycode <= 'z') return nKeycode - 'a' + 'A';
    static const char szPlain[] = "1234567890-=[]\\;',./`";
    static const char szShifted[] = "!@#$%^&*()_+{}|:\"<>?~";
    for (int i = 0; szPlain[i] != 0; ++i)
        if (szPlain[i] == nKeycode) return static_cast<unsigned char>(szShifted[i]);
    return nKeycode;
}

// Windows-1252 holds Unicode 0-127 and 160-255 as themselves and these 27
// characters at 128-159.
static const unsigned short ganCodePage80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int Windows_1252_Of(unsigned nCodePoint) {
    if (nCodePoint < 0x80 || (nCodePoint >= 0xA0 && nCodePoint <= 0xFF)) return static_cast<int>(nCodePoint);
    for (int i = 0; i < 32; ++i)
        if (ganCodePage80[i] != 0 && ganCodePage80[i] == nCodePoint) return 0x80 + i;
    return -1;
}

void Type_Utf8_Text(const char* szText) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(szText);
    while (*p != 0) {
        unsigned nCode = *p;
        int nMore = 0;
        if (nCode >= 0xF0) {
            nCode &= 0x07;
            nMore = 3;
        } else if (nCode >= 0xE0) {
            nCode &= 0x0F;
            nMore = 2;
        } else if (nCode >= 0xC0) {
            nCode &= 0x1F;
            nMore = 1;
        } else if (nCode >= 0x80) {
            ++p;  // a stray continuation byte
            continue;
        }
        ++p;
        for (int i = 0; i < nMore && (*p & 0xC0) == 0x80; ++i, ++p) nCode = (nCode << 6) | (*p & 0x3F);
        int c = Windows_1252_Of(nCode);
        if (c >= 32) Input_Char(static_cast<unsigned char>(c));
    }
}

static void Handle_Event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            // The desktop's close request, and SIGTERM or SIGINT (which SDL turns
            // into this event): the close box of the modal window on top, or of
            // the main window, so the player is asked about an unsaved game as
            // usual and a run in progress ends its day first.
            Post_Desktop_Close();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Fit_To_Window(e.window.data1, e.window.data2);
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                Mark_Screen_Dirty();
                Show_Screen(true);
            }
            // Minimising and restoring reach the main window as WM_SIZE.
            if (HWND hMain = Platform_Main_Window()) {
                RECT rc = Get_Client_Rect(hMain);
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    Post_Message(hMain, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(rc.right, rc.bottom));
                if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                    Post_Message(hMain, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
            }
            break;
        case SDL_MOUSEMOTION: {
            POINT pt = Screen_Point(e.motion.x, e.motion.y);
            Input_Mouse_Move(pt.x, pt.y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            POINT pt = Screen_Point(e.button.x, e.button.y);
            int x = pt.x;
            int y = pt.y;
            bool bDown = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                Input_Mouse_Button(bDown ? (e.button.clicks >= 2 ? INPUT_LEFT_DOUBLE : INPUT_LEFT_DOWN) : INPUT_LEFT_UP,
                                   x, y);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                Input_Mouse_Button(bDown ? INPUT_RIGHT_DOWN : INPUT_RIGHT_UP, x, y);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            POINT pt = Get_Cursor_Pos();
            Input_Mouse_Wheel(pt.x, pt.y, e.wheel.y > 0 ? 1 : -1);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (int nKey = Virtual_Key(e.key.keysym.sym)) Input_Key(nKey, e.type == SDL_KEYDOWN);
            // With Alt held no text comes: the key's own character, shifted as
            // the layout would, is the mnemonic or accelerator character.
            if (e.type == SDL_KEYDOWN && (e.key.keysym.mod & KMOD_ALT)) {
                int c = Alt_Key_Char(e.key.keysym.sym, (e.key.keysym.mod & KMOD_SHIFT) != 0);
                if (c != 0) Input_Char(static_cast<unsigned char>(c));
            }
            break;
        case SDL_TEXTINPUT:
            if (!Get_Key_State(VK_MENU)) Type_Utf8_Text(e.text.text);
            break;
        default: break;
    }
}

bool Sdl_Wait_Input() {
    if (gpSdlWindow == nullptr) return false;
    Show_Screen(true);
    SDL_Event e;
    if (SDL_WaitEvent(&e) == 0) return false;
    Handle_Event(e);
    Sdl_Poll_Input();
    return true;
}

void Sdl_Poll_Input() {
    if (gpSdlWindow == nullptr) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle_Event(e);
}

// While a clip plays the window shows its last picture (again when the
// desktop exposes the window) instead of the game's screen.
static std::vector<uint32_t> ganVideoPicture;
static int gnVideoWidth = 0;
static int gnVideoHeight = 0;
static Uint32 gnFullScreenBeforeVideo = 0;
static int gnWidthBeforeVideo = 0;
static int gnHeightBeforeVideo = 0;
static int gnXBeforeVideo = 0;
static int gnYBeforeVideo = 0;
static bool gbPlacedForVideo = false;
static int gnCursorBeforeVideo = SDL_ENABLE;
static bool gbQuitDuringVideo = false;

static void Show_Video_Picture() {
    SDL_Surface* pTarget = SDL_GetWindowSurface(gpSdlWindow);
    if (pTarget == nullptr) return;
    SDL_FillRect(pTarget, nullptr, SDL_MapRGB(pTarget->format, 0, 0, 0));
    if (!ganVideoPicture.empty()) {
        SDL_Surface* pPicture = SDL_CreateRGBSurfaceFrom(ganVideoPicture.data(), gnVideoWidth, gnVideoHeight, 32,
                                                         gnVideoWidth * 4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
        if (pPicture != nullptr) {
            SDL_Rect rc{(pTarget->w - gnVideoWidth) / 2, (pTarget->h - gnVideoHeight) / 2, gnVideoWidth,
                        gnVideoHeight};
            SDL_BlitSurface(pPicture, nullptr, pTarget, &rc);
            SDL_FreeSurface(pPicture);
        }
    }
    SDL_UpdateWindowSurface(gpSdlWindow);
}

void Sdl_Begin_Video() {
    if (gpSdlWindow == nullptr) return;
    gnFullScreenBeforeVideo =
        SDL_GetWindowFlags(gpSdlWindow) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_GetWindowSize(gpSdlWindow, &gnWidthBeforeVideo, &gnHeightBeforeVideo);
    SDL_GetWindowPosition(gpSdlWindow, &gnXBeforeVideo, &gnYBeforeVideo);
    gnCursorBeforeVideo = SDL_ShowCursor(SDL_QUERY);
    gbQuitDuringVideo = false;
    ganVideoPicture.clear();
    // A desktop without a window manager (no frame around the window) leaves
    // a full-screen request unanswered: the window is laid over the whole
    // display first, and put back where it was after.
    int nTop = 0;
    int nLeft = 0;
    int nBottom = 0;
    int nRight = 0;
    bool bFramed = SDL_GetWindowBordersSize(gpSdlWindow, &nTop, &nLeft, &nBottom, &nRight) == 0 &&
                   (nTop | nLeft | nBottom | nRight) != 0;
    SDL_Rect rcDisplay;
    int nDisplay = SDL_GetWindowDisplayIndex(gpSdlWindow);
    gbPlacedForVideo = gnFullScreenBeforeVideo == 0 && !bFramed && nDisplay >= 0 &&
                       SDL_GetDisplayBounds(nDisplay, &rcDisplay) == 0;
    if (gbPlacedForVideo) {
        SDL_SetWindowPosition(gpSdlWindow, rcDisplay.x, rcDisplay.y);
        SDL_SetWindowSize(gpSdlWindow, rcDisplay.w, rcDisplay.h);
    }
    SDL_SetWindowFullscreen(gpSdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
    Show_Video_Picture();
}

void Sdl_Video_Area(int* pnWidth, int* pnHeight) {
    *pnWidth = SCREEN_WIDTH;
    *pnHeight = SCREEN_HEIGHT;
    if (gpSdlWindow == nullptr) return;
    if (SDL_Surface* pTarget = SDL_GetWindowSurface(gpSdlWindow)) {
        *pnWidth = pTarget->w;
        *pnHeight = pTarget->h;
    }
}

void Sdl_Show_Video_Picture(const uint32_t* pPixels, int nWidth, int nHeight) {
    if (gpSdlWindow == nullptr || nWidth <= 0 || nHeight <= 0) return;
    ganVideoPicture.assign(pPixels, pPixels + static_cast<size_t>(nWidth) * nHeight);
    gnVideoWidth = nWidth;
    gnVideoHeight = nHeight;
    Show_Video_Picture();
}

bool Sdl_Video_Stop_Asked() {
    if (gpSdlWindow == nullptr) return false;
    bool bStop = false;
    SDL_Event e;
    while (!bStop && SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            gbQuitDuringVideo = true;
            bStop = true;
        } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_SPACE) {
            bStop = true;
        } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                 e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            Show_Video_Picture();
        }
    }
    return bStop;
}

void Sdl_End_Video() {
    if (gpSdlWindow == nullptr) return;
    ganVideoPicture.clear();
    ganVideoPicture.shrink_to_fit();
    SDL_SetWindowFullscreen(gpSdlWindow, gnFullScreenBeforeVideo);
    if (gnFullScreenBeforeVideo == 0) {
        SDL_SetWindowSize(gpSdlWindow, gnWidthBeforeVideo, gnHeightBeforeVideo);
        if (gbPlacedForVideo) SDL_SetWindowPosition(gpSdlWindow, gnXBeforeVideo, gnYBeforeVideo);
    }
    SDL_ShowCursor(gnCursorBeforeVideo);
    // The keys that ended the clip, and the text they typed, stay with it.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
    int nWidth = 0;
    int nHeight = 0;
    SDL_GetWindowSize(gpSdlWindow, &nWidth, &nHeight);
    Fit_To_Window(nWidth, nHeight);
    Show_Screen(true);
    if (gbQuitDuringVideo) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}
