// Repairs of a prepared league's player data: photo names, invalid players,
// injury days and the spelling of names. Maintenance code that no command
// runs.
#pragma once

#include <string>
#include <string_view>

constexpr const char* PURGED_FILE = "Output//Purged.txt";

// Gives the league clubs' batters without a photo name one, then says how
// many in one message; returns that number.
int Fix_Blank_Photo_Names();
// Removes every player aged 1 or less or without projected playing time,
// listing each and the count in the purge list; returns the count.
int Purge_Invalid_Players();
void Fix_Negative_Injury_Days();
// Spells every first and last name as the name lists do, where a list holds
// it ignoring case; returns the number of names changed.
int Normalize_Player_Names();
// The photo class of a photo code.
std::string Get_Photo_Class(std::string_view text);
