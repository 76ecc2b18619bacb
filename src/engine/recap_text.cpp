/*
 * Turns a recorded game's play log into a play-by-play recap. Write_Play_By_Play checks the
 * record, writes an upper-cased matchup title, then passes each logged event to Play_Sentence.
 * Play_Sentence writes one of three things: a player sentence built from name, verb, location
 * phrase and run phrase; a club sentence for infield-in and guard-lines calls; or a half summary.
 * Each end-of-half event is followed by the next half's header, except the game's final event,
 * which writes the winning line and ends the recap. The game facts are read once per recap and
 * passed down, so player names come from the game's own record.
 */
#include "engine/recap_text.h"

#include <cstdarg>
#include <cstdio>

#include "engine/game_facts.h"
#include "engine/game_loop.h"
#include "engine/game_record.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "platform/error_log.h"

// The argument is taken by value, so the caller's string is left as it was and the upper-cased
// copy is returned.
static std::string Upper(std::string text) {
    Str_Upper(text);
    return text;
}

// ---------------------------------------------------------------------------
// Word tables
// ---------------------------------------------------------------------------
static const char* const kaszVerb[PR_END_OF_HALF + 1] = {
    "grounded",
    "flied out",
    "lined out",
    "singled",
    "doubled",
    "tripled",
    "homered",
    "walked",
    "struck out",
    "was hit by a pitch",
    "was intentionally walked",
    "on a fielding error",
    "on a throwing error",
    "on a fielding error",
    "laid down a sacrifice bunt",
    "threw a wild pitch",
    "balked",
    "allowed a passed ball",
    "stole",
    "was caught stealing",
    "was picked off",
    "was doubled off",
    "tagged up and reached",
    "tagged up but was thrown out at",
    "was thrown out at",
    "went for an extra base and reached",
    "came in to pitch for the ",
    "came in to play ",
    "pinch hit for ",
    "pinch ran for ",
    "brought the infield in",
    "guarded the lines",
    "That ended the inning.",
};

// By the batter's advance 0-4; an error that reached no base reads like the
// end of an inning.
static const char* const kaszBaseReached[5] = {
    "That ended the inning.", "reached first", "reached second", "reached third", "scored",
};

// Indexed by the play's location code; Format_Location_Phrase checks the code against
// NUM_LOCATIONS before reading.
static const char* const kaszLocation[NUM_LOCATIONS] = {
    "to the pitcher",
    "to the catcher",
    "to first",
    "to second",
    "to third",
    "to short",
    "to left",
    "to center",
    "to right",
    "down the third base line",
    "through the hole",
    "up the middle",
    "through the right side",
    "down the first base line",
    "down the left field line",
    "in the left field gap",
    "in the right field gap",
    "down the right field line",
    "over the left fielder",
    "over the center fielder",
    "over the right fielder",
};

// Indexed by how far a home run's location lies past FIRST_DEEP_LOCATION, so only three locations
// name a fence.
static const char* const kaszHomeRunLocation[3] = {
    "over the left field fence",
    "over the center field fence",
    "over the right field fence",
};

// Read at a runner play's location 1-4 minus one.
static const char* const kaszBase[4] = {"first", "second", "third", "home"};

// Read at the count of runs scored minus one, for plays outside the error-through-passed-ball
// range.
static const char* const kaszRunsBattedIn[4] = {
    ", scoring a run",
    " for two RBIs",
    " for three RBIs",
    " for a grand slam!",
};
// Used instead of the runs-batted-in phrases for result codes from fielding error through passed
// ball.
static const char* const kaszRunsScored[4] = {
    " - a run scored",
    " - two runs scored!",
    " - three runs scored!",
    " - four runs scored!",
};

// The three error codes, whose verbs are preceded by the words for the base the batter reached.
static bool Is_Error_Result(int nResult) { return nResult >= PR_FIELDING_ERROR && nResult <= PR_RECEIVING_ERROR; }

// ---------------------------------------------------------------------------
// Play sentences
// ---------------------------------------------------------------------------
static std::string Base_Reached_Words(int nAdvance) {
    // An advance outside 0-4 yields a visible marker instead of reading past the table.
    if (nAdvance < 0 || nAdvance > 4) return "[ERROR]";
    return kaszBaseReached[nAdvance];
}

static std::string Plain_Verb(const PLAY_RESULT* pPlay) {
    int nResult = pPlay->nResult;
    int nLocation = pPlay->nLocation;
    // A code outside the verb table gives a marker rather than an out-of-range read.
    if (nResult < 0 || nResult > PR_END_OF_HALF) return "[ERROR]";
    // An infield location turns a single into an infield single and a fly out into a pop-up; a
    // ground out to the catcher becomes a dribbler.
    if (nResult == PR_SINGLE && nLocation >= 0 && nLocation <= LAST_INFIELD_LOCATION) return "hit an infield single";
    if (nResult == PR_FLY_OUT && nLocation >= 0 && nLocation <= LAST_INFIELD_LOCATION) return "popped up";
    if (nResult == PR_GROUND_OUT && nLocation == CATCHER) return "dribbled weakly";
    // A thrown-out play whose batter advance is itself marked thrown out reads as a failed try for
    // an extra base.
    if (nResult == PR_THROWN_OUT && pPlay->nAdvance[0] == ADV_THROWN_OUT) {
        return "went for an extra base and was thrown out at";
    }
    // An error reads as the base reached, then the error verb: an advance of 2 on a throwing error
    // gives "reached second on a throwing error".
    if (Is_Error_Result(nResult)) return Base_Reached_Words(pPlay->nAdvance[0]) + " " + kaszVerb[nResult];
    return kaszVerb[nResult];
}

// A player of the acting club, named as the game keeps him; a play of
// neither club (the record check refuses one) reads that club's roster.
static std::string Play_Player_Name(const GAME_FACTS& facts, const PLAY_RESULT* pPlay, int nSlot) {
    if (pPlay->nTeam == facts.anTeam[VISITORS]) return Game_Player_Full_Name(facts, VISITORS, nSlot);
    if (pPlay->nTeam == facts.anTeam[HOME]) return Game_Player_Full_Name(facts, HOME, nSlot);
    return Get_Player_Full_Name(pPlay->nTeam, nSlot);
}

static std::string Play_Verb(const GAME_FACTS& facts, const PLAY_RESULT* pPlay) {
    std::string text = " " + Plain_Verb(pPlay);
    // Substitutions append a name after the verb's trailing space: the replaced player for pinch
    // plays, the new position for a defensive sub, and the club nickname for a pitching change.
    switch (pPlay->nResult) {
        case PR_PINCH_HITTER:
        case PR_PINCH_RUNNER: text += Play_Player_Name(facts, pPlay, pPlay->nFielder2); break;
        case PR_DEFENSIVE_SUB:
            // A location outside pitcher through designated hitter adds nothing after "came in to
            // play ".
            if (pPlay->nLocation >= 0 && pPlay->nLocation <= DESIGNATED_HITTER) {
                text += Get_Position_Name(pPlay->nLocation);
            }
            break;
        case PR_PITCHING_CHANGE: text += Get_Team_Nickname(pPlay->nTeam); break;
        default: break;
    }
    return text;
}

std::string Format_Play_Verb(const GAME* pGame, const PLAY_RESULT* pPlay) {
    return Play_Verb(Read_Game_Facts(pGame), pPlay);
}

std::string Format_Location_Phrase(int nResult, int nLocation) {
    switch (nResult) {
        case PR_HOME_RUN: {
            // A location at or before FIRST_DEEP_LOCATION counts as the first fence;
            // FIRST_DEEP_LOCATION + 2 gives the right field fence, and anything beyond that reads
            // ERROR.
            int nFence = (nLocation > FIRST_DEEP_LOCATION ? nLocation : FIRST_DEEP_LOCATION) - FIRST_DEEP_LOCATION;
            return nFence < 3 ? std::string(" ") + kaszHomeRunLocation[nFence] : " ERROR";
        }
        case PR_WALK:
        case PR_STRIKEOUT:
        case PR_HIT_BY_PITCH:
        case PR_INTENTIONAL_WALK:
        case PR_WILD_PITCH:
        case PR_BALK:
        case PR_PASSED_BALL:
        case PR_PITCHING_CHANGE:
        case PR_DEFENSIVE_SUB:
        case PR_PINCH_HITTER:
        case PR_PINCH_RUNNER:
        case PR_INFIELD_IN:
        // Plays with no batted ball add no location phrase.
        case PR_GUARD_LINES: return "";
        case PR_FIELDING_ERROR:
        case PR_THROWING_ERROR:
        case PR_RECEIVING_ERROR:
            // For errors the location is a fielding position, accepted only up to right fielder.
            if (nLocation < 0 || nLocation > RIGHT_FIELDER) return " ERROR";
            return " by the " + Get_Position_Name_Lower(nLocation);
        case PR_STOLEN_BASE:
        case PR_CAUGHT_STEALING:
        case PR_PICKED_OFF:
        case PR_DOUBLED_OFF:
        case PR_TAG_UP_SAFE:
        case PR_TAG_UP_OUT:
        case PR_THROWN_OUT:
        case PR_EXTRA_BASE_SAFE:
            // On runner plays the location is a base 1-4, read from the base table one lower.
            if (nLocation < 1 || nLocation > 4) return " ERROR";
            return std::string(" ") + kaszBase[nLocation - 1];
        default:
            if (nLocation < 0 || nLocation >= NUM_LOCATIONS) return " ERROR";
            return std::string(" ") + kaszLocation[nLocation];
    }
}

// Runners (the batter at index 0) whose advance takes them home.
static int Count_Scoring_Runners(const PLAY_RESULT* pPlay) {
    int nScored = 0;
    for (int i = 0; i < 4; ++i) {
        // An advance that is a final marker rather than a count of bases is skipped; otherwise the
        // runner at index i scores when i plus the advance reaches 4, such as the runner at index
        // 2 advancing 2.
        int nAdvance = pPlay->nAdvance[i];
        if (!Is_Final_Advance(nAdvance) && i + nAdvance >= 4) ++nScored;
    }
    return nScored;
}

std::string Format_Run_Phrase(const PLAY_RESULT* pPlay) {
    int nResult = pPlay->nResult;
    int nScored = Count_Scoring_Runners(pPlay);
    // The batter's own run is the home run itself.
    if (nResult == PR_HOME_RUN && nScored == 1) nScored = 0;
    // A ground out with two outs on the play reads as a double play, whatever runs scored on it.
    if (Get_Play_Outs(pPlay) == 2 && nResult == PR_GROUND_OUT) return " for a double play";
    if (nScored == 0) {
        // With no run scored, a single that moves the runner at index 1 forward two bases is
        // noted.
        if (nResult == PR_SINGLE && pPlay->nAdvance[1] == 2) return ", advancing the runner to third";
        return "";
    }
    // With nScored at least 1 here, the index nScored - 1 starts at 0.
    if (nResult >= PR_FIELDING_ERROR && nResult <= PR_PASSED_BALL) return kaszRunsScored[nScored - 1];
    return kaszRunsBattedIn[nScored - 1];
}

// The field position a club's player held just before event nEvent: a
// pitcher pitches; a defensive replacement took the position logged with
// him; a pinch hitter or runner who stayed in took the place of the player
// he replaced; anyone else plays where he started. -1 when unknown.
static int Field_Position_Before(const GAME* pGame, int nSide, int nSlot, int nEvent) {
    if (nSlot >= FIRST_PITCHER_SLOT) return PITCHER;
    int nTeam = pGame->nTeam[nSide];
    // Walking the log backwards means the latest substitution of this player before the event
    // decides.
    for (int k = nEvent - 1; k >= 0; --k) {
        const PLAY_RESULT* p = &pGame->aPlay[k];
        // Only codes from pitching change through pinch runner are substitutions.
        if (p->nResult < PR_PITCHING_CHANGE || p->nResult > PR_PINCH_RUNNER) continue;
        if (p->nTeam != nTeam || p->nPlayer != nSlot) continue;
        if (p->nResult == PR_DEFENSIVE_SUB) return p->nLocation;
        if (p->nResult == PR_PITCHING_CHANGE) return PITCHER;
        // A pinch player takes the position of the player he replaced, found by searching again
        // from that substitution's event; the search stops because each call starts at an earlier
        // event.
        return Field_Position_Before(pGame, nSide, p->nFielder2, k);
    }
    // With no substitution, the starting position counts only when it lies from pitcher through
    // right fielder.
    int nPosition = Get_Game_Position(pGame, nSide, nSlot);
    return nPosition >= PITCHER && nPosition <= RIGHT_FIELDER ? nPosition : -1;
}

// An error is told by the position of the fielder charged with it: the ball's
// location names the fielder who played it, the receiver is named by the
// position he held on the play.
static int Error_Location(const GAME* pGame, int nEvent) {
    const PLAY_RESULT* pPlay = &pGame->aPlay[nEvent];
    // Only a receiving error is resolved by position; the other results keep the ball's location.
    if (pPlay->nResult != PR_RECEIVING_ERROR) return pPlay->nLocation;
    // The receiver belongs to the side opposite the play's acting club.
    int nFieldingSide = 1 - Get_Game_Side(pGame, pPlay->nTeam);
    int nPosition = Field_Position_Before(pGame, nFieldingSide, pPlay->nFielder2, nEvent);
    // An unknown position falls back to the logged location.
    return nPosition >= 0 ? nPosition : pPlay->nLocation;
}

static std::string Format_Player_Sentence(const GAME* pGame, const GAME_FACTS& facts, int nEvent) {
    const PLAY_RESULT* pPlay = &pGame->aPlay[nEvent];
    // Name, verb, location, runs and a full stop, for example "... singled to left, scoring a
    // run."
    std::string text = Play_Player_Name(facts, pPlay, pPlay->nPlayer);
    text += Play_Verb(facts, pPlay);
    text += Format_Location_Phrase(pPlay->nResult, Error_Location(pGame, nEvent));
    text += Format_Run_Phrase(pPlay);
    text += '.';
    text += RECAP_LINE_END;
    return text;
}

static bool Is_Final_Event(const GAME* pGame, int nEvent) {
    // True only for the last logged event, when that event closes a half and the game is over.
    return nEvent == pGame->nEvent - 1 && pGame->aPlay[nEvent].nResult == PR_END_OF_HALF && Is_Game_Over(pGame);
}

static int Play_Sentence(const GAME* pGame, const GAME_FACTS& facts, int nEvent, std::string& text) {
    // The index is checked against both the logged count and the log's capacity; a bad index
    // reports the error and returns -1 without touching the text.
    if (nEvent < 0 || nEvent >= pGame->nEvent || nEvent >= MAX_PLAY_EVENTS) {
        Report_Error("nEvent out of bounds in Format_Play_Sentence()");
        return -1;
    }
    const PLAY_RESULT* pPlay = &pGame->aPlay[nEvent];
    switch (pPlay->nResult) {
        case PR_INFIELD_IN:
        case PR_GUARD_LINES:
            // Infield-in and guard-lines calls are sentences about the club rather than a player.
            text += "The " + Get_Team_Nickname(pPlay->nTeam) + Play_Verb(facts, pPlay) + "." + RECAP_LINE_END;
            break;
        case PR_END_OF_HALF:
            text += Is_Final_Event(pGame, nEvent) ? Format_Final_Line(pGame) : Format_Half_Summary(pPlay);
            break;
        default: text += Format_Player_Sentence(pGame, facts, nEvent); break;
    }
    // The result code lets the caller spot the ends of halves.
    return pPlay->nResult;
}

int Format_Play_Sentence(const GAME* pGame, int nEvent, std::string& text) {
    return Play_Sentence(pGame, Read_Game_Facts(pGame), nEvent, text);
}

// ---------------------------------------------------------------------------
// Innings
// ---------------------------------------------------------------------------
std::string Format_Inning_Header(int nHalf) {
    // Even halves are tops: half 3 gives "BOTTOM OF THE SECOND".
    std::string text = nHalf % 2 == 0 ? "TOP OF THE" : "BOTTOM OF THE";
    text += " " + Upper(Ordinal_To_Words(nHalf / 2 + 1));
    text += RECAP_LINE_END;
    return text;
}

static std::string Count_Words(int n, const char* szOne, const char* szMany) {
    return Format_Text("%d %s", n, n == 1 ? szOne : szMany);
}

std::string Format_Half_Stats(const PLAY_RESULT* pEndOfHalf) {
    HALF_SUMMARY summary = Read_Half_Summary(pEndOfHalf);
    // Runs and hits are read from their low four bits only, so each shows 0-15.
    return Count_Words(summary.nRuns & 15, "run", "runs") + ", " + Count_Words(summary.nHits & 15, "hit", "hits") +
           ", " + Count_Words(summary.nErrors, "error", "errors") + ", and " +
           Format_Text("%d left on base.", summary.nLeftOnBase);
}

std::string Format_Half_Summary(const PLAY_RESULT* pEndOfHalf) {
    HALF_SUMMARY summary = Read_Half_Summary(pEndOfHalf);
    int nInning = summary.nHalf / 2 + 1;
    bool bBottom = summary.nHalf % 2 != 0;
    // The batting club's score comes first: the home runs in a bottom half and the visitors' runs
    // in a top half.
    int nOurs = bBottom ? summary.nHomeRuns : summary.nVisitorRuns;
    int nTheirs = bBottom ? summary.nVisitorRuns : summary.nHomeRuns;

    std::string sPhrase =
        Format_Text(bBottom ? "At the end of the %s," : "In the middle of the %s,", Ordinal_To_Words(nInning).c_str());
    std::string sScore;
    std::string sCity = Get_Team_City(summary.nBattingTeam);
    if (nOurs > nTheirs) {
        sScore = Format_Text("%s leads %d to %d.", sCity.c_str(), nOurs, nTheirs);
    } else if (nOurs == nTheirs) {
        sScore = Format_Text("the game is tied at %d.", nOurs);
    } else {
        sScore = Format_Text("%s trails %d to %d.", sCity.c_str(), nOurs, nTheirs);
    }
    // The stats line, a line end, the score sentence, then a blank line before the next header.
    return Format_Half_Stats(pEndOfHalf) + RECAP_LINE_END + sPhrase + " " + sScore + RECAP_LINE_END + RECAP_LINE_END;
}

std::string Format_Final_Line(const GAME* pGame) {
    int nWinner = Get_Game_Winner(pGame);
    int nLoser = Get_Game_Loser(pGame);
    // Runs are read as signed bytes.
    int nWinnerRuns = static_cast<int8_t>(pGame->nRuns[Get_Game_Side(pGame, nWinner)]);
    int nLoserRuns = static_cast<int8_t>(pGame->nRuns[Get_Game_Side(pGame, nLoser)]);
    // The line is framed by line ends, and the whole of it is upper-cased.
    std::string text = Format_Text("%c%s win: %d-%d%c", RECAP_LINE_END, Get_Team_Nickname(nWinner).c_str(), nWinnerRuns,
                                   nLoserRuns, RECAP_LINE_END);
    return Upper(text);
}

// ---------------------------------------------------------------------------
// The whole recap
// ---------------------------------------------------------------------------
std::string Write_Play_By_Play(const GAME* pGame) {
    // A null or failing record is reported and gives an empty recap.
    if (pGame == nullptr || !Is_Valid_Game_Record(*pGame)) {
        Report_Error("Invalid game record in Write_Play_By_Play()");
        return "";
    }
    int nVisitors = pGame->nTeam[VISITORS];
    int nHome = pGame->nTeam[HOME];
    std::string text = Upper(Format_Text("%s %s at %s %s:%c%c", Get_Team_City(nVisitors).c_str(),
                                         Get_Team_Nickname(nVisitors).c_str(), Get_Team_City(nHome).c_str(),
                                         Get_Team_Nickname(nHome).c_str(), RECAP_LINE_END, RECAP_LINE_END));
    // Facts are read once here and shared by every sentence in the loop.
    const GAME_FACTS facts = Read_Game_Facts(pGame);
    int nHalf = 0;
    // A game with no events gets only the title.
    if (pGame->nEvent > 0) text += Format_Inning_Header(nHalf);
    for (int n = 0; n < pGame->nEvent; ++n) {
        if (Play_Sentence(pGame, facts, n, text) != PR_END_OF_HALF) continue;
        // The final line closes the recap; any other half summary opens the next half.
        if (Is_Final_Event(pGame, n)) break;
        // nHalf counts halves from 0, so each end of half that is not the last opens the next
        // header.
        text += Format_Inning_Header(++nHalf);
    }
    return text;
}
