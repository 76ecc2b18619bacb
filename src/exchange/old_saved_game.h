// Conversion of saved games of the older layout (wide club strings, a smaller
// club record, 136 compressed chunks) into the current one. Maintenance code
// that no command runs.
#pragma once

#include <cstddef>
#include <string_view>

constexpr int OLD_SAVE_CHUNKS = 136;
constexpr size_t OLD_SAVE_CHUNK_BYTES = 30295;
constexpr size_t OLD_IMAGE_BYTES = 4120120;
static_assert(OLD_SAVE_CHUNKS * OLD_SAVE_CHUNK_BYTES == OLD_IMAGE_BYTES);
constexpr size_t OLD_TEAMS_OFFSET = 2432;
constexpr size_t OLD_TEAM_BYTES = 98936;
constexpr size_t OLD_UNIVERSE_VALUES_OFFSET = 4119592;
constexpr int OLD_TEAMS = 28;

// Loads, converts and saves the game as the path with "2" appended; the
// running game is kept. False when the file could not be read or saved.
bool Convert_Old_Saved_Game(std::string_view path);
// Reads the old image; 1 when every chunk was read and expanded to its exact
// size, else 0.
int Load_Old_Saved_Game(std::string_view path);
// Converts the loaded old image into the game state, which is zeroed first.
void Convert_Old_Universe();
void Convert_Old_Team(int nTeam);
