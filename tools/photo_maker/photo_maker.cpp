// Build-time tool: draws the player photos of the game folder, one 160 x 200
// picture for every photo code the player model can give a player, as 8-bit
// Windows bitmaps (small enough for the picture cache's small slots).
//
//   photo_maker <folder>      writes <folder>/<code>.bmp for every code
//
// A code is a group letter (p pitcher, c catcher, i infielder, o outfielder,
// b batter; bht and icr the later sets), a number, a build letter (N, H a
// heavy hitter, F a woman, A the later sets), a hand letter (L, R) and a
// variant letter (P in a cap, D in a batting helmet). The picture is drawn
// from these parts: the number picks the face (skin, hair, shape, beard),
// the group the uniform, the build the body, the hand the side the player
// turns to and holds his glove or bat on.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

static constexpr int WIDTH = 160;
static constexpr int HEIGHT = 200;

struct RGB_COLOR {
    uint8_t r, g, b;
    bool operator==(const RGB_COLOR&) const = default;
};

// An 8-bit picture with a palette that grows as colours are used.
struct PICTURE {
    std::vector<uint8_t> aPixels = std::vector<uint8_t>(WIDTH * HEIGHT, 0);
    std::vector<RGB_COLOR> aPalette;
};

static uint8_t Colour_Index(PICTURE& pic, RGB_COLOR c) {
    for (size_t i = 0; i < pic.aPalette.size(); ++i) {
        if (pic.aPalette[i] == c) return static_cast<uint8_t>(i);
    }
    pic.aPalette.push_back(c);
    return static_cast<uint8_t>(pic.aPalette.size() - 1);
}

static void Plot(PICTURE& pic, int x, int y, uint8_t n) {
    if (x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT) pic.aPixels[static_cast<size_t>(y * WIDTH + x)] = n;
}

static void Fill_Rect(PICTURE& pic, int x0, int y0, int x1, int y1, RGB_COLOR c) {
    const uint8_t n = Colour_Index(pic, c);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Plot(pic, x, y, n);
}

// A filled ellipse centred at (cx, cy); only rows from yFrom to yTo.
static void Fill_Ellipse(PICTURE& pic, int cx, int cy, int rx, int ry, RGB_COLOR c, int yFrom = 0, int yTo = HEIGHT) {
    const uint8_t n = Colour_Index(pic, c);
    for (int y = cy - ry; y <= cy + ry; ++y) {
        if (y < yFrom || y >= yTo) continue;
        for (int x = cx - rx; x <= cx + rx; ++x) {
            const long dx = x - cx, dy = y - cy;
            if (dx * dx * ry * ry + dy * dy * rx * rx <= static_cast<long>(rx) * rx * ry * ry) Plot(pic, x, y, n);
        }
    }
}

// A filled convex polygon, sampled at pixel centres.
static void Fill_Convex(PICTURE& pic, std::vector<std::pair<int, int>> aPoints, RGB_COLOR c) {
    const uint8_t n = Colour_Index(pic, c);
    for (int y = 0; y < HEIGHT; ++y) {
        const double fy = y + 0.5;
        double lo = 1e9, hi = -1e9;
        for (size_t i = 0; i < aPoints.size(); ++i) {
            const auto [x0, y0] = aPoints[i];
            const auto [x1, y1] = aPoints[(i + 1) % aPoints.size()];
            if ((y0 <= fy && y1 > fy) || (y1 <= fy && y0 > fy)) {
                const double x = x0 + (fy - y0) * (x1 - x0) / (y1 - y0);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        }
        for (int x = static_cast<int>(lo + 0.5); x < static_cast<int>(hi + 0.5); ++x) Plot(pic, x, y, n);
    }
}

static void Put_U16(std::vector<uint8_t>& a, uint32_t n) {
    a.push_back(static_cast<uint8_t>(n));
    a.push_back(static_cast<uint8_t>(n >> 8));
}

static void Put_U32(std::vector<uint8_t>& a, uint32_t n) {
    Put_U16(a, n & 0xFFFF);
    Put_U16(a, n >> 16);
}

static bool Write_Bmp(const std::string& sPath, const PICTURE& pic) {
    const uint32_t nColours = 256;
    const uint32_t nOffset = 14 + 40 + 4 * nColours;
    const uint32_t nPixels = WIDTH * HEIGHT;  // 160 is a multiple of 4: no row padding
    std::vector<uint8_t> a;
    a.push_back('B');
    a.push_back('M');
    Put_U32(a, nOffset + nPixels);
    Put_U32(a, 0);
    Put_U32(a, nOffset);
    Put_U32(a, 40);
    Put_U32(a, WIDTH);
    Put_U32(a, HEIGHT);  // bottom-up rows
    Put_U16(a, 1);
    Put_U16(a, 8);
    Put_U32(a, 0);
    Put_U32(a, nPixels);
    Put_U32(a, 2835);
    Put_U32(a, 2835);
    Put_U32(a, nColours);
    Put_U32(a, 0);
    for (uint32_t i = 0; i < nColours; ++i) {
        const RGB_COLOR c = i < pic.aPalette.size() ? pic.aPalette[i] : RGB_COLOR{0, 0, 0};
        a.push_back(c.b);
        a.push_back(c.g);
        a.push_back(c.r);
        a.push_back(0);
    }
    for (int y = HEIGHT - 1; y >= 0; --y)
        a.insert(a.end(), pic.aPixels.begin() + y * WIDTH, pic.aPixels.begin() + (y + 1) * WIDTH);
    FILE* pFile = std::fopen(sPath.c_str(), "wb");
    if (pFile == nullptr) return false;
    const bool bOk = std::fwrite(a.data(), 1, a.size(), pFile) == a.size();
    return std::fclose(pFile) == 0 && bOk;
}

// A small fixed mixer: the same code always draws the same face.
static uint32_t Mix(uint32_t n) {
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    return n;
}

struct PHOTO_CODE {
    std::string sGroup;  // p, c, i, o, b, bht, icr
    int nNumber;
    char cBuild;    // N, H, F, A
    char cHand;     // L, R
    char cVariant;  // P, D
};

static const RGB_COLOR SKINS[] = {{241, 204, 170}, {224, 178, 138}, {198, 144, 102}, {160, 110, 74}, {112, 76, 50}};
static const RGB_COLOR HAIRS[] = {{40, 30, 24},   {88, 60, 36},  {150, 110, 60},
                                  {196, 160, 96}, {120, 50, 30}, {60, 60, 60}};

// Uniform colours by group: cap or helmet, jersey, trim.
static void Uniform_Colours(const PHOTO_CODE& code, RGB_COLOR* pCap, RGB_COLOR* pJersey, RGB_COLOR* pTrim) {
    struct LOOK {
        const char* szGroup;
        RGB_COLOR cap, jersey, trim;
    };
    static const LOOK aLooks[] = {
        {"p", {20, 36, 92}, {236, 236, 230}, {20, 36, 92}},     {"c", {120, 20, 24}, {200, 200, 196}, {120, 20, 24}},
        {"i", {16, 70, 40}, {236, 236, 230}, {16, 70, 40}},     {"o", {60, 30, 90}, {214, 206, 182}, {60, 30, 90}},
        {"b", {24, 24, 24}, {180, 190, 204}, {24, 24, 24}},     {"bht", {170, 110, 20}, {28, 40, 70}, {170, 110, 20}},
        {"icr", {0, 100, 110}, {240, 240, 236}, {0, 100, 110}},
    };
    for (const LOOK& look : aLooks) {
        if (code.sGroup != look.szGroup) continue;
        *pCap = look.cap;
        *pJersey = look.jersey;
        *pTrim = look.trim;
        return;
    }
    *pCap = {0, 0, 0};
    *pJersey = {200, 200, 200};
    *pTrim = {0, 0, 0};
}

static RGB_COLOR Darker(RGB_COLOR c) {
    return {static_cast<uint8_t>(c.r * 3 / 4), static_cast<uint8_t>(c.g * 3 / 4), static_cast<uint8_t>(c.b * 3 / 4)};
}

static PICTURE Draw_Photo(const PHOTO_CODE& code) {
    PICTURE pic;
    uint32_t nSeed = static_cast<uint32_t>(code.nNumber) * 131u + static_cast<uint32_t>(code.cBuild) * 7u;
    for (char ch : code.sGroup) nSeed = nSeed * 31u + static_cast<uint32_t>(ch);
    auto Pick = [&nSeed](uint32_t n) {
        nSeed = Mix(nSeed + 0x9e3779b9U);
        return static_cast<int>(nSeed % n);
    };
    const bool bWoman = code.cBuild == 'F';
    const bool bHeavy = code.cBuild == 'H';
    const int nTurn = code.cHand == 'L' ? -1 : 1;  // the side the player turns to
    const RGB_COLOR skin = SKINS[Pick(5)];
    const RGB_COLOR hair = HAIRS[Pick(6)];
    const int nFaceWidth = (bHeavy ? 30 : bWoman ? 24 : 26) + Pick(4);
    const int nFaceHeight = (bWoman ? 32 : 34) + Pick(4);
    const bool bBeard = !bWoman && Pick(5) == 0;
    const bool bMoustache = !bWoman && !bBeard && Pick(4) == 0;
    const int nEyeGap = 10 + Pick(3);
    RGB_COLOR cap, jersey, trim;
    Uniform_Colours(code, &cap, &jersey, &trim);

    // A studio backdrop: newsprint grey, lighter towards the top.
    for (int y = 0; y < HEIGHT; ++y) {
        const uint8_t v = static_cast<uint8_t>(222 - y / 5);
        Fill_Rect(pic, 0, y, WIDTH, y + 1, RGB_COLOR{v, static_cast<uint8_t>(v - 4), static_cast<uint8_t>(v - 14)});
    }
    const int cx = 80 + 3 * nTurn;
    const int cy = 92;

    // Shoulders and jersey, with the trim of the collar and a button row.
    const int nShoulder = bHeavy ? 74 : bWoman ? 58 : 66;
    Fill_Ellipse(pic, 80, 200, nShoulder, 58, jersey, 140, HEIGHT);
    Fill_Convex(pic, {{cx - 14, 136}, {cx + 14, 136}, {cx, 158}}, trim);
    Fill_Convex(pic, {{cx - 10, 136}, {cx + 10, 136}, {cx, 152}}, skin);
    for (int y = 164; y < HEIGHT; y += 12) Fill_Ellipse(pic, cx, y, 2, 2, trim);
    if (code.sGroup == "c") {  // the catcher's chest protector
        Fill_Convex(pic, {{cx - 30, 160}, {cx + 30, 160}, {cx + 26, 200}, {cx - 26, 200}}, Darker(trim));
    }
    // The neck, ears, face and, for a woman, hair down to the shoulders.
    if (bWoman) Fill_Ellipse(pic, cx, cy + 18, nFaceWidth + 10, nFaceHeight + 12, hair, cy - 10, 150);
    Fill_Rect(pic, cx - 11, cy + 20, cx + 11, 140, Darker(skin));
    Fill_Ellipse(pic, cx - nFaceWidth, cy + 4, 6, 9, Darker(skin));
    Fill_Ellipse(pic, cx + nFaceWidth, cy + 4, 6, 9, Darker(skin));
    Fill_Ellipse(pic, cx, cy, nFaceWidth, nFaceHeight, skin);
    if (bBeard) Fill_Ellipse(pic, cx, cy + 16, nFaceWidth - 2, nFaceHeight - 16, hair, cy + 8, HEIGHT);
    // Eyes, brows, nose and mouth, shifted a little towards the turn.
    const int ex = cx + 3 * nTurn;
    for (int side : {-1, 1}) {
        Fill_Ellipse(pic, ex + side * nEyeGap, cy - 2, 4, 3, RGB_COLOR{250, 250, 250});
        Fill_Ellipse(pic, ex + side * nEyeGap + nTurn, cy - 2, 2, 2, RGB_COLOR{30, 30, 40});
        Fill_Rect(pic, ex + side * nEyeGap - 5, cy - 9, ex + side * nEyeGap + 5, cy - 7, hair);
    }
    Fill_Convex(pic, {{ex, cy}, {ex + 5 * nTurn, cy + 12}, {ex - 2 * nTurn, cy + 13}}, Darker(skin));
    if (bMoustache) Fill_Rect(pic, ex - 8, cy + 16, ex + 9, cy + 19, hair);
    Fill_Rect(pic, ex - 6, cy + 21, ex + 7, cy + 23, RGB_COLOR{140, 60, 60});

    // The cap with its peak, or the batting helmet with the ear flap away
    // from the pitcher.
    const int nTop = cy - nFaceHeight + 6;
    if (code.cVariant == 'P') {
        Fill_Ellipse(pic, cx, nTop + 4, nFaceWidth + 3, 22, cap, 0, nTop + 10);
        Fill_Ellipse(pic, cx + 10 * nTurn, nTop + 11, nFaceWidth + 8, 5, Darker(cap));
        Fill_Ellipse(pic, cx, nTop - 9, 4, 4, trim == cap ? jersey : trim);
    } else {
        Fill_Ellipse(pic, cx, nTop + 8, nFaceWidth + 6, 26, cap, 0, nTop + 14);
        Fill_Ellipse(pic, cx - (nFaceWidth + 2) * nTurn, nTop + 20, 9, 14, cap);
        Fill_Ellipse(pic, cx + 12 * nTurn, nTop + 14, nFaceWidth - 4, 4, Darker(cap));
    }
    // The glove (pitchers and fielders) or the bat (hitters) on the hand's side.
    const int gx = code.cHand == 'L' ? 22 : 138;
    if (code.sGroup == "b" || code.sGroup == "bht") {
        Fill_Convex(pic, {{gx - 3, 200}, {gx + 3, 200}, {gx + 9, 118}, {gx + 1, 118}}, RGB_COLOR{170, 120, 60});
    } else {
        Fill_Ellipse(pic, gx, 178, 18, 20, RGB_COLOR{120, 70, 30});
        Fill_Ellipse(pic, gx, 180, 10, 12, RGB_COLOR{150, 96, 48});
    }
    // The frame of a newspaper photo.
    const RGB_COLOR ink{28, 28, 28};
    Fill_Rect(pic, 0, 0, WIDTH, 1, ink);
    Fill_Rect(pic, 0, HEIGHT - 1, WIDTH, HEIGHT, ink);
    Fill_Rect(pic, 0, 0, 1, HEIGHT, ink);
    Fill_Rect(pic, WIDTH - 1, 0, WIDTH, HEIGHT, ink);
    return pic;
}

// Every code the player model can make: each group's numbers with its build
// letter, in both hands and both variants.
static std::vector<PHOTO_CODE> All_Codes() {
    struct GROUP {
        const char* szGroup;
        int nNumbers;
        char cBuild;
    };
    static const GROUP aGroups[] = {
        {"p", 43, 'N'}, {"c", 17, 'N'},  {"i", 23, 'N'},  {"o", 13, 'N'}, {"b", 9, 'H'},
        {"b", 53, 'N'}, {"p", 14, 'F'},  {"c", 2, 'F'},   {"i", 4, 'F'},  {"o", 7, 'F'},
        {"b", 9, 'F'},  {"bht", 7, 'A'}, {"icr", 2, 'A'},
    };
    std::vector<PHOTO_CODE> a;
    for (const GROUP& g : aGroups)
        for (int n = 0; n < g.nNumbers; ++n)
            for (char cHand : {'L', 'R'})
                for (char cVariant : {'P', 'D'}) a.push_back({g.szGroup, n, g.cBuild, cHand, cVariant});
    return a;
}

// The file name of a code, in lower case as the game asks for it.
static std::string File_Name(const PHOTO_CODE& code) {
    std::string s = code.sGroup + std::to_string(code.nNumber) + code.cBuild + code.cHand + code.cVariant;
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s + ".bmp";
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: photo_maker <folder>\n");
        return 2;
    }
    const std::string sFolder = argv[1];
    for (const PHOTO_CODE& code : All_Codes()) {
        const std::string sPath = sFolder + "/" + File_Name(code);
        if (!Write_Bmp(sPath, Draw_Photo(code))) {
            std::fprintf(stderr, "photo_maker: cannot write %s\n", sPath.c_str());
            return 1;
        }
    }
    return 0;
}
