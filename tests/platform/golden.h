// Exact comparison of a capture with a golden PNG under tests/. On a
// mismatch, or when the golden is missing, the capture is written beside the
// golden as <name>.actual.png so that it can be looked at (and, once
// checked by eye, copied over the golden).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/png_capture.h"

inline ::testing::AssertionResult Matches_Golden(const std::string& sName, const PNG_IMAGE& actual) {
    std::string sGolden = std::string(ZURBO_TEST_DIR) + "/" + sName;
    std::string sActual = sGolden.substr(0, sGolden.size() - 4) + ".actual.png";
    PNG_IMAGE golden;
    bool bRead = Read_Png_File(sGolden, golden);
    if (bRead && golden.nWidth == actual.nWidth && golden.nHeight == actual.nHeight &&
        golden.aPixels == actual.aPixels) {
        std::remove(sActual.c_str());
        return ::testing::AssertionSuccess();
    }
    Write_Png_File(sActual, actual);
    auto failure = ::testing::AssertionFailure();
    if (!bRead) return failure << "no golden " << sGolden << "; the capture is in " << sActual;
    int nDiffering = 0;
    if (golden.aPixels.size() == actual.aPixels.size()) {
        for (size_t i = 0; i < golden.aPixels.size(); ++i) nDiffering += golden.aPixels[i] != actual.aPixels[i];
    }
    return failure << sName << " differs (" << actual.nWidth << " x " << actual.nHeight << " against " << golden.nWidth
                   << " x " << golden.nHeight << ", " << nDiffering << " pixels); the capture is in " << sActual;
}
