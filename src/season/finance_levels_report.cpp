#include "season/finance_levels_report.h"

#include "model/finances.h"
#include "model/game_state.h"
#include "model/report_file.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"

static constexpr const char* FINANCES_REPORT = "output\\finances.txt";

void Write_Finance_Levels_Text() {
    Append_Report_Line(FINANCES_REPORT,
                       Format_Text("END OF %-17d LOYAL %11s PRICE  FARM SCOUT MEDIC", Get_Current_Year(), "CASH"));
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        Append_Report_Line(FINANCES_REPORT,
                           Format_Text("%-24s L%4d $%10d $%4d F%4d S%4d M%4d", Get_Team_Nickname(t).c_str(),
                                       Get_Team_Financial_Stat(t, FS_FAN_LOYALTY), Get_Team_Financial_Stat(t, FS_CASH),
                                       Get_Ticket_Price(t), Get_Team_Financial_Stat(t, FS_FARM_QUALITY),
                                       Get_Team_Financial_Stat(t, FS_SCOUTING_QUALITY),
                                       Get_Team_Financial_Stat(t, FS_MEDICAL_QUALITY)));
    }
    Append_Report_Line(FINANCES_REPORT, " ---   ---   ---   --- ");
}
