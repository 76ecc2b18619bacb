#include "news/story_writers.h"

#include <cstring>
#include <vector>

#include "engine/game_record.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/universe.h"
#include "news/game_story_choice.h"
#include "news/news_kinds.h"
#include "news/news_tokens.h"
#include "news/player_game_score.h"
#include "news/story_filing.h"
#include "news/story_templates.h"
#include "news/trade_summary.h"
#include "platform/error_log.h"
#include "players/projected_rating.h"

static constexpr size_t PERFORMANCE_TEXT_FULL = 800;
static constexpr int MAX_LINES_PER_PAIR = 3;

struct PAIR {
    int nSide;  // 0 winner, 1 loser
    int nCategory;
};

// The paragraph plan of a game story; nKeyCategory is NO_KEY_CATEGORY when
// the plan has no key line.
static constexpr int NO_KEY_CATEGORY = -1;
struct PLAN {
    int nKeyCategory;
    std::vector<PAIR> pairs;
};

static constexpr int WINNER = 0;
static constexpr int LOSER = 1;

// Scores that change a story's paragraph plan: a loser held under
// LOW_SCORE_RUNS (the winner's pitching leads), a winner with
// HIGH_SCORE_RUNS or more (its hitting leads), a losing streak's loser who
// still scored LOSER_HIT_BACK_RUNS.
static constexpr int LOW_SCORE_RUNS = 3;
static constexpr int HIGH_SCORE_RUNS = 11;
static constexpr int LOSER_HIT_BACK_RUNS = 5;

static PLAN Performance_Plan(int nKind, int nWinnerRuns, int nLoserRuns) {
    if ((nKind >= NEWS_CLINCH_DIVISION && nKind <= NEWS_UNSEATED) ||
        (nKind >= NEWS_FIRST_ROUND_GAME && nKind <= NEWS_WORLD_CHAMPIONSHIP_2)) {
        if (nLoserRuns < LOW_SCORE_RUNS)
            return {NO_KEY_CATEGORY,
                    {{WINNER, CATEGORY_BEST_PITCHER},
                     {LOSER, CATEGORY_POOR_BATTER},
                     {WINNER, CATEGORY_GOOD_PITCHER},
                     {WINNER, CATEGORY_GOOD_BATTER}}};
        if (nWinnerRuns < HIGH_SCORE_RUNS)
            return {NO_KEY_CATEGORY,
                    {{WINNER, CATEGORY_BEST_BATTER},
                     {WINNER, CATEGORY_BEST_PITCHER},
                     {WINNER, CATEGORY_GOOD_BATTER},
                     {WINNER, CATEGORY_GOOD_PITCHER}}};
        return {NO_KEY_CATEGORY,
                {{WINNER, CATEGORY_BEST_BATTER},
                 {LOSER, CATEGORY_POOR_PITCHER},
                 {WINNER, CATEGORY_GOOD_BATTER},
                 {WINNER, CATEGORY_GOOD_PITCHER}}};
    }
    switch (nKind) {
        case NEWS_WIN_STREAK:
            if (nLoserRuns < LOW_SCORE_RUNS)
                return {
                    NO_KEY_CATEGORY,
                    {{WINNER, CATEGORY_BEST_PITCHER}, {WINNER, CATEGORY_GOOD_PITCHER}, {WINNER, CATEGORY_GOOD_BATTER}}};
            if (nWinnerRuns >= HIGH_SCORE_RUNS)
                return {
                    NO_KEY_CATEGORY,
                    {{WINNER, CATEGORY_BEST_BATTER}, {WINNER, CATEGORY_GOOD_BATTER}, {WINNER, CATEGORY_GOOD_PITCHER}}};
            return {NO_KEY_CATEGORY, {{WINNER, CATEGORY_GOOD_BATTER}, {WINNER, CATEGORY_GOOD_PITCHER}}};
        case NEWS_LOSING_STREAK:
            if (nLoserRuns >= LOSER_HIT_BACK_RUNS)
                return {NO_KEY_CATEGORY, {{LOSER, CATEGORY_POOR_PITCHER}, {WINNER, CATEGORY_GOOD_BATTER}}};
            return {NO_KEY_CATEGORY,
                    {{LOSER, CATEGORY_POOR_BATTER}, {LOSER, CATEGORY_POOR_PITCHER}, {WINNER, CATEGORY_GOOD_PITCHER}}};
        case NEWS_SLUGFEST:
            return {NO_KEY_CATEGORY,
                    {{WINNER, CATEGORY_BEST_BATTER},
                     {WINNER, CATEGORY_GOOD_BATTER},
                     {LOSER, CATEGORY_GOOD_BATTER},
                     {WINNER, CATEGORY_POOR_PITCHER},
                     {LOSER, CATEGORY_POOR_PITCHER}}};
        case NEWS_LOW_SCORER:
            return {NO_KEY_CATEGORY,
                    {{WINNER, CATEGORY_BEST_PITCHER},
                     {WINNER, CATEGORY_GOOD_PITCHER},
                     {LOSER, CATEGORY_GOOD_PITCHER},
                     {WINNER, CATEGORY_GOOD_BATTER}}};
        case NEWS_BLOWOUT:
            return {NO_KEY_CATEGORY,
                    {{WINNER, CATEGORY_BEST_BATTER}, {WINNER, CATEGORY_GOOD_BATTER}, {WINNER, CATEGORY_GOOD_PITCHER}}};
        case NEWS_EXTRA_INNINGS:
            return {NO_KEY_CATEGORY,
                    {{WINNER, CATEGORY_GOOD_PITCHER},
                     {LOSER, CATEGORY_GOOD_PITCHER},
                     {WINNER, CATEGORY_GOOD_BATTER},
                     {LOSER, CATEGORY_GOOD_BATTER}}};
        default: break;
    }
    if (nKind >= NEWS_HOMERS && nKind <= NEWS_STEALS)
        return {CATEGORY_BEST_BATTER, {{WINNER, CATEGORY_GOOD_BATTER}, {WINNER, CATEGORY_GOOD_PITCHER}}};
    if (nKind >= NEWS_SHUTOUT && nKind <= NEWS_STRIKEOUTS)
        return {CATEGORY_BEST_PITCHER, {{WINNER, CATEGORY_GOOD_BATTER}}};
    if (nKind == NEWS_HOMERS_IN_LOSS || nKind == NEWS_RBIS_IN_LOSS) {
        return {CATEGORY_GOOD_BATTER,
                {{WINNER, CATEGORY_BEST_BATTER},
                 {WINNER, CATEGORY_GOOD_BATTER},
                 {WINNER, CATEGORY_GOOD_PITCHER},
                 {LOSER, CATEGORY_GOOD_PITCHER}}};
    }
    return {NO_KEY_CATEGORY, {}};
}

static void Add_Player_Body(NEWS_STORY* pStory, const std::string& paragraph, const PLAYER_SLOT* pSlot) {
    std::string body = paragraph + " " + Write_Player_Evaluation(pStory, pSlot) + " " +
                       Write_Team_Finance_Sentence(pStory, pSlot) + " ";
    Copy_Field(pStory->szBody, body);
}

// ---------------------------------------------------------------------------
// Game stories
// ---------------------------------------------------------------------------
void Finish_Game_News_Story(NEWS_STORY* pStory) {
    if (pStory == nullptr || !Is_Game_Story_Kind(pStory->nNewsFlag)) {
        Report_Error("no game story kind in Finish_Game_News_Story()");
        return;
    }
    if (pStory->nKeyPlayerID == 0) Choose_Game_Key_Player(pStory);
    Copy_Field(pStory->szHeadline, Write_Game_Story_Headline(pStory));
    Fill_Game_News_Paragraph(pStory);
    Write_Game_Story_Caption(pStory);
    Add_News_Story(pStory);
}

void Fill_Game_News_Paragraph(NEWS_STORY* pStory) {
    std::string lead = Write_Game_Story_Lead(pStory);
    std::string performance;
    Add_Performance_Paragraphs(pStory, performance);
    std::string closing;
    Get_Closing_Paragraph(pStory, closing);
    Copy_Field(pStory->szBody, lead + performance + closing);
}

void Add_Performance_Paragraphs(const NEWS_STORY* pStory, std::string& text) {
    const GAME* g = &pStory->Game;
    const int nWinnerSide = Home_Team_Won(g) ? 1 : 0;
    const PLAN plan = Performance_Plan(pStory->nNewsFlag, g->nRuns[nWinnerSide], g->nRuns[1 - nWinnerSide]);
    text.clear();
    if (plan.nKeyCategory >= 0) {
        PLAYER_SLOT key;
        Get_Key_Player_Slot(pStory, &key);
        if (key.nTeam != NO_TEAM) Write_Player_Game_Line(pStory, &key, plan.nKeyCategory, text);
    }
    for (const PAIR& pair : plan.pairs) {
        int nSide = pair.nSide == WINNER ? nWinnerSide : 1 - nWinnerSide;
        Add_Noteworthy_Player_Paragraphs(pStory, nSide, pair.nCategory, text);
    }
}

void Add_Noteworthy_Player_Paragraphs(const NEWS_STORY* pStory, int nSide, int nCategory, std::string& text) {
    if (text.size() > PERFORMANCE_TEXT_FULL) return;
    const GAME* g = &pStory->Game;
    const bool bPitchers = nCategory >= CATEGORY_BEST_PITCHER;
    const int nFirst = bPitchers ? FIRST_PITCHER_SLOT : 0;
    const int nLast = bPitchers ? FIRST_PITCHER_SLOT + 4 : 7;
    int nLines = 0;
    for (int s = nFirst; s <= nLast && nLines < MAX_LINES_PER_PAIR; ++s) {
        if (!Player_Performance_Is_Noteworthy(g, nSide, s, nCategory)) continue;
        PLAYER_SLOT slot;
        Make_Slot(&slot, g->nTeam[nSide], s);
        Write_Player_Game_Line(pStory, &slot, nCategory, text);
        ++nLines;
    }
}

bool Player_Performance_Is_Noteworthy(const GAME* pGame, int nSide, int nSlot, int nCategory) {
    const bool bPitchers = nCategory >= CATEGORY_BEST_PITCHER && nCategory <= CATEGORY_POOR_PITCHER;
    if (bPitchers) {
        if (nSlot < FIRST_PITCHER_SLOT || Get_Game_Pitching_Stat(pGame, nSide, nSlot, PIT_BF) < 1) return false;
    } else if (Get_Game_Batting_Stat(pGame, nSide, nSlot, BAT_AB) + Get_Game_Batting_Stat(pGame, nSide, nSlot, BAT_BB) <
               1) {
        return false;
    }
    const int nScore = Get_Player_Game_Score(pGame, nSide, nSlot, bPitchers);
    const int nFirst = bPitchers ? FIRST_PITCHER_SLOT : 0;
    const int nLast = bPitchers ? LAST_PITCHER_SLOT : LAST_BATTER_SLOT;
    int nSum = 0;
    int nBest = -1;
    int nBestScore = 0;
    for (int s = nFirst; s <= nLast; ++s) {
        int nOther = Get_Player_Game_Score(pGame, nSide, s, bPitchers);
        nSum += nOther;
        if (nOther > nBestScore) {
            nBest = s;
            nBestScore = nOther;
        }
    }
    const int nAverage = nSum / 15;
    switch (nCategory) {
        case CATEGORY_BEST_BATTER:
        case CATEGORY_BEST_PITCHER: return nSlot == nBest;
        case CATEGORY_GOOD_BATTER: return nScore > nAverage + 1 && nSlot != nBest;
        case CATEGORY_POOR_BATTER: return nScore < nAverage - 1;
        case CATEGORY_GOOD_PITCHER: return nScore > 0 && nSlot != nBest;
        case CATEGORY_POOR_PITCHER: return nScore < -1;
        default: return false;
    }
}

void Get_Closing_Paragraph(const NEWS_STORY*, std::string& text) {
    Random_Int(8);
    text.clear();
}

void Write_Game_Story_Caption(NEWS_STORY* pStory) {
    Set_Story_Picture_From_Key_Player(pStory);
    Write_Story_Key_Sentence(pStory);
}

void Set_Story_Picture_From_Key_Player(NEWS_STORY* pStory) {
    PLAYER_SLOT key;
    Get_Key_Player_Slot(pStory, &key);
    if (key.nTeam == NO_TEAM) return;
    int nSide = key.nTeam == pStory->Game.nTeam[1] ? 1 : 0;
    int nTeam = pStory->Game.nTeam[nSide];
    if (Is_Roster_Address(nTeam, key.nPlayer) && Player_Exists(nTeam, key.nPlayer)) {
        Copy_Field(pStory->szPicture, Get_Player_Photo(nTeam, key.nPlayer));
    }
}

void Set_Story_Picture(NEWS_STORY* pStory, int nTeam, int nSlot) {
    std::string photo =
        Is_Roster_Address(nTeam, nSlot) && Player_Exists(nTeam, nSlot) ? Get_Player_Photo(nTeam, nSlot) : "";
    Copy_Field(pStory->szPicture, photo);
}

// ---------------------------------------------------------------------------
// Injury stories
// ---------------------------------------------------------------------------
void Consider_Injury_News_Story(int nTeam, int nSlot) {
    if (!Is_Roster_Address(nTeam, nSlot) || !Player_Exists(nTeam, nSlot)) {
        Report_Error("no player in Consider_Injury_News_Story()");
        return;
    }
    const int H = Get_Human_Team();
    const bool bOwn = nTeam == H;
    const bool bLeague = Is_Valid_Team(H) && Get_Team_League(nTeam) == Get_Team_League(H);
    const bool bDivision = Is_Valid_Team(H) && Same_Division(nTeam, H);
    const int nDays = Get_Player_Attribute(nTeam, nSlot, PA_INJURY_DAYS);
    const int r = Random_Int(100);
    int w = Mul_Div((nDays - 7) / 2, Get_Player_Attribute(nTeam, nSlot, PA_SALARY) * 1000, 1600000);
    if (bOwn)
        w *= 10;
    else if (bDivision)
        w *= 4;
    else if (bLeague)
        w *= 2;
    if (r < w) Write_Injury_News_Story(nTeam, nSlot);
}

void Write_Injury_News_Story(int nTeam, int nSlot) {
    if (!Is_Roster_Address(nTeam, nSlot) || !Player_Exists(nTeam, nSlot)) return;
    NEWS_STORY story;
    Init_Dated_Story(&story);
    story.nNewsFlag = NEWS_INJURY;
    story.nKeyPlayerID = Get_Player_ID(nTeam, nSlot);
    story.Game.nTeam[1] = static_cast<int8_t>(nTeam);
    PLAYER_SLOT slot;
    Make_Slot(&slot, nTeam, nSlot);

    Copy_Field(story.szHeadline, Write_Injury_Headline(&story, &slot));
    Add_Player_Body(&story, Write_Injury_Paragraph(&story, &slot), &slot);
    Write_Injury_Key_Sentence(&story, &slot);
    Set_Story_Picture(&story, nTeam, nSlot);
    Add_News_Story(&story);
}

// ---------------------------------------------------------------------------
// Contract and award stories
// ---------------------------------------------------------------------------
void Consider_Player_News_Story(int nKind, int nTeam, int nSlot) {
    if (!Is_Roster_Address(nTeam, nSlot) || !Player_Exists(nTeam, nSlot)) {
        Report_Error("no player in Consider_Player_News_Story()");
        return;
    }
    const int H = Get_Human_Team();
    const bool bOwn = nTeam == H;
    const bool bLeague = Is_Valid_Team(H) && Get_Team_League(nTeam) == Get_Team_League(H);
    const bool bDivision = Is_Valid_Team(H) && Same_Division(nTeam, H);
    const int r = Random_Int(100);
    int w = Get_Player_Attribute(nTeam, nSlot, PA_SALARY) / 500;
    if (bOwn)
        w *= 5;
    else if (bDivision)
        w *= 3;
    else if (bLeague || nKind == NEWS_RELEASED)
        w *= 2;
    if (r < w) {
        PLAYER_SLOT slot;
        Make_Slot(&slot, nTeam, nSlot);
        Write_Award_News_Story(&slot, nKind);
    }
}

int Write_Award_News_Story(const PLAYER_SLOT* pSlot, int nKind) {
    if (pSlot == nullptr || !Slot_Player_Exists(pSlot)) return Get_News_Story_Count();
    if (!Check_Bounds(nKind, NEWS_RELEASED, NEWS_GOLD_GLOVE, "nKind", "Write_Award_News_Story"))
        return Get_News_Story_Count();
    const int nTeam = pSlot->nTeam;
    const int nSlot = pSlot->nPlayer;
    NEWS_STORY story;
    Init_Dated_Story(&story);
    story.nNewsFlag = static_cast<uint8_t>(nKind);
    story.nKeyPlayerID = Get_Player_ID(nTeam, nSlot);
    story.Game.nTeam[1] = static_cast<int8_t>(nTeam);

    Copy_Field(story.szHeadline, Write_Transaction_Headline(nKind, nTeam, nSlot));
    Add_Player_Body(&story, Write_Transaction_Paragraph(nKind, nTeam, nSlot), pSlot);
    Copy_Field(story.szCaption, Write_Award_Key_Sentence(nKind, nTeam, nSlot));
    Set_Story_Picture(&story, nTeam, nSlot);
    return Add_News_Story(&story);
}

// ---------------------------------------------------------------------------
// Trade stories
// ---------------------------------------------------------------------------
bool Find_Trade_Key_Player(const TRADE_OFFER* pOffer, PLAYER_SLOT* pSlot) {
    bool bFound = false;
    int nBest = 0;
    for (int nSide = 0; nSide < 2; ++nSide) {
        int nTeam = pOffer->nTeam[nSide];
        for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
            int nSlot = pOffer->nPlayer[nSide][i];
            if (!Is_Roster_Address(nTeam, nSlot) || !Player_Exists(nTeam, nSlot)) continue;
            int nRating = Get_Player_Projected_Rating(nTeam, nSlot);
            if (!bFound || nRating > nBest) {
                bFound = true;
                nBest = nRating;
                Make_Slot(pSlot, nTeam, nSlot);
            }
        }
    }
    return bFound;
}

void Write_Trade_News_Story(const TRADE_OFFER* pOffer) {
    if (pOffer == nullptr || !Is_Valid_Team(pOffer->nTeam[0]) || !Is_Valid_Team(pOffer->nTeam[1])) {
        Report_Error("no trade in Write_Trade_News_Story()");
        return;
    }
    PLAYER_SLOT key;
    if (!Find_Trade_Key_Player(pOffer, &key)) return;

    NEWS_STORY story;
    Init_Dated_Story(&story);
    story.nNewsFlag = NEWS_TRADE;
    story.nKeyPlayerID = Get_Player_ID(key.nTeam, key.nPlayer);
    Copy_Trade_Into_Story(pOffer, &story);
    Set_Story_Trade_Offer(pOffer);

    Copy_Field(story.szHeadline, Write_Trade_Headline(&story, &key));
    std::string body = Write_Trade_Paragraph(&story, &key) + " " + Write_Player_Evaluation(&story, &key) + " ";
    for (int nSide = 0; nSide < 2; ++nSide) {
        // The club's finance sentence, its pronouns those of whoever holds
        // the key player's roster index there.
        PLAYER_SLOT club = key;
        club.nTeam = pOffer->nTeam[nSide];
        body += Write_Team_Finance_Sentence(&story, &club) + " ";
    }
    Copy_Field(story.szBody, body);
    Write_Trade_Key_Sentence(&story, &key);
    Set_Story_Trade_Offer(nullptr);

    Set_Story_Picture(&story, key.nTeam, key.nPlayer);
    story.Game.nTeam[1] = pOffer->nTeam[1];
    Add_News_Story(&story);
}
