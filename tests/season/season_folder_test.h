// The fixture of the whole-league runs: a fresh game folder with the default
// league, its name lists and the manager hall of fame as the working folder,
// and the scripted answers of the season driver.
#pragma once

#include <filesystem>

#include "platform/temp_folder.h"
#include "season/manager_hall_of_fame.h"
#include "season/season_driver.h"
#include "test_support.h"

class SeasonFolderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Forget_Hall_Of_Fame();
        oldDir = std::filesystem::current_path();
        ASSERT_TRUE(Prepare_Season_Folder(dir.sPath));
        Install_Season_Responder();
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        Forget_Hall_Of_Fame();
        GameTest::TearDown();
    }
    TEMP_FOLDER dir;
    std::filesystem::path oldDir;
};
