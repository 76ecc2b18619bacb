/*
 * Picks at most one news story for each finished game of the day, choosing its kind and key player
 * before handing it to Finish_Game_News_Story. Write_Game_News_Stories walks the games in order. A
 * game whose winner has playoff wins tries only a post-season kind. Any other game tries the first
 * standings rule that holds and passes its roll; failing that, the first score, pitching or
 * batting feat, which must pass its own roll. Roll_News_Story_Chance writes the kind into the
 * story before rolling, so a finished story carries the kind that won its roll.
 */
#include "news/game_story_choice.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/game_record.h"
#include "model/arithmetic.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "news/player_game_score.h"
#include "news/story_writers.h"
#include "platform/error_log.h"

// The race values of the three clubs a game story reads.
struct RACE {
    // Each value is read from the caller's arrays by club index; the after/before pairs let a rule
    // see what the day's games changed.
    int nGamesBehindAfter;
    int nGamesBehindBefore;
    int nMagicAfter;
    int nMagicBefore;
    // The club's games so far, which rules compare with 100, 30 or 14 so that they wait until
    // later in the season.
    int nGames;
};

static RACE Race_Of(int nTeam, const int* pnGbAfter, const int* pnGbBefore, const int* pnMagicAfter,
                    const int* pnMagicBefore) {
    // The arrays are indexed by club, so they must cover every club index passed here.
    return {pnGbAfter[nTeam], pnGbBefore[nTeam], pnMagicAfter[nTeam], pnMagicBefore[nTeam], Get_Team_Games(nTeam)};
}

// The first standings rule that holds and passes its roll, or 0. Rules that
// read the runner-up S fail when there is none.
static int Choose_Standings_Kind(NEWS_STORY* pStory, int W, int L, int S, const RACE& w, const RACE& l, const RACE& s) {
    // Every rule that reads s tests bSecond first, so && stops before the zeroed s can decide
    // anything when there is no runner-up.
    const bool bSecond = Is_Valid_Team(S);
    const bool bSameDivision = Same_Division(W, L);
    struct RULE {
        int nKind;
        bool bHolds;
    };
    // Every rule is worked out up front, and array order is priority. For example, a winner that
    // clinches and also takes first is tried as NEWS_CLINCH_DIVISION before NEWS_TAKE_FIRST.
    const RULE RULES[] = {
        {NEWS_CLINCH_DIVISION, w.nMagicAfter == 0 && w.nMagicBefore >= 1 && w.nGamesBehindAfter == 0 && w.nGames > 100},
        {NEWS_CLINCH_WILD_CARD, w.nMagicAfter == 0 && w.nMagicBefore >= 1 && w.nGames > 100},
        {NEWS_ELIMINATED,
         l.nMagicAfter == ELIMINATED_MAGIC_NUMBER && l.nMagicBefore != ELIMINATED_MAGIC_NUMBER && l.nGames > 100},
        {NEWS_TAKE_FIRST_FROM_LOSER, w.nGamesBehindBefore >= 1 && w.nGamesBehindAfter == 0 &&
                                         l.nGamesBehindAfter >= 1 && l.nGamesBehindBefore == 0 && bSameDivision},
        {NEWS_SHARE_LEAD_WITH_LOSER, w.nGamesBehindBefore >= 1 && w.nGamesBehindAfter == 0 &&
                                         l.nGamesBehindAfter == 0 && l.nGamesBehindBefore == 0 && bSameDivision},
        {NEWS_TAKE_FIRST, bSecond && w.nGamesBehindAfter == 0 && s.nGamesBehindAfter >= 1 &&
                              (w.nGamesBehindBefore >= 1 || s.nGamesBehindBefore == 0)},
        {NEWS_SHARE_FIRST,
         bSecond && w.nGamesBehindBefore >= 1 && w.nGamesBehindAfter == 0 && s.nGamesBehindAfter == 0},
        {NEWS_EXTEND_LEAD, bSecond && s.nGamesBehindAfter - s.nGamesBehindBefore == 2 && s.nGamesBehindAfter < 20},
        {NEWS_UNSEATED, l.nGamesBehindAfter >= 1 && l.nGamesBehindBefore == 0 && l.nGames > 14},
        {NEWS_MOVE_WITHIN, w.nGamesBehindBefore - w.nGamesBehindAfter == 2 && w.nGamesBehindAfter >= 1 &&
                               w.nGamesBehindAfter <= 9 && w.nGames > 30},
        {NEWS_LEAPFROG, w.nGamesBehindAfter < l.nGamesBehindAfter && w.nGamesBehindAfter >= 1 &&
                            w.nGamesBehindBefore > l.nGamesBehindBefore && bSameDivision},
        {NEWS_WIN_STREAK, Get_Win_Streak(W) >= 5 && w.nGames % 2 == 0},
        {NEWS_LOSING_STREAK, Get_Loss_Streak(L) >= 5 && w.nGames % 2 == 0},
    };
    // A rule that holds but fails its roll does not end the search; the next rule that holds gets
    // a roll of its own.
    for (const RULE& rule : RULES) {
        if (rule.bHolds && Roll_News_Story_Chance(pStory, rule.nKind)) return rule.nKind;
    }
    return 0;
}

static void Write_One_Game_Story(const GAME* pGame, const int* pnGbAfter, const int* pnGbBefore,
                                 const int* pnMagicAfter, const int* pnMagicBefore) {
    NEWS_STORY story;
    // Zeroing leaves nKeyPlayerID at 0, which Choose_Game_Key_Player reads as not chosen yet; the
    // feat finders set it when they name a player.
    std::memset(&story, 0, sizeof story);
    story.Game = *pGame;
    const int W = Get_Game_Winner_Or_Loser(pGame, true);
    const int L = Get_Game_Winner_Or_Loser(pGame, false);
    const int nClubs = Count_Teams();
    // Both clubs must be valid indices into the race arrays before Race_Of reads them.
    if (W < 0 || W >= nClubs || L < 0 || L >= nClubs) {
        Report_Error("game clubs out of bounds in Write_Game_News_Stories()");
        return;
    }

    // Any playoff win by the winner marks a post-season game. Only the post-season kind is tried,
    // and a failed roll leaves the game with no story.
    if (Get_Team_Playoff_Wins(W) != 0) {
        int nKind = Get_Postseason_News_Flag(W);
        if (nKind != 0 && Roll_News_Story_Chance(&story, nKind)) Finish_Game_News_Story(&story);
        return;
    }

    const RACE w = Race_Of(W, pnGbAfter, pnGbBefore, pnMagicAfter, pnMagicBefore);
    const RACE l = Race_Of(L, pnGbAfter, pnGbBefore, pnMagicAfter, pnMagicBefore);
    int S = NO_TEAM;
    // The runner-up is looked up only when the winner has no games behind after the game; it is
    // place 1 of the winner's division standings.
    if (w.nGamesBehindAfter == 0) S = Get_Standings_Team(Get_Team_Division(W), 1);
    // It is checked against the club count as well, because Race_Of indexes the arrays with it.
    const bool bSecond = S >= 0 && S < nClubs && Is_Valid_Team(S);
    const RACE s = bSecond ? Race_Of(S, pnGbAfter, pnGbBefore, pnMagicAfter, pnMagicBefore) : RACE{};

    // A standings story ends the game, so feats are tried only when no standings rule both held
    // and passed its roll.
    if (Choose_Standings_Kind(&story, W, L, bSecond ? S : NO_TEAM, w, l, s) != 0) {
        Finish_Game_News_Story(&story);
        return;
    }
    // The finder writes its kind into nNewsFlag, and that kind is then rolled. Only the first feat
    // found gets a roll.
    if (Find_Game_Feat_News_Flag(&story) && Roll_News_Story_Chance(&story, story.nNewsFlag)) {
        Finish_Game_News_Story(&story);
    }
}

// The first slot of the range, on the winner's side, that holds the highest
// score among the players who took part: every one with a box line of the
// game, the pinch runner who only scored and the batter whose only trip to
// the plate was a sacrifice fly included.
static int Best_Performer_Slot(const GAME* pGame, int nSide, bool bPitchers) {
    const int nFirst = bPitchers ? FIRST_PITCHER_SLOT : 0;
    const int nLast = bPitchers ? LAST_PITCHER_SLOT : LAST_BATTER_SLOT;
    int nBest = -1;
    int nBestScore = INT_MIN;
    // The strict > keeps the earliest slot on a tie; -1 comes back when nobody in the range
    // played.
    for (int s = nFirst; s <= nLast; ++s) {
        bool bPlayed = bPitchers ? Game_Pitcher_Appeared(pGame, nSide, s) : Game_Batter_Played(pGame, nSide, s);
        if (!bPlayed) continue;
        int nScore = Get_Player_Game_Score(pGame, nSide, s, bPitchers);
        if (nScore > nBestScore) {
            nBest = s;
            nBestScore = nScore;
        }
    }
    return nBest;
}

void Write_Game_News_Stories(const GAME* pGames, int nCount, const int* pnGamesBehindAfter,
                             const int* pnGamesBehindBefore, const int* pnMagicAfter, const int* pnMagicBefore) {
    // All five arrays are needed because each game's story reads the race values of up to three
    // clubs.
    if (pGames == nullptr || pnGamesBehindAfter == nullptr || pnGamesBehindBefore == nullptr ||
        pnMagicAfter == nullptr || pnMagicBefore == nullptr) {
        Report_Error("null argument in Write_Game_News_Stories()");
        return;
    }
    // Each game gets its own zeroed story, so one game's result never carries into the next.
    for (int i = 0; i < nCount; ++i) {
        Write_One_Game_Story(&pGames[i], pnGamesBehindAfter, pnGamesBehindBefore, pnMagicAfter, pnMagicBefore);
    }
}

int Get_Postseason_News_Flag(int nTeam) {
    const int w = Get_Team_Playoff_Wins(nTeam);
    // The playoff win count maps to a round, depending on how many divisions the league has. With
    // 2 divisions: wins 1-3 give NEWS_LCS_GAME, 4 gives NEWS_PENNANT, 5-7 give
    // NEWS_WORLD_SERIES_GAME, 8 gives NEWS_WORLD_CHAMPIONSHIP, and 9 or more give 0.
    switch (Count_Divisions_In_League(Get_Team_League(nTeam))) {
        case 1:
            if (w < 4) return NEWS_WORLD_SERIES_GAME;
            return w == 4 ? NEWS_WORLD_CHAMPIONSHIP : 0;
        case 2:
            if (w < 4) return NEWS_LCS_GAME;
            if (w == 4) return NEWS_PENNANT;
            if (w <= 7) return NEWS_WORLD_SERIES_GAME;
            return w == 8 ? NEWS_WORLD_CHAMPIONSHIP : 0;
        case 3:
            if (w < 3) return NEWS_FIRST_ROUND_GAME;
            if (w == 3) return NEWS_FIRST_ROUND_WON;
            if (w <= 6) return NEWS_LCS_GAME;
            if (w == 7) return NEWS_PENNANT;
            if (w <= 10) return NEWS_WORLD_SERIES_GAME;
            return w == 11 ? NEWS_WORLD_CHAMPIONSHIP : 0;
        default: return 0;
    }
}

int Get_News_Story_Weight(const NEWS_STORY* pStory, int nKind) {
    const GAME* g = &pStory->Game;
    const int nRuns = g->nRuns[0] + g->nRuns[1];
    const int nMargin = std::abs(g->nRuns[0] - g->nRuns[1]);
    // Most kinds have a fixed weight; a few scale with the game. A 12-game win streak gives
    // 5*12-40 = 20, 25 total runs give 3*25-60 = 15, 2 runs give 40-20 = 20, and a 14-run margin
    // gives 70-50 = 20. These can go negative. Kinds 19-30 other than 25 and 26 weigh 30, and
    // unlisted kinds weigh 0.
    switch (nKind) {
        case 1:
        case 2: return 300;
        case 3: return 60;
        case 4:
        case 5:
        case 9:
        case 10:
        case 32: return 40;
        case 6:
        case 7:
        case 8:
        case 11:
        case 12: return 25;
        case 13: return 5 * Get_Win_Streak(Get_Game_Winner_Or_Loser(g, true)) - 40;
        case 14: return 5 * Get_Loss_Streak(Get_Game_Winner_Or_Loser(g, false)) - 40;
        case 15: return 3 * nRuns - 60;
        case 16: return 40 - 10 * nRuns;
        case 17: return 5 * nMargin - 50;
        case 18: return 5 * Get_Half_Inning(g) - 100;
        case 25:
        case 26:
        case 35: return 600;
        case 31:
        case 33:
        case 34: return 100;
        default: return (nKind >= 19 && nKind <= 30 && nKind != 25 && nKind != 26) ? 30 : 0;
    }
}

bool Roll_News_Story_Chance(NEWS_STORY* pStory, int nKind) {
    const int r = Random_Int(100);
    // The kind is written whether or not the roll passes, so callers that then finish the story
    // rely on it.
    pStory->nNewsFlag = static_cast<uint8_t>(nKind);
    int w = Get_News_Story_Weight(pStory, nKind);

    const int H = Get_Human_Team();
    const int W = Get_Game_Winner_Or_Loser(&pStory->Game, true);
    const int L = Get_Game_Winner_Or_Loser(&pStory->Game, false);
    const bool bHuman = Is_Valid_Team(H);
    // The weight is shifted by how close the game is to the human club. From a base of 25: a game
    // the club played gives 90, one in its division gives 52, one in its league stays 25, and any
    // other gives 5 (as does every game when there is no human club).
    if (bHuman && (W == H || L == H)) {
        w = 2 * w + 40;
    } else if (bHuman && (Same_Division(W, H) || Same_Division(L, H))) {
        w = (w + 10) * 3 / 2;
    } else if (bHuman && (Get_Team_League(W) == Get_Team_League(H) || Get_Team_League(L) == Get_Team_League(H))) {
        // unchanged
    } else {
        w = w - 20;
    }
    const int nDays = Get_Universe_Value(UV_PLAY_DAYS);
    // With more than 30 play days the weight goes through Mul_Div with 30 and the day count.
    if (nDays > 30) w = Mul_Div(w, 30, nDays);
    return r < w;
}

bool Find_Game_Feat_News_Flag(NEWS_STORY* pStory) {
    // || short-circuits, so a later finder runs only when the earlier ones found nothing, and the
    // first find's kind and player stand.
    return Find_Game_Score_Feat(pStory) || Find_Pitching_Feat(pStory) || Find_Batting_Feat(pStory);
}

bool Find_Game_Score_Feat(NEWS_STORY* pStory) {
    const GAME* g = &pStory->Game;
    const int nWinnerSide = Home_Team_Won(g) ? 1 : 0;
    const int nWinnerRuns = g->nRuns[nWinnerSide];
    const int nLoserRuns = g->nRuns[1 - nWinnerSide];
    int nKind = 0;
    // The checks run in priority order. At Get_Inning 14 or more, 15-3 counts as extra innings.
    // Otherwise 12-1 is a blowout (12 > 11), 11-10 is a slugfest (21 > 20), and 11-1 is neither.
    if (Get_Inning(g) >= 14)
        nKind = NEWS_EXTRA_INNINGS;
    else if (nWinnerRuns > nLoserRuns + 10)
        nKind = NEWS_BLOWOUT;
    else if (nWinnerRuns + nLoserRuns > 20)
        nKind = NEWS_SLUGFEST;
    if (nKind == 0) return false;
    pStory->nNewsFlag = static_cast<uint8_t>(nKind);
    return true;
}

bool Find_Pitching_Feat(NEWS_STORY* pStory) {
    const GAME* g = &pStory->Game;
    // Only the winning side's pitchers are scanned, and E counts that same side's errors.
    const int nSide = Home_Team_Won(g) ? 1 : 0;
    const int nTeam = g->nTeam[nSide];
    // A full game is three outs per Get_Inning(g). A pitcher with fewer outs cannot earn a perfect
    // game, no-hitter or shutout.
    const int nFullGame = 3 * Get_Inning(g);
    const int E = g->nErrors[nSide];
    for (int s = FIRST_PITCHER_SLOT; s <= LAST_PITCHER_SLOT; ++s) {
        const int O = Get_Game_Pitching_Stat(g, nSide, s, PIT_OUTS);
        const int H = Get_Game_Pitching_Stat(g, nSide, s, PIT_H);
        const int B = Get_Game_Pitching_Stat(g, nSide, s, PIT_BB);
        const int R = Get_Game_Pitching_Stat(g, nSide, s, PIT_R);
        const int K = Get_Game_Pitching_Stat(g, nSide, s, PIT_K);
        const bool bFull = O >= nFullGame;
        int nKind = 0;
        // Each pitcher is tested strongest feat first, and the first slot with any feat wins, even
        // over a stronger one later. Examples: a full game with 0 hits and 1 walk is a no-hitter;
        // 4 hits over 24 or more outs is a low-hit game; 10 strikeouts at any length qualify.
        if (H == 0 && B == 0 && bFull && E == 0)
            nKind = NEWS_PERFECT_GAME;
        else if (H == 0 && bFull)
            nKind = NEWS_NO_HITTER;
        else if (R == 0 && bFull)
            nKind = NEWS_SHUTOUT;
        else if (H < 5 && O >= 24)
            nKind = NEWS_LOW_HIT_GAME;
        else if (K >= 10)
            nKind = NEWS_STRIKEOUTS;
        if (nKind == 0) continue;
        pStory->nNewsFlag = static_cast<uint8_t>(nKind);
        pStory->nKeyPlayerID = Get_Player_ID(nTeam, s);
        return true;
    }
    return false;
}

bool Find_Batting_Feat(NEWS_STORY* pStory) {
    struct FEAT {
        int nStat;
        int nMoreThan;
        int nKind;
        bool bWinner;
    };
    // The thresholds are exclusive, so 3 homers beat 2 and 5 hits beat 4. bWinner ties each feat
    // to the winning or losing side.
    static constexpr FEAT FEATS[6] = {
        {BAT_HR, 2, NEWS_HOMERS, true},          {BAT_H, 4, NEWS_HITS, true},
        {BAT_RBI, 4, NEWS_RBIS, true},           {BAT_SB, 3, NEWS_STEALS, true},
        {BAT_HR, 2, NEWS_HOMERS_IN_LOSS, false}, {BAT_RBI, 4, NEWS_RBIS_IN_LOSS, false},
    };
    const GAME* g = &pStory->Game;
    const int nWinnerSide = Home_Team_Won(g) ? 1 : 0;
    // Side 0 is scanned first. When the home club won, the losing visitors' in-loss feats are
    // therefore found before any winner's feat.
    for (int nSide = 0; nSide < 2; ++nSide) {
        for (const FEAT& feat : FEATS) {
            if ((nSide == nWinnerSide) != feat.bWinner) continue;
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (Get_Game_Batting_Stat(g, nSide, s, feat.nStat) <= feat.nMoreThan) continue;
                pStory->nNewsFlag = static_cast<uint8_t>(feat.nKind);
                pStory->nKeyPlayerID = Get_Player_ID(g->nTeam[nSide], s);
                return true;
            }
        }
    }
    return false;
}

void Choose_Game_Key_Player(NEWS_STORY* pStory) {
    // An ID already set by a feat finder is kept.
    if (pStory->nKeyPlayerID != 0) return;
    const GAME* g = &pStory->Game;
    const int nWinnerSide = Home_Team_Won(g) ? 1 : 0;
    const int nWinnerRuns = g->nRuns[nWinnerSide];
    const int nLoserRuns = g->nRuns[1 - nWinnerSide];
    // Integer division decides between batter and pitcher. A 20-3 game gives 10-3 = 7 > 2, so a
    // batter; a 4-2 game gives 2-3 = -1, not more than 3, so a pitcher.
    const bool bBatter = nWinnerRuns / 2 - 3 > 5 - nLoserRuns;
    pStory->nKeyPlayerID = Find_Best_Performer(g, !bBatter);
}

int32_t Find_Best_Performer(const GAME* pGame, bool bPitchers) {
    const int nSide = Home_Team_Won(pGame) ? 1 : 0;
    const int nTeam = pGame->nTeam[nSide];
    // The team index is checked before any slot of it is read.
    if (nTeam < 0 || nTeam >= NUM_TEAM_SLOTS) return 0;
    int nSlot = Best_Performer_Slot(pGame, nSide, bPitchers);
    // If nobody in the range played, or the best slot is empty, the first filled slot of the range
    // is used instead.
    if (nSlot < 0 || !Player_Exists(nTeam, nSlot)) {
        const int nFirst = bPitchers ? FIRST_PITCHER_SLOT : 0;
        const int nLast = bPitchers ? LAST_PITCHER_SLOT : LAST_BATTER_SLOT;
        nSlot = -1;
        for (int s = nFirst; s <= nLast && nSlot < 0; ++s) {
            if (Player_Exists(nTeam, s)) nSlot = s;
        }
    }
    // 0 comes back when no slot in the range is filled.
    return nSlot < 0 ? 0 : Get_Player_ID(nTeam, nSlot);
}
