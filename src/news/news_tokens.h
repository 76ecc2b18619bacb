// Story tokens: the table of placeholder names, the substitution of a
// template text for one story and one player, the pronoun and article
// repairs, and the key-player slot helpers.
#pragma once

#include <string>
#include <string_view>

#include "model/game_state.h"

constexpr int NUM_NEWS_TOKENS = 359;

// First indexes of the token blocks.
enum NEWS_TOKEN_BLOCK : int {
    TOKEN_GAMES_NUMBER = 13,
    TOKEN_GAMES = 14,
    TOKEN_DAY_OF_WEEK = 45,
    TOKEN_YEAR = 46,
    TOKEN_LAST_YEAR = 47,
    TOKEN_PLAYER_FIRST = 60,
    TOKEN_STATS_FIRST = 75,
    TOKEN_STATS_COUNT = 41,
    TOKEN_CAREER_FIRST = 130,
    TOKEN_LAST_YEAR_FIRST = 180,
    TOKEN_MINORS_FIRST = 230,
    TOKEN_GAME_LINE_FIRST = 280,
    TOKEN_GAME_LINE_LAST = 302,
    TOKEN_RATINGS_FIRST = 303,
    TOKEN_TEAM_FIRST = 310,
    TOKEN_TEAM_OPPONENT_CITY = 319,
    TOKEN_TEAM_OPPONENT_NAME = 320,
    TOKEN_SERIES_FIRST = 344,
    TOKEN_SERIES_LAST = 349,
    TOKEN_TRADE_FIRST = 350,
    TOKEN_TRADE_LAST = 354,
    TOKEN_AWARDS_FIRST = 355,
};

// The name of token n ("" for the empty entries and out of range).
std::string_view Get_News_Token_Name(int n);
// Index of the first entry equal to name without regard to case; 359 when none.
int Find_News_Token(std::string_view name);
// False for the entries that print bracketed: empty names and CAUGHT STEALING.
bool News_Token_Has_Value(int n);

// Replaces every "{NAME}" of text with its value for the story and the slot
// player, then adapts pronouns, articles and the first capital. A slot
// without a player is replaced by the key player's slot; with no usable
// slot the text is left as it is. Values are inserted literally (never
// expanded again), an unclosed "{" stays as text, and the result is kept
// within 2,047 characters.
void Substitute_News_Strings(const NEWS_STORY* pStory, PLAYER_SLOT* pSlot, std::string& text);

void Apply_Player_Gender(std::string& text, const PLAYER_SLOT* pSlot);
void Make_Pronouns_Female(std::string& text);

// The key player's slot, {NO_TEAM, 255} when the story has none or he is gone.
void Get_Key_Player_Slot(const NEWS_STORY* pStory, PLAYER_SLOT* pSlot);
int Get_Key_Player_Side(const NEWS_STORY* pStory);
int Get_Key_Player_Index(const NEWS_STORY* pStory);

// "almost two", "one and a half", ... for a value in hundredths.
std::string Get_Approximate_Number_String(int nValue);

// Cardinal words that never show an error text: negative counts read zero.
std::string Count_To_Words(long long n);
