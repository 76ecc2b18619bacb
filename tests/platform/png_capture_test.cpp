#include <gtest/gtest.h>

#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/screen_probe.h"
#include "platform/temp_folder.h"

TEST_F(ScreenTest, CaptureRoundTripsThroughPng) {
    Fill_Rect(hdc, RECT{600, 10, 640, 20}, Solid_Brush(RGB(12, 34, 56)));
    Text_Out(hdc, 610, 12, "Zz");
    TEMP_FOLDER tmp;
    // A rectangle reaching past the screen's edge is captured up to the edge.
    ASSERT_TRUE(Save_Screen_Png(tmp / "shot.png", RECT{590, 5, 700, 25}));
    PNG_IMAGE image;
    ASSERT_TRUE(Read_Png_File(tmp / "shot.png", image));
    EXPECT_EQ(image.nWidth, 50);
    EXPECT_EQ(image.nHeight, 20);
    EXPECT_TRUE(image.aPixels == Capture_Screen(RECT{590, 5, 640, 25}).aPixels);
    EXPECT_EQ(image.aPixels[5 * 50 + 10], RGB(12, 34, 56));

    EXPECT_FALSE(Save_Screen_Png(tmp / "no/such/folder/shot.png", Screen_Rect()));
    EXPECT_FALSE(Save_Screen_Png(tmp / "empty.png", RECT{700, 0, 800, 10}));  // nothing of it on the screen
    EXPECT_EQ(tmp.Entries(), std::vector<std::string>{"shot.png"});
    tmp.Put("fake.png", "not a picture");
    EXPECT_FALSE(Read_Png_File(tmp / "fake.png", image));
    EXPECT_FALSE(Read_Png_File(tmp / "missing.png", image));
    EXPECT_EQ(image.nWidth, 0);
}
