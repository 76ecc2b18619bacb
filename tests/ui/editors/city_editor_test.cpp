#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/league.h"
#include "model/league_fixture.h"
#include "model/park_factors.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/colors.h"
#include "platform/dialog_kit.h"
#include "platform/dialog_lint.h"
#include "platform/golden.h"
#include "platform/message_loop.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/temp_folder.h"
#include "platform/window.h"
#include "season/league_check.h"
#include "test_support.h"
#include "ui/editors/city_editor.h"
#include "ui/editors/stadium_editor.h"
#include "ui/picture_drawn_whole.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/start_up.h"

namespace {

constexpr int CLUBS = 6;
// Clubs 0-5 play in cities 0, 1, 2, 4, 5 and 7; cities 3 and 6 are spare.
constexpr int CLUB_CITIES[CLUBS] = {0, 1, 2, 4, 5, 7};
constexpr int CITIES = 8;
constexpr int HARBOR = 1;  // the city with a picture of its own

// A 24-bit picture: a sky that darkens upwards, a band of towers of
// different heights and a green ground.
std::string Skyline_Bmp(int nWidth, int nHeight) {
    return Bmp_File(nWidth, nHeight, [](int x, int yUp) -> uint32_t {
        const int nTower = 30 + (x / 25 * 37) % 70;
        if (yUp < 20) return 0x288232;
        if (yUp < 20 + nTower && x % 25 < 20) return 0x010101u * static_cast<uint32_t>(60 + (x / 25 % 4) * 20);
        return static_cast<uint32_t>((90 + yUp / 2) & 0xFF) << 16 | static_cast<uint32_t>((140 + yUp / 3) & 0xFF) << 8 |
               230u;
    });
}

// Six clubs in eight cities named in order, club 2 human-run, one game
// scheduled, rosters with IDs unique in the league: a sound league. The
// game folder holds a few city pictures, one of them a full-size picture
// of the city "City 1".
class CityEditorTest : public GameTest {
protected:
    void SetUp() override {
        Reset_Window_System();
        GameTest::SetUp();
        previous = std::filesystem::current_path();
        std::filesystem::create_directories(folder / "dialogs/cities");
        for (const char* sz :
             {"Default.bmp", "zeta.bmp", "bad name.bmp", "St. Paul's.bmp", "muchtoolongname.bmp", "Alpha.bmp"})
            folder.Put(std::string("dialogs/cities/") + sz, Skyline_Bmp(2, 2));
        folder.Put("dialogs/cities/Harbor.bmp", Skyline_Bmp(CITY_PICTURE_WIDTH, CITY_PICTURE_HEIGHT));
        std::filesystem::current_path(folder.sPath);
        Init_Bitmap_Cache();

        Make_Test_League(CLUBS, 2);
        for (int c = 0; c < CITIES; ++c) Make_City(c);
        Copy_Field(gU.aCities[HARBOR].szPhoto, "Harbor");
        for (int t = 0; t < CLUBS; ++t) Set_Team_Stat(t, TS_CITY, CLUB_CITIES[t]);
        Make_Test_Human_Club(2);
        for (int t = 0; t < CLUBS; ++t) {
            gU.aTeams[t].aRoster[0].nPlayerID = 100 * t + 1;
            gU.aTeams[t].aRoster[FIRST_PITCHER_SLOT].nPlayerID = 100 * t + 40;
        }
        gU.aTeams[0].aSchedule[3].nOpponent = 2;
        gU.aTeams[1].aSchedule[3].nOpponent = -1;
        Set_Universe_Value(UV_CURRENT_CITY, 0);
        Set_Universe_Value(UV_COMMISSIONER, 1);
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            if (c.sKind != "message") return std::nullopt;
            boxes.push_back(c.sCaption);
            const auto it = answers.find(c.sCaption);
            if (it != answers.end()) return it->second;
            ADD_FAILURE() << "unexpected box: " << c.sCaption << ": " << c.sText;
            return IDOK;
        });
        Expect_Sound();
    }
    void TearDown() override {
        Headless_Clear_Script();
        Free_Bitmap_Cache();
        std::filesystem::current_path(previous);
        Reset_Window_System();
        GameTest::TearDown();
    }
    static void Make_City(int c) {
        CITY& city = gU.aCities[c];
        Copy_Field(city.szName, "City " + std::to_string(c));
        Copy_Field(city.szPhoto, "Default");
        for (int n = 0; n < NUM_CITY_STATS; ++n) city.anCityStats[n] = 0;
        city.anCityStats[CS_POPULATION] = 500000 + c;
        city.anCityStats[CS_REGION_POPULATION] = 2000000 + c;
        city.anCityStats[CS_NEW_POPULATION] = 12000 + c;
        city.anCityStats[CS_INCOME] = 24000 + c;
        city.anCityStats[CS_ALTITUDE] = 600 + c;
        city.anCityStats[CS_LONGITUDE] = 87650 + c;
        city.anCityStats[CS_LATITUDE] = 41850 + c;
        city.anCityStats[CS_TIME_ZONE] = c % 4;
    }
    static void Expect_Sound() {
        std::string sReason;
        EXPECT_TRUE(Check_League_Soundness(&sReason)) << sReason;
    }
    static std::vector<std::string> Club_City_Names() {
        std::vector<std::string> as;
        for (int t = 0; t < CLUBS; ++t) as.push_back(Get_City_Name(Get_Team_Stat(t, TS_CITY)));
        return as;
    }
    static std::vector<std::string> City_Names() {
        std::vector<std::string> as;
        for (int c = 0; c < Count_Cities(); ++c) as.push_back(Get_City_Name(c));
        return as;
    }
    // Opens the editor, shows the city, lets the test act, and closes it
    // with Done.
    template <class ACT>
    void Edit(int nCity, ACT act) {
        Set_Universe_Value(UV_CURRENT_CITY, nCity);
        HWND hDlg = Kit_Open(EDIT_CITY_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        act(hDlg);
        Kit_Click(hDlg, IDOK);
        EXPECT_TRUE(Kit_Ended(hDlg));
        Kit_Done(hDlg);
        Expect_Sound();
    }
    TEMP_FOLDER folder;
    std::filesystem::path previous;
    std::vector<std::string> boxes;
    std::map<std::string, int> answers;
};

TEST_F(CityEditorTest, TemplatesPassTheLintAndTheCityIsShown) {
    EXPECT_EQ(Lint_Dialog_Template(Edit_City_Template()), std::vector<std::string>{});
    EXPECT_EQ(Lint_Dialog_Template(Rename_City_Template()), std::vector<std::string>{});
    gU.aCities[HARBOR].anCityStats[CS_LONGITUDE] = -73950;
    gU.aCities[HARBOR].anCityStats[CS_LATITUDE] = 42050;
    Set_Universe_Value(UV_COMMISSIONER, 0);
    Set_Universe_Value(UV_CURRENT_CITY, HARBOR);
    HWND hDlg = Kit_Open(EDIT_CITY_TEMPLATE);
    ASSERT_NE(hDlg, 0);
    EXPECT_EQ(Kit_Caption(hDlg), "Edit City");
    EXPECT_EQ(Kit_Items(hDlg, IDC_CITY_COMBO), City_Names());
    EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_COMBO), "City 1");
    EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_POPULATION), "500001");
    EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_LONGITUDE), "-73.950");
    EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_LATITUDE), "42.050");
    EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_TIME_ZONE), "1");
    // The picture list: every name that fits the record (blanks, dots and
    // apostrophes too), in the folder's order.
    EXPECT_EQ(Kit_Items(hDlg, IDC_CITY_PHOTO),
              (std::vector<std::string>{"Alpha", "bad name", "Default", "Harbor", "St. Paul's", "zeta"}));
    EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_PHOTO), "Harbor");
    EXPECT_FALSE(Kit_Visible(hDlg, IDC_CITY_PHOTO));
    // Outside commissioner mode only the city can be chosen.
    EXPECT_TRUE(Kit_Enabled(hDlg, IDC_CITY_COMBO));
    for (int nId : {IDC_CITY_POPULATION, IDC_CITY_LATITUDE, IDC_ADD_CITY, IDC_ERASE_CITY, IDC_EDIT_CITY_NAME})
        EXPECT_FALSE(Kit_Enabled(hDlg, nId)) << nId;
    Kit_Done(hDlg);
}

// Opening and closing changes nothing, in or out of commissioner mode, also
// for negative and fractional coordinates and a picture that is missing;
// choosing another city on the way changes nothing either.
TEST_F(CityEditorTest, OpenAndCloseKeepsEveryCity) {
    const int anCoordinates[][2] = {{-73950, -500}, {-180000, 90000}, {5, -33868}, {151209, -1}};
    for (int c = 0; c < 4; ++c) {
        gU.aCities[2 + c].anCityStats[CS_LONGITUDE] = anCoordinates[c][0];
        gU.aCities[2 + c].anCityStats[CS_LATITUDE] = anCoordinates[c][1];
    }
    Copy_Field(gU.aCities[3].szPhoto, "Missing");
    for (int nCommissioner : {0, 1}) {
        Set_Universe_Value(UV_COMMISSIONER, nCommissioner);
        CITY aBefore[NUM_CITIES];
        std::memcpy(aBefore, gU.aCities, sizeof aBefore);
        Edit(HARBOR, [](HWND hDlg) {
            for (int c = 2; c < CITIES; ++c) Kit_Select(hDlg, IDC_CITY_COMBO, c);
            Kit_Select(hDlg, IDC_CITY_COMBO, HARBOR);
        });
        EXPECT_EQ(std::memcmp(aBefore, gU.aCities, sizeof aBefore), 0) << nCommissioner;
        EXPECT_EQ(Get_City_Photo(3), "Missing");
        EXPECT_EQ(Get_City_Photo(HARBOR), "Harbor");
    }
}

// Outside commissioner mode the table keeps its order too: Done sorts only
// what the commissioner may change.
TEST_F(CityEditorTest, OutsideCommissionerModeNothingIsSortedOrStored) {
    Set_City_Name(0, "Zurich");
    Set_Universe_Value(UV_COMMISSIONER, 0);
    const std::vector<std::string> asBefore = City_Names();
    Edit(0, [](HWND hDlg) {
        Kit_Type(hDlg, IDC_CITY_TIME_ZONE, "2");
        Send_Message(hDlg, WM_COMMAND, IDC_ADD_CITY);
        Send_Message(hDlg, WM_COMMAND, IDC_ERASE_CITY);
    });
    EXPECT_EQ(City_Names(), asBefore);
    EXPECT_EQ(Get_City_Stat(0, CS_TIME_ZONE), 0);
    EXPECT_EQ(Get_Team_Stat(0, TS_CITY), 0);

    Set_Universe_Value(UV_COMMISSIONER, 1);
    Edit(0, [](HWND) {});
    EXPECT_EQ(City_Names().back(), "Zurich");
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_CITY), CITIES - 1);
    EXPECT_EQ(Club_City_Names()[0], "Zurich");
}

// City 2 is shown. A typed number is read up to its first other character
// and stored as read, a coordinate as its decimal number times 1000; text
// that is no number stores 0. A number past the 32-bit range is held to it.
TEST_F(CityEditorTest, TypedNumbersAreReadUpToTheirFirstOtherCharacter) {
    struct CASE {
        int nId;
        int nStat;
        const char* szTyped;
        int nStored;
    };
    const CASE aCases[] = {
        {IDC_CITY_POPULATION, CS_POPULATION, "99999999999", INT32_MAX},
        {IDC_CITY_REGION_POPULATION, CS_REGION_POPULATION, "-12", 12},  // the box takes digits only
        {IDC_CITY_NEW_POPULATION, CS_NEW_POPULATION, "0", 0},
        {IDC_CITY_INCOME, CS_INCOME, "31000", 31000},
        {IDC_CITY_ALTITUDE, CS_ALTITUDE, "30000", 30000},
        {IDC_CITY_TIME_ZONE, CS_TIME_ZONE, "7", 7},
        {IDC_CITY_TIME_ZONE, CS_TIME_ZONE, "-1", -1},
        {IDC_CITY_TIME_ZONE, CS_TIME_ZONE, " 1 ", 1},
        {IDC_CITY_TIME_ZONE, CS_TIME_ZONE, "2 Central", 2},
        {IDC_CITY_TIME_ZONE, CS_TIME_ZONE, "two", 0},
        {IDC_CITY_LONGITUDE, CS_LONGITUDE, "200", 200000},
        {IDC_CITY_LONGITUDE, CS_LONGITUDE, "-999.5", -999500},
        {IDC_CITY_LONGITUDE, CS_LONGITUDE, "73,95", 73000},
        {IDC_CITY_LONGITUDE, CS_LONGITUDE, "W 73", 0},
        {IDC_CITY_LATITUDE, CS_LATITUDE, "-95.25", -95250},
        {IDC_CITY_LATITUDE, CS_LATITUDE, "4x", 4000},
        {IDC_CITY_LATITUDE, CS_LATITUDE, "3000000", INT32_MAX},
        {IDC_CITY_LATITUDE, CS_LATITUDE, "-3000000", INT32_MIN},
    };
    for (const CASE& c : aCases) {
        Make_City(2);
        Edit(2, [&c](HWND hDlg) { Kit_Type(hDlg, c.nId, c.szTyped); });
        EXPECT_EQ(Get_City_Stat(2, c.nStat), c.nStored) << c.szTyped;
    }
}

TEST_F(CityEditorTest, ACoordinatePrintsWithOneSignAndReadsBackExactly) {
    struct CASE {
        int nThousandths;
        const char* szShown;
    };
    const CASE aShown[] = {
        {114000, "114.000"},
        {42050, "42.050"},
        {-114500, "-114.500"},
        {-500, "-0.500"},
        {5, "0.005"},
        {0, "0.000"},
        {-180000, "-180.000"},
        {-1, "-0.001"},
        {INT32_MAX, "2147483.647"},
        {INT32_MIN, "-2147483.648"},
    };
    for (const CASE& c : aShown) {
        EXPECT_EQ(Format_City_Coordinate(c.nThousandths), c.szShown);
        EXPECT_EQ(Read_City_Coordinate(c.szShown), c.nThousandths) << c.szShown;
    }
    const CASE aTyped[] = {
        {42050, "42.05"},   {-500, " -0.5 "}, {12000, "12"},  {12000, "12."},  {1235, "1.2345"},
        {-1234, "-1.2344"}, {500, ".5"},      {3100, "+3.1"}, {0, ""},         {0, " "},
        {0, "-"},           {0, "."},         {0, "-."},      {1200, "1.2.3"}, {1000, "1,5"},
        {0, "- 1"},         {12000, "12a"},   {0, "0x10"},    {1000, "1e9"},
    };
    for (const CASE& c : aTyped) EXPECT_EQ(Read_City_Coordinate(c.szShown), c.nThousandths) << c.szShown;

    // Through the dialog: what is typed is stored, shown again as stored,
    // and a second open-and-close leaves it.
    Edit(HARBOR, [](HWND hDlg) {
        Kit_Type(hDlg, IDC_CITY_LONGITUDE, "-73.95");
        Kit_Type(hDlg, IDC_CITY_LATITUDE, "-0.0404");
    });
    EXPECT_EQ(Get_City_Stat(HARBOR, CS_LONGITUDE), -73950);
    EXPECT_EQ(Get_City_Stat(HARBOR, CS_LATITUDE), -40);
    Edit(HARBOR, [](HWND hDlg) {
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_LONGITUDE), "-73.950");
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_LATITUDE), "-0.040");
    });
    EXPECT_EQ(Get_City_Stat(HARBOR, CS_LONGITUDE), -73950);
    EXPECT_EQ(Get_City_Stat(HARBOR, CS_LATITUDE), -40);
}

// A city's altitude is stored without touching the park factors of its
// clubs; they follow it when the Stadium Editor is next closed on the club,
// in commissioner mode or out of it.
TEST_F(CityEditorTest, AChangedAltitudeReachesTheParkFactorsThroughTheStadiumEditor) {
    answers["No art files"] = IDOK;  // the test folder holds no stadium pictures
    for (int nCommissioner : {1, 0}) {
        Set_Universe_Value(UV_COMMISSIONER, 1);
        Set_City_Stat(HARBOR, CS_ALTITUDE, 601);
        for (int t = 0; t < CLUBS; ++t) Compute_Park_Factors(t);
        const int nBefore = Get_Team_Stadium_Factor(1, PF_HOME_RUNS);
        const int nSinglesBefore = Get_Team_Stadium_Factor(1, PF_SINGLES);
        Edit(HARBOR, [](HWND hDlg) { Kit_Type(hDlg, IDC_CITY_ALTITUDE, "5280"); });
        EXPECT_EQ(Get_City_Stat(HARBOR, CS_ALTITUDE), 5280);
        EXPECT_EQ(Get_Team_Stadium_Factor(1, PF_HOME_RUNS), nBefore);
        EXPECT_EQ(Get_Team_Stadium_Factor(1, PF_SINGLES), nSinglesBefore);

        Set_Universe_Value(UV_COMMISSIONER, nCommissioner);
        Set_Current_Team(1);
        std::vector<int> anStadium;
        for (int n = 0; n < NUM_STADIUM_STATS; ++n) anStadium.push_back(Get_Team_Stadium_Stat(1, n));
        HWND hDlg = Kit_Open(STADIUM_EDITOR_TEMPLATE);
        ASSERT_NE(hDlg, 0);
        Kit_Click(hDlg, IDOK);
        Kit_Done(hDlg);
        EXPECT_EQ(Get_Team_Stadium_Factor(1, PF_SINGLES), nSinglesBefore + 5280 / 350 - 601 / 350) << nCommissioner;
        EXPECT_GT(Get_Team_Stadium_Factor(1, PF_HOME_RUNS), nBefore) << nCommissioner;
        for (int n = 0; n < NUM_STADIUM_STATS; ++n)
            EXPECT_EQ(Get_Team_Stadium_Stat(1, n), anStadium[static_cast<size_t>(n)]) << nCommissioner << " " << n;
    }
}

// Another city chosen: the shown one is stored first. A city whose picture
// is not among the files keeps its picture's name: the previous city's
// picture never carries over.
TEST_F(CityEditorTest, ChoosingACityStoresTheShownOneAndKeepsEachPicture) {
    Copy_Field(gU.aCities[3].szPhoto, "Missing");
    Edit(HARBOR, [](HWND hDlg) {
        Kit_Type(hDlg, IDC_CITY_INCOME, "33000");
        Kit_Select(hDlg, IDC_CITY_COMBO, 3);
        EXPECT_EQ(Get_City_Stat(HARBOR, CS_INCOME), 33000);
        EXPECT_EQ(Get_Universe_Value(UV_CURRENT_CITY), 3);
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_INCOME), "24003");
        EXPECT_EQ(Kit_Sel(hDlg, IDC_CITY_PHOTO), -1);
        Kit_Select(hDlg, IDC_CITY_COMBO, 0);
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_PHOTO), "Default");
    });
    EXPECT_EQ(Get_City_Photo(3), "Missing");
    EXPECT_EQ(Get_City_Photo(HARBOR), "Harbor");
    EXPECT_EQ(Get_City_Photo(0), "Default");
}

TEST_F(CityEditorTest, AddCityAppendsANewCityUpToOneHundred) {
    Edit(0, [](HWND hDlg) {
        Kit_Type(hDlg, IDC_CITY_ALTITUDE, "700");
        Kit_Click(hDlg, IDC_ADD_CITY);
        EXPECT_EQ(Get_City_Stat(0, CS_ALTITUDE), 700);
        EXPECT_EQ(Get_Universe_Value(UV_CURRENT_CITY), CITIES);
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_COMBO), "New City");
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_LONGITUDE), "114.000");
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_TIME_ZONE), "3");
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_PHOTO), "Default");
    });
    ASSERT_EQ(Count_Cities(), CITIES + 1);
    EXPECT_EQ(Get_City_Name(Get_Universe_Value(UV_CURRENT_CITY)), "New City");
    EXPECT_EQ(Club_City_Names()[5], "City 7");

    while (Count_Cities() < NUM_CITIES) Set_City_Name(Add_City(), "Town");
    answers["Add City Failed"] = IDOK;
    Edit(0, [](HWND hDlg) { Kit_Click(hDlg, IDC_ADD_CITY); });
    EXPECT_EQ(boxes, std::vector<std::string>{"Add City Failed"});
    EXPECT_EQ(Headless_Calls().back().sText, "Cannot exceed 100 cities in database");
    EXPECT_EQ(Count_Cities(), NUM_CITIES);
}

// A city that a club plays in is never erased; a spare one goes at once,
// without a question, and every club keeps its city.
TEST_F(CityEditorTest, EraseCityErasesAtOnceUnlessAClubPlaysThere) {
    const std::vector<std::string> asClubCities = Club_City_Names();
    answers["Can't Erase City"] = IDOK;
    Edit(HARBOR, [](HWND hDlg) { Kit_Click(hDlg, IDC_ERASE_CITY); });
    EXPECT_EQ(boxes, std::vector<std::string>{"Can't Erase City"});
    EXPECT_EQ(Count_Cities(), CITIES);

    Edit(3, [](HWND hDlg) {
        Kit_Click(hDlg, IDC_ERASE_CITY);
        EXPECT_EQ(Kit_Items(hDlg, IDC_CITY_COMBO).size(), static_cast<size_t>(CITIES - 1));
        // The emptied record sank to the end: the last city is shown.
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_COMBO), "City 7");
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_POPULATION), "500007");
    });
    EXPECT_EQ(City_Names(),
              (std::vector<std::string>{"City 0", "City 1", "City 2", "City 4", "City 5", "City 6", "City 7"}));
    EXPECT_EQ(Club_City_Names(), asClubCities);
    EXPECT_EQ(Get_City_Stat(3, CS_POPULATION), 500004);
    EXPECT_EQ(boxes, std::vector<std::string>{"Can't Erase City"});
}

// The name typed in Rename City is stored and the table sorted: the same
// city stays shown and every club keeps its city. An empty name is
// refused, and Escape stores nothing.
TEST_F(CityEditorTest, RenameCityKeepsEveryClubsCity) {
    std::vector<std::string> asClubCities = Club_City_Names();
    Edit(HARBOR, [](HWND hDlg) {
        Headless_Script_Text("Aspen");
        Headless_Script_Key(VK_RETURN);
        Kit_Click(hDlg, IDC_EDIT_CITY_NAME);
        Headless_Clear_Script();
        EXPECT_EQ(Get_Universe_Value(UV_CURRENT_CITY), 0);
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_COMBO), "Aspen");
        EXPECT_EQ(Kit_Text(hDlg, IDC_CITY_POPULATION), "500001");
    });
    asClubCities[1] = "Aspen";
    EXPECT_EQ(Club_City_Names(), asClubCities);
    EXPECT_EQ(City_Names().front(), "Aspen");
    EXPECT_EQ(Get_City_Photo(0), "Harbor");

    answers["Can't Erase Name"] = IDOK;
    Edit(0, [](HWND hDlg) {
        Headless_Script_Key(VK_DELETE);
        Headless_Script_Key(VK_RETURN);
        Headless_Script_Text("Zermatt");
        Headless_Script_Key(VK_ESCAPE);
        Kit_Click(hDlg, IDC_EDIT_CITY_NAME);
        Headless_Clear_Script();
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"Can't Erase Name"});
    EXPECT_EQ(Club_City_Names(), asClubCities);
    EXPECT_EQ(Get_City_Name(0), "Aspen");
}

TEST_F(CityEditorTest, Golden) {
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    EXPECT_TRUE(Register_Main_Window_Class());
    EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    Set_City_Name(HARBOR, "Harbor City");
    gU.aCities[HARBOR].anCityStats[CS_LONGITUDE] = -122419;
    Set_Universe_Value(UV_CURRENT_CITY, HARBOR);
    HWND hDlg = Kit_Open(Edit_City_Template(), &Edit_City_Dialog_Proc, 0, Get_Main_Window());
    Process_Pending_Messages();
    EXPECT_TRUE(Matches_Golden("ui/golden/city_editor.png", Capture_Screen(Get_Window_Rect(hDlg))));
    Kit_Done(hDlg);
}

// The city picture is drawn whole, in its own size, from the top left of the
// place kept for a 350 by 160 picture; a smaller picture shown after it
// leaves nothing of it.
TEST_F(CityEditorTest, ThePictureIsDrawnWhole) {
    constexpr uint32_t PICTURE = 0x3070C0;
    constexpr int WIDTH = 380;
    constexpr int HEIGHT = 175;
    folder.Put("dialogs/cities/Wide.bmp", Solid_Bmp(WIDTH, HEIGHT, PICTURE));
    Copy_Field(gU.aCities[HARBOR].szPhoto, "Wide");
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    EXPECT_TRUE(Register_Main_Window_Class());
    EXPECT_EQ(Create_Main_Window(SW_SHOWNORMAL), 1);
    Process_Pending_Messages();
    Set_Universe_Value(UV_CURRENT_CITY, HARBOR);
    HWND hDlg = Kit_Open(Edit_City_Template(), &Edit_City_Dialog_Proc, 0, Get_Main_Window());
    const POINT pt = Get_Centered_Dialog_Point(CITY_PICTURE_WIDTH, CITY_PICTURE_HEIGHT, CITY_PICTURE_X, CITY_PICTURE_Y);
    Expect_Picture_Drawn_Whole(hDlg, pt, WIDTH, HEIGHT, PICTURE);

    Copy_Field(gU.aCities[0].szPhoto, "Default");
    Send_Message(Get_Dlg_Item(hDlg, IDC_CITY_COMBO), CB_SETCURSEL, 0, 0);
    Set_Universe_Value(UV_CURRENT_CITY, 0);
    Send_Message(hDlg, WM_COMMAND, MAKEWPARAM(IDC_CITY_COMBO, CBN_SELCHANGE), 0);
    Process_Pending_Messages();
    const POINT at = Client_To_Screen(hDlg, POINT{pt.x + WIDTH - 1, pt.y + HEIGHT - 1});
    EXPECT_NE(Capture_Screen(RECT{at.x, at.y, at.x + 1, at.y + 1}).aPixels.at(0), PICTURE);
    Kit_Done(hDlg);
}

}  // namespace
