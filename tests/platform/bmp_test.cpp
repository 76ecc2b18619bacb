/*
 * Tests the BMP reader, drawer and picture cursors. Files are built two ways: Make_Bmp writes a
 * plain 40-byte info header with 8-bit or 24-bit pixels, and Bmp_File from bmp_file.h writes any
 * layout in the gaKinds table. Each file goes to Parse_Bmp, which fills a BMP_INFO; the ScreenTest
 * cases then clear the screen, call Blit_Bmp and compare screen pixels and colour counts. The
 * refusal tests start from a file that parses and spoil one header field, run or byte at a time.
 * The cursor test changes the working folder and puts it back before its later checks.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bmp.h"
#include "platform/bmp_file.h"
#include "platform/cursor.h"
#include "platform/draw_record.h"
#include "platform/screen.h"
#include "platform/screen_probe.h"
#include "platform/temp_folder.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Little-endian writes into a buffer that is already sized: nothing grows, so nAt plus the field's
// width must lie inside b. The casts keep only the low byte of each half.
void Put_U16(BYTES& b, size_t nAt, uint32_t n) {
    b[nAt] = static_cast<uint8_t>(n);
    b[nAt + 1] = static_cast<uint8_t>(n >> 8);
}
void Put_U32(BYTES& b, size_t nAt, uint32_t n) {
    Put_U16(b, nAt, n & 0xFFFF);
    Put_U16(b, nAt + 2, n >> 16);
}

// A picture as a file: rows given top first, each pixel a colour (24 bits)
// or a palette index (8 bits); stored bottom-up unless bTopDown.
BYTES Make_Bmp(int nWidth, const std::vector<std::vector<uint32_t>>& rows, int nBits, bool bTopDown,
               const std::vector<COLORREF>& palette = {}) {
    int nHeight = static_cast<int>(rows.size());
    // Rows are padded to whole 4-byte words. For 3 pixels of 24 bits: 72 bits + 31 = 103, / 32 = 3
    // words, * 4 = 12 bytes, so 3 bytes of padding. At 8 bits: 24 + 31 = 55, / 32 = 1, so 4 bytes.
    size_t nStride = ((static_cast<size_t>(nWidth) * nBits + 31) / 32) * 4;
    // The 14-byte file header, the 40-byte info header, then 4 bytes per palette entry. With 3
    // colours the pixels start at 66.
    size_t nOffset = 14 + 40 + 4 * palette.size();
    // The buffer starts zeroed, so the compression field at 30, the image size, the resolutions,
    // each entry's fourth byte and every row's padding all stay 0.
    BYTES b(nOffset + nStride * nHeight, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put_U32(b, 2, static_cast<uint32_t>(b.size()));
    Put_U32(b, 10, static_cast<uint32_t>(nOffset));
    Put_U32(b, 14, 40);
    Put_U32(b, 18, static_cast<uint32_t>(nWidth));
    // A negative height marks the rows as stored top first.
    Put_U32(b, 22, static_cast<uint32_t>(bTopDown ? -nHeight : nHeight));
    Put_U16(b, 26, 1);
    Put_U16(b, 28, static_cast<uint32_t>(nBits));
    // Offset 46 holds the number of palette colours; it is 0 when no palette is given.
    Put_U32(b, 46, static_cast<uint32_t>(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) {
        b[54 + 4 * i] = static_cast<uint8_t>(Get_Blue(palette[i]));
        b[54 + 4 * i + 1] = static_cast<uint8_t>(Get_Green(palette[i]));
        b[54 + 4 * i + 2] = static_cast<uint8_t>(Get_Red(palette[i]));
    }
    for (int r = 0; r < nHeight; ++r) {
        // Rows arrive top first, so a bottom-up file stores the top row last: with a height of 2,
        // row 0 goes to stored row 1.
        int nStored = bTopDown ? r : nHeight - 1 - r;
        uint8_t* pRow = b.data() + nOffset + nStride * nStored;
        for (int x = 0; x < nWidth; ++x) {
            uint32_t v = rows[r][x];
            // At 8 bits the value is the index byte as given. Otherwise the colour's three bytes
            // are written blue first.
            if (nBits == 8) {
                pRow[x] = static_cast<uint8_t>(v);
            } else {
                pRow[3 * x] = static_cast<uint8_t>(Get_Blue(v));
                pRow[3 * x + 1] = static_cast<uint8_t>(Get_Green(v));
                pRow[3 * x + 2] = static_cast<uint8_t>(Get_Red(v));
            }
        }
    }
    return b;
}

constexpr COLORREF GREEN = RGB(0, 255, 0);
// RGB(1, 2, 3) is a near-black colour that differs from black and from every colour these pictures
// use, so it works as a background the picture tests can count.
constexpr COLORREF GREY = RGB(1, 2, 3);

// 3 x 2, so each 24-bit row carries 3 bytes of padding.
const std::vector<std::vector<uint32_t>> gaColours = {{RED, GREEN, BLUE}, {GREY, WHITE, RED}};

// A 3 x 2 picture of 8-bit indexes with three palette colours. Its stride is 4 and its pixels
// start at 66, so the whole file is 74 bytes; the refusal cases below spoil copies of it.
BYTES Valid_Palette_Bmp() { return Make_Bmp(3, {{0, 1, 2}, {2, 1, 0}}, 8, false, {RED, GREEN, BLUE}); }

// The parsed info is thrown away; only the verdict counts.
bool Parses(const BYTES& b) {
    BMP_INFO info;
    return Parse_Bmp(b.data(), b.size(), info);
}

// rows are given top first and compared from (x, y). Each mismatch reports its row and column.
void Expect_Picture_At(int x, int y, const std::vector<std::vector<uint32_t>>& rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            EXPECT_EQ(Get_Screen_Pixel(x + static_cast<int>(c), y + static_cast<int>(r)), rows[r][c]) << r << "," << c;
        }
    }
}

}  // namespace

// Each case spoils one field of a fresh copy of the 74-byte palette file. A palette count of 4
// needs 54 + 16 = 70 bytes, which runs past the pixel offset of 66. A size of 53 is one byte short
// of the two headers.
TEST(Bmp, RefusesEveryMalformedFile) {
    ASSERT_TRUE(Parses(Valid_Palette_Bmp()));
    ASSERT_TRUE(Parses(Make_Bmp(3, gaColours, 24, false)));
    struct CASE {
        const char* pszName;
        std::function<void(BYTES&)> spoil;
    } aCases[] = {
        {"no BM", [](BYTES& b) { b[1] = 'A'; }},
        {"size beyond the file", [](BYTES& b) { Put_U32(b, 2, static_cast<uint32_t>(b.size() + 1)); }},
        {"size smaller than the headers", [](BYTES& b) { Put_U32(b, 2, 53); }},
        {"file shorter than the headers", [](BYTES& b) { b.resize(50); }},
        {"info header of 16 bytes", [](BYTES& b) { Put_U32(b, 14, 16); }},
        {"info header beyond the file", [](BYTES& b) { Put_U32(b, 14, static_cast<uint32_t>(b.size())); }},
        {"width 0", [](BYTES& b) { Put_U32(b, 18, 0); }},
        {"negative width", [](BYTES& b) { Put_U32(b, 18, static_cast<uint32_t>(-3)); }},
        {"width 4097", [](BYTES& b) { Put_U32(b, 18, 4097); }},
        {"height 0", [](BYTES& b) { Put_U32(b, 22, 0); }},
        {"height -4097", [](BYTES& b) { Put_U32(b, 22, static_cast<uint32_t>(-4097)); }},
        {"height of the lowest integer", [](BYTES& b) { Put_U32(b, 22, static_cast<uint32_t>(INT_MIN)); }},
        {"2 bits per pixel", [](BYTES& b) { Put_U16(b, 28, 2); }},
        {"257 palette entries", [](BYTES& b) { Put_U32(b, 46, 257); }},
        {"palette running into the pixels", [](BYTES& b) { Put_U32(b, 46, 4); }},
        {"pixels inside the headers", [](BYTES& b) { Put_U32(b, 10, 20); }},
        {"last row cut short",
         [](BYTES& b) {
             // The size field is made to match the shorter file, so the only fault left is the
             // missing padding byte of the last stored row.
             b.pop_back();
             Put_U32(b, 2, static_cast<uint32_t>(b.size()));
         }},
        {"rows of a 4096 x 4096 picture",
         [](BYTES& b) {
             // 4096 is within the side bound (4097 is refused above), so this file is refused only
             // for the rows it lacks.
             Put_U32(b, 18, 4096);
             Put_U32(b, 22, 4096);
         }},
    };
    for (const CASE& c : aCases) {
        BYTES b = Valid_Palette_Bmp();
        c.spoil(b);
        EXPECT_FALSE(Parses(b)) << c.pszName;
    }
    // An empty buffer is refused too.
    EXPECT_FALSE(Parses(BYTES{}));
}

TEST(Bmp, ReadsTheWholeFileUpToTheCap) {
    TEMP_FOLDER tmp;
    BYTES b = Make_Bmp(3, gaColours, 24, false);
    size_t nPicture = b.size();
    b.push_back(0xEE);  // trailing bytes beyond the picture's size are not kept
    // The file is stored under mixed-case names and looked up below in lower case.
    tmp.Put("Photos/Ace.BMP", std::string(b.begin(), b.end()));
    std::vector<uint8_t> aFile;
    BMP_INFO info;
    ASSERT_TRUE(Read_Bmp_File(tmp / "photos/ace.bmp", aFile, info));  // names match ignoring case
    EXPECT_EQ(aFile.size(), nPicture);
    EXPECT_EQ(info.nWidth, 3);
    EXPECT_EQ(info.nHeight, 2);
    // 3 pixels of 24 bits pad to 12 bytes.
    EXPECT_EQ(info.nStride, 12u);
    EXPECT_FALSE(info.bTopDown);

    // On failure the output buffer is left empty, not holding the previous picture.
    EXPECT_FALSE(Read_Bmp_File(tmp / "photos/missing.bmp", aFile, info));
    EXPECT_TRUE(aFile.empty());

    // A file above the cap whose header claims its whole size is refused.
    BYTES big = Make_Bmp(3, gaColours, 24, false);
    // The header claims a size 1024 bytes over the cap.
    uint32_t nBig = static_cast<uint32_t>(BMP_MAX_FILE_BYTES + 1024);
    Put_U32(big, 2, nBig);
    tmp.Put("big.bmp", std::string(big.begin(), big.end()));
    ASSERT_EQ(truncate((tmp / "big.bmp").c_str(), nBig), 0);  // sparse, quick to make
    EXPECT_FALSE(Read_Bmp_File(tmp / "big.bmp", aFile, info));
    EXPECT_TRUE(aFile.empty());
}

// Each layout is drawn at (10, 20) on white. The count check compares the white pixels outside the
// picture's rectangle with all pixels outside it, so it fails if anything outside the rectangle
// changed.
TEST_F(ScreenTest, BlitDrawsEachLayoutOneToOne) {
    struct CASE {
        const char* pszName;
        BYTES file;
        std::vector<std::vector<uint32_t>> shown;
    } aCases[] = {
        {"24 bits bottom-up", Make_Bmp(3, gaColours, 24, false), gaColours},
        {"24 bits top-down", Make_Bmp(3, gaColours, 24, true), gaColours},
        {"palette", Valid_Palette_Bmp(), {{RED, GREEN, BLUE}, {BLUE, GREEN, RED}}},
        {"index past the palette draws black", Make_Bmp(2, {{1, 7}}, 8, true, {RED, GREEN}), {{GREEN, BLACK}}},
    };
    // In the last case index 7 lies beyond a two-colour palette.
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.pszName);
        Clear_Screen(WHITE);
        BMP_INFO info;
        ASSERT_TRUE(Parse_Bmp(c.file.data(), c.file.size(), info));
        Blit_Bmp(hdc, 10, 20, c.file.data(), info, "x.bmp");
        Expect_Picture_At(10, 20, c.shown);
        RECT rcPicture{10, 20, 10 + info.nWidth, 20 + info.nHeight};
        EXPECT_EQ(Count_Of(WHITE) - Count_Of(WHITE, rcPicture),
                  SCREEN_WIDTH * SCREEN_HEIGHT - info.nWidth * info.nHeight);
    }
}

TEST_F(ScreenTest, BlitIsClippedAndRecorded) {
    BYTES b = Make_Bmp(3, gaColours, 24, false);
    BMP_INFO info;
    ASSERT_TRUE(Parse_Bmp(b.data(), b.size(), info));
    // Drawing at the context's (0, 0) lands at screen (100, 100). The clip drops column 100 and
    // every row below 100, so only the top row's green and blue reach the screen.
    HDC hWindow = Create_Dc(POINT{100, 100}, RECT{101, 100, 200, 101});  // one row, no first column
    Start_Draw_Recording();
    Blit_Bmp(hWindow, 0, 0, b.data(), info, "photos/ace.bmp");
    Stop_Draw_Recording();
    Release_Dc(hWindow);
    EXPECT_EQ(Get_Screen_Pixel(100, 100), WHITE);
    EXPECT_EQ(Get_Screen_Pixel(101, 100), GREEN);
    EXPECT_EQ(Get_Screen_Pixel(102, 100), BLUE);
    EXPECT_EQ(Get_Screen_Pixel(101, 101), WHITE);
    ASSERT_EQ(Recorded_Draw_Calls().size(), 1u);
    EXPECT_EQ(Recorded_Draw_Calls()[0].sKind, "picture");
    EXPECT_EQ(Recorded_Draw_Calls()[0].sText, "photos/ace.bmp");
    // The record holds the full 3 x 2 picture in the context's coordinates, not the clipped part.
    EXPECT_EQ(Recorded_Draw_Calls()[0].rc, (RECT{0, 0, 3, 2}));

    // Partly off the screen's top-left corner: only the bottom row's white
    // and red pixels land on it.
    Clear_Screen(BLUE);
    Blit_Bmp(hdc, -1, -1, b.data(), info, "x.bmp");
    EXPECT_EQ(Get_Screen_Pixel(0, 0), WHITE);
    EXPECT_EQ(Get_Screen_Pixel(1, 0), RED);
    // Exactly two pixels changed.
    EXPECT_EQ(Count_Of(BLUE), SCREEN_WIDTH * SCREEN_HEIGHT - 2);
}

namespace {

// The picture every kind is written in, rows from the top: '0' is its
// background (the first colour, index 0 of a palette, which runs skip), the
// others colours. Its rows hold runs of one colour, colours that each differ
// from the next (an odd number of them), background within a row and to its
// end, a blank row between others and blank rows at the top.
const char* const gaszKindsPicture[] = {
    "0000000000000", "0000000000000", "5432101234500", "0000000000000",
    "1111100022222", "0012345000330", "0331111111110",
};
// These must match the strings above: 13 characters each, 7 strings.
constexpr int KINDS_WIDTH = 13;
constexpr int KINDS_HEIGHT = 7;
// Every value of these colours is one that 5- and 6-bit colours give back
// exactly: 8, 16, 24, 231, 239, 247 and 255 keep their bits under either.
constexpr uint32_t ganKindsColours[] = {0x081018, 0xFFFFFF, 0xE70000, 0x00EF18, 0x1808F7, 0xF7E7EF};

// The picture's pixel at (x, yUp) among its first nColours colours.
uint32_t Kinds_Pixel(int x, int yUp, int nColours) {
    // yUp counts from the bottom while the strings go top first, so yUp 0 reads the last string.
    const char c = gaszKindsPicture[KINDS_HEIGHT - 1 - yUp][x];
    // The modulo folds digits into the kind's colours. For a two-colour kind, digit 3 gives colour
    // 1 and digit 2 gives colour 0.
    return ganKindsColours[(c - '0') % nColours];
}

// One layout to test, and how many colours its picture may use. The 1-bit kinds use 2 because
// their indexes reach only two palette entries.
struct KIND {
    const char* pszName;
    BMP_LAYOUT layout;
    int nColours = 6;
};

const KIND gaKinds[] = {
    {"1 bit", {.nBits = 1}, 2},
    {"1 bit, 124-byte header", {.nBits = 1, .nHeaderBytes = 124}, 2},
    {"4 bits", {.nBits = 4}},
    {"4 bits, short palette", {.nBits = 4, .bShortPalette = true}},
    {"8 bits", {.nBits = 8}},
    {"8 bits, short palette, top-down", {.nBits = 8, .bTopDown = true, .bShortPalette = true}},
    {"16 bits 5-5-5", {.nBits = 16}},
    {"16 bits 5-6-5 fields after a 40-byte header",
     {.nBits = 16, .nCompression = BMP_BIT_FIELDS, .anMasks = {0xF800, 0x07E0, 0x001F}}},
    {"16 bits 5-6-5 fields in a 52-byte header, top-down",
     {.nBits = 16, .nCompression = BMP_BIT_FIELDS, .nHeaderBytes = 52, .bTopDown = true,
      .anMasks = {0xF800, 0x07E0, 0x001F}}},
    {"16 bits 5-5-5 fields in a 124-byte header",
     {.nBits = 16, .nCompression = BMP_BIT_FIELDS, .nHeaderBytes = 124, .anMasks = {0x7C00, 0x03E0, 0x001F}}},
    {"24 bits top-down", {.nBits = 24, .bTopDown = true}},
    {"24 bits, 108-byte header", {.nBits = 24, .nHeaderBytes = 108}},
    {"32 bits", {.nBits = 32}},
    {"32 bits, 124-byte header, top-down", {.nBits = 32, .nHeaderBytes = 124, .bTopDown = true}},
    {"32 bits blue-green-red fields in a 56-byte header",
     {.nBits = 32, .nCompression = BMP_BIT_FIELDS, .nHeaderBytes = 56, .anMasks = {0x0000FF, 0x00FF00, 0xFF0000}}},
    {"32 bits 10-10-10 fields in a 108-byte header",
     {.nBits = 32, .nCompression = BMP_BIT_FIELDS, .nHeaderBytes = 108,
      .anMasks = {0x3FF00000, 0x000FFC00, 0x000003FF}}},
    {"32 bits fields after a 40-byte header",
     {.nBits = 32, .nCompression = BMP_BIT_FIELDS, .anMasks = {0xFF000000, 0x00FF0000, 0x0000FF00}}},
    {"RLE8", {.nBits = 8, .nCompression = BMP_RLE8}},
    {"RLE8, short palette, 124-byte header",
     {.nBits = 8, .nCompression = BMP_RLE8, .nHeaderBytes = 124, .bShortPalette = true}},
    {"RLE4", {.nBits = 4, .nCompression = BMP_RLE4}},
    {"RLE4, short palette, 108-byte header",
     {.nBits = 4, .nCompression = BMP_RLE4, .nHeaderBytes = 108, .bShortPalette = true}},
    {"1 bit, core header", {.nBits = 1, .nHeaderBytes = 12}, 2},
    {"4 bits, core header, short palette", {.nBits = 4, .nHeaderBytes = 12, .bShortPalette = true}},
    {"8 bits, core header", {.nBits = 8, .nHeaderBytes = 12}},
    {"24 bits, core header", {.nBits = 24, .nHeaderBytes = 12}},
};

// Finds a kind by its exact name. A mistyped name throws invalid_argument and fails the test
// rather than picking a wrong kind.
const KIND& Kind(std::string_view sName) {
    for (const KIND& kind : gaKinds)
        if (kind.pszName == sName) return kind;
    throw std::invalid_argument(std::string(sName));
}

// The screen's pixels where the test picture was drawn with its top left at (x, y).
std::vector<COLORREF> Screen_Pixels_At(int x, int y) {
    // The pixels are read row by row, top row first, so two drawings compare as equal vectors.
    std::vector<COLORREF> a;
    for (int r = 0; r < KINDS_HEIGHT; ++r)
        for (int c = 0; c < KINDS_WIDTH; ++c) a.push_back(Get_Screen_Pixel(x + c, y + r));
    return a;
}

// The test picture written in the kind's own layout.
BYTES Kind_File(const KIND& kind) {
    std::string s = Bmp_File(kind.layout, KINDS_WIDTH, KINDS_HEIGHT,
                             [&kind](int x, int yUp) { return Kinds_Pixel(x, yUp, kind.nColours); });
    return BYTES(s.begin(), s.end());
}

// The same pixels written in the default 24-bit, bottom-up layout.
BYTES Twin_File(const KIND& kind) {
    std::string s =
        Bmp_File(KINDS_WIDTH, KINDS_HEIGHT, [&kind](int x, int yUp) { return Kinds_Pixel(x, yUp, kind.nColours); });
    return BYTES(s.begin(), s.end());
}

// A small run-length picture whose runs are replaced by the given bytes.
BYTES With_Runs(uint32_t nCompression, std::initializer_list<uint8_t> runs) {
    // A 4 x 2 picture whose first pixel is black, so black becomes palette index 0 and white index
    // 1.
    BMP_LAYOUT layout{.nBits = nCompression == BMP_RLE8 ? 8 : 4, .nCompression = nCompression};
    std::string s = Bmp_File(layout, 4, 2, [](int x, int) { return x == 0 ? 0x000000u : 0xFFFFFFu; });
    BYTES b(s.begin(), s.end());
    // The little-endian pixel offset at bytes 10 and 11 marks where the generated runs begin;
    // cutting there drops them so the given bytes replace them.
    b.resize(b[10] | (b[11] << 8));
    b.insert(b.end(), runs);
    // The size field is made to match, so only the runs decide the verdict.
    Put_U32(b, 2, static_cast<uint32_t>(b.size()));
    return b;
}

}  // namespace

// Every kind of picture draws pixel for pixel as its 24-bit twin does, and
// hands the cursors the same pixels.
TEST_F(ScreenTest, EveryKindDrawsAsItsTwentyFourBitTwin) {
    for (const KIND& kind : gaKinds) {
        SCOPED_TRACE(kind.pszName);
        const BYTES file = Kind_File(kind);
        const BYTES twin = Twin_File(kind);
        BMP_INFO info, infoTwin;
        ASSERT_TRUE(Parse_Bmp(file.data(), file.size(), info));
        ASSERT_TRUE(Parse_Bmp(twin.data(), twin.size(), infoTwin));
        // The parser reports the bit count and compression as the layout wrote them.
        EXPECT_EQ(info.nBitCount, kind.layout.nBits);
        EXPECT_EQ(info.nCompression, kind.layout.nCompression);
        Clear_Screen(GREY);
        Blit_Bmp(hdc, 10, 20, file.data(), info, "kind.bmp");
        Blit_Bmp(hdc, 100, 20, twin.data(), infoTwin, "twin.bmp");
        EXPECT_EQ(Screen_Pixels_At(10, 20), Screen_Pixels_At(100, 20));
        // The bottom screen row of the twin, x = 0, is the picture's '0', which is colour 0.
        EXPECT_EQ(Get_Screen_Pixel(100, 20 + KINDS_HEIGHT - 1), ganKindsColours[0]);  // the twin is the picture
        // Screen row 2 from the top is "5432101234500", whose character at x = 4 is '1'.
        EXPECT_EQ(Get_Screen_Pixel(100 + 4, 20 + 2), ganKindsColours[1 % kind.nColours]);
        // This holds only if no picture pixel is GREY and the two drawings do not overlap: they
        // cover x 10 to 22 and x 100 to 112.
        EXPECT_EQ(Count_Of(GREY), SCREEN_WIDTH * SCREEN_HEIGHT - 2 * KINDS_WIDTH * KINDS_HEIGHT);
        // Bmp_Pixels gives the pixels the cursors are handed, and they must match the twin's as
        // well.
        EXPECT_EQ(Bmp_Pixels(file.data(), info), Bmp_Pixels(twin.data(), infoTwin));
    }
}

// A damaged file of any kind is refused: cut short or claiming more than it
// holds, with a header whose fields do not go together, or with runs that
// leave the picture or the file.
TEST(Bmp, RefusesDamagedFilesOfEveryKind) {
    for (const KIND& kind : gaKinds) {
        SCOPED_TRACE(kind.pszName);
        BYTES b = Kind_File(kind);
        ASSERT_TRUE(Parses(b));
        BYTES cut = b;
        cut.pop_back();
        EXPECT_FALSE(Parses(cut));  // the size claims the lost byte
        Put_U32(cut, 2, static_cast<uint32_t>(cut.size()));
        EXPECT_FALSE(Parses(cut));  // the last row, or the end of the runs, is lost
    }
    // These references point into the static gaKinds table, so the CASE entries may hold them.
    const KIND& kRle8 = Kind("RLE8");
    const KIND& kFields16 = Kind("16 bits 5-6-5 fields after a 40-byte header");
    struct CASE {
        const char* pszName;
        const KIND& kind;
        std::function<void(BYTES&)> spoil;
    } aCases[] = {
        {"RLE8 of 4-bit pixels", Kind("RLE4"), [](BYTES& b) { Put_U32(b, 30, BMP_RLE8); }},
        {"RLE4 of 8-bit pixels", kRle8, [](BYTES& b) { Put_U32(b, 30, BMP_RLE4); }},
        {"runs stored top-down", kRle8, [](BYTES& b) { Put_U32(b, 22, static_cast<uint32_t>(-KINDS_HEIGHT)); }},
        {"bit fields of 24-bit pixels", Kind("24 bits, 108-byte header"), [](BYTES& b) { Put_U32(b, 30, BMP_BIT_FIELDS); }},
        {"bit fields of 8-bit pixels", Kind("8 bits"), [](BYTES& b) { Put_U32(b, 30, BMP_BIT_FIELDS); }},
        {"bit fields in a 64-byte header", Kind("32 bits 10-10-10 fields in a 108-byte header"), [](BYTES& b) { Put_U32(b, 14, 64); }},
        {"compression 4", Kind("32 bits"), [](BYTES& b) { Put_U32(b, 30, 4); }},
        {"a mask with a gap", kFields16, [](BYTES& b) { Put_U32(b, 54, 0xF0F0); }},
        {"a mask in a 52-byte header with a gap", Kind("16 bits 5-6-5 fields in a 52-byte header, top-down"), [](BYTES& b) { Put_U32(b, 58, 0x0701); }},
        {"masks running into the pixels", kFields16, [](BYTES& b) { Put_U32(b, 10, 60); }},
        {"17 colours for 4-bit indexes", Kind("4 bits, short palette"), [](BYTES& b) { Put_U32(b, 46, 17); }},
        {"3 colours for 1-bit indexes", Kind("1 bit"), [](BYTES& b) { Put_U32(b, 46, 3); }},
        // The core header: 16-bit sides at 18 and 20, the bit count at 24.
        {"core header of 2-bit pixels", Kind("8 bits, core header"), [](BYTES& b) { Put_U16(b, 24, 2); }},
        {"core header of 32-bit pixels", Kind("24 bits, core header"), [](BYTES& b) { Put_U16(b, 24, 32); }},
        {"core header of width 0", Kind("24 bits, core header"), [](BYTES& b) { Put_U16(b, 18, 0); }},
        {"core header of height 0", Kind("24 bits, core header"), [](BYTES& b) { Put_U16(b, 20, 0); }},
        {"core palette with no room before the pixels", Kind("8 bits, core header"),
         [](BYTES& b) { Put_U32(b, 10, 28); }},
        {"core pixels inside the header", Kind("24 bits, core header"), [](BYTES& b) { Put_U32(b, 10, 20); }},
        {"core header beyond the file", Kind("24 bits, core header"), [](BYTES& b) {
             // The core header alone needs 14 + 12 = 26 bytes, two more than the file keeps.
             b.resize(24);
             Put_U32(b, 2, 24);
         }},
    };
    for (const CASE& c : aCases) {
        BYTES b = Kind_File(c.kind);
        c.spoil(b);
        EXPECT_FALSE(Parses(b)) << c.pszName;
    }
    // A core picture may be smaller than an info header alone (1 x 1 takes 30
    // bytes), and its 16-bit sides keep the bound of 4,096.
    auto Core_File = [](int nWidth) {
        // A core picture 1 pixel high of 24-bit pixels: 26 header bytes plus one padded row.
        std::string s = Bmp_File(BMP_LAYOUT{.nBits = 24, .nHeaderBytes = 12}, nWidth, 1, [](int, int) { return 0u; });
        return BYTES(s.begin(), s.end());
    };
    EXPECT_TRUE(Parses(Core_File(1)));
    // The 16-bit width field still gets the same side bound as an info header.
    EXPECT_TRUE(Parses(Core_File(BMP_MAX_SIDE)));
    EXPECT_FALSE(Parses(Core_File(BMP_MAX_SIDE + 1)));

    // Runs of a 4 x 2 picture.
    struct RUNS {
        const char* pszName;
        uint32_t nCompression;
        std::initializer_list<uint8_t> runs;
        bool bRead;
    } aRuns[] = {
        {"an end of picture at once", BMP_RLE8, {0, 1}, true},
        {"the last row left without an end of picture", BMP_RLE8, {4, 1, 0, 0, 4, 2, 0, 0}, true},
        {"a move to the top row's end", BMP_RLE8, {0, 2, 4, 1, 0, 1}, true},
        {"a run past the row's end", BMP_RLE8, {5, 1, 0, 1}, false},
        {"pixels one by one past the row's end", BMP_RLE8, {0, 5, 1, 2, 1, 2, 1, 0, 0, 1}, false},
        {"a move past the right edge", BMP_RLE8, {0, 2, 5, 0, 0, 1}, false},
        {"a move past the top", BMP_RLE8, {0, 2, 0, 3, 0, 1}, false},
        {"pixels one by one cut by the file's end", BMP_RLE8, {0, 3, 1, 2}, false},
        {"a move cut by the file's end", BMP_RLE8, {0, 2, 1}, false},
        {"a code cut by the file's end", BMP_RLE8, {4, 1, 0}, false},
        {"the file ending inside the picture", BMP_RLE8, {4, 1, 0, 0}, false},
        {"RLE4: a run past the row's end", BMP_RLE4, {5, 0x12, 0, 1}, false},
        {"RLE4: 3 pixels one by one, padded", BMP_RLE4, {0, 3, 0x12, 0x10, 0, 1}, true},
        {"RLE4: 3 pixels one by one, the padding cut", BMP_RLE4, {0, 3, 0x12}, false},
    };
    // Each list of runs is appended right after the palette of the 4 x 2 picture.
    for (const RUNS& r : aRuns) EXPECT_EQ(Parses(With_Runs(r.nCompression, r.runs)), r.bRead) << r.pszName;
}

// Pixels the runs skip draw in the palette's first colour; the runs' own
// pixels in theirs, RLE4 alternating its two indexes.
TEST_F(ScreenTest, RunsSkipToThePalettesFirstColour) {
    // The palette: black (the first pixel, bottom left), then white.
    BYTES b = With_Runs(BMP_RLE4, {0, 2, 1, 0, 3, 0x10, 0, 0, 0, 2, 2, 0, 0, 1});
    BMP_INFO info;
    ASSERT_TRUE(Parse_Bmp(b.data(), b.size(), info));
    Clear_Screen(GREY);
    Blit_Bmp(hdc, 0, 0, b.data(), info, "runs.bmp");
    // The expected rows are given top first: the skipped top row is all black.
    Expect_Picture_At(0, 0, {{BLACK, BLACK, BLACK, BLACK}, {BLACK, WHITE, BLACK, WHITE}});
}

TEST(Cursors, APictureCursorKeepsItsColoursWithTheKeyColourTransparent) {
    TEMP_FOLDER tmp;
    constexpr uint32_t MAGENTA = 0xFF00FF;
    // Rows top first: magenta is the key colour, placed on opposite corners.
    BYTES b = Make_Bmp(2, {{MAGENTA, RED}, {BLUE, MAGENTA}}, 24, false);
    tmp.Put("cursors/130.BMP", std::string(b.begin(), b.end()));
    // A one-row palette cursor whose index 0 is the key colour.
    BYTES palette = Make_Bmp(2, {{0, 1}}, 8, true, {MAGENTA, GREEN});
    tmp.Put("cursors/131.bmp", std::string(palette.begin(), palette.end()));
    // One pixel wider than a cursor may be.
    BYTES large = Make_Bmp(CURSOR_MAX_SIDE + 1, {std::vector<uint32_t>(CURSOR_MAX_SIDE + 1, RED)}, 24, false);
    tmp.Put("cursors/132.bmp", std::string(large.begin(), large.end()));
    // It starts with BM but is not a valid picture.
    tmp.Put("cursors/133.bmp", "BM not a picture");

    // The game's cursors are found by id under the game folder, the working folder.
    char szOld[PATH_MAX];
    ASSERT_NE(getcwd(szOld, sizeof szOld), nullptr);
    ASSERT_EQ(chdir(tmp.sPath.c_str()), 0);
    HCURSOR hPage = Load_Game_Cursor(130);
    // The picture is 2 x 1, so the hot spot (5, 9) is held to (1, 0).
    HCURSOR hIndexed = Load_Game_Cursor(131, 5, 9);  // a hot spot outside the picture is held inside
    struct CASE {
        int nId;
        const char* szWhy;
    } aArrows[] = {{132, "too large"}, {133, "cannot be read"}, {134, "missing"}};
    for (const CASE& c : aArrows) EXPECT_EQ(Load_Game_Cursor(c.nId), CURSOR_ARROW) << c.szWhy;
    // Loading the same id again returns the first handle.
    EXPECT_EQ(Load_Game_Cursor(130), hPage);  // one handle for one picture
    // The working folder is restored before the pictures are checked.
    ASSERT_EQ(chdir(szOld), 0);

    const CURSOR_PICTURE* p = Cursor_Picture(hPage);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nWidth, 2);
    EXPECT_EQ(p->nHeight, 2);
    // Pixels run top row first. The key colour becomes 0, fully transparent, and every other
    // colour gets alpha 0xFF.
    EXPECT_EQ(p->anArgb, (std::vector<uint32_t>{0, 0xFF000000u | RED, 0xFF000000u | BLUE, 0}));
    EXPECT_EQ(p->nHotX, 0);
    EXPECT_EQ(p->nHotY, 0);
    ASSERT_NE(Cursor_Picture(hIndexed), nullptr);
    EXPECT_EQ(Cursor_Picture(hIndexed)->anArgb, (std::vector<uint32_t>{0, 0xFF000000u | GREEN}));
    EXPECT_EQ(Cursor_Picture(hIndexed)->nHotX, 1);
    EXPECT_EQ(Cursor_Picture(hIndexed)->nHotY, 0);
    EXPECT_EQ(Cursor_Picture(CURSOR_ARROW), nullptr);

    // A picture cursor is set like a standard one; an unknown handle changes nothing.
    HCURSOR hBefore = Set_Cursor(hPage);
    EXPECT_EQ(Get_Cursor(), hPage);
    Set_Cursor(hPage + 50);
    EXPECT_EQ(Get_Cursor(), hPage);
    // The earlier cursor is put back so later tests start from it.
    Set_Cursor(hBefore);
}
