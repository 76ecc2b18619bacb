// The tables of the story library: one data file per table under
// data/news/, compiled into the program at build time. This header holds
// plain constants only, so the build-time compiler can share it.
#pragma once

enum NEWS_TABLE : int {
    NT_GAME_HEADLINES = 0,
    NT_GAME_LEADS,
    NT_GAME_KEY_SENTENCES,
    NT_PLAYER_GAME_LINES,
    NT_INJURY_HEADLINES,
    NT_INJURY_PARAGRAPHS,
    NT_INJURY_KEY_SENTENCES,
    NT_TRADE_HEADLINES,
    NT_TRADE_PARAGRAPHS,
    NT_TRADE_KEY_SENTENCES,
    NT_TRANSACTION_HEADLINES,
    NT_TRANSACTION_PARAGRAPHS,
    NT_AWARD_KEY_SENTENCES,
    NT_PLAYER_EVALUATIONS,
    NT_TEAM_FINANCE_SENTENCES,
    NT_SCOUTING_COMMENTS,
    NT_FIELDING_COMMENTS,
    NUM_NEWS_TABLES
};

// A table of three dimensions [A][B][C] is stored as A x B rows of C
// columns (row = a * B + b); a one-dimensional table is one row.
struct NEWS_TABLE_SHAPE {
    const char* pszName;  // data file name without ".tsv"
    int nRows;
    int nColumns;
};

inline constexpr NEWS_TABLE_SHAPE NEWS_TABLE_SHAPES[NUM_NEWS_TABLES] = {
    {"game_headlines", 47, 16},      {"game_leads", 47, 8},           {"game_key_sentences", 47, 8},
    {"player_game_lines", 6, 16},    {"injury_headlines", 1, 14},     {"injury_paragraphs", 1, 8},
    {"injury_key_sentences", 2, 10}, {"trade_headlines", 1, 10},      {"trade_paragraphs", 2, 6},
    {"trade_key_sentences", 2, 5},   {"transaction_headlines", 6, 8}, {"transaction_paragraphs", 12, 8},
    {"award_key_sentences", 12, 5},  {"player_evaluations", 30, 3},   {"team_finance_sentences", 2, 8},
    {"scouting_comments", 30, 10},   {"fielding_comments", 10, 3},
};
