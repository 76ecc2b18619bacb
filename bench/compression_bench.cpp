// Compression of a whole game state the way a saved game does it: 100 chunks
// of about 49 KB, each imploded on its own into room no larger than the chunk,
// with a CRC-32 over every chunk. The state is synthesised: a league of 36
// clubs with filled rosters, statistics and schedules, cities and a full news
// list, the rest zero, as in a season under way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "platform/crc32.h"
#include "platform/implode.h"

// The state is cut into 100 chunks that are compressed independently, so each one also expands on
// its own.
static constexpr size_t CHUNK_COUNT = 100;
static constexpr size_t CHUNK_SIZE = 49047;

// Chunks 0 to 98 are 49047 bytes each, and the last chunk takes whatever remains of the UNIVERSE
// after 99 × 49047 = 4,855,653 bytes.
static size_t Chunk_Length(size_t nChunk) {
    return nChunk + 1 < CHUNK_COUNT ? CHUNK_SIZE : sizeof(UNIVERSE) - CHUNK_SIZE * (CHUNK_COUNT - 1);
}

static const char* const gaszLast[] = {"Alvarez", "Brennan",  "Castillo", "Dunleavy", "Eckert",   "Fujita",
                                       "Garrity", "Holloway", "Ibarra",   "Jessup",   "Kowalski", "Lindgren"};
static const char* const gaszFirst[] = {"Al", "Bo", "Carl", "Dee", "Eli", "Fritz", "Gus", "Hank", "Ike", "Jo"};
static const char* const gaszWords[] = {"the",  "club", "won", "again", "behind", "a",    "strong", "start",
                                        "from", "its",  "ace", "and",   "two",    "home", "runs",   "late"};

// Reduces one 32-bit draw modulo the limit, so the result lies in 0 to nLimit - 1; a limit of zero
// would divide by zero.
template <class T>
static T Pick(std::mt19937& gen, T nLimit) {
    return T(gen() % uint32_t(nLimit));
}

// Names come from the fixed lists, photo characters are letters A to Z, and every attribute falls
// between 40 and 99. Only the first three periods get statistics, and the career period (index 1)
// draws up to 2000 where the others draw up to 300. Pitchers bat only 0 to 3 per stat and are the
// only ones given pitching lines. Each period fills the fielding line of one random position out
// of nine.
static void Fill_Player(PLAYER& player, std::mt19937& gen, int nId, bool bPitcher) {
    Copy_Field(player.szLastName, gaszLast[Pick(gen, 12)]);
    Copy_Field(player.szFirstName, gaszFirst[Pick(gen, 10)]);
    for (char& c : player.szPhoto) c = char('A' + Pick(gen, 26));
    player.nPlayerID = nId;
    for (int16_t& n : player.anAttribute) n = int16_t(40 + Pick(gen, 60));
    for (int nPeriod = 0; nPeriod < 3; nPeriod++) {  // season, career, projection; the rest stays zero
        int nScale = nPeriod == 1 ? 2000 : 300;
        for (int16_t& n : player.anBatting[nPeriod]) n = bPitcher ? int16_t(Pick(gen, 4)) : int16_t(Pick(gen, nScale));
        if (bPitcher) {
            for (int16_t& n : player.anPitching[nPeriod]) n = int16_t(Pick(gen, nScale));
        }
        int nPosition = Pick(gen, 9);
        for (int16_t& n : player.anFielding[nPeriod][nPosition]) n = int16_t(Pick(gen, nScale));
    }
}

static void Fill_Team(TEAM& team, std::mt19937& gen, int nTeam) {
    // Every team string ends in the same surname, picked by team number modulo 12, which gives the
    // compressor repeats like a real league's.
    for (auto& sz : team.aszStrings) Copy_Field(sz, std::string(gaszWords[Pick(gen, 16)]) + " " + gaszLast[nTeam % 12]);
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; nSlot++) {
        // Fills slots 0 to 24 and eighteen slots from FIRST_PITCHER_SLOT, leaving the other roster
        // slots zeroed. Player IDs are team × 100 + slot.
        bool bUsed = nSlot < 25 || (nSlot >= FIRST_PITCHER_SLOT && nSlot < FIRST_PITCHER_SLOT + 18);
        if (bUsed) Fill_Player(team.aRoster[nSlot], gen, nTeam * 100 + nSlot, nSlot >= FIRST_PITCHER_SLOT);
    }
    for (int32_t& n : team.anTeamStats) n = Pick(gen, 5000);
    // About one financial stat in three stays zero and the rest are drawn up to 40,000,000.
    for (int32_t& n : team.anFinancialStats) n = Pick(gen, 3) == 0 ? 0 : Pick(gen, 40000000);
    for (int nRow = 0; nRow < 5; nRow++) {
        for (int32_t& n : team.anYearlyStats[nRow]) n = Pick(gen, 100000);
    }
    // Of 180 days, roughly two in ten are skipped and left zeroed. The opponent gets a random sign
    // and a number from 1 to MAX_LEAGUE_TEAMS, and only the first 90 days carry runs.
    for (int nDay = 0; nDay < 180; nDay++) {
        SCHEDULE_ENTRY& day = team.aSchedule[nDay];
        if (Pick(gen, 10) < 2) continue;  // days off
        day.nOpponent = (Pick(gen, 2) == 0 ? 1 : -1) * (1 + Pick(gen, MAX_LEAGUE_TEAMS));
        day.nTime = nDay < 90 ? 9 : 1905;
        if (nDay < 90) {
            day.nVisitorRuns = Pick(gen, 12);
            day.nHomeRuns = Pick(gen, 12);
        }
    }
}

static void Fill_Story(NEWS_STORY& story, std::mt19937& gen) {
    std::string sBody;
    while (sBody.size() < 600) sBody += std::string(gaszWords[Pick(gen, 16)]) + " ";
    Copy_Field(story.szHeadline, "Club wins again behind strong start");
    Copy_Field(story.szBody, sBody);
    Copy_Field(story.szPicture, "photos\\game.bmp");
    // Each story holds 80 to 119 plays, and the loop fills exactly that many entries.
    story.Game.nEvent = 80 + Pick(gen, 40);
    for (int n = 0; n < story.Game.nEvent; n++) {
        PLAY_RESULT& play = story.Game.aPlay[n];
        play.nTeam = int8_t(Pick(gen, 2));
        play.nPlayer = int8_t(Pick(gen, 9));
        play.nResult = int8_t(Pick(gen, 33));
        play.nLocation = int8_t(Pick(gen, 20));
        play.dwCount = Pick(gen, 12u);
    }
}

// One synthetic game state, built once.
static const std::vector<uint8_t>& Game_State_Image() {
    // The lambda runs once, on the first call. The fixed seed 2024 makes the image, and therefore
    // the compressed sizes, the same on every run.
    static std::vector<uint8_t> abImage = [] {
        auto pState = std::make_unique<UNIVERSE>();
        // Zeroing the whole state first leaves every field that is not filled as zero bytes, as in
        // a season under way.
        std::memset(pState.get(), 0, sizeof(UNIVERSE));
        std::mt19937 gen(2024);
        Copy_Field(pState->szManagerName, "Pat Manager");
        for (int nTeam = 0; nTeam < MAX_LEAGUE_TEAMS; nTeam++) Fill_Team(pState->aTeams[nTeam], gen, nTeam);
        for (int nSlot = 0; nSlot < 30; nSlot++) {
            // Thirty free-agent batters are given IDs starting at 9000, clear of the team range of
            // team × 100 + slot.
            Fill_Player(pState->aTeams[FREE_AGENT_BATTERS].aRoster[nSlot], gen, 9000 + nSlot, false);
        }
        for (CITY& city : pState->aCities) {
            Copy_Field(city.szName, gaszLast[Pick(gen, 12)]);
            for (int32_t& n : city.anCityStats) n = Pick(gen, 3000000);
        }
        for (NEWS_STORY& story : pState->aNewsStories) Fill_Story(story, gen);
        // The benchmarks work on a byte copy of the state, not on the UNIVERSE object itself.
        const uint8_t* p = reinterpret_cast<const uint8_t*>(pState.get());
        return std::vector<uint8_t>(p, p + sizeof(UNIVERSE));
    }();
    return abImage;
}

// Holds the compressed stream of each chunk. nTotal counts the bytes a save would write, including
// 4 per chunk for its CRC.
struct SAVED_CHUNKS {
    std::vector<std::vector<uint8_t>> aStream;
    size_t nTotal = 0;
};

static SAVED_CHUNKS Compress_State(const std::vector<uint8_t>& abImage, uint32_t& nCrcSum) {
    SAVED_CHUNKS saved;
    saved.aStream.resize(CHUNK_COUNT);
    nCrcSum = 0;
    for (size_t nChunk = 0; nChunk < CHUNK_COUNT; nChunk++) {
        std::span<const uint8_t> chunk(abImage.data() + nChunk * CHUNK_SIZE, Chunk_Length(nChunk));
        std::vector<uint8_t>& abStream = saved.aStream[nChunk];
        // The output room equals the chunk's length, so a chunk that will not shrink makes Implode
        // fail instead of growing.
        abStream.resize(chunk.size());
        IMPLODE_RESULT r = Implode(chunk, abStream);
        // On any failure the result is empty, with no streams and nTotal 0, while nCrcSum keeps
        // the sum so far.
        if (r.nStatus != IMPLODE_OK) return {};
        abStream.resize(r.nWritten);
        saved.nTotal += r.nWritten + 4;
        // The CRCs are summed only to give the benchmark a value that depends on all of them.
        nCrcSum += Crc32(chunk);
    }
    return saved;
}

static void BM_Save_Compress(benchmark::State& state) {
    const std::vector<uint8_t>& abImage = Game_State_Image();
    size_t nTotal = 0;
    for (auto _ : state) {
        uint32_t nCrcSum;
        SAVED_CHUNKS saved = Compress_State(abImage, nCrcSum);
        // Keeps the CRC work from being optimised away. nTotal is taken from the last iteration.
        benchmark::DoNotOptimize(nCrcSum);
        nTotal = saved.nTotal;
    }
    // Throughput is measured against the uncompressed size. For example, compressing 4.9 MB into 1
    // MB reports a ratio_percent of about 20.4.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(abImage.size()));
    state.counters["compressed_bytes"] = double(nTotal);
    state.counters["ratio_percent"] = 100.0 * double(nTotal) / double(abImage.size());
}
BENCHMARK(BM_Save_Compress)->Unit(benchmark::kMillisecond);

static void BM_Load_Expand(benchmark::State& state) {
    const std::vector<uint8_t>& abImage = Game_State_Image();
    uint32_t nCrcSum;
    // Compression runs once, outside the timed loop, so only expansion is measured.
    SAVED_CHUNKS saved = Compress_State(abImage, nCrcSum);
    std::vector<uint8_t> abOut(abImage.size());
    bool bSame = true;
    for (auto _ : state) {
        for (size_t nChunk = 0; nChunk < CHUNK_COUNT; nChunk++) {
            // Each chunk expands into place at its own offset, so after a pass abOut should be a
            // copy of the image.
            std::span<uint8_t> chunk(abOut.data() + nChunk * CHUNK_SIZE, Chunk_Length(nChunk));
            EXPLODE_RESULT r = Explode(saved.aStream[nChunk], chunk);
            benchmark::DoNotOptimize(Crc32(chunk));
            if (r.nStatus != EXPLODE_OK) bSame = false;
        }
    }
    // The comparison runs once, after timing, against the image as it was built.
    if (!bSame || abOut != abImage) state.SkipWithError("expanded data differs");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(abImage.size()));
}
BENCHMARK(BM_Load_Expand)->Unit(benchmark::kMillisecond);

static void BM_Crc32(benchmark::State& state) {
    const std::vector<uint8_t>& abImage = Game_State_Image();
    // One CRC pass over the whole image at once, for comparison with the per-chunk CRCs of the
    // save path.
    for (auto _ : state) benchmark::DoNotOptimize(Crc32(abImage));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(abImage.size()));
}
BENCHMARK(BM_Crc32)->Unit(benchmark::kMillisecond);
