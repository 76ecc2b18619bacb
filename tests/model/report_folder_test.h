// Shared fixture of the report-file tests: a fresh working folder with no
// output folder in it, a new report run, and every message recorded.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/report_file.h"
#include "platform/temp_folder.h"
#include "test_support.h"

class ReportFolderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        old = std::filesystem::current_path();
        std::filesystem::current_path(dir.sPath);
        Begin_Report_Run();
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            messages.push_back(c.sCaption + ": " + c.sText);
            return IDOK;
        });
    }
    void TearDown() override {
        std::filesystem::current_path(old);
        GameTest::TearDown();
    }
    TEMP_FOLDER dir;
    std::filesystem::path old;
    std::vector<std::string> messages;
};
