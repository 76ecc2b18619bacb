/*
 * At start-up, counts the valid league clubs with an empty nickname and, when there is any, warns
 * the player and runs the team names dialog once per league page. UV_PAGE_LEAGUE picks the page
 * before each run and stays at 1 afterwards. The league database is written back only when either
 * run ends with a nonzero result.
 */
#include "ui/team_names.h"

#include "ui/dialog_ids.h"

#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"

int Count_Blank_Team_Names() {
    int nBlank = 0;
    // Every slot up to MAX_LEAGUE_TEAMS is scanned; slots that are not valid teams are skipped and
    // never counted.
    for (int nTeam = 0; nTeam < MAX_LEAGUE_TEAMS; ++nTeam)
        if (Is_Valid_Team(nTeam) && Get_Team_String(nTeam, TSTR_NICKNAME).empty()) ++nBlank;
    return nBlank;
}

void Check_Team_Names() {
    int nBlank = Count_Blank_Team_Names();
    if (nBlank == 0) return;
    // When every team is blank the count equals Count_Teams and the first-time text is shown; a
    // partial count gets the shorter one.
    Show_Message("Team Names", nBlank == Count_Teams()
                                   ? "Your team names have not yet been initialized. Please take a few minutes to "
                                     "enter team names."
                                   : "You have some blank team names. Please take a minute to enter some team names.");
    // Each league in turn, also the second of a one-league database (its
    // boxes are then all disabled).
    Set_Universe_Value(UV_PAGE_LEAGUE, 0);
    int nFirst = Do_Dialog(TEAM_NAMES_TEMPLATE);
    Set_Universe_Value(UV_PAGE_LEAGUE, 1);
    int nSecond = Do_Dialog(TEAM_NAMES_TEMPLATE);
    // Both runs ending with 0 leave Universe.dat unwritten.
    if (nFirst != 0 || nSecond != 0) Save_Game("Universe.dat");
}
