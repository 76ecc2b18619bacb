// Letter grades and the scouted view of ratings. The scouting error depends
// only on the rating, the season and the month, so a report holds still
// within a month and two players with one rating look alike.

#include "players/grades.h"

#include <cstdint>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/universe.h"

static const char* const aszGrade[13] = {"F", "D-", "D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+"};

static const char* const aszRatingAdjective[14] = {
    "awful",   "poor",    "poor",          "mediocre",      "mediocre",  "below average", "below average",
    "average", "average", "above average", "above average", "excellent", "excellent",     "outstanding",
};

int Rating_To_Grade(int nRating) { return Clamp_Int(0, (nRating - 46) / 4, 12); }

std::string Format_Grade(int nGrade) {
    if (nGrade < 0 || nGrade > 12) return "ERROR";
    return aszGrade[nGrade];
}

std::string Format_Rating_Adjective(int nRating) { return aszRatingAdjective[Clamp_Int(0, (nRating - 41) / 4, 13)]; }

// Health 780 is a "B-"; each grade step is 40.
int Grade_To_Durability(int nGrade) { return 780 + (nGrade - 7) * 40; }

int Durability_To_Grade(int nHealth) { return Clamp_Int(0, (nHealth - 480) / 40, 12); }

int Get_Scouted_Grade(int nRating) { return Rating_To_Grade(Apply_Scouting_Error(nRating)); }

std::string Format_Scouted_Grade(int nRating) { return Format_Grade(Get_Scouted_Grade(nRating)); }

// Even ratings are pulled toward the norm, odd ones (and the norm itself)
// pushed either way.
int Apply_Scouting_Error(int nRating) {
    int nError = Get_Scouting_Error(nRating);
    int nSize = nError < 0 ? -nError : nError;
    if (nRating % 2 == 0 && nRating > 75) return nRating - nSize;
    if (nRating % 2 == 0 && nRating < 75) return nRating + nSize;
    return nRating + nError;
}

int Get_Scouting_Error(int nValue) {
    int q = Get_Team_Scouting_Quality(Get_Human_Team());
    int d = Get_Universe_Value(UV_DIFFICULTY);
    int e = Max_Int(0, (100 * d + 1200 - q) / 4);
    int u = e / Get_Scouting_Hash(nValue, 100);
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) return 0;
    int nError = (u % 2 != 0) ? -(u + 1) / 2 : u / 2;
    return Clamp_Int(-12, nError, 12);
}

// From 1500 for the best-funded scouts down to about 500 for the worst; a
// staff funded below 500 is worth exactly its funding.
int Get_Team_Scouting_Quality(int nTeam) {
    if (nTeam == NO_TEAM) return 1000;
    if (!Team_Slot_Ok(nTeam, "Get_Team_Scouting_Quality")) return 1000;
    int nOwn = Get_Team_Financial_Stat(nTeam, FS_SCOUTING_QUALITY);
    if (nOwn < 500) return nOwn;
    int n = Max_Int(1, Count_Teams() - 1);
    int nRank = Get_Team_Financial_Rank(nTeam, FS_SCOUTING_QUALITY);
    return 1500 - nRank * (1000 / n);
}

// A cheap deterministic spread of a value over 1..n that changes with the
// season and the month.
int Get_Scouting_Hash(int nValue, int n) {
    return Get_Dated_Hash(nValue, n, Get_Universe_Value(UV_SEASON_INDEX), Get_Current_Month());
}

// (10a^3 + b^3 + s^2 + m^2) mod n + 1 with a and b the last digit and the rest
// of the value, both truncating toward zero, in 64 bits: a player ID's b^3
// passes 32 bits. The remainder truncates too, so a negative sum would give 0
// or less, which counts as 1. Values far beyond any player ID wrap around
// 64 bits rather than overflow. A range below 1 has no spread and gives 1.
int Get_Dated_Hash(int nValue, int n, int nSeasonIndex, int nMonth) {
    if (n < 1) return 1;
    const uint64_t a = static_cast<uint64_t>(static_cast<int64_t>(nValue % 10));
    const uint64_t b = static_cast<uint64_t>(static_cast<int64_t>(nValue / 10));
    const uint64_t s = static_cast<uint64_t>(static_cast<int64_t>(nSeasonIndex));
    const uint64_t m = static_cast<uint64_t>(static_cast<int64_t>(nMonth));
    const int64_t nSum = static_cast<int64_t>(10 * a * a * a + b * b * b + s * s + m * m);
    const int64_t nHash = nSum % n + 1;
    return nHash < 1 ? 1 : static_cast<int>(nHash);
}
