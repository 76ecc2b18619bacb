/*
 * Answers every question the game asks during a headless season with a fixed script, and drives a
 * new game on the default league through the Play command. Answer_Season_Call, installed by
 * Install_Season_Responder, counts each answer into the one shared tally that Get_Season_Tally
 * exposes. Call order for a run: Make_Run_Folder, then Prepare_Season_Folder, then
 * Install_Season_Responder, then Start_Driven_Game, then the three phase functions in season
 * order.
 */
#include "season/season_driver.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "players/new_players.h"
#include "season/day_loop.h"
#include "season/new_game.h"
#include "season/playoff_bracket.h"

namespace {

// The dialogs the game opens on its own during a year.
constexpr int CONTRACT_OFFER_DIALOG = 132;
constexpr int TRADE_OFFER_DIALOG = 152;
// More Play commands than any phase of a season can need.
constexpr int MAX_COMMANDS = 20;

// Shared by the responder and Get_Season_Tally; zeroed only by Install_Season_Responder, so counts
// pile up across games until it is called again.
SEASON_DRIVER_TALLY gTally;

// Keeps only the first unscripted call; later ones leave the text as it is.
void Note_Other(const UI_CALL& c) {
    if (gTally.sFirstOther.empty()) gTally.sFirstOther = c.sKind + " " + c.sCaption + ": " + c.sText;
}

// Always returns a value, so no call is ever passed on unanswered.
std::optional<int> Answer_Season_Call(const UI_CALL& c) {
    if (c.sKind == "dialog") {
        if (c.nId == TRADE_OFFER_DIALOG) {
            ++gTally.nTradeProposals;
            return IDCANCEL;
        }
        if (c.nId == CONTRACT_OFFER_DIALOG) {
            ++gTally.nContractOffers;
            return IDOK;
        }
        ++gTally.nOtherDialogs;
        Note_Other(c);
        return IDOK;
    }
    ++gTally.nMessages;
    Note_Other(c);
    // Both bits of MB_YESNO must be set, so a box with only part of that style is answered OK.
    return (c.nStyle & MB_YESNO) == MB_YESNO ? IDNO : IDOK;
}

}  // namespace

std::string Make_Run_Folder(const std::string& sPrefix) {
    std::string sTemplate = (std::filesystem::temp_directory_path() / (sPrefix + "-XXXXXX")).string();
    // mkdtemp fills in the six X characters in place and creates the folder, so the returned
    // string is the real name.
    if (mkdtemp(sTemplate.data()) == nullptr) return "";
    return sTemplate;
}

bool Prepare_Season_Folder(const std::string& sFolder) {
    namespace fs = std::filesystem;
    const fs::path game(ZURBO_GAME_DIR);
    const fs::path folder(sFolder);
    std::error_code ec;
    fs::copy_file(game / "Universe.dat", folder / "Universe.dat", fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    fs::copy(game / "names", folder / "names", fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    fs::copy_file(game / "ZrbFame.dat", folder / "ZrbFame.dat", fs::copy_options::overwrite_existing, ec);
    if (ec) return false;
    fs::create_directories(folder / "Output", ec);
    // The error_code overloads clear the code on success, so the result reflects only the change
    // of working folder, not whether Output could be made.
    fs::current_path(folder, ec);
    return !ec;
}

void Install_Season_Responder() {
    gTally = SEASON_DRIVER_TALLY{};
    Headless_Set_Responder(Answer_Season_Call);
}

const SEASON_DRIVER_TALLY& Get_Season_Tally() { return gTally; }

bool Start_Driven_Game(unsigned nSeed, int nHumanTeam) {
    Seed_Random(nSeed);
    if (!Open_New_Game()) return false;
    // Start-up builds the templates of new players from the database.
    Build_Player_Templates();
    // Turned off before the new game starts so the season runs without stopping for injuries and
    // without writing game files.
    Set_Universe_Value(UV_INJURY_STOP_DAYS, 0);
    Set_Universe_Value(UV_SAVE_BOX_SCORES, 0);
    Set_Universe_Value(UV_SAVE_RECAPS, 0);
    NEW_GAME_CHOICES choices;
    choices.nTeam = nHumanTeam;
    choices.szNickname = Get_Team_String(nHumanTeam, TSTR_NICKNAME);
    choices.szManager = "Test Manager";
    Play_New_Game(choices);
    return true;
}

int Play_Regular_Season() {
    int nCommands = 0;
    // Each Play command simulates up to 256 days; the cap of MAX_COMMANDS ends a season that never
    // reaches the playoffs instead of looping forever.
    while (Get_Current_Day() < Get_Playoff_Start_Day() && nCommands < MAX_COMMANDS) {
        Simulate_Days(256);
        ++nCommands;
    }
    return nCommands;
}

int Play_Post_Season() {
    int nCommands = 0;
    while (!Is_Season_Complete() && nCommands < MAX_COMMANDS) {
        Simulate_Days(256);
        ++nCommands;
    }
    return nCommands;
}

// One command is enough because the game itself stops once the next season has begun.
void Play_Off_Season() { Simulate_Days(256); }
