// Build-time tool: draws the pictures of the default league's cities and
// stadiums as SVG, for rsvg-convert and png_to_bmp to turn into the game's
// bitmaps.
//
//   league_pictures city <league folder> <photo name> <out.svg>
//   league_pictures stadium <league folder> <photo name> <out.svg>
//
// A city picture (350 x 160) is a skyline drawn from the city's row of
// cities.csv: the region's size sets the height and breadth of downtown,
// the altitude the mountains or hills behind it, a low-lying city stands on
// water, the latitude brings snow to the peaks, and the name picks the hour,
// the colours and the shapes. "Default", the picture a city added in the City
// Editor starts with, is drawn from the values of such a new city.
//
// A stadium picture (200 x 200) is the park seen from above, drawn from its
// club's row of clubs.csv: the outfield wall follows the five fence
// distances, the foul ground its grade, the stands the capacity, the roof
// the structure, the grass or turf the surface; the surroundings follow the
// club's city (water beside a low-lying city, sand in the south-west) and
// the name picks the colours of the seats and the blocks around.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "../common/tool_files.h"
#include "../league_builder/league_tables.h"
#include "model/city_defaults.h"
#include "model/game_state.h"

static constexpr int CITY_WIDTH = 350;
static constexpr int CITY_HEIGHT = 160;
static constexpr int STADIUM_SIZE = 200;
static constexpr double PI = 3.14159265358979323846;

// Cities below this altitude (feet) are drawn at the water's edge.
static constexpr int WATERFRONT_ALTITUDE = 100;
// Mountains behind cities from this altitude, rolling hills from the lower one.
static constexpr int MOUNTAIN_ALTITUDE = 3000;
static constexpr int HILL_ALTITUDE = 900;
// Snow on the peaks north of this latitude (thousandths of a degree) or
// above the second altitude.
static constexpr int SNOW_LATITUDE = 38000;
static constexpr int SNOW_ALTITUDE = 5000;
// Sand instead of lawns in the south-west: west of the longitude and south
// of the latitude (thousandths of a degree).
static constexpr int ARID_LONGITUDE = 104000;
static constexpr int ARID_LATITUDE = 37500;

// ---------------------------------------------------------------------------
// Text and chance
// ---------------------------------------------------------------------------
static std::string Format(const char* szFormat, ...) {
    va_list args;
    va_start(args, szFormat);
    va_list again;
    va_copy(again, args);
    const int nLength = std::vsnprintf(nullptr, 0, szFormat, args);
    va_end(args);
    std::string s(static_cast<size_t>(std::max(nLength, 0)) + 1, '\0');
    std::vsnprintf(s.data(), s.size(), szFormat, again);
    va_end(again);
    s.pop_back();
    return s;
}

// A small generator seeded from a picture's name, so that every picture is
// the same from build to build and differs from its neighbours.
struct SCENE_DRAWS {
    uint32_t nState;
};

static SCENE_DRAWS Seed_From_Name(std::string_view sName, uint32_t nSalt) {
    uint32_t nHash = 2166136261u ^ nSalt;
    for (char c : sName) nHash = (nHash ^ static_cast<unsigned char>(c)) * 16777619u;
    // spread the bits, so that names differing in one letter start far apart
    nHash ^= nHash >> 16;
    nHash *= 0x85ebca6bu;
    nHash ^= nHash >> 13;
    nHash *= 0xc2b2ae35u;
    nHash ^= nHash >> 16;
    return SCENE_DRAWS{nHash == 0 ? 1u : nHash};
}

static int Draw_Below(SCENE_DRAWS& draws, int n) {
    // xorshift32, then the high bits
    uint32_t x = draws.nState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    draws.nState = x;
    return n <= 1 ? 0 : static_cast<int>((static_cast<uint64_t>(x) * static_cast<uint64_t>(n)) >> 32);
}

static double Draw_Between(SCENE_DRAWS& draws, double lo, double hi) {
    return lo + (hi - lo) * Draw_Below(draws, 10001) / 10000.0;
}

// ---------------------------------------------------------------------------
// Colours
// ---------------------------------------------------------------------------
struct RGB {
    double r, g, b;
};

static RGB Hex(uint32_t n) { return RGB{double((n >> 16) & 255), double((n >> 8) & 255), double(n & 255)}; }

static RGB Mix(RGB a, RGB b, double t) {
    return RGB{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

static std::string Css(RGB c) {
    auto Clamp = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return Format("#%02x%02x%02x", Clamp(c.r), Clamp(c.g), Clamp(c.b));
}

static std::string Points(const std::vector<std::pair<double, double>>& aPoints) {
    std::string s;
    for (const auto& [x, y] : aPoints) s += Format("%.1f,%.1f ", x, y);
    if (!s.empty()) s.pop_back();
    return s;
}

// ---------------------------------------------------------------------------
// City skyline
// ---------------------------------------------------------------------------
// The hour of the picture: its sky from top to horizon, the light of the
// windows, and how far the buildings fade into the dark.
struct SKY_MOOD {
    uint32_t nTop, nHorizon;
    bool bNight;
    bool bSunLow;  // a low sun behind the skyline
};

static const SKY_MOOD SKY_MOODS[] = {
    {0x5b8fc7, 0xd3e4ef, false, false},  // clear day
    {0x8fa6bb, 0xe4e1d6, false, false},  // hazy morning
    {0x3a4778, 0xeaa66a, false, true},   // dusk
    {0x0e1a33, 0x34456e, true, false},   // night
};

// Facade colours of a city's buildings; the name picks one set.
static const uint32_t FACADE_SETS[][4] = {
    {0x8a6f5a, 0xa0826a, 0x6d5a4c, 0xb49b80},  // brick and brownstone
    {0x5f7487, 0x7d93a6, 0x4b5d6e, 0x9fb1c0},  // glass and steel
    {0xb7a58a, 0xcbbd9f, 0x9a8a70, 0xe0d4ba},  // limestone and sandstone
    {0x6f7a72, 0x8d9a90, 0x56605a, 0xa9b3aa},  // weathered concrete
    {0x7b6a80, 0x958aa0, 0x5f5466, 0xb5abbd},  // dusk-tinted towers
};

struct BUILDING {
    double x, w, h;
    int nRoof;     // 0 flat, 1 setback, 2 spire, 3 pyramid, 4 antenna, 5 slant
    int nWindows;  // 0 grid, 1 bands, 2 strips
    RGB facade;
};

static double Log10_Clamped(int n) { return std::log10(std::max(n, 1000)); }

// One row of buildings across the picture: tall around downtown, low at
// the edges; fStart shifts the row so that the back and front rows do not align.
static std::vector<BUILDING> Make_Building_Row(SCENE_DRAWS& draws, double fCentre, double fSpread, double fTallest,
                                               double fLowest, const uint32_t* pFacades, double fStart) {
    std::vector<BUILDING> aRow;
    double x = fStart;
    while (x < CITY_WIDTH + 4) {
        BUILDING b;
        b.w = 9 + Draw_Below(draws, 16);
        const double fNear = std::exp(-std::pow((x + b.w / 2 - fCentre) / fSpread, 2));
        const double fJitter = Draw_Between(draws, 0.45, 1.0);
        b.h = std::max(fLowest + Draw_Below(draws, 8), fTallest * fNear * fJitter);
        b.x = x;
        b.nRoof = b.h > 45 ? Draw_Below(draws, 6) : (Draw_Below(draws, 3) == 0 ? 5 : 0);
        b.nWindows = Draw_Below(draws, 3);
        b.facade = Hex(pFacades[Draw_Below(draws, 4)]);
        aRow.push_back(b);
        x += b.w + Draw_Below(draws, 4) - 1;
    }
    return aRow;
}

static std::string Building_Shape(const BUILDING& b, double fGround, RGB fill) {
    const double x0 = b.x, x1 = b.x + b.w, y = fGround - b.h;
    const std::string sFill = Css(fill);
    std::string s = Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\"/>\n", x0, y, b.w,
                           b.h + 1, sFill.c_str());
    const double xm = (x0 + x1) / 2;
    switch (b.nRoof) {
        case 1:  // a narrower upper storey
            s += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\"/>\n", x0 + b.w * 0.2,
                        y - b.h * 0.12, b.w * 0.6, b.h * 0.12 + 1, sFill.c_str());
            break;
        case 2:  // a spire
            s += Format("<polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\" fill=\"%s\"/>\n", x0 + b.w * 0.25, y + 0.5,
                        xm, y - b.h * 0.22, x1 - b.w * 0.25, y + 0.5, sFill.c_str());
            break;
        case 3:  // a pyramid roof
            s += Format("<polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\" fill=\"%s\"/>\n", x0, y + 0.5, xm,
                        y - b.w * 0.45, x1, y + 0.5, sFill.c_str());
            break;
        case 4:  // a mast
            s += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"1.2\" height=\"%.1f\" fill=\"%s\"/>\n", xm - 0.6,
                        y - b.h * 0.18, b.h * 0.18, sFill.c_str());
            break;
        case 5:  // a slanted top
            s += Format("<polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\" fill=\"%s\"/>\n", x0, y + 0.5, x1,
                        y - std::min(b.w * 0.5, 8.0), x1, y + 0.5, sFill.c_str());
            break;
        default: break;
    }
    return s;
}

static std::string Building_Windows(SCENE_DRAWS& draws, const BUILDING& b, double fGround, const SKY_MOOD& mood,
                                    double fLitShare) {
    std::string s;
    const double y0 = fGround - b.h + 4;
    const RGB dark = Mix(b.facade, Hex(0x1a2230), mood.bNight ? 0.75 : 0.45);
    const RGB glass = Mix(b.facade, Hex(0xe8f0f4), 0.45);
    const RGB lit = Hex(0xf2d27a);
    if (b.nWindows == 1 && !mood.bNight) {  // bands of glass
        for (double y = y0; y < fGround - 4; y += 5)
            s += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"1.6\" fill=\"%s\"/>\n", b.x + 1.5, y,
                        b.w - 3, Css(glass).c_str());
        return s;
    }
    if (b.nWindows == 2 && !mood.bNight) {  // tall strips
        for (double x = b.x + 2; x < b.x + b.w - 2.5; x += 3.5)
            s += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"1.4\" height=\"%.1f\" fill=\"%s\"/>\n", x, y0,
                        fGround - 4 - y0, Css(dark).c_str());
        return s;
    }
    for (double y = y0; y < fGround - 4; y += 4.5) {
        for (double x = b.x + 2; x < b.x + b.w - 3; x += 3.5) {
            const bool bLit = Draw_Below(draws, 1000) < fLitShare * 1000;
            RGB c = mood.bNight ? (bLit ? lit : dark) : (bLit ? glass : dark);
            s += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"1.8\" height=\"2.2\" fill=\"%s\"/>\n", x, y,
                        Css(c).c_str());
        }
    }
    return s;
}

static std::string Mountains(SCENE_DRAWS& draws, int nAltitude, bool bSnow, double fGround, RGB sky) {
    const double fPeak = std::min(70.0, 22.0 + nAltitude / 120.0);
    std::vector<std::pair<double, double>> aRidge{{0, fGround}};
    std::vector<std::pair<double, double>> aPeaks;
    double x = -10;
    while (x < CITY_WIDTH + 10) {
        const double fHigh = Draw_Between(draws, 0.45, 1.0) * fPeak;
        aRidge.push_back({x, fGround - fHigh * 0.4});
        const double xPeak = x + Draw_Between(draws, 18, 34);
        aRidge.push_back({xPeak, fGround - fHigh});
        aPeaks.push_back({xPeak, fGround - fHigh});
        x = xPeak + Draw_Between(draws, 18, 34);
    }
    aRidge.push_back({CITY_WIDTH, fGround});
    const RGB rock = Mix(Hex(0x5d6b7c), sky, 0.45);
    std::string s = Format("<polygon points=\"%s\" fill=\"%s\"/>\n", Points(aRidge).c_str(), Css(rock).c_str());
    if (bSnow) {
        for (const auto& [xp, yp] : aPeaks) {
            const double d = (fGround - yp) * 0.22;
            s += Format("<polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f\" fill=\"%s\"/>\n", xp - d * 0.9,
                        yp + d, xp, yp, xp + d * 0.9, yp + d, xp, yp + d * 0.7,
                        Css(Mix(Hex(0xf4f6f8), sky, 0.2)).c_str());
        }
    }
    return s;
}

static std::string Hills(SCENE_DRAWS& draws, double fGround, RGB sky) {
    std::string sPath = Format("M0,%.1f", fGround);
    double x = 0;
    double y = fGround - Draw_Between(draws, 10, 22);
    sPath += Format(" L0,%.1f", y);
    while (x < CITY_WIDTH) {
        const double xNext = x + Draw_Between(draws, 60, 110);
        const double yNext = fGround - Draw_Between(draws, 10, 28);
        sPath += Format(" C%.1f,%.1f %.1f,%.1f %.1f,%.1f", x + (xNext - x) * 0.4, y - 10, x + (xNext - x) * 0.6,
                        yNext - 10, xNext, yNext);
        x = xNext;
        y = yNext;
    }
    sPath += Format(" L%d,%.1f Z", CITY_WIDTH + 120, fGround);
    return Format("<path d=\"%s\" fill=\"%s\"/>\n", sPath.c_str(), Css(Mix(Hex(0x5f7a55), sky, 0.5)).c_str());
}

static std::string Draw_City(const CITY_ROW& city) {
    SCENE_DRAWS draws = Seed_From_Name(city.sPhoto, 0x5eed);
    const int nRegion = city.anStats[CS_REGION_POPULATION];
    const int nPopulation = city.anStats[CS_POPULATION];
    const int nAltitude = city.anStats[CS_ALTITUDE];
    const int nLatitude = city.anStats[CS_LATITUDE];
    const SKY_MOOD& mood = SKY_MOODS[Draw_Below(draws, 4)];
    const uint32_t* pFacades = FACADE_SETS[Draw_Below(draws, 5)];
    const bool bWater = nAltitude < WATERFRONT_ALTITUDE;
    const double fGround = bWater ? 122 : 128;
    // Downtown: taller with the region, broader with the city itself.
    const double fTallest = std::clamp(34 + (Log10_Clamped(nRegion) - 5.7) * 48, 30.0, 112.0);
    const double fSpread = std::clamp(30 + (Log10_Clamped(nPopulation) - 5.0) * 40, 24.0, 110.0);
    const double fCentre = 90 + Draw_Below(draws, 170);
    // Richer cities keep more lights on.
    const double fLitShare = std::clamp(0.25 + (city.anStats[CS_INCOME] - 15000) / 40000.0, 0.2, 0.6);
    const RGB top = Hex(mood.nTop), horizon = Hex(mood.nHorizon);

    std::string s = Format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n"
        "<defs><linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
        "<stop offset=\"0\" stop-color=\"%s\"/><stop offset=\"1\" stop-color=\"%s\"/></linearGradient></defs>\n"
        "<rect width=\"%d\" height=\"%d\" fill=\"url(#sky)\"/>\n",
        CITY_WIDTH, CITY_HEIGHT, CITY_WIDTH, CITY_HEIGHT, Css(top).c_str(), Css(horizon).c_str(), CITY_WIDTH,
        CITY_HEIGHT);

    // Sun, moon and stars, clouds.
    if (mood.bNight) {
        for (int i = 0; i < 40; ++i) {
            const int x = Draw_Below(draws, CITY_WIDTH);
            const int y = Draw_Below(draws, 70);
            s += Format("<circle cx=\"%d.5\" cy=\"%d.5\" r=\"0.6\" fill=\"#e8ecf4\"/>\n", x, y);
        }
        const int xMoon = 30 + Draw_Below(draws, 290);
        const int yMoon = 14 + Draw_Below(draws, 16);
        s += Format("<circle cx=\"%d\" cy=\"%d\" r=\"8\" fill=\"#f1ecd6\"/>\n", xMoon, yMoon);
    } else if (mood.bSunLow) {
        s += Format("<circle cx=\"%d\" cy=\"%.1f\" r=\"20\" fill=\"#f6c879\" opacity=\"0.9\"/>\n",
                    40 + Draw_Below(draws, 270), fGround - 30);
    } else {
        const int xSun = 30 + Draw_Below(draws, 290);
        const int ySun = 16 + Draw_Below(draws, 14);
        s += Format("<circle cx=\"%d\" cy=\"%d\" r=\"9\" fill=\"#fbf3d2\" opacity=\"0.9\"/>\n", xSun, ySun);
        for (int i = Draw_Below(draws, 4); i > 0; --i) {
            const int x = Draw_Below(draws, CITY_WIDTH);
            const int y = 12 + Draw_Below(draws, 40);
            const int w = 22 + Draw_Below(draws, 30);
            s += Format(
                "<g fill=\"#ffffff\" opacity=\"0.75\"><ellipse cx=\"%d\" cy=\"%d\" rx=\"%d\" ry=\"4\"/>"
                "<ellipse cx=\"%d\" cy=\"%d\" rx=\"%d\" ry=\"5\"/></g>\n",
                x, y, w / 2, x + w / 6, y - 3, w / 4);
        }
    }

    // Far land: mountains, hills or the plain.
    if (nAltitude >= MOUNTAIN_ALTITUDE) {
        s += Mountains(draws, nAltitude, nLatitude > SNOW_LATITUDE || nAltitude > SNOW_ALTITUDE, fGround, horizon);
    } else if (nAltitude >= HILL_ALTITUDE) {
        s += Hills(draws, fGround, horizon);
    }

    // The back row fades into the sky; the front row carries the windows.
    const std::vector<BUILDING> aBack =
        Make_Building_Row(draws, fCentre + 30, fSpread * 1.4, fTallest * 0.8, 8, pFacades, -6 - Draw_Below(draws, 8));
    const RGB haze = Mix(Mix(Hex(pFacades[0]), horizon, 0.55), Hex(0x101828), mood.bNight ? 0.55 : 0);
    for (const BUILDING& b : aBack) s += Building_Shape(b, fGround, haze);
    const std::vector<BUILDING> aFront =
        Make_Building_Row(draws, fCentre, fSpread, fTallest, 5, pFacades, -4 - Draw_Below(draws, 8));
    std::string sFront;
    for (const BUILDING& b : aFront) {
        const RGB facade = mood.bNight ? Mix(b.facade, Hex(0x0b1220), 0.7) : b.facade;
        sFront += Building_Shape(b, fGround, facade);
        sFront += Building_Windows(draws, b, fGround, mood, fLitShare);
    }
    s += "<g id=\"front\">\n" + sFront + "</g>\n";

    // The foreground: water with the skyline's reflection and maybe a bridge,
    // or a park with trees.
    if (bWater) {
        const RGB water = Mix(top, Hex(0x1f3a4f), 0.45);
        s += Format("<rect x=\"0\" y=\"%.1f\" width=\"%d\" height=\"%.1f\" fill=\"%s\"/>\n", fGround, CITY_WIDTH,
                    CITY_HEIGHT - fGround, Css(water).c_str());
        s += Format("<use href=\"#front\" transform=\"translate(0,%.1f) scale(1,-1)\" opacity=\"0.22\"/>\n",
                    2 * fGround);
        s += Format("<rect x=\"0\" y=\"%.1f\" width=\"%d\" height=\"%.1f\" fill=\"%s\"/>\n", fGround + 20, CITY_WIDTH,
                    CITY_HEIGHT - fGround - 20, Css(water).c_str());
        for (int i = 0; i < 14; ++i) {
            const int x = Draw_Below(draws, CITY_WIDTH);
            const double y = fGround + 3 + Draw_Below(draws, 34);
            s += Format("<rect x=\"%d\" y=\"%.1f\" width=\"%d\" height=\"0.8\" fill=\"#ffffff\" opacity=\"0.25\"/>\n",
                        x, y, 8 + Draw_Below(draws, 20));
        }
        if (Draw_Below(draws, 2) == 0) {  // a suspension bridge over the water
            const double xa = Draw_Between(draws, -20, 120);
            const double xb = xa + Draw_Between(draws, 140, 220);
            const double yDeck = fGround + 14;
            const double yTop = yDeck - 30;
            const double xt1 = xa + (xb - xa) * 0.25, xt2 = xa + (xb - xa) * 0.75;
            const std::string sSteel = mood.bNight ? "#59627a" : "#9a3b2e";
            s += Format(
                "<g stroke=\"%s\" fill=\"none\">"
                "<path d=\"M%.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f Q%.1f,%.1f %.1f,%.1f\" "
                "stroke-width=\"1\"/>"
                "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke-width=\"2.5\"/>"
                "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke-width=\"2.5\"/>"
                "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke-width=\"2\"/></g>\n",
                sSteel.c_str(), xa, yDeck, (xa + xt1) / 2, yDeck - 4, xt1, yTop, (xt1 + xt2) / 2, yDeck + 2, xt2, yTop,
                (xt2 + xb) / 2, yDeck - 4, xb, yDeck, xt1, yTop, xt1, CITY_HEIGHT * 1.0, xt2, yTop, xt2,
                CITY_HEIGHT * 1.0, xa, yDeck, xb, yDeck);
        }
    } else {
        const RGB lawn = Mix(Hex(0x5d7a45), Hex(0x0c1420), mood.bNight ? 0.6 : 0.0);
        const RGB trees = Mix(Hex(0x3c5a34), Hex(0x0c1420), mood.bNight ? 0.6 : 0.0);
        s += Format("<rect x=\"0\" y=\"%.1f\" width=\"%d\" height=\"%.1f\" fill=\"%s\"/>\n", fGround, CITY_WIDTH,
                    CITY_HEIGHT - fGround, Css(lawn).c_str());
        for (double x = -4; x < CITY_WIDTH + 4; x += 5 + Draw_Below(draws, 7)) {
            const double r = 3 + Draw_Below(draws, 4);
            s += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"%s\"/>\n", x, fGround + 2, r,
                        Css(trees).c_str());
        }
        const RGB road = Mix(Hex(0x6b6b66), Hex(0x0c1420), mood.bNight ? 0.5 : 0.0);
        s += Format("<rect x=\"0\" y=\"%.1f\" width=\"%d\" height=\"7\" fill=\"%s\"/>\n", fGround + 16, CITY_WIDTH,
                    Css(road).c_str());
        for (int x = 4; x < CITY_WIDTH; x += 18)
            s += Format("<rect x=\"%d\" y=\"%.1f\" width=\"8\" height=\"0.8\" fill=\"#e6dfc4\"/>\n", x, fGround + 19);
    }
    s += Format("<rect x=\"0.5\" y=\"0.5\" width=\"%d\" height=\"%d\" fill=\"none\" stroke=\"#1c1c1c\"/>\n",
                CITY_WIDTH - 1, CITY_HEIGHT - 1);
    return s + "</svg>\n";
}

// ---------------------------------------------------------------------------
// Stadium from above
// ---------------------------------------------------------------------------
// Seat colours; the park's name picks one pair (lower deck, upper deck).
static const uint32_t SEAT_COLOURS[][2] = {
    {0x2e4d8f, 0x3d62a8}, {0x9b2d30, 0xb3453f}, {0x2f6b45, 0x3f845a}, {0x5a5f68, 0x747a84},
    {0x1d2c6b, 0xc9a227}, {0x7a4b2c, 0x946340}, {0x24646b, 0x32808a}, {0x6b2f5f, 0x844a78},
};

// Rooftops of the blocks around the park.
static const uint32_t ROOF_COLOURS[] = {0x8e8a82, 0xa39b8e, 0x7c7f85, 0x9a8676, 0xb0aca2, 0x6f7570};

struct PARK_SHAPE {
    double xHome, yHome;
    double fScale;  // pixels per foot
    double afFences[5];
};

// The fence distance at an angle from centre field (degrees, left negative),
// a smooth curve through the five measured distances.
static double Fence_At(const PARK_SHAPE& park, double fAngle) {
    const double t = std::clamp((fAngle + 45) / 22.5, 0.0, 4.0);
    const int i = std::min(static_cast<int>(t), 3);
    const double u = t - i;
    auto At = [&](int n) { return park.afFences[std::clamp(n, 0, 4)]; };
    const double p0 = At(i - 1), p1 = At(i), p2 = At(i + 1), p3 = At(i + 2);
    // Catmull-Rom between p1 and p2
    return 0.5 * (2 * p1 + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * u * u * u);
}

static std::pair<double, double> Field_Point(const PARK_SHAPE& park, double fAngle, double fFeet) {
    const double a = fAngle * PI / 180;
    return {park.xHome + std::sin(a) * fFeet * park.fScale, park.yHome - std::cos(a) * fFeet * park.fScale};
}

static std::vector<std::pair<double, double>> Outfield_Wall(const PARK_SHAPE& park) {
    std::vector<std::pair<double, double>> a;
    for (double fAngle = -45; fAngle <= 45.01; fAngle += 1.5)
        a.push_back(Field_Point(park, fAngle, Fence_At(park, fAngle)));
    return a;
}

// The playing field: fair territory out to the wall, and the foul ground
// (fFoul pixels wide) along the lines and behind home plate.
static std::vector<std::pair<double, double>> Playing_Field(const PARK_SHAPE& park, double fFoul) {
    std::vector<std::pair<double, double>> a = Outfield_Wall(park);
    const double c = std::sqrt(0.5);
    const auto [xr, yr] = a.back();
    a.push_back({xr + fFoul * c, yr + fFoul * c});
    a.push_back({park.xHome + fFoul * c, park.yHome + fFoul * c});
    for (double fAngle = 45; fAngle <= 135.01; fAngle += 10) {
        const double r = fFoul * 1.25;
        a.push_back({park.xHome + r * std::cos(fAngle * PI / 180), park.yHome + r * std::sin(fAngle * PI / 180)});
    }
    const auto [xl, yl] = a.front();
    a.push_back({park.xHome - fFoul * c, park.yHome + fFoul * c});
    a.push_back({xl - fFoul * c, yl + fFoul * c});
    return a;
}

static std::string Light_Tower(double x, double y, double fAngle) {
    return Format(
        "<rect x=\"%.1f\" y=\"%.1f\" width=\"5\" height=\"3\" fill=\"#f2f0e6\" stroke=\"#3a3a36\" "
        "stroke-width=\"0.6\" transform=\"rotate(%.1f %.1f %.1f)\"/>\n",
        x - 2.5, y - 1.5, fAngle, x, y);
}

static std::string Surroundings(SCENE_DRAWS& draws, bool bArid, bool bWater) {
    const RGB ground = Hex(bArid ? 0xd6c49a : 0xb9b7ad);
    std::string s =
        Format("<rect width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", STADIUM_SIZE, STADIUM_SIZE, Css(ground).c_str());
    const int nBlock = 25;
    const int nOffsetX = Draw_Below(draws, nBlock), nOffsetY = Draw_Below(draws, nBlock);
    for (int by = -nBlock + nOffsetY; by < STADIUM_SIZE; by += nBlock) {
        for (int bx = -nBlock + nOffsetX; bx < STADIUM_SIZE; bx += nBlock) {
            const int nKind = Draw_Below(draws, 10);
            if (nKind < 2) {  // a park or a yard of trees
                s += Format("<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", bx + 3, by + 3,
                            nBlock - 6, nBlock - 6, bArid ? "#c9b27e" : "#8fa978");
                for (int t = 0; t < 4; ++t) {
                    const int xTree = bx + 6 + Draw_Below(draws, 13);
                    const int yTree = by + 6 + Draw_Below(draws, 13);
                    const int nRadius = 2 + Draw_Below(draws, 3);
                    s += Format("<circle cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"%s\"/>\n", xTree, yTree, nRadius,
                                bArid ? "#8a8f55" : "#5e7f4b");
                }
                continue;
            }
            // one to three buildings on the block
            const int nBuildings = 1 + Draw_Below(draws, 3);
            for (int n = 0; n < nBuildings; ++n) {
                const int w = 7 + Draw_Below(draws, 12), h = 7 + Draw_Below(draws, 12);
                const int x = bx + 3 + Draw_Below(draws, nBlock - 5 - std::min(w, nBlock - 6));
                const int y = by + 3 + Draw_Below(draws, nBlock - 5 - std::min(h, nBlock - 6));
                const RGB roof = Hex(ROOF_COLOURS[Draw_Below(draws, 6)]);
                s += Format(
                    "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\" stroke=\"%s\" "
                    "stroke-width=\"0.6\"/>\n",
                    x, y, std::min(w, nBlock - 6), std::min(h, nBlock - 6), Css(roof).c_str(),
                    Css(Mix(roof, Hex(0x202020), 0.3)).c_str());
            }
        }
    }
    // streets between the blocks
    for (int y = -nBlock + nOffsetY; y < STADIUM_SIZE; y += nBlock)
        s += Format("<rect x=\"0\" y=\"%d\" width=\"%d\" height=\"2.5\" fill=\"#8c8b86\"/>\n", y - 1, STADIUM_SIZE);
    for (int x = -nBlock + nOffsetX; x < STADIUM_SIZE; x += nBlock)
        s += Format("<rect x=\"%d\" y=\"0\" width=\"2.5\" height=\"%d\" fill=\"#8c8b86\"/>\n", x - 1, STADIUM_SIZE);
    if (bWater) {  // the shore along one side
        const int nSide = Draw_Below(draws, 3);
        std::vector<std::pair<double, double>> aShore;
        const double fDepth = 26 + Draw_Below(draws, 14);
        for (int i = 0; i <= 10; ++i) {
            const double t = i * STADIUM_SIZE / 10.0;
            const double d = fDepth + 5 * std::sin(i * 1.3 + Draw_Below(draws, 3));
            if (nSide == 0)
                aShore.push_back({t, d});  // water at the top
            else if (nSide == 1)
                aShore.push_back({d, t});  // water on the left
            else
                aShore.push_back({STADIUM_SIZE - d, t});  // water on the right
        }
        if (nSide == 0)
            aShore.insert(aShore.end(), {{STADIUM_SIZE, 0}, {0, 0}});
        else if (nSide == 1)
            aShore.insert(aShore.end(), {{0, STADIUM_SIZE}, {0, 0}});
        else
            aShore.insert(aShore.end(), {{STADIUM_SIZE, STADIUM_SIZE}, {STADIUM_SIZE, 0}});
        s += Format("<polygon points=\"%s\" fill=\"#4d7896\" stroke=\"#d8d2bd\" stroke-width=\"2\"/>\n",
                    Points(aShore).c_str());
    }
    return s;
}

static std::string Draw_Stadium(const CLUB_ROW& club, const CITY_ROW* pCity) {
    SCENE_DRAWS draws = Seed_From_Name(club.sStadiumPhoto, 0xba11);
    const int nAltitude = pCity ? pCity->anStats[CS_ALTITUDE] : 1000;
    const bool bWater = nAltitude < WATERFRONT_ALTITUDE;
    const bool bArid =
        pCity && pCity->anStats[CS_LONGITUDE] > ARID_LONGITUDE && pCity->anStats[CS_LATITUDE] < ARID_LATITUDE;
    const uint32_t* pSeats = SEAT_COLOURS[Draw_Below(draws, 8)];

    PARK_SHAPE park{};
    double fDeepest = 0;
    for (int i = 0; i < 5; ++i) {
        park.afFences[i] = std::clamp(club.anFences[i], 250, 550);
        fDeepest = std::max(fDeepest, park.afFences[i]);
    }
    park.fScale = std::min(0.26, 110 / fDeepest);
    park.xHome = STADIUM_SIZE / 2.0;
    park.yHome = 166;
    // Foul ground 15 to 55 feet, stands by capacity.
    const double fFoul = (15 + 10 * std::clamp(club.nFoulGround, 0, 4)) * park.fScale;
    const double fStands = std::clamp(9 + (club.nCapacity - 35000) / 1500.0, 8.0, 22.0);
    const std::vector<std::pair<double, double>> aField = Playing_Field(park, fFoul);
    const std::string sField = Points(aField);

    std::string s = Format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n"
        "<defs><clipPath id=\"field\"><polygon points=\"%s\"/></clipPath>"
        "<radialGradient id=\"roof\" cx=\"0.5\" cy=\"0.45\" r=\"0.6\">"
        "<stop offset=\"0\" stop-color=\"#f4f4f0\"/><stop offset=\"1\" stop-color=\"#b9bbb8\"/></radialGradient>"
        "</defs>\n",
        STADIUM_SIZE, STADIUM_SIZE, STADIUM_SIZE, STADIUM_SIZE, sField.c_str());
    s += Surroundings(draws, bArid, bWater);

    // The plaza, the stands' shadow, the upper and lower decks, seat rows.
    s += Format(
        "<polygon points=\"%s\" fill=\"#d9d5c9\" stroke=\"#d9d5c9\" stroke-width=\"%.1f\" "
        "stroke-linejoin=\"round\"/>\n",
        sField.c_str(), 2 * fStands + 12);
    s += Format(
        "<polygon points=\"%s\" transform=\"translate(3,3)\" fill=\"#3a3a36\" stroke=\"#3a3a36\" "
        "stroke-width=\"%.1f\" stroke-linejoin=\"round\" opacity=\"0.35\"/>\n",
        sField.c_str(), 2 * fStands);
    s += Format("<polygon points=\"%s\" fill=\"%s\" stroke=\"%s\" stroke-width=\"%.1f\" stroke-linejoin=\"round\"/>\n",
                sField.c_str(), Css(Hex(pSeats[1])).c_str(), Css(Hex(pSeats[1])).c_str(), 2 * fStands);
    s +=
        Format("<polygon points=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"%.1f\" stroke-linejoin=\"round\"/>\n",
               sField.c_str(), Css(Hex(pSeats[0])).c_str(), fStands * 1.1);
    s += Format(
        "<polygon points=\"%s\" fill=\"none\" stroke=\"#1c1c1c\" stroke-opacity=\"0.25\" stroke-width=\"%.1f\" "
        "stroke-dasharray=\"0.8 3.2\" stroke-linejoin=\"round\"/>\n",
        sField.c_str(), fStands * 1.6);
    s += Format(
        "<polygon points=\"%s\" fill=\"none\" stroke=\"#eeeae0\" stroke-width=\"1.2\" "
        "stroke-linejoin=\"round\"/>\n",
        sField.c_str());

    // The grass: mown in stripes, or turf in one even green.
    const bool bTurf = club.nSurface == 1;
    const RGB grass = Hex(bTurf ? 0x3f9a4f : 0x4f8f3e);
    s += Format("<polygon points=\"%s\" fill=\"%s\"/>\n", sField.c_str(), Css(grass).c_str());
    if (!bTurf) {
        s += "<g clip-path=\"url(#field)\" fill=\"#5fa04a\">\n";
        for (int i = -12; i < 12; i += 2)
            s += Format("<rect x=\"%.1f\" y=\"-100\" width=\"7\" height=\"400\" transform=\"rotate(45 %.1f %.1f)\"/>\n",
                        park.xHome + i * 7.0, park.xHome, park.yHome);
        s += "</g>\n";
    }
    // The warning track along the wall.
    s += Format(
        "<polyline points=\"%s\" fill=\"none\" stroke=\"#b98d5c\" stroke-width=\"%.1f\" "
        "clip-path=\"url(#field)\"/>\n",
        Points(Outfield_Wall(park)).c_str(), 30 * park.fScale);

    // The infield.
    const RGB dirt = Hex(0xc1915e);
    const auto [xMound, yMound] = Field_Point(park, 0, 60.5);
    const auto [x1, y1] = Field_Point(park, 45, 90);
    const auto [x2, y2] = Field_Point(park, 0, 127.3);
    const auto [x3, y3] = Field_Point(park, -45, 90);
    if (!bTurf) {
        const auto [xl, yl] = Field_Point(park, -45, 160);
        const auto [xr, yr] = Field_Point(park, 45, 160);
        s += Format(
            "<clipPath id=\"infield\"><polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f\"/></clipPath>\n",
            park.xHome, park.yHome + 2, xl, yl, park.xHome, park.yHome - 220 * park.fScale, xr, yr);
        s += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"%s\" clip-path=\"url(#infield)\"/>\n", xMound,
                    yMound, 95 * park.fScale, Css(dirt).c_str());
        const double fInset = 10 * park.fScale;
        s += Format("<polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f\" fill=\"%s\"/>\n", park.xHome,
                    park.yHome - fInset, x1 - fInset, y1, x2, y2 + fInset, x3 + fInset, y3,
                    Css(Mix(grass, Hex(0x5fa04a), 0.5)).c_str());
    } else {  // turf: dirt only around the bases
        for (const auto& [xb, yb] : {std::pair{x1, y1}, std::pair{x2, y2}, std::pair{x3, y3}})
            s += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"%s\"/>\n", xb, yb, 12 * park.fScale,
                        Css(dirt).c_str());
    }
    s += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"%s\"/>\n", park.xHome, park.yHome, 14 * park.fScale,
                Css(dirt).c_str());
    s += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"%s\"/>\n", xMound, yMound, 9 * park.fScale,
                Css(dirt).c_str());
    // Foul lines and bases.
    const auto [xlp, ylp] = Outfield_Wall(park).front();
    const auto [xrp, yrp] = Outfield_Wall(park).back();
    s += Format(
        "<g stroke=\"#f6f4ec\" stroke-width=\"0.8\"><line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/>"
        "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\"/></g>\n",
        park.xHome, park.yHome, xlp, ylp, park.xHome, park.yHome, xrp, yrp);
    for (const auto& [xb, yb] :
         {std::pair{x1, y1}, std::pair{x2, y2}, std::pair{x3, y3}, std::pair{park.xHome, park.yHome}})
        s += Format(
            "<rect x=\"%.1f\" y=\"%.1f\" width=\"1.8\" height=\"1.8\" fill=\"#ffffff\" "
            "transform=\"rotate(45 %.1f %.1f)\"/>\n",
            xb - 0.9, yb - 0.9, xb, yb);

    // The scoreboard beyond centre field, and the light towers.
    const auto [xBoard, yBoard] = Field_Point(park, 0, Fence_At(park, 0));
    s += Format(
        "<rect x=\"%.1f\" y=\"%.1f\" width=\"28\" height=\"5\" fill=\"#23282e\" stroke=\"#eeeae0\" "
        "stroke-width=\"0.6\"/>\n",
        xBoard - 14, yBoard - fStands * 0.75 - 2.5);
    // Light towers: one behind the stands of each foul line, 200 feet out,
    // and one behind each side of the outfield stands.
    const double c = std::sqrt(0.5);
    for (double fSide : {-1.0, 1.0}) {
        const auto [xl, yl] = Field_Point(park, 45 * fSide, 200);
        const double fOffLine = fFoul + fStands + 3;
        s += Light_Tower(xl + fSide * c * fOffLine, yl + c * fOffLine, 45 * fSide);
        const double fAngle = 28 * fSide;
        const auto [xo, yo] = Field_Point(park, fAngle, Fence_At(park, fAngle));
        const double a = fAngle * PI / 180;
        s += Light_Tower(xo + std::sin(a) * (fStands + 3), yo - std::cos(a) * (fStands + 3), fAngle);
    }

    // The roof: a dome over the whole bowl, or a retractable roof's panels
    // stacked beside it.
    if (club.nStructure == 1) {
        double xMin = STADIUM_SIZE, xMax = 0, yMin = STADIUM_SIZE, yMax = 0;
        for (const auto& [x, y] : aField) {
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
        const double fRadius = std::max(xMax - xMin, yMax - yMin) / 2 + fStands + 2;
        const double yCentre = (yMin + yMax) / 2;
        s += Format(
            "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"url(#roof)\" opacity=\"0.88\" stroke=\"#8f918e\" "
            "stroke-width=\"1\"/>\n",
            park.xHome, yCentre, fRadius);
        for (int i = 0; i < 12; ++i) {
            const double a = i * PI / 6;
            s += Format(
                "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#a3a5a2\" stroke-width=\"0.7\"/>\n",
                park.xHome, yCentre, park.xHome + std::cos(a) * fRadius, yCentre + std::sin(a) * fRadius);
        }
        for (double f : {0.33, 0.66})
            s += Format(
                "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" stroke=\"#a3a5a2\" "
                "stroke-width=\"0.7\"/>\n",
                park.xHome, yCentre, fRadius * f);
    } else if (club.nStructure == 2) {
        const double fSide = Draw_Below(draws, 2) == 0 ? -1 : 1;
        const auto [xEdge, yEdge] = Field_Point(park, 25 * fSide, Fence_At(park, 25 * fSide));
        for (int i = 0; i < 3; ++i) {
            const double fOff = fStands * 0.3 + i * 5;
            s += Format(
                "<rect x=\"%.1f\" y=\"%.1f\" width=\"26\" height=\"%.1f\" rx=\"2\" fill=\"#dcdcd6\" "
                "stroke=\"#8f918e\" stroke-width=\"0.7\" transform=\"rotate(%.1f %.1f %.1f)\"/>\n",
                xEdge - 13, yEdge - fOff - fStands, fStands + 2, 25 * fSide, xEdge, yEdge);
        }
    }
    s += Format("<rect x=\"0.5\" y=\"0.5\" width=\"%d\" height=\"%d\" fill=\"none\" stroke=\"#1c1c1c\"/>\n",
                STADIUM_SIZE - 1, STADIUM_SIZE - 1);
    return s + "</svg>\n";
}

// ---------------------------------------------------------------------------
// Finding the row and writing the picture
// ---------------------------------------------------------------------------
// The values a city added in the City Editor starts with (the game's own).
static CITY_ROW New_City_Row(std::string_view sPhoto) {
    CITY_ROW row;
    row.sName = NEW_CITY_NAME;
    row.sPhoto = std::string(sPhoto);
    for (int i = 0; i < 8; ++i) row.anStats[i] = CITY_DEFAULTS[i];
    return row;
}

static bool Write_Text(const std::string& sPath, const std::string& sText) {
    return Write_File_Atomically(sPath, sText.data(), sText.size());
}

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: league_pictures city|stadium <league folder> <photo name> <out.svg>\n");
        return 2;
    }
    const std::string sKind = argv[1], sFolder = argv[2], sPhoto = argv[3], sOut = argv[4];
    std::vector<CITY_ROW> aCities;
    std::string sError;
    if (!Read_City_Table(sFolder + "/cities.csv", aCities, sError)) {
        std::fprintf(stderr, "league_pictures: %s\n", sError.c_str());
        return 1;
    }
    std::string sSvg;
    if (sKind == "city") {
        auto it = std::find_if(aCities.begin(), aCities.end(), [&](const CITY_ROW& c) { return c.sPhoto == sPhoto; });
        sSvg = Draw_City(it != aCities.end() ? *it : New_City_Row(sPhoto));
    } else if (sKind == "stadium") {
        std::vector<CLUB_ROW> aClubs;
        if (!Read_Club_Table(sFolder + "/clubs.csv", aClubs, sError)) {
            std::fprintf(stderr, "league_pictures: %s\n", sError.c_str());
            return 1;
        }
        auto it =
            std::find_if(aClubs.begin(), aClubs.end(), [&](const CLUB_ROW& c) { return c.sStadiumPhoto == sPhoto; });
        if (it == aClubs.end()) {
            std::fprintf(stderr, "league_pictures: no club plays in a stadium pictured as %s\n", sPhoto.c_str());
            return 1;
        }
        auto itCity =
            std::find_if(aCities.begin(), aCities.end(), [&](const CITY_ROW& c) { return c.sName == it->sCity; });
        sSvg = Draw_Stadium(*it, itCity != aCities.end() ? &*itCity : nullptr);
    } else {
        std::fprintf(stderr, "league_pictures: unknown kind %s\n", sKind.c_str());
        return 2;
    }
    return Write_Text(sOut, sSvg) ? 0 : 1;
}
