// Screen captures as PNG files (libpng): the headless back end and the
// golden-image tests save the screen or a part of it, and read PNGs back to
// compare them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

struct PNG_IMAGE {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint32_t> aPixels;  // 0x00RRGGBB, row after row
};

// The pixels of rc (clipped to the screen) as an image.
PNG_IMAGE Capture_Screen(const RECT& rc);
// Called by tests and the headless back end; false when the file cannot be
// written (nothing is left behind then).
bool Write_Png_File(const std::string& sPath, const PNG_IMAGE& image);
bool Save_Screen_Png(const std::string& sPath, const RECT& rc);
// False when the file is missing or is not a PNG libpng can read.
bool Read_Png_File(const std::string& sPath, PNG_IMAGE& image);
