#include "platform/png_capture.h"

#include <png.h>

#include <cstdio>

#include "platform/screen.h"

PNG_IMAGE Capture_Screen(const RECT& rc) {
    RECT rcShown = Intersect_Rect(rc, Screen_Rect());
    PNG_IMAGE image;
    image.nWidth = Rect_Width(rcShown);
    image.nHeight = Rect_Height(rcShown);
    image.aPixels.reserve(static_cast<size_t>(image.nWidth) * image.nHeight);
    for (int y = rcShown.top; y < rcShown.bottom; ++y) {
        for (int x = rcShown.left; x < rcShown.right; ++x) image.aPixels.push_back(Get_Screen_Pixel(x, y));
    }
    return image;
}

bool Write_Png_File(const std::string& sPath, const PNG_IMAGE& image) {
    if (image.nWidth <= 0 || image.nHeight <= 0) return false;
    if (image.aPixels.size() != static_cast<size_t>(image.nWidth) * image.nHeight) return false;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.nWidth);
    png.height = static_cast<png_uint_32>(image.nHeight);
    png.format = PNG_FORMAT_BGRA;  // 0x00RRGGBB read as little-endian bytes: B, G, R, unused
    std::vector<uint32_t> aOpaque(image.aPixels);
    for (uint32_t& px : aOpaque) px |= 0xFF000000u;
    if (!png_image_write_to_file(&png, sPath.c_str(), 0, aOpaque.data(), 0, nullptr)) {
        std::remove(sPath.c_str());
        return false;
    }
    return true;
}

bool Save_Screen_Png(const std::string& sPath, const RECT& rc) { return Write_Png_File(sPath, Capture_Screen(rc)); }

bool Read_Png_File(const std::string& sPath, PNG_IMAGE& image) {
    image = PNG_IMAGE{};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, sPath.c_str())) return false;
    png.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> aPixels(static_cast<size_t>(png.width) * png.height);
    if (!png_image_finish_read(&png, nullptr, aPixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    for (uint32_t& px : aPixels) px &= 0x00FFFFFFu;
    image.nWidth = static_cast<int>(png.width);
    image.nHeight = static_cast<int>(png.height);
    image.aPixels = std::move(aPixels);
    return true;
}
