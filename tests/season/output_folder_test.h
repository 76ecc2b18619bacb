// The fixture of the tests that write report files: a fresh working folder
// holding an output folder, spelled as the test gives it (a user's folder
// may be in lower case).
#pragma once

#include <filesystem>
#include <string>

#include "platform/temp_folder.h"
#include "test_support.h"

class OutputFolderTest : public GameTest {
protected:
    explicit OutputFolderTest(std::string sOutput = "Output") : sOutputFolder(std::move(sOutput)) {}
    void SetUp() override {
        GameTest::SetUp();
        oldDir = std::filesystem::current_path();
        std::filesystem::create_directories(dir.sPath + "/" + sOutputFolder);
        std::filesystem::current_path(dir.sPath);
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        GameTest::TearDown();
    }
    std::string sOutputFolder;
    TEMP_FOLDER dir;
    std::filesystem::path oldDir;
};
