// The play-by-play recap of a game: one sentence per logged play, inning
// headers and half-inning summaries. Lines are separated by a carriage
// return; the file writer turns them into line ends.
#pragma once

#include <string>

#include "model/game_state.h"

constexpr char RECAP_LINE_END = '\r';

// The whole recap; empty for a record that fails the record check (a game
// read back from a saved story is outside input).
std::string Write_Play_By_Play(const GAME* pGame);

// One logged event as a sentence (or a half summary, or the final line)
// appended to the text; returns the event's result code, -1 for an event
// index outside the log.
int Format_Play_Sentence(const GAME* pGame, int nEvent, std::string& text);

// The pieces of a play sentence. The verb and the location phrases start
// with a space; the run phrase with a space, a comma or nothing. The verb
// names the player a pinch hitter or runner replaced, as the game keeps him.
std::string Format_Play_Verb(const GAME* pGame, const PLAY_RESULT* pPlay);
std::string Format_Location_Phrase(int nResult, int nLocation);
std::string Format_Run_Phrase(const PLAY_RESULT* pPlay);

std::string Format_Inning_Header(int nHalf);
std::string Format_Half_Summary(const PLAY_RESULT* pEndOfHalf);
std::string Format_Half_Stats(const PLAY_RESULT* pEndOfHalf);
std::string Format_Final_Line(const GAME* pGame);
