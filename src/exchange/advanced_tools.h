// The Advanced Tools' own data tools: photo codes made from the players'
// names, the list of players who share a full name, and the secondary
// figures of every predicted line.
#pragma once

#include <string>

constexpr const char* DOUBLES_FILE = "output\\doubles.txt";
// A photo code made from a name keeps this many characters; a duplicate gets
// one more ("1" or "2") within the record's twelve.
constexpr size_t PHOTO_CODE_FROM_NAME = 10;
// The Personalize Photos report stops growing at this many characters.
constexpr size_t MAX_PHOTO_REPORT = 2047;

// The first and last name run together without blanks, dots and
// apostrophes (nor separators and control characters, which no file name may
// hold), in lower case, cut to ten: "Jean-Paul Roy" gives "jean-paulr".
std::string Make_Photo_Code(int nTeam, int nSlot);
// Called by the "Personalize Photos" button: every player of clubs 0-39 gets
// the photo code of his name; players whose codes would clash get "1" (the
// one met first) and "2" appended, and are listed in the closing message.
void Personalize_Photos();
// Called by the "Output Duplicates" button: writes every player of clubs 0-39
// who shares his full name (ignoring case) with another to the doubles file,
// one line each, and tells the player how many lines were written or that
// the file could not be written. Returns the number written.
int Output_Duplicate_Names();
// Called by the "Secondary Stats" button: the derived figures of every
// player's predicted line, clubs 0-39.
void Update_All_Secondary_Stats();
