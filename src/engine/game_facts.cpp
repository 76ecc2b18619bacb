#include "engine/game_facts.h"

#include <cstring>
#include <vector>

#include "engine/game_record.h"
#include "model/bounds.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/universe.h"

// The keeping, in the record's spare bytes:
//   header (nFactsMark, nFactsVersion, wFactsSize): 'F', version, size
//   stream: a flags byte (bit 0: season records shown), then one entry per
//   player: side << 7 | slot, last name, NUL, first name, NUL, then the
//   season average, ERA, wins, losses and saves as variable-length numbers.
constexpr uint8_t FACTS_MARK = 'F';
constexpr uint8_t FACTS_VERSION = 1;
constexpr uint8_t FLAG_SEASON_RECORDS = 1;
constexpr size_t LAST_NAME_CHARS = sizeof(PLAYER::szLastName) - 1;
constexpr size_t FIRST_NAME_CHARS = sizeof(PLAYER::szFirstName) - 1;

static_assert(KEPT_FACTS_BYTES_PER_PLAY == 8 && GAME_FACTS_CAPACITY == 2048, "the keeping's room is fixed");
static_assert(GAME_FACTS_CAPACITY <= UINT16_MAX, "wFactsSize holds any size");

// ---------------------------------------------------------------------------
// Spare bytes: per play entry its first and second kept-facts runs, then the
// count word from bit 8 up (bits 0-7 hold the count and the outs).
// ---------------------------------------------------------------------------
constexpr int FIRST_RUN_END = static_cast<int>(sizeof(PLAY_RESULT::abKeptFacts1));
constexpr int SECOND_RUN_END = FIRST_RUN_END + static_cast<int>(sizeof(PLAY_RESULT::abKeptFacts2));
constexpr int COUNT_WORD_FACTS_SHIFT = 8;
constexpr int BITS_PER_BYTE = 8;
constexpr uint32_t BYTE_MASK = 0xFFu;

static bool Kept_Byte_Ok(const GAME* pGame, int i, const char* pszFunction) {
    return pGame != nullptr && Check_Bounds(i, 0, GAME_FACTS_CAPACITY - 1, "i", pszFunction);
}

// Where byte k of an entry's eight sits in its count word.
static int Count_Word_Shift(int k) { return COUNT_WORD_FACTS_SHIFT + BITS_PER_BYTE * (k - SECOND_RUN_END); }

uint8_t Get_Kept_Facts_Byte(const GAME* pGame, int i) {
    if (!Kept_Byte_Ok(pGame, i, "Get_Kept_Facts_Byte")) return 0;
    const PLAY_RESULT& play = pGame->aPlay[i / KEPT_FACTS_BYTES_PER_PLAY];
    const int k = i % KEPT_FACTS_BYTES_PER_PLAY;
    if (k < FIRST_RUN_END) return play.abKeptFacts1[k];
    if (k < SECOND_RUN_END) return play.abKeptFacts2[k - FIRST_RUN_END];
    return static_cast<uint8_t>(play.dwCount >> Count_Word_Shift(k));
}

void Set_Kept_Facts_Byte(GAME* pGame, int i, uint8_t b) {
    if (!Kept_Byte_Ok(pGame, i, "Set_Kept_Facts_Byte")) return;
    PLAY_RESULT& play = pGame->aPlay[i / KEPT_FACTS_BYTES_PER_PLAY];
    const int k = i % KEPT_FACTS_BYTES_PER_PLAY;
    if (k < FIRST_RUN_END) {
        play.abKeptFacts1[k] = b;
    } else if (k < SECOND_RUN_END) {
        play.abKeptFacts2[k - FIRST_RUN_END] = b;
    } else {
        const int nShift = Count_Word_Shift(k);
        play.dwCount = (play.dwCount & ~(BYTE_MASK << nShift)) | (static_cast<uint32_t>(b) << nShift);
    }
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------
static void Put_Number(std::vector<uint8_t>& v, int n) {
    // Zigzag, then seven bits a byte, low first.
    uint32_t u = (static_cast<uint32_t>(n) << 1) ^ static_cast<uint32_t>(n >> 31);
    while (u >= 0x80) {
        v.push_back(static_cast<uint8_t>(u | 0x80));
        u >>= 7;
    }
    v.push_back(static_cast<uint8_t>(u));
}

static void Put_Text(std::vector<uint8_t>& v, const std::string& s, size_t nMax) {
    for (size_t i = 0; i < s.size() && i < nMax; ++i) v.push_back(static_cast<uint8_t>(s[i]));
    v.push_back(0);
}

static bool Live_Season_Records(const GAME* pGame) {
    return Get_Current_Day() <= Get_Playoff_Start_Day() && !Is_All_Star_Game(pGame);
}

// Every player the box score or the recap names: whoever batted or pitched,
// the pitchers of record and the save, and every player a play names.
static void Mark_Named_Players(const GAME* pGame, bool abNamed[2][ROSTER_SLOTS]) {
    auto Mark = [&](int nSide, int nSlot) {
        if (nSlot >= 0 && nSlot < ROSTER_SLOTS) abNamed[nSide][nSlot] = true;
    };
    for (int nSide = 0; nSide < 2; ++nSide) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (Game_Batter_Played(pGame, nSide, nSlot)) Mark(nSide, nSlot);
            if (nSlot >= FIRST_PITCHER_SLOT && Game_Pitcher_Appeared(pGame, nSide, nSlot)) Mark(nSide, nSlot);
        }
        Mark(nSide, pGame->nPitcherOfRecord[nSide]);
    }
    Mark(Home_Team_Won(pGame) ? HOME : VISITORS, pGame->nSaveCandidate);  // the box names him on the winning side
    for (int n = 0; n < pGame->nEvent; ++n) {
        const PLAY_RESULT& play = pGame->aPlay[n];
        if (play.nResult == PR_END_OF_HALF || play.nResult == PR_INFIELD_IN || play.nResult == PR_GUARD_LINES) continue;
        const int nSide = Get_Game_Side(pGame, play.nTeam);
        Mark(nSide, play.nPlayer);
        if (play.nResult == PR_PINCH_HITTER || play.nResult == PR_PINCH_RUNNER) Mark(nSide, play.nFielder2);
    }
}

static void Put_Player(std::vector<uint8_t>& v, int nSide, int nTeam, int nSlot) {
    v.push_back(static_cast<uint8_t>(nSide << 7 | nSlot));
    Put_Text(v, Get_Player_Last_Name(nTeam, nSlot), LAST_NAME_CHARS);
    Put_Text(v, Get_Player_First_Name(nTeam, nSlot), FIRST_NAME_CHARS);
    Put_Number(v, Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, DS_AVG));
    Put_Number(v, Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, DS_ERA));
    Put_Number(v, Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_W));
    Put_Number(v, Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_L));
    Put_Number(v, Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_SV));
}

bool Keep_Game_Facts(GAME* pGame) {
    if (pGame == nullptr || !Is_Valid_Game_Record(*pGame)) return false;
    bool abNamed[2][ROSTER_SLOTS] = {};
    Mark_Named_Players(pGame, abNamed);
    std::vector<uint8_t> v;
    v.push_back(Live_Season_Records(pGame) ? FLAG_SEASON_RECORDS : 0);
    for (int nSide = 0; nSide < 2; ++nSide) {
        const int nTeam = pGame->nTeam[nSide];
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!abNamed[nSide][nSlot] || !Player_Exists(nTeam, nSlot)) continue;
            std::vector<uint8_t> entry;
            Put_Player(entry, nSide, nTeam, nSlot);
            if (v.size() + entry.size() > static_cast<size_t>(GAME_FACTS_CAPACITY)) continue;
            v.insert(v.end(), entry.begin(), entry.end());
        }
    }
    for (size_t i = 0; i < v.size(); ++i) Set_Kept_Facts_Byte(pGame, static_cast<int>(i), v[i]);
    pGame->nFactsMark = FACTS_MARK;
    pGame->nFactsVersion = FACTS_VERSION;
    pGame->wFactsSize = static_cast<uint16_t>(v.size());
    return true;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------
int Get_Kept_Facts_Size(const GAME* pGame) {
    if (pGame == nullptr || pGame->nFactsMark != FACTS_MARK || pGame->nFactsVersion != FACTS_VERSION) return 0;
    const int nSize = pGame->wFactsSize;
    return nSize <= GAME_FACTS_CAPACITY ? nSize : 0;
}

struct FACTS_READER {
    const GAME* pGame;
    int nSize;
    int nAt = 0;
    bool bBad = false;
};

static uint8_t Get_Byte(FACTS_READER& r) {
    if (r.nAt >= r.nSize) {
        r.bBad = true;
        return 0;
    }
    return Get_Kept_Facts_Byte(r.pGame, r.nAt++);
}

static int Get_Number(FACTS_READER& r) {
    uint32_t u = 0;
    for (int nShift = 0; nShift < 35 && !r.bBad; nShift += 7) {
        const uint8_t b = Get_Byte(r);
        u |= static_cast<uint32_t>(b & 0x7F) << nShift;
        if ((b & 0x80) == 0) return static_cast<int>((u >> 1) ^ (0u - (u & 1)));
    }
    r.bBad = true;
    return 0;
}

static std::string Get_Text(FACTS_READER& r, size_t nMax) {
    std::string s;
    for (;;) {
        const uint8_t b = Get_Byte(r);
        if (r.bBad || b == 0) return s;
        if (s.size() == nMax) {
            r.bBad = true;
            return s;
        }
        s += static_cast<char>(b);
    }
}

GAME_FACTS Read_Game_Facts(const GAME* pGame) {
    GAME_FACTS facts;
    if (pGame == nullptr) return facts;
    facts.anTeam[0] = pGame->nTeam[0];
    facts.anTeam[1] = pGame->nTeam[1];
    FACTS_READER r{pGame, Get_Kept_Facts_Size(pGame)};
    if (r.nSize == 0) return facts;
    GAME_FACTS kept = facts;
    kept.bKept = true;
    kept.bSeasonRecords = (Get_Byte(r) & FLAG_SEASON_RECORDS) != 0;
    while (!r.bBad && r.nAt < r.nSize) {
        const uint8_t bKey = Get_Byte(r);
        const int nSide = bKey >> 7, nSlot = bKey & 0x7F;
        if (nSlot >= ROSTER_SLOTS) break;
        GAME_PLAYER_FACTS& p = kept.aPlayer[nSide][nSlot];
        p.sLastName = Get_Text(r, LAST_NAME_CHARS);
        p.sFirstName = Get_Text(r, FIRST_NAME_CHARS);
        p.nAverage = Get_Number(r);
        p.nERA = Get_Number(r);
        p.nWins = Get_Number(r);
        p.nLosses = Get_Number(r);
        p.nSaves = Get_Number(r);
        p.bKept = true;
    }
    if (r.bBad || r.nAt != r.nSize) return facts;
    return kept;
}

// ---------------------------------------------------------------------------
// What the texts print
// ---------------------------------------------------------------------------
static const GAME_PLAYER_FACTS* Kept(const GAME_FACTS& facts, int nSide, int nSlot) {
    if (nSide < 0 || nSide > 1 || nSlot < 0 || nSlot >= ROSTER_SLOTS) return nullptr;
    const GAME_PLAYER_FACTS* p = &facts.aPlayer[nSide][nSlot];
    return p->bKept ? p : nullptr;
}

static int Team_Of(const GAME_FACTS& facts, int nSide) {
    return nSide == 0 || nSide == 1 ? facts.anTeam[nSide] : NO_TEAM;
}

std::string Game_Player_Last_Name(const GAME_FACTS& facts, int nSide, int nSlot) {
    if (const GAME_PLAYER_FACTS* p = Kept(facts, nSide, nSlot)) return p->sLastName;
    return Get_Player_Last_Name(Team_Of(facts, nSide), nSlot);
}

std::string Game_Player_Full_Name(const GAME_FACTS& facts, int nSide, int nSlot) {
    if (const GAME_PLAYER_FACTS* p = Kept(facts, nSide, nSlot)) return p->sFirstName + " " + p->sLastName;
    return Get_Player_Full_Name(Team_Of(facts, nSide), nSlot);
}

int Game_Player_Average(const GAME_FACTS& facts, int nSide, int nSlot) {
    if (const GAME_PLAYER_FACTS* p = Kept(facts, nSide, nSlot)) return p->nAverage;
    return Get_Player_Derived_Stat(Team_Of(facts, nSide), nSlot, PERIOD_THIS_SEASON, DS_AVG);
}

int Game_Player_ERA(const GAME_FACTS& facts, int nSide, int nSlot) {
    if (const GAME_PLAYER_FACTS* p = Kept(facts, nSide, nSlot)) return p->nERA;
    return Get_Player_Derived_Stat(Team_Of(facts, nSide), nSlot, PERIOD_THIS_SEASON, DS_ERA);
}

int Game_Player_Record(const GAME_FACTS& facts, int nSide, int nSlot, int nStat) {
    if (const GAME_PLAYER_FACTS* p = Kept(facts, nSide, nSlot)) {
        switch (nStat) {
            case PIT_W: return p->nWins;
            case PIT_L: return p->nLosses;
            case PIT_SV: return p->nSaves;
            default: break;
        }
    }
    return Get_Player_Pitching_Stat(Team_Of(facts, nSide), nSlot, PERIOD_THIS_SEASON, nStat);
}

bool Game_Shows_Season_Records(const GAME_FACTS& facts, const GAME* pGame) {
    return facts.bKept ? facts.bSeasonRecords : Live_Season_Records(pGame);
}
