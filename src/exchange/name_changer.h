// The name changer: every player's first and last name with one character
// substituted. The Leaders page's hidden spot runs it.
#pragma once

#include <string>

// Called by the Leaders page's hidden hot spot; no confirmation, no undo.
void Alter_Player_Names();
// One name with its first substitutable character replaced, scanning from
// the second character to the last and then the first.
std::string Alter_Name(std::string name);
