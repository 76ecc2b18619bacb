#include "news/story_templates.h"

#include <cstring>

#include "engine/game_record.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/calendar.h"
#include "model/game_date.h"
#include "model/pitcher_roles.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "news/news_tokens.h"
#include "news/story_library.h"
#include "platform/error_log.h"
#include "players/grades.h"
#include "players/player_value.h"
#include "players/ratings.h"

static constexpr int NUM_GAME_ROWS = 47;

// Fills one template with the story and the slot.
static std::string Fill(const NEWS_STORY* pStory, PLAYER_SLOT slot, int nTable, int nRow, int nColumn) {
    std::string text = Get_News_Template(nTable, nRow, nColumn);
    Substitute_News_Strings(pStory, &slot, text);
    return text;
}

static PLAYER_SLOT Slot_Of(int nTeam, int nSlot) {
    PLAYER_SLOT slot;
    Make_Slot(&slot, nTeam, nSlot);
    return slot;
}

static PLAYER_SLOT Key_Player_Slot(const NEWS_STORY* pStory) {
    PLAYER_SLOT slot;
    Get_Key_Player_Slot(pStory, &slot);
    return slot;
}

// Row of a game-story table, or -1 (reported) for a kind outside it.
static int Game_Row(const NEWS_STORY* pStory, const char* pszFunction) {
    const int nRow = pStory->nNewsFlag - 1;
    return Check_Bounds(nRow, 0, NUM_GAME_ROWS - 1, "story kind", pszFunction) ? nRow : -1;
}

static bool Is_Pitcher_By_Position(int nTeam, int nSlot) {
    return Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER;
}

static int Player_Kind_Row(int nKind, const char* pszFunction) {
    return Check_Bounds(nKind, NEWS_RELEASED, NEWS_GOLD_GLOVE, "nKind", pszFunction) ? nKind - NEWS_RELEASED : -1;
}

static bool Mentions_Team(const std::string& text) { return text.find("{TEAM") != std::string::npos; }

void Init_Dated_Story(NEWS_STORY* pStory) {
    std::memset(pStory, 0, sizeof *pStory);
    Set_Game_Date(&pStory->Game);
}

// ---------------------------------------------------------------------------
// Game stories
// ---------------------------------------------------------------------------
std::string Write_Game_Story_Headline(const NEWS_STORY* pStory) {
    int nColumn = Random_Int(16);
    int nRow = Game_Row(pStory, "Write_Game_Story_Headline");
    if (nRow < 0) return "";
    return Fill(pStory, Key_Player_Slot(pStory), NT_GAME_HEADLINES, nRow, nColumn);
}

std::string Write_Game_Story_Lead(const NEWS_STORY* pStory) {
    int nColumn = Random_Int(8);
    int nRow = Game_Row(pStory, "Write_Game_Story_Lead");
    if (nRow < 0) return "";
    return Fill(pStory, Key_Player_Slot(pStory), NT_GAME_LEADS, nRow, nColumn);
}

void Write_Story_Key_Sentence(NEWS_STORY* pStory) {
    PLAYER_SLOT slot = Key_Player_Slot(pStory);
    int nColumn = 0;
    if (slot.nTeam == NO_TEAM) {
        nColumn = Random_Int(8);
    } else if (Is_Pitcher(slot.nTeam, slot.nPlayer)) {
        nColumn = 4 + Random_Int(4);
    } else {
        nColumn = Random_Int(4);
    }
    int nRow = Game_Row(pStory, "Write_Story_Key_Sentence");
    std::string text = nRow < 0 ? "" : Fill(pStory, slot, NT_GAME_KEY_SENTENCES, nRow, nColumn);
    Copy_Field(pStory->szCaption, text);
}

void Write_Player_Game_Line(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot, int nCategory, std::string& text) {
    if (pStory == nullptr || pSlot == nullptr || nCategory < 0 || nCategory > 5) {
        Report_Error("bad argument in Write_Player_Game_Line()");
        return;
    }
    const GAME* g = &pStory->Game;
    const int nSide = pSlot->nTeam == g->nTeam[1] ? 1 : 0;
    const int s = pSlot->nPlayer;
    auto bat = [&](int n) { return Get_Game_Batting_Stat(g, nSide, s, n); };
    auto pit = [&](int n) { return s >= FIRST_PITCHER_SLOT ? Get_Game_Pitching_Stat(g, nSide, s, n) : 0; };

    // Every category draws a column first; a batter's or a poor pitcher's
    // line then picks a group of columns by its tests and draws within it.
    int nColumn = Random_Int(16);
    auto Pick = [](int nFirst, int nCount) { return nFirst + Random_Int(nCount); };
    if (nCategory == 0 || nCategory == 1) {
        if (bat(BAT_R) >= 2) {
            nColumn = Pick(0, 4);
        } else if (bat(BAT_RBI) >= 2) {
            nColumn = Pick(4, 4);
        } else if (bat(BAT_H) >= 2 && bat(BAT_H) > bat(BAT_AB) / 3) {
            nColumn = Pick(8, 4);
        } else {
            nColumn = Pick(12, 4);
        }
    } else if (nCategory == 2) {
        if (bat(BAT_H) == 0 && bat(BAT_BB) == 0) {
            nColumn = Pick(0, 6);
        } else if (bat(BAT_RBI) == 0 && bat(BAT_R) == 0) {
            nColumn = Pick(6, 4);
        } else if (bat(BAT_K) >= 2) {
            nColumn = Pick(10, 3);
        } else {
            nColumn = Pick(13, 3);
        }
    } else if (nCategory == 5) {
        int nOuts = pit(PIT_OUTS);
        if (pit(PIT_BB) > nOuts / 6 + 1) {
            nColumn = Pick(0, 4);
        } else if (pit(PIT_HR) >= 2) {
            nColumn = Pick(4, 4);
        } else if (pit(PIT_H) > nOuts / 2) {
            nColumn = Pick(8, 4);
        } else if (pit(PIT_R) > 2 * pit(PIT_ER)) {
            nColumn = 12;
        } else {
            nColumn = Pick(13, 3);
        }
    }
    text += " " + Fill(pStory, *pSlot, NT_PLAYER_GAME_LINES, nCategory, nColumn);
}

// ---------------------------------------------------------------------------
// Injury and trade stories
// ---------------------------------------------------------------------------
std::string Write_Injury_Headline(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    int nColumn = Random_Int(14);
    return Fill(pStory, *pSlot, NT_INJURY_HEADLINES, 0, nColumn);
}

std::string Write_Injury_Paragraph(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    int nColumn = Random_Int(8);
    return Fill(pStory, *pSlot, NT_INJURY_PARAGRAPHS, 0, nColumn);
}

void Write_Injury_Key_Sentence(NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    int nRow = Is_Pitcher_By_Position(pSlot->nTeam, pSlot->nPlayer) ? 1 : 0;
    int nColumn = Random_Int(10);
    Copy_Field(pStory->szCaption, Fill(pStory, *pSlot, NT_INJURY_KEY_SENTENCES, nRow, nColumn));
}

std::string Write_Trade_Headline(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    int nColumn = Random_Int(10);
    return Fill(pStory, *pSlot, NT_TRADE_HEADLINES, 0, nColumn);
}

std::string Write_Trade_Paragraph(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    int nRow = pSlot->nPlayer >= FIRST_PITCHER_SLOT ? 1 : 0;
    int nColumn = Random_Int(6);
    return Fill(pStory, *pSlot, NT_TRADE_PARAGRAPHS, nRow, nColumn);
}

void Write_Trade_Key_Sentence(NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    int nRow = Is_Pitcher_By_Position(pSlot->nTeam, pSlot->nPlayer) ? 1 : 0;
    int nColumn = Random_Int(5);
    Copy_Field(pStory->szCaption, Fill(pStory, *pSlot, NT_TRADE_KEY_SENTENCES, nRow, nColumn));
}

// ---------------------------------------------------------------------------
// Contract and award texts
// ---------------------------------------------------------------------------
std::string Write_Transaction_Headline(int nKind, int nTeam, int nSlot) {
    NEWS_STORY story;
    Init_Dated_Story(&story);
    int nRow = Player_Kind_Row(nKind, "Write_Transaction_Headline");
    int nColumn = Random_Int(8);
    if (nRow < 0) return "";
    return Fill(&story, Slot_Of(nTeam, nSlot), NT_TRANSACTION_HEADLINES, nRow, nColumn);
}

std::string Write_Transaction_Paragraph(int nKind, int nTeam, int nSlot) {
    NEWS_STORY story;
    Init_Dated_Story(&story);
    int nRow = Player_Kind_Row(nKind, "Write_Transaction_Paragraph");
    if (nRow < 0) return "";
    nRow = nRow * 2 + (Is_Pitcher_By_Position(nTeam, nSlot) ? 1 : 0);
    int nColumn = Random_Int(8);
    return Fill(&story, Slot_Of(nTeam, nSlot), NT_TRANSACTION_PARAGRAPHS, nRow, nColumn);
}

std::string Write_Award_Key_Sentence(int nKind, int nTeam, int nSlot) {
    NEWS_STORY story;
    Init_Dated_Story(&story);
    int nColumn = Random_Int(5);
    int nRow = Player_Kind_Row(nKind, "Write_Award_Key_Sentence");
    if (nRow < 0) return "";
    bool bSecond = nKind == NEWS_HALVEK_AWARD ? Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_GS) > 0
                                              : Is_Pitcher_By_Position(nTeam, nSlot);
    return Fill(&story, Slot_Of(nTeam, nSlot), NT_AWARD_KEY_SENTENCES, nRow * 2 + (bSecond ? 1 : 0), nColumn);
}

std::string Write_Player_Evaluation(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    int v = Pick_Daily_Variant(pSlot, 3);
    int nRow = Get_Player_News_Type(pSlot->nTeam, pSlot->nPlayer) * 3 + Get_Season_Phase();
    std::string text;
    for (int t = 0; t < 3; ++t) {
        text = Get_News_Template(NT_PLAYER_EVALUATIONS, nRow, (v + t) % 3);
        if (pSlot->nTeam < FREE_AGENT_BATTERS || !Mentions_Team(text)) break;
    }
    PLAYER_SLOT slot = *pSlot;
    Substitute_News_Strings(pStory, &slot, text);
    return text;
}

std::string Write_Team_Finance_Sentence(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    int nColumn = Random_Int(8);
    int nRow = Get_Team_Standing(pSlot->nTeam) == 0 ? 1 : 0;
    return Fill(pStory, *pSlot, NT_TEAM_FINANCE_SENTENCES, nRow, nColumn);
}

std::string Write_Scouting_Comment(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    const int nTeam = pSlot->nTeam;
    const int nSlot = pSlot->nPlayer;
    int nBand = Get_Scouting_Rating_Band(pSlot);
    int nStage = Get_Age_Stage(pSlot);
    if (nStage == 2) nBand = Min_Int(nBand + 1, 9);
    int h = Get_Scouting_Hash(Get_Player_ID(nTeam, nSlot), 10) - 1;
    bool bPitcher = nTeam == FREE_AGENT_PITCHERS || (nTeam != FREE_AGENT_BATTERS && Is_Pitcher(nTeam, nSlot));
    int nBase = !bPitcher ? 0 : Is_Starting_Pitcher(nTeam, nSlot) ? 4 : 6;

    // A retry column past 9 runs on into the next band of the same stage;
    // the last cell of the table is as far as it goes.
    const int nColumns = NEWS_TABLE_SHAPES[NT_SCOUTING_COMMENTS].nColumns;
    const int nLastCell = NEWS_TABLE_SHAPES[NT_SCOUTING_COMMENTS].nRows * nColumns - 1;
    std::string text;
    for (int t = 0; t < 4; ++t) {
        int nCell = Min_Int((nStage * 10 + nBand) * nColumns + nBase + h % 4 + t, nLastCell);
        text = Get_News_Template(NT_SCOUTING_COMMENTS, nCell / nColumns, nCell % nColumns);
        if (nTeam < FREE_AGENT_BATTERS || !Mentions_Team(text)) break;
    }
    PLAYER_SLOT slot = *pSlot;
    Substitute_News_Strings(pStory, &slot, text);
    return text;
}

std::string Write_Fielding_Comment(const NEWS_STORY* pStory, const PLAYER_SLOT* pSlot) {
    int nRow = Get_Player_News_Type(pSlot->nTeam, pSlot->nPlayer);
    int nColumn = Random_Int(3);
    return Fill(pStory, *pSlot, NT_FIELDING_COMMENTS, nRow, nColumn);
}

// ---------------------------------------------------------------------------
// Player classifications
// ---------------------------------------------------------------------------
int Get_Player_News_Type(int nTeam, int nSlot) {
    int s = Get_Playing_Time_Share(nTeam, nSlot);
    if (Is_Pitcher(nTeam, nSlot)) {
        if (s == 0) return 9;
        int nPeriod = PERIOD_THIS_SEASON;
        if (Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_G) == 0) nPeriod = PERIOD_LAST_SEASON;
        int nStarts = Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_GS);
        int nGames = Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_G);
        return nStarts > nGames / 2 ? 7 : 8;
    }
    int nSpeed = Get_Speed_Rating(nTeam, nSlot);
    int nPower = Get_Power_Rating(nTeam, nSlot);
    int nContact = Get_Contact_Rating(nTeam, nSlot);
    int nEye = Get_Eye_Rating(nTeam, nSlot);
    int nFielding =
        (Get_Fielding_Rating(nTeam, nSlot) + Get_Arm_Rating(nTeam, nSlot) + Get_Range_Rating(nTeam, nSlot)) / 3;
    if (s == 0) return 6;
    if (s < 500) return 5;
    if (nFielding > nSpeed && nFielding > nPower && nFielding > nContact && nFielding >= 76) return 0;
    if (nContact > nSpeed && nContact > nPower && nContact >= 76 && nEye >= 76) return 2;
    if (nSpeed > nPower && nSpeed >= 76) return 3;
    if (nPower >= 79) return 1;
    return 4;
}

int Pick_Daily_Variant(const PLAYER_SLOT* pSlot, int n) {
    if (pSlot == nullptr || n < 1) return 0;
    int d = Get_Current_Day();
    int t = pSlot->nTeam;
    int s = pSlot->nPlayer;
    int k = n + n / 2 + n / 7;
    int nValue = k + d * k + (t * k) / 2 + (s * k) / 7;
    int nVariant = nValue % n;
    return nVariant < 0 ? nVariant + n : nVariant;
}

int Get_Scouting_Rating_Band(const PLAYER_SLOT* pSlot) {
    int nTier = Get_Potential_Tier(pSlot->nTeam, pSlot->nPlayer);
    int e = Get_Scouting_Error(Get_Player_ID(pSlot->nTeam, pSlot->nPlayer)) / 4;
    int nBand = nTier + e;
    if (nTier > 6)
        nBand = nTier - (e < 0 ? -e : e);
    else if (nTier < 3)
        nBand = nTier + (e < 0 ? -e : e);
    return Clamp_Int(0, nBand, 9);
}

int Get_Age_Stage(const PLAYER_SLOT* pSlot) {
    int a = Get_Player_Attribute(pSlot->nTeam, pSlot->nPlayer, PA_AGE);
    int a1 = (Get_Player_Attribute(pSlot->nTeam, pSlot->nPlayer, PA_PEAK_START) + 23) / 2;
    int a2 = (Get_Player_Attribute(pSlot->nTeam, pSlot->nPlayer, PA_PEAK_END) + 35) / 2;
    if (a <= a1) return 0;
    if (a > a2) return 2;
    return 1;
}
