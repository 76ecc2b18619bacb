// Story libraries built in memory for tests: a placeholder library whose
// every required cell names itself and carries tokens its family may use,
// and single cells set by hand.
#pragma once

#include <string>
#include <vector>

#include "news/story_library.h"
#include "news/story_library_lint.h"

struct TEST_LIBRARY {
    std::vector<std::vector<std::string>> aTexts;
    std::vector<std::vector<const char*>> aPointers;
    NEWS_LIBRARY library{};

    TEST_LIBRARY() {
        aTexts.resize(NUM_NEWS_TABLES);
        for (int t = 0; t < NUM_NEWS_TABLES; ++t) {
            aTexts[t].resize(static_cast<size_t>(NEWS_TABLE_SHAPES[t].nRows * NEWS_TABLE_SHAPES[t].nColumns));
        }
    }
    void Set(int nTable, int nRow, int nColumn, const std::string& text) {
        aTexts[nTable][static_cast<size_t>(nRow * NEWS_TABLE_SHAPES[nTable].nColumns + nColumn)] = text;
    }
    // The library view of the texts; call again after changing a cell.
    const NEWS_LIBRARY& Get() {
        aPointers.assign(NUM_NEWS_TABLES, {});
        for (int t = 0; t < NUM_NEWS_TABLES; ++t) {
            for (const std::string& text : aTexts[t]) aPointers[t].push_back(text.empty() ? nullptr : text.c_str());
            library.apCells[t] = aPointers[t].data();
        }
        return library;
    }
};

// A text for a cell: its own address and a few tokens of its family.
inline std::string Placeholder_Text(int nTable, int nRow, int nColumn) {
    std::string sCell = std::to_string(nTable) + "." + std::to_string(nRow) + "." + std::to_string(nColumn);
    switch (nTable) {
        case NT_GAME_HEADLINES: return "H" + sCell + " {WINNER NAME} {DEFEAT} {LOSER NAME}";
        case NT_GAME_LEADS:
            return "L" + sCell + " the {WINNER CITY} {WINNER NAME} {DEFEATED} the {LOSER NAME} {WINNER RUNS} to " +
                   "{LOSER RUNS} before {ATTENDANCE} fans on a {WEATHER} {DAY OF WEEK} {GAME TIME}.";
        case NT_GAME_KEY_SENTENCES: return "K" + sCell + " {KEY PLAYER NAME} led the {WINNER NAME}.";
        case NT_PLAYER_GAME_LINES:
            if (nRow >= 3)
                return "G" + sCell +
                       " {PLAYER NAME} pitched {GAME INNINGS PITCHED} and he fanned {GAME STRIKEOUTS ALLOWED}.";
            return "G" + sCell +
                   " {PLAYER NAME} went {GAME HITS FOR AT BATS} with {GAME OFFENSE LIST} and he drove in {GAME RBIS}.";
        case NT_INJURY_HEADLINES: return "IH" + sCell + " {TEAM NAME} lose {PLAYER LAST NAME}";
        case NT_INJURY_PARAGRAPHS:
        case NT_INJURY_KEY_SENTENCES:
            return "I" + sCell + " {PLAYER NAME} of {TEAM CITY} has a {PLAYER INJURY} and is out " +
                   "{PLAYER DISABLED DAYS} days with {PERMANENT DAMAGE} damage on {DAY OF WEEK}.";
        case NT_TRADE_HEADLINES: return "TH" + sCell + " {TEAM NAME} deal {PLAYER LAST NAME}";
        case NT_TRADE_KEY_SENTENCES:
            return "TK" + sCell + " {PLAYER NAME} leaves {TEAM CITY} for {TEAM OPPONENT CITY}.";
        case NT_TRADE_PARAGRAPHS:
            return "T" + sCell + " {TEAM CITY} sent {TEAM TRADE LIST} to {TEAM OPPONENT CITY} for " +
                   "{OTHER TEAM TRADE LIST}, {TOTAL TRADED PLAYERS} players in all.";
        case NT_TRANSACTION_HEADLINES: return "XH" + sCell + " {PLAYER LAST NAME} and {TEAM NAME}";
        case NT_TRANSACTION_PARAGRAPHS:
        case NT_AWARD_KEY_SENTENCES:
            return "X" + sCell + " {PLAYER NAME} earns {SALARY} from {TEAM CITY} until {YEAR CONTRACT ENDS}.";
        case NT_TEAM_FINANCE_SENTENCES:
            return "F" + sCell + " {TEAM CITY} holds ${TEAM CASH} million and stands {TEAM STANDING}.";
        default: return "P" + sCell + " {PLAYER LAST NAME} is {AGE} and plays {POSITION}.";
    }
}

inline TEST_LIBRARY Make_Placeholder_Library() {
    TEST_LIBRARY lib;
    for (int t = 0; t < NUM_NEWS_TABLES; ++t) {
        for (int r = 0; r < NEWS_TABLE_SHAPES[t].nRows; ++r) {
            for (int c = 0; c < NEWS_TABLE_SHAPES[t].nColumns; ++c) {
                if (Is_Required_News_Cell(t, r, c)) lib.Set(t, r, c, Placeholder_Text(t, r, c));
            }
        }
    }
    return lib;
}
