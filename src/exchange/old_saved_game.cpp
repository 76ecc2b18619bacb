#include "exchange/old_saved_game.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/saved_game.h"
#include "platform/files.h"
#include "platform/message_box.h"

// A compressed chunk longer than this cannot be a chunk of 30,295 bytes: the
// compressed form of any data grows it by far less.
static constexpr uint32_t MAX_OLD_CHUNK_LENGTH = 2 * OLD_SAVE_CHUNK_BYTES;

// Offsets within an old club record.
static constexpr size_t OLD_TEAM_STRING_BYTES = 256;
static constexpr int OLD_TEAM_STRINGS = 4;
static constexpr size_t OLD_ROSTER_OFFSET = 1024;
static constexpr size_t OLD_TOTALS_OFFSET = 89224;
static constexpr size_t OLD_TEAM_STATS_OFFSET = 90484;
static constexpr int OLD_TEAM_STATS = 4;
static constexpr size_t OLD_BATTING_ORDER_OFFSET = 98923;
static constexpr size_t OLD_BATTING_ORDER_BYTES = 9;
static constexpr size_t OLD_UNIVERSE_VALUES_BYTES = 400;
static_assert(OLD_UNIVERSE_VALUES_BYTES == sizeof(UNIVERSE::anUniverseValues));
static_assert(OLD_BATTING_ORDER_BYTES == sizeof(TEAM::anBattingOrder));

// The old image as loaded; empty until a load succeeds.
static std::vector<uint8_t> gOldImage;

static bool Read_Exact(FILE* pFile, void* pData, size_t nBytes) { return fread(pData, 1, nBytes, pFile) == nBytes; }

static bool Read_Old_Chunks(FILE* pFile, std::vector<uint8_t>& image) {
    char header[SAVE_HEADER_BYTES];
    if (!Read_Exact(pFile, header, sizeof header) || std::memcmp(header, SAVE_MAGIC, SAVE_MAGIC_LENGTH) != 0) {
        return false;
    }
    std::vector<uint8_t> input(MAX_OLD_CHUNK_LENGTH);
    for (int nChunk = 0; nChunk < OLD_SAVE_CHUNKS; ++nChunk) {
        uint8_t abLength[4];
        if (!Read_Exact(pFile, abLength, sizeof abLength)) return false;
        uint32_t nLength = abLength[0] | abLength[1] << 8 | abLength[2] << 16 | uint32_t{abLength[3]} << 24;
        if (nLength == 0 || nLength > MAX_OLD_CHUNK_LENGTH || !Read_Exact(pFile, input.data(), nLength)) return false;
        uint32_t nCrc = 0;
        if (Decompress_Buffer(&nCrc, input.data(), nLength, image.data() + nChunk * OLD_SAVE_CHUNK_BYTES,
                              OLD_SAVE_CHUNK_BYTES) == 0) {
            return false;
        }
    }
    return true;
}

int Load_Old_Saved_Game(std::string_view path) {
    gOldImage.clear();
    FILE* pFile = Open_File(path, "rb");
    if (pFile == nullptr) {
        Show_Message("File Error", "Couldn't find " + std::string(path));
        return 0;
    }
    std::vector<uint8_t> image(OLD_IMAGE_BYTES);
    bool bOk = Read_Old_Chunks(pFile, image);
    fclose(pFile);
    if (!bOk) return 0;
    gOldImage = std::move(image);
    return 1;
}

void Convert_Old_Team(int nTeam) {
    if (gOldImage.size() != OLD_IMAGE_BYTES || nTeam < 0 || nTeam >= OLD_TEAMS) return;
    const uint8_t* pOld = gOldImage.data() + OLD_TEAMS_OFFSET + nTeam * OLD_TEAM_BYTES;
    TEAM& team = gU.aTeams[nTeam];
    for (int n = 0; n < OLD_TEAM_STRINGS; ++n) {
        const char* pText = reinterpret_cast<const char*>(pOld + n * OLD_TEAM_STRING_BYTES);
        Copy_Field(team.aszStrings[n], std::string_view(pText, strnlen(pText, OLD_TEAM_STRING_BYTES)));
    }
    std::memcpy(team.aRoster, pOld + OLD_ROSTER_OFFSET, sizeof team.aRoster);
    std::memcpy(&team.Totals, pOld + OLD_TOTALS_OFFSET, sizeof team.Totals);
    for (int n = 0; n < OLD_TEAM_STATS; ++n) {
        team.anTeamStats[n] = static_cast<int8_t>(pOld[OLD_TEAM_STATS_OFFSET + n]);
    }
    std::memcpy(team.anBattingOrder, pOld + OLD_BATTING_ORDER_OFFSET, OLD_BATTING_ORDER_BYTES);
}

// Writes the old image over the running game where the old layout has
// something to give; everything else (the league and division names, the
// cities, the stories, the rest of each club record) stays as it was.
void Convert_Old_Universe() {
    if (gOldImage.size() != OLD_IMAGE_BYTES) return;
    std::memcpy(&gU, gOldImage.data(), OLD_TEAMS_OFFSET);
    for (int t = 0; t < OLD_TEAMS; ++t) {
        Convert_Old_Team(t);
        gU.aTeams[t].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
    }
    for (int t = OLD_TEAMS; t < MAX_LEAGUE_TEAMS; ++t) gU.aTeams[t].anTeamStats[TS_CONTROL] = CONTROL_EMPTY;
    std::memcpy(gU.anUniverseValues, gOldImage.data() + OLD_UNIVERSE_VALUES_OFFSET, OLD_UNIVERSE_VALUES_BYTES);
}

// The converted game exists only long enough to be saved: the running game
// is put back afterwards, whatever happened.
bool Convert_Old_Saved_Game(std::string_view path) {
    if (Load_Old_Saved_Game(path) == 0) return false;
    auto pRunning = std::make_unique<UNIVERSE>();
    std::memcpy(pRunning.get(), &gU, sizeof gU);
    Convert_Old_Universe();
    Sanitize_Universe(&gU);
    const bool bSaved = Save_Game(std::string(path) + "2") == SAVE_OK;
    std::memcpy(&gU, pRunning.get(), sizeof gU);
    gOldImage.clear();
    return bSaved;
}
