// Injuries of one player: the injury kinds and their table, drawing a kind,
// the message to the user, and rest and healing.
#include "players/injuries.h"
#include "model/bounds.h"

#include <cstdint>
#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/team.h"
#include "model/text.h"
#include "platform/error_log.h"
#include "platform/message_box.h"

// One injury kind: its name (empty for the kinds never drawn), the days out,
// the largest lasting damage in per mille, and its weight in each of the
// situation columns; a kind is drawn with a chance proportional to the square
// of its weight.
struct INJURY_KIND {
    // The name is shown to the user by Show_Injury_Message and Get_Player_Injury_Text. Names need
    // not be unique (kinds 25 and 26 share one), so the kind number is what identifies an injury.
    const char* pszName;
    // Read through IT_DAYS_OUT; Get_Injury_Severity counts it twice.
    int16_t nDaysOut;
    // Per mille, read through IT_MAX_DAMAGE. The severity formula divides this by a divisor the
    // table does not keep, so it adds nothing to severity.
    int16_t nMaxDamage;
    // One weight per situation column, squared before drawing. A weight of 3 is 9 times as likely
    // as 1 and 2.25 times as likely as 2, and a weight of 0 is never drawn fresh.
    int8_t anWeight[NUM_INJURY_COLUMNS];
};

// Indexed by kind number. Get_Injury_Region maps the blocks of 50 kinds to 0, 1 and 2, the values
// of CHANGE_LEGS, CHANGE_ARM and CHANGE_TRUNK, and rows with no weights fill each block out to 50.
// In columns 0, 3, 4 and 6 only kind 0 has a weight, so a fresh draw there is always a bruised
// foot, and column 1 has no weight at all.
static const INJURY_KIND INJURY_KINDS[NUM_INJURY_KINDS] = {
    {"bruised foot", 1, 200, {3, 0, 0, 2, 2, 3, 2, 0}},                 // 0
    {"broken toenail", 1, 150, {0, 0, 0, 0, 0, 3, 0, 0}},               // 1
    {"dislocated toe", 3, 300, {0, 0, 0, 0, 0, 0, 0, 0}},               // 2
    {"sore heel", 3, 150, {0, 0, 1, 0, 0, 2, 0, 2}},                    // 3
    {"foot stress fracture", 7, 250, {0, 0, 2, 0, 0, 2, 0, 3}},         // 4
    {"spiked foot", 3, 300, {0, 0, 0, 0, 0, 0, 0, 0}},                  // 5
    {"fractured foot", 30, 400, {0, 0, 0, 0, 0, 1, 0, 0}},              // 6
    {"bruised ankle", 3, 100, {0, 0, 0, 0, 0, 0, 0, 0}},                // 7
    {"twisted ankle", 5, 200, {0, 0, 0, 0, 0, 2, 0, 0}},                // 8
    {"strained ankle", 5, 250, {0, 0, 0, 0, 0, 0, 0, 2}},               // 9
    {"sprained ankle", 7, 300, {0, 0, 0, 0, 0, 0, 0, 0}},               // 10
    {"stretched ankle ligament", 7, 200, {0, 0, 1, 0, 0, 1, 0, 2}},     // 11
    {"spiked achilles tendon", 15, 300, {0, 0, 0, 0, 0, 0, 0, 0}},      // 12
    {"ankle stress fracture", 7, 300, {0, 0, 0, 0, 0, 0, 0, 3}},        // 13
    {"fractured ankle", 30, 400, {0, 0, 0, 0, 0, 0, 0, 0}},             // 14
    {"torn ankle ligament", 30, 400, {0, 0, 0, 0, 0, 0, 0, 0}},         // 15
    {"torn achilles tendon", 60, 400, {0, 0, 0, 0, 0, 0, 0, 0}},        // 16
    {"bruised knee", 3, 200, {0, 0, 0, 0, 0, 0, 0, 0}},                 // 17
    {"twisted knee", 7, 250, {0, 0, 0, 0, 0, 0, 0, 0}},                 // 18
    {"strained knee", 7, 300, {0, 0, 1, 0, 0, 0, 0, 2}},                // 19
    {"chipped knee cap", 15, 200, {0, 0, 0, 0, 0, 0, 0, 0}},            // 20
    {"spiked knee", 7, 200, {0, 0, 0, 0, 0, 0, 0, 0}},                  // 21
    {"sprained knee", 7, 300, {0, 0, 0, 0, 0, 0, 0, 0}},                // 22
    {"stretched knee ligament", 15, 200, {0, 0, 0, 0, 0, 1, 0, 1}},     // 23
    {"ruptured knee ligaments", 15, 400, {0, 0, 1, 0, 0, 0, 0, 0}},     // 24
    {"torn knee ligament", 60, 400, {0, 0, 0, 0, 0, 0, 0, 0}},          // 25
    {"torn knee ligament", 60, 400, {0, 0, 1, 0, 0, 0, 0, 2}},          // 26
    {"bruised hip", 3, 150, {0, 0, 0, 0, 0, 0, 0, 0}},                  // 27
    {"pulled hip", 3, 250, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 28
    {"hip pointer", 5, 300, {0, 0, 0, 0, 0, 0, 0, 0}},                  // 29
    {"hip stress fracture", 7, 300, {0, 0, 2, 0, 0, 0, 0, 2}},          // 30
    {"dislocated hip", 15, 400, {0, 0, 0, 0, 0, 0, 0, 0}},              // 31
    {"fractured hip", 60, 400, {0, 0, 0, 0, 0, 0, 0, 0}},               // 32
    {"charley horse", 1, 100, {0, 0, 0, 0, 0, 0, 0, 0}},                // 33
    {"stretched hamstring", 2, 200, {0, 0, 1, 0, 0, 2, 0, 2}},          // 34
    {"sore hamstring", 3, 150, {0, 0, 2, 0, 0, 0, 0, 3}},               // 35
    {"pulled hamstring", 5, 250, {0, 0, 2, 0, 0, 1, 0, 0}},             // 36
    {"pulled quadruceps", 7, 300, {0, 0, 2, 0, 0, 1, 0, 0}},            // 37
    {"torn hamstring", 30, 400, {0, 0, 1, 0, 0, 0, 0, 0}},              // 38
    {"torn quadruceps", 30, 400, {0, 0, 1, 0, 0, 0, 0, 0}},             // 39
    {"bruised shin", 1, 100, {0, 0, 0, 0, 0, 0, 0, 0}},                 // 40
    {"strained calf", 2, 200, {0, 0, 2, 0, 0, 1, 0, 2}},                // 41
    {"pulled calf", 3, 300, {0, 0, 1, 0, 0, 0, 0, 1}},                  // 42
    {"spiked calf", 3, 300, {0, 0, 0, 0, 0, 0, 0, 0}},                  // 43
    {"broken tibia", 60, 400, {0, 0, 0, 0, 0, 0, 0, 0}},                // 44
    {"broken fibula", 60, 400, {0, 0, 0, 0, 0, 0, 0, 0}},               // 45
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 46
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 47
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 48
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 49
    {"pulled shoulder", 2, 200, {0, 0, 0, 0, 0, 0, 0, 0}},              // 50
    {"sprained shoulder", 3, 300, {0, 0, 0, 0, 0, 0, 0, 1}},            // 51
    {"mild shoulder separation", 7, 300, {0, 0, 2, 0, 0, 0, 0, 2}},     // 52
    {"dislocated shoulder", 7, 400, {0, 0, 0, 0, 0, 0, 0, 0}},          // 53
    {"shoulder separation", 15, 400, {0, 0, 1, 0, 0, 0, 0, 0}},         // 54
    {"severe shoulder separation", 30, 400, {0, 0, 0, 0, 0, 0, 0, 0}},  // 55
    {"shoulder bursitis", 2, 300, {0, 0, 3, 0, 0, 0, 0, 3}},            // 56
    {"severe shoulder bursitis", 3, 400, {0, 0, 2, 0, 0, 0, 0, 2}},     // 57
    {"shoulder tendonitis", 7, 300, {0, 0, 3, 0, 0, 0, 0, 3}},          // 58
    {"torn rotator cuff", 15, 400, {0, 0, 0, 0, 0, 0, 0, 0}},           // 59
    {"inflamed rotator cuff", 3, 300, {0, 0, 3, 0, 0, 1, 0, 3}},        // 60
    {"rotator cuff tear", 30, 200, {0, 0, 2, 0, 0, 0, 0, 2}},           // 61
    {"broken fingernail", 2, 200, {0, 0, 0, 0, 0, 0, 0, 0}},            // 62
    {"bruised hand", 3, 250, {0, 0, 0, 0, 0, 0, 0, 0}},                 // 63
    {"finger blister", 5, 300, {0, 0, 3, 0, 0, 2, 0, 2}},               // 64
    {"broken knuckle", 5, 200, {0, 0, 0, 0, 0, 0, 0, 0}},               // 65
    {"finger stress fracture", 5, 200, {0, 0, 3, 0, 0, 2, 0, 2}},       // 66
    {"hand stress fracture", 5, 250, {0, 0, 3, 0, 0, 2, 0, 2}},         // 67
    {"sprained finger", 15, 300, {0, 0, 1, 0, 0, 1, 0, 1}},             // 68
    {"sprained thumb", 15, 300, {0, 0, 0, 0, 0, 0, 0, 0}},              // 69
    {"fractured finger", 30, 300, {0, 0, 0, 0, 0, 0, 0, 0}},            // 70
    {"sore tricep", 3, 200, {0, 0, 2, 0, 0, 2, 0, 3}},                  // 71
    {"spiked arm", 3, 200, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 72
    {"strained forearm", 5, 200, {0, 0, 2, 0, 0, 0, 0, 2}},             // 73
    {"forearm stress fracture", 5, 200, {0, 0, 2, 0, 0, 2, 0, 2}},      // 74
    {"fractured forearm", 30, 400, {0, 0, 0, 0, 0, 0, 0, 0}},           // 75
    {"bruised elbow", 1, 200, {0, 0, 0, 0, 0, 0, 0, 0}},                // 76
    {"pinched ulnar nerve", 5, 300, {0, 0, 2, 0, 0, 1, 0, 2}},          // 77
    {"mild elbow inflammation", 3, 200, {0, 0, 3, 0, 0, 2, 0, 3}},      // 78
    {"elbow inflammation", 5, 250, {0, 0, 3, 0, 0, 0, 0, 2}},           // 79
    {"strained elbow ligament", 5, 300, {0, 0, 3, 0, 0, 0, 0, 2}},      // 80
    {"elbow tendonitis", 5, 200, {0, 0, 3, 0, 0, 1, 0, 2}},             // 81
    {"severe elbow tendonitis", 15, 300, {0, 0, 2, 0, 0, 0, 0, 1}},     // 82
    {"torn elbow ligament", 30, 400, {0, 0, 0, 0, 0, 0, 0, 0}},         // 83
    {"fractured elbow", 60, 400, {0, 0, 0, 0, 0, 0, 0, 0}},             // 84
    {"severe elbow tendonitis", 30, 300, {0, 0, 2, 0, 0, 0, 0, 1}},     // 85
    {"wrist bone spur", 5, 200, {0, 0, 2, 0, 0, 2, 0, 2}},              // 86
    {"strained wrist", 3, 300, {0, 0, 2, 0, 0, 0, 0, 1}},               // 87
    {"hairline wrist break", 15, 200, {0, 0, 1, 0, 0, 0, 0, 0}},        // 88
    {"wrist stress fracture", 15, 300, {0, 0, 2, 0, 0, 2, 0, 3}},       // 89
    {"broken wrist", 60, 400, {0, 0, 0, 0, 0, 0, 0, 0}},                // 90
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 91
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 92
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 93
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 94
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 95
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 96
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 97
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 98
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 99
    {"bruised rib", 2, 150, {0, 0, 0, 0, 0, 0, 0, 1}},                  // 100
    {"strained rib", 3, 250, {0, 0, 2, 0, 0, 2, 0, 2}},                 // 101
    {"strained chest", 4, 250, {0, 0, 2, 0, 0, 0, 0, 3}},               // 102
    {"severely bruised ribs", 5, 250, {0, 0, 0, 0, 0, 0, 0, 0}},        // 103
    {"dislocated rib", 7, 300, {0, 0, 0, 0, 0, 0, 0, 0}},               // 104
    {"rib stress fracture", 3, 200, {0, 0, 0, 0, 0, 2, 0, 2}},          // 105
    {"severely bruised back", 1, 150, {0, 0, 0, 0, 0, 0, 0, 0}},        // 106
    {"strained back", 3, 250, {0, 0, 2, 0, 0, 2, 0, 1}},                // 107
    {"strained lower back", 5, 300, {0, 0, 2, 0, 0, 2, 0, 1}},          // 108
    {"sprained back", 15, 200, {0, 0, 1, 0, 0, 1, 0, 0}},               // 109
    {"sprained lower back", 15, 300, {0, 0, 1, 0, 0, 1, 0, 0}},         // 110
    {"ruptured cervical disc", 30, 300, {0, 0, 1, 0, 0, 1, 0, 1}},      // 111
    {"broken back vertebra", 60, 300, {0, 0, 0, 0, 0, 0, 0, 0}},        // 112
    {"mild concussion", 2, 200, {0, 0, 0, 0, 0, 0, 0, 0}},              // 113
    {"moderate concussion", 3, 300, {0, 0, 0, 0, 0, 0, 0, 0}},          // 114
    {"severe concussion", 5, 400, {0, 0, 0, 0, 0, 0, 0, 0}},            // 115
    {"fractured eye bone", 7, 300, {0, 0, 0, 0, 0, 0, 0, 0}},           // 116
    {"fractured skull", 30, 300, {0, 0, 0, 0, 0, 0, 0, 0}},             // 117
    {"bruised face", 1, 150, {0, 0, 0, 0, 0, 0, 0, 0}},                 // 118
    {"bruised cheekbone", 1, 200, {0, 0, 0, 0, 0, 0, 0, 0}},            // 119
    {"lost tooth", 2, 100, {0, 0, 0, 0, 0, 0, 0, 0}},                   // 120
    {"lacerated eye", 3, 200, {0, 0, 0, 0, 0, 0, 0, 0}},                // 121
    {"broken nose", 3, 200, {0, 0, 0, 0, 0, 0, 0, 0}},                  // 122
    {"broken cheekbone", 5, 200, {0, 0, 0, 0, 0, 0, 0, 0}},             // 123
    {"broken jaw", 15, 200, {0, 0, 0, 0, 0, 0, 0, 0}},                  // 124
    {"strained neck", 3, 200, {0, 0, 1, 0, 0, 1, 0, 1}},                // 125
    {"dislocated collar bone", 7, 300, {0, 0, 0, 0, 0, 0, 0, 0}},       // 126
    {"broken collar bone", 15, 300, {0, 0, 0, 0, 0, 0, 0, 0}},          // 127
    {"sprained neck", 15, 300, {0, 0, 0, 0, 0, 1, 0, 0}},               // 128
    {"broken neck vertebra", 60, 300, {0, 0, 0, 0, 0, 0, 0, 0}},        // 129
    {"bruised abdomen", 1, 200, {0, 0, 0, 0, 0, 0, 0, 0}},              // 130
    {"strained abdomen", 3, 300, {0, 0, 2, 0, 0, 1, 0, 1}},             // 131
    {"bruised groin", 3, 300, {0, 0, 0, 0, 0, 0, 0, 0}},                // 132
    {"bruised kidney", 5, 300, {0, 0, 0, 0, 0, 0, 0, 0}},               // 133
    {"bruised spleen", 5, 300, {0, 0, 0, 0, 0, 0, 0, 0}},               // 134
    {"pulled groin", 7, 400, {0, 0, 2, 0, 0, 2, 0, 1}},                 // 135
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 136
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 137
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 138
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 139
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 140
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 141
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 142
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 143
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 144
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 145
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 146
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 147
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 148
    {"", 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}},                               // 149
};

// The first kind of each body part, in kind order.
static const int FIRST_KIND_OF_BODY_PART[NUM_INJURY_BODY_PARTS] = {
    0, 7, 17, 27, 33, 40, 50, 59, 62, 71, 76, 86, 100, 106, 113, 118, 125, 130,
};

// Parallel to FIRST_KIND_OF_BODY_PART: entry i names the part whose kinds start at
// FIRST_KIND_OF_BODY_PART[i]. Both lists are sized by NUM_INJURY_BODY_PARTS and must stay in the
// same order.
static const char* const BODY_PART_NAMES[NUM_INJURY_BODY_PARTS] = {
    "foot", "ankle", "knee",  "hip", "thigh", "calf", "shoulder", "rotator cuff", "hand",
    "arm",  "elbow", "wrist", "rib", "back",  "head", "facial",   "neck",         "abdominal",
};

// Also true for the padding rows, so a valid kind means one inside the table, not necessarily a
// named kind.
static bool Valid_Kind(int nKind) { return nKind >= 0 && nKind < NUM_INJURY_KINDS; }

// Shorthand used by every reader in this file; writes still go through Set_Player_Attribute.
static int Attr(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }

// ---------------------------------------------------------------------------
// The injury table
// ---------------------------------------------------------------------------
int Get_Injury_Table_Value(int nKind, int nValue) {
    // An invalid kind gives 0 for every value.
    if (!Valid_Kind(nKind)) return 0;
    switch (nValue) {
        case IT_DAYS_OUT: return INJURY_KINDS[nKind].nDaysOut;
        case IT_MAX_DAMAGE: return INJURY_KINDS[nKind].nMaxDamage;
        // IT_SEVERITY_DIVISOR, like any other selector not listed above, falls through to here and
        // gives 0.
        default: return 0;  // the severity divisor is not kept
    }
}

std::string Get_Injury_Name(int nKind) {
    // NO_INJURY is tested before the range check, so it gets its own text instead of the empty
    // string that any other out-of-table kind gets.
    if (nKind == NO_INJURY) return "NO INJURY";
    if (!Valid_Kind(nKind)) return "";
    return INJURY_KINDS[nKind].pszName;
}

std::string Get_Player_Injury_Text(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Get_Player_Injury_Text")) return "";
    int nKind = Attr(nTeam, nSlot, PA_INJURY);
    // Unlike Get_Injury_Name, any kind outside the table, NO_INJURY included, reads as "Injured".
    // The text does not look at the days left.
    if (!Valid_Kind(nKind)) return "Injured";
    return INJURY_KINDS[nKind].pszName;
}

int Get_Injury_Region(int nKind) {
    if (!Valid_Kind(nKind)) return NO_INJURY;
    // Blocks of 50: kinds 0-49 give 0, 50-99 give 1 and 100-149 give 2. For example, kind 77, a
    // pinched ulnar nerve, gives 1.
    return nKind / 50;
}

// The last body part whose first kind is not above the kind; a kind past
// the table still belongs to the last part, the abdomen.
int Get_Injury_Body_Part(int nKind) {
    // Only negative kinds are refused. There is no upper bound, so a kind of 150 or more lands on
    // the abdomen.
    if (nKind < 0) return NO_INJURY;
    int nPart = 0;
    while (nPart + 1 < NUM_INJURY_BODY_PARTS && FIRST_KIND_OF_BODY_PART[nPart + 1] <= nKind) ++nPart;
    return nPart;
}

std::string Get_Injury_Body_Part_Name(int nKind) {
    int nPart = Get_Injury_Body_Part(nKind);
    // Any negative part reads as no injury. Every other part is in range, because
    // Get_Injury_Body_Part never returns a part past the last one.
    if (nPart < 0) return "NO INJURY";
    return BODY_PART_NAMES[nPart];
}

int Get_Injury_Severity(int nKind) {
    int nDivisor = Get_Injury_Table_Value(nKind, IT_SEVERITY_DIVISOR);
    // The divisor is always 0, so the damage part is dropped and severity is twice the days out. A
    // fractured foot (30 days) scores 60, and an invalid kind scores 0.
    int nDamagePart = nDivisor > 0 ? Get_Injury_Table_Value(nKind, IT_MAX_DAMAGE) / nDivisor : 0;
    return nDamagePart + 2 * Get_Injury_Table_Value(nKind, IT_DAYS_OUT);
}

void Injury_Stub() {}

// ---------------------------------------------------------------------------
// State of a player
// ---------------------------------------------------------------------------
bool Is_Player_Injured(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Is_Player_Injured")) return false;
    // Injury is judged by the days left alone, whatever the kind attribute holds.
    return Attr(nTeam, nSlot, PA_INJURY_DAYS) > 0;
}

int Get_Pitcher_Tiredness(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Get_Pitcher_Tiredness")) return 0;
    // Only pitcher slots have a tiredness; any other slot reads 0, meaning rested.
    if (nSlot < FIRST_PITCHER_SLOT) return 0;
    // t is rest plus a twentieth of the team's short-rest start stat. At 1000 or more the pitcher
    // is fresh. Below that, each full 100 takes one off a base of 10: t = 0 gives 10, t = 350
    // gives 7 and t = 999 gives 1.
    int t = Attr(nTeam, nSlot, PA_REST) + Get_Team_Stat(nTeam, TS_START_ON_SHORT_REST) / 20;
    if (t >= 1000) return 0;
    return 10 - t / 100;
}

// ---------------------------------------------------------------------------
// Drawing an injury
// ---------------------------------------------------------------------------
int Choose_Injury_Kind(int nTeam, int nSlot, int nColumn) {
    // Validates with Is_Roster_Address and reports its own error, which also covers the column.
    if (!Is_Roster_Address(nTeam, nSlot) || nColumn < 0 || nColumn >= NUM_INJURY_COLUMNS) {
        Report_Error("nTeam, nSlot or nColumn out of bounds in Choose_Injury_Kind()");
        return NO_INJURY;
    }
    // About 30 calls in 100 repeat the kind held in PA_INJURY, not PA_LAST_INJURY, where
    // Count_Down_Injury files a healed kind. The random number is drawn before the previous kind
    // is checked.
    int r = Random_Int(100);
    int nPrevious = Attr(nTeam, nSlot, PA_INJURY);
    // Only a kind of the table is repeated; a stray value from a file is not.
    if (r < 30 && Valid_Kind(nPrevious)) return nPrevious;

    // Squared weights for the one column, rebuilt on each call. With the current weights of at
    // most 3, the total stays within 150*9 = 1350.
    int anWeights[NUM_INJURY_KINDS];
    int nTotal = 0;
    for (int k = 0; k < NUM_INJURY_KINDS; ++k) {
        int w = INJURY_KINDS[k].anWeight[nColumn];
        anWeights[k] = w * w;
        nTotal += anWeights[k];
    }
    // The random point falls in some kind's share of the running sum, so each kind's chance is its
    // squared weight over the total. Kinds with weight 0 have no share.
    int nKind = First_Running_Sum_Passing(anWeights, Random_Int(nTotal));
    return nKind < 0 ? NO_INJURY : nKind;  // none in a column with no weights
}

// ---------------------------------------------------------------------------
// Telling the user
// ---------------------------------------------------------------------------
void Show_Injury_Message(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Show_Injury_Message")) return;
    // Uses the days and the kind already stored, so call this after both are set. With 5 days and
    // kind 79 it reads "... will miss 5 days due to an elbow inflammation."
    int nDays = Attr(nTeam, nSlot, PA_INJURY_DAYS);
    std::string name = Get_Injury_Name(Attr(nTeam, nSlot, PA_INJURY));
    // The article follows the first letter of the name as judged by Is_Vowel. A count of exactly
    // one gets "day" without the "s".
    const char* pszArticle = !name.empty() && Is_Vowel(name[0]) ? "an" : "a";
    std::string text = Get_Player_Full_Name(nTeam, nSlot) + " will miss " + std::to_string(nDays) + " day" +
                       (nDays > 1 ? "s" : "") + " due to " + pszArticle + " " + name + ".";
    Show_Message("Injury", text);
}

// ---------------------------------------------------------------------------
// Rest and healing
// ---------------------------------------------------------------------------
void Rest_Pitcher(int nTeam, int nSlot, int nDays) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Rest_Pitcher")) return;
    // Each day adds 100 rest, capped at 1000. The sum is taken in 64 bits so a huge day count
    // cannot overflow before the cap. For example, 750 plus 3 days gives 1050, stored as 1000.
    int64_t nRest = static_cast<int64_t>(Attr(nTeam, nSlot, PA_REST)) + 100LL * nDays;
    Set_Player_Attribute(nTeam, nSlot, PA_REST, static_cast<int>(nRest < 1000 ? nRest : 1000));
}

bool Count_Down_Injury(int nTeam, int nSlot, int nDays) {
    // Returns true only on the call that brings the days to zero. A healthy player or a bad
    // address gives false and no change.
    if (!Roster_Address_Ok(nTeam, nSlot, "Count_Down_Injury")) return false;
    int nLeft = Attr(nTeam, nSlot, PA_INJURY_DAYS);
    if (nLeft <= 0) return false;
    // More days than are left stop at 0. With 3 days left, 5 days heal the player and return true,
    // while 1 day leaves 2 and returns false.
    nLeft = Max_Int(0, nLeft - nDays);
    Set_Player_Attribute(nTeam, nSlot, PA_INJURY_DAYS, nLeft);
    if (nLeft != 0) return false;
    // The kind is copied to PA_LAST_INJURY before PA_INJURY is cleared; in the other order the
    // copy would record NO_INJURY.
    Set_Player_Attribute(nTeam, nSlot, PA_LAST_INJURY, Attr(nTeam, nSlot, PA_INJURY));
    Set_Player_Attribute(nTeam, nSlot, PA_INJURY, NO_INJURY);
    return true;
}
