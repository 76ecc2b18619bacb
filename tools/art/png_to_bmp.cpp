// Build-time tool: turns a PNG rendered from one of our SVG pictures into the
// uncompressed 24-bit Windows bitmap the game draws.
//
//   png_to_bmp in.png out.bmp            opaque picture: transparent parts become white
//   png_to_bmp in.png out.bmp --key RRGGBB
//                                        picture with holes (cursors): pixels less than
//                                        half covered become the key colour, and no
//                                        drawn pixel keeps the key colour by accident
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../common/tool_files.h"

struct PICTURE {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint8_t> aRgba;  // rows from the top, 4 bytes a pixel
};

static bool Read_Png(const char* szPath, PICTURE& pic) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, szPath)) {
        std::fprintf(stderr, "png_to_bmp: %s: %s\n", szPath, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    pic.nWidth = static_cast<int>(image.width);
    pic.nHeight = static_cast<int>(image.height);
    pic.aRgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pic.aRgba.data(), 0, nullptr)) {
        std::fprintf(stderr, "png_to_bmp: %s: %s\n", szPath, image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

static void Put_U16(std::vector<uint8_t>& a, uint32_t n) {
    a.push_back(static_cast<uint8_t>(n));
    a.push_back(static_cast<uint8_t>(n >> 8));
}

static void Put_U32(std::vector<uint8_t>& a, uint32_t n) {
    Put_U16(a, n & 0xFFFF);
    Put_U16(a, n >> 16);
}

// One pixel as blue, green, red: either flattened over white, or the key
// colour where the picture is mostly transparent.
static void Pixel_Bgr(const uint8_t* p, bool bKeyed, uint32_t nKey, uint8_t abOut[3]) {
    uint8_t r = p[0], g = p[1], b = p[2], a = p[3];
    uint8_t kr = static_cast<uint8_t>(nKey >> 16), kg = static_cast<uint8_t>(nKey >> 8),
            kb = static_cast<uint8_t>(nKey);
    if (bKeyed) {
        if (a < 128) {
            r = kr, g = kg, b = kb;
        } else if (r == kr && g == kg && b == kb) {
            r = static_cast<uint8_t>(r ^ 1);  // a drawn pixel never reads as a hole
        }
    } else {
        r = static_cast<uint8_t>((r * a + 255 * (255 - a) + 127) / 255);
        g = static_cast<uint8_t>((g * a + 255 * (255 - a) + 127) / 255);
        b = static_cast<uint8_t>((b * a + 255 * (255 - a) + 127) / 255);
    }
    abOut[0] = b, abOut[1] = g, abOut[2] = r;
}

static std::vector<uint8_t> Make_Bmp(const PICTURE& pic, bool bKeyed, uint32_t nKey) {
    const uint32_t nStride = (static_cast<uint32_t>(pic.nWidth) * 3 + 3) & ~3u;
    const uint32_t nPixels = nStride * static_cast<uint32_t>(pic.nHeight);
    const uint32_t nOffset = 14 + 40;
    std::vector<uint8_t> a;
    a.reserve(nOffset + nPixels);
    a.push_back('B');
    a.push_back('M');
    Put_U32(a, nOffset + nPixels);
    Put_U32(a, 0);
    Put_U32(a, nOffset);
    Put_U32(a, 40);
    Put_U32(a, static_cast<uint32_t>(pic.nWidth));
    Put_U32(a, static_cast<uint32_t>(pic.nHeight));  // positive: rows from the bottom
    Put_U16(a, 1);
    Put_U16(a, 24);
    Put_U32(a, 0);  // uncompressed
    Put_U32(a, nPixels);
    Put_U32(a, 2835);  // 72 dots per inch
    Put_U32(a, 2835);
    Put_U32(a, 0);
    Put_U32(a, 0);
    for (int y = pic.nHeight - 1; y >= 0; --y) {
        const uint8_t* pRow = pic.aRgba.data() + static_cast<size_t>(y) * pic.nWidth * 4;
        for (int x = 0; x < pic.nWidth; ++x) {
            uint8_t abBgr[3];
            Pixel_Bgr(pRow + 4 * x, bKeyed, nKey, abBgr);
            a.insert(a.end(), abBgr, abBgr + 3);
        }
        for (uint32_t n = static_cast<uint32_t>(pic.nWidth) * 3; n < nStride; ++n) a.push_back(0);
    }
    return a;
}

int main(int argc, char** argv) {
    bool bKeyed = false;
    uint32_t nKey = 0;
    if (argc == 5 && std::strcmp(argv[3], "--key") == 0 && std::strlen(argv[4]) == 6) {
        char* pEnd = nullptr;
        nKey = static_cast<uint32_t>(std::strtoul(argv[4], &pEnd, 16));
        bKeyed = *pEnd == '\0';
    }
    if (argc != 3 && !bKeyed) {
        std::fprintf(stderr, "usage: png_to_bmp in.png out.bmp [--key RRGGBB]\n");
        return 2;
    }
    PICTURE pic;
    if (!Read_Png(argv[1], pic)) return 1;
    std::vector<uint8_t> aBmp = Make_Bmp(pic, bKeyed, nKey);
    return Write_File_Atomically(argv[2], aBmp.data(), aBmp.size()) ? 0 : 1;
}
