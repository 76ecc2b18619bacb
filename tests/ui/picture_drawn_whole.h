// Checks shared by the dialogs that draw a picture whole, in its own size,
// from the top left of the place their layout keeps for it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/bmp_file.h"
#include "platform/colors.h"
#include "platform/dialog_kit.h"
#include "platform/message_loop.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/start_up.h"

// Paints the open dialog without its controls, so that the screen shows all
// it paints itself, and checks that a picture of nWidth x nHeight in nRgb
// stands whole at the dialog's client point ptTopLeft: its far corner, and
// nothing of it past its edge.
inline void Expect_Picture_Drawn_Whole(HWND hDlg, POINT ptTopLeft, int nWidth, int nHeight, uint32_t nRgb) {
    while (HWND hChild = Get_Window(hDlg, GW_CHILD)) Destroy_Window(hChild);
    Invalidate_Rect(hDlg, nullptr, true);
    Process_Pending_Messages();
    auto Pixel = [&](int x, int y) {
        const POINT at = Client_To_Screen(hDlg, POINT{ptTopLeft.x + x, ptTopLeft.y + y});
        return Capture_Screen(RECT{at.x, at.y, at.x + 1, at.y + 1}).aPixels.at(0);
    };
    EXPECT_EQ(Pixel(0, 0), nRgb);
    EXPECT_EQ(Pixel(nWidth - 1, nHeight / 2), nRgb);
    EXPECT_EQ(Pixel(nWidth / 2, nHeight - 1), nRgb);
    EXPECT_EQ(Pixel(nWidth - 1, nHeight - 1), nRgb);
    EXPECT_NE(Pixel(nWidth, nHeight / 2), nRgb);
    EXPECT_NE(Pixel(nWidth / 2, nHeight), nRgb);
}

// Opens the dialog over a fresh main window in a game folder of its own that
// holds one picture, sFile, of nWidth x nHeight, and checks that it stands
// whole at ptTopLeft.
inline void Expect_Dialog_Draws_Picture_Whole(const DIALOG_TEMPLATE& dialogTemplate, DIALOG_PROC pProc,
                                              const std::string& sFile, POINT ptTopLeft, int nWidth, int nHeight) {
    constexpr uint32_t PICTURE = 0x3070C0;
    TEMP_FOLDER folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    folder.Put(sFile, Solid_Bmp(nWidth, nHeight, PICTURE));
    std::filesystem::current_path(folder.sPath);
    Init_Bitmap_Cache();
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    EXPECT_TRUE(Register_Main_Window_Class());
    EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    HWND hDlg = Kit_Open(dialogTemplate, pProc, 0, Get_Main_Window());
    Expect_Picture_Drawn_Whole(hDlg, ptTopLeft, nWidth, nHeight, PICTURE);
    Kit_Done(hDlg);
    Free_Bitmap_Cache();
    std::filesystem::current_path(previous);
}
