#include "season/finances_text.h"

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "players/grades.h"
#include "season/franchise_value.h"

// A figure kept in tenths: "12.3".
static std::string Tenths(int n) { return Format_Text("%d.%d", n / 10, n % 10); }

// The fans' loyalty as a letter grade, two characters wide.
static std::string Loyalty_Grade(int nTeam) {
    std::string text = Format_Grade(Factor_To_Index13(Get_Team_Financial_Stat(nTeam, FS_FAN_LOYALTY)));
    if (text.size() == 1) text += ' ';
    return text;
}

static std::string Average_Attendance(int nTeam) {
    const int nAttendance = Get_Team_Financial_Stat(nTeam, FS_ATTENDANCE_AVERAGE);
    if (nAttendance < 1) return "n/a";
    return Format_With_Commas(nAttendance);
}

// Cash per mille of the payroll, shown as a percentage with one decimal; the
// sign stands before the whole figure.
static std::string Liquidity(int nTeam) {
    const int nRatio = Get_Team_Financial_Stat(nTeam, FS_CASH_RATIO);
    if (nRatio < 0) return Format_Text("-%d.%d%%", -(nRatio / 10), -(nRatio % 10));
    return Format_Text("%d.%d%%", nRatio / 10, nRatio % 10);
}

std::string Get_Finance_Column_Text(int nTeam, int nKind) {
    switch (nKind) {
        case 0: return Tenths(Get_Franchise_Summary(nTeam, 0));
        case 1:
        case 2:
        case 3: return Format_Text("%d", Get_Franchise_Summary(nTeam, nKind));
        case 4: return Loyalty_Grade(nTeam);
        case 5: return Average_Attendance(nTeam);
        case 6: {
            const int nCents = Get_Team_Financial_Stat(nTeam, FS_TICKET_PRICE);
            return Format_Text("$%d.%02d", nCents / 100, nCents % 100);
        }
        case 7: {
            const int nThousands = Get_Team_Financial_Stat(nTeam, FS_SALARY_AVERAGE);
            return Format_Text("$%d.%02dM", nThousands / 1000, nThousands % 1000 / 10);
        }
        case 8: {
            const int nThousands = Get_Team_Financial_Stat(nTeam, FS_PAYROLL_TOTAL);
            return Format_Text("$%d.%dM", nThousands / 1000, nThousands % 1000 / 100);
        }
        case 9: return Tenths(Get_Team_Financial_Stat(nTeam, FS_AGE_AVERAGE));
        case 10: return Tenths(Get_Team_Financial_Stat(nTeam, FS_CONTRACT_AVERAGE));
        case 11: return Format_Money_Millions(Get_Team_Financial_Stat(nTeam, FS_REVENUE));
        case 12: return Format_Money_Millions(Get_Team_Financial_Stat(nTeam, FS_EXPENSES));
        case 13: return Format_Money_Millions(Get_Team_Financial_Stat(nTeam, FS_PROFIT));
        case 14: return Format_Money_Millions(Get_Franchise_Value(nTeam));
        case 15: return Format_Money_Short(Get_Team_Financial_Stat(nTeam, FS_CASH));
        case 16: return Liquidity(nTeam);
    }
    return "";
}

std::string Get_Finances_Cell_Text(int nTeam, int nColumn) {
    if (nTeam == NO_TEAM || nColumn < 0 || nColumn >= FINANCE_CELLS) return "";
    if (nColumn > 0) return Get_Finance_Column_Text(nTeam, Get_Universe_Value(UV_FINANCE_COL1 + nColumn - 1));
    std::string text = Get_Team_City(nTeam);
    if (Is_Human_Team(nTeam)) Str_Upper(text);
    return text;
}

int Get_Finance_Column_Kind(int k) {
    if (k < 0 || k >= FINANCE_CELLS - 1) return 0;
    return Clamp_Int(0, Get_Universe_Value(UV_FINANCE_COL1 + k), FINANCE_PRESSED_KIND);
}

std::string Get_Finance_Column_Label(int nKind) {
    static const char* const aszLabels[FINANCE_COLUMN_KINDS] = {
        "Zurbo Rating",   "World Championships", "League Championships", "Playoff Appearances",
        "Fan Loyalty",    "Average Attendance",  "Average Ticket Price", "Average Salary",
        "Total Payroll",  "Average Age",         "Average Contract",     "Revenue (YTD)",
        "Expenses (YTD)", "Profit (YTD)",        "Franchise Value",      "Cash",
        "Liquidity",
    };
    if (nKind < 0 || nKind >= FINANCE_COLUMN_KINDS) return "";
    return aszLabels[nKind];
}
