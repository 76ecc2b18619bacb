// The whole game state: one record whose memory layout is the saved-game
// and league-database file format, byte for byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "the game-state records are stored little-endian");

// ---------------------------------------------------------------------------
// Team numbers and roster slots
// ---------------------------------------------------------------------------
using TNUM = int8_t;

constexpr int NO_TEAM = -128;
constexpr int NO_PLAYER = -1;

constexpr int NUM_TEAM_SLOTS = 40;
constexpr int MAX_LEAGUE_TEAMS = 36;
constexpr int FREE_AGENT_BATTERS = 36;
constexpr int FREE_AGENT_PITCHERS = 37;
constexpr int HALL_OF_FAME_BATTERS = 38;
constexpr int HALL_OF_FAME_PITCHERS = 39;
constexpr int NO_TEAM_TARGET = 40;  // target of Move_Player_To_Team that deletes the player

// The roster layout: batters 0-39 (the line-up 0-8 with the designated
// hitter in 8, the bench 9-13, reserves after), pitchers 40-69 (the rotation
// 40-44, the bullpen 45-50 led by the closer, reserves after).
constexpr int ROSTER_SLOTS = 70;
constexpr int FIRST_PITCHER_SLOT = 40;
constexpr int LAST_BATTER_SLOT = 39;
constexpr int LAST_PITCHER_SLOT = 69;
constexpr int FIRST_BENCH_SLOT = 9;
constexpr int LAST_ACTIVE_BATTER_SLOT = 13;
constexpr int DH_SLOT = 8;
constexpr int FIRST_ROTATION_SLOT = 40;
constexpr int LAST_ROTATION_SLOT = 44;
constexpr int ROTATION_SIZE = LAST_ROTATION_SLOT - FIRST_ROTATION_SLOT + 1;
constexpr int CLOSER_SLOT = 45;
constexpr int FIRST_BULLPEN_SLOT = 45;
constexpr int LAST_BULLPEN_SLOT = 50;
constexpr int LAST_ACTIVE_PITCHER_SLOT = 50;

constexpr int NUM_CITIES = 100;
constexpr int MAX_NEWS_STORIES = 100;
constexpr int NUM_UNIVERSE_VALUES = 100;
constexpr int NUM_LEAGUE_SETTINGS = 20;
constexpr int NUM_LEAGUES = 2;
constexpr int NUM_DIVISIONS = 6;
// A league's divisions are numbered from DIVISIONS_PER_LEAGUE x league up.
constexpr int DIVISIONS_PER_LEAGUE = 3;
static_assert(NUM_DIVISIONS == NUM_LEAGUES * DIVISIONS_PER_LEAGUE);
constexpr int MAX_DIVISION_PLACES = 18;
constexpr int NUM_PLAYOFF_SLOTS = 15;
constexpr int NUM_SEASON_DATES = 5;
constexpr int SCHEDULE_DAYS = 256;
// The League Editor holds the games per season to this range.
constexpr int MIN_GAMES_PER_SEASON = 154;
constexpr int MAX_GAMES_PER_SEASON = 162;
constexpr int NUM_SEASON_ROWS = 100;
// A club plays at most one game a day, tie-breaks included, so a season's
// wins and losses, home and playoff ones too, stay within the schedule's days.
constexpr int MAX_SEASON_GAMES = SCHEDULE_DAYS;

// A player addressed by club and roster slot.
struct PLAYER_SLOT {
    int8_t nTeam;
    int8_t nPlayer;
};

// ---------------------------------------------------------------------------
// Positions, attributes, statistics
// ---------------------------------------------------------------------------
enum POSITION : int {
    PITCHER = 0,
    CATCHER = 1,
    FIRST_BASEMAN = 2,
    SECOND_BASEMAN = 3,
    THIRD_BASEMAN = 4,
    SHORTSTOP = 5,
    LEFT_FIELDER = 6,
    CENTER_FIELDER = 7,
    RIGHT_FIELDER = 8,
    DESIGNATED_HITTER = 9,
};

// Roster roles 10-20 follow the positions 0-9.
enum ROLE : int {
    ROLE_UTILITY_OUTFIELDER = 10,
    ROLE_UTILITY_INFIELDER = 11,
    ROLE_PINCH_HITTER = 12,
    ROLE_POWER_PINCH_HITTER = 13,
    ROLE_PINCH_RUNNER = 14,
    ROLE_STARTING_PITCHER = 15,
    ROLE_CLOSER = 16,
    ROLE_SETUP_RELIEVER = 17,
    ROLE_RELIEVER = 18,
    ROLE_MIDDLE_RELIEVER = 19,
    ROLE_LONG_RELIEVER = 20,
};

enum PLAYER_ATTRIBUTE : int {
    PA_POSITION = 0,
    PA_SEX = 1,
    PA_HEIGHT = 2,
    PA_WEIGHT = 3,
    PA_PHOTO_VARIANT = 4,
    PA_BATS = 5,
    PA_THROWS = 6,
    PA_BATS_BIAS = 7,
    PA_AGE = 8,
    PA_SEASONS = 9,
    PA_DEBUT_AGE = 10,
    PA_FABRICATED = 11,
    PA_SALARY = 12,
    PA_CONTRACT_YEARS = 13,
    PA_INJURY = 14,
    PA_INJURY_DAYS = 16,
    PA_INJURY_DAMAGE = 17,
    PA_REST = 19,
    PA_LAST_INJURY = 20,
    PA_HEALTH = 22,
    PA_DECLINE_RATE = 23,
    PA_GROWTH_RATE = 24,
    PA_PEAK_START = 25,
    PA_PEAK_END = 26,
    PA_MVP_AWARDS = 27,
    PA_GOLD_GLOVES = 28,
    PA_PITCHER_AWARDS = 29,
    PA_ALL_STAR_GAMES = 30,
    PA_PLAYOFFS = 31,
    PA_CHAMPIONSHIPS = 32,
    PA_ASK_SALARY = 35,
    PA_ASK_YEARS = 36,
    PA_RENEWING = 37,
    PA_DEVELOPED = 38,
    PA_FA_SIGNED = 39,
    PA_ALL_STAR_VOTES = 47,
    PA_LINK_TEAM = 48,
    PA_MARK = 49,
    NUM_PLAYER_ATTRIBUTES = 50,
};

// Salaries (PA_SALARY, PA_ASK_SALARY) are thousands of dollars a year, from
// the league minimum to the most any club may pay.
constexpr int MINIMUM_SALARY = 170;
constexpr int MAXIMUM_SALARY = 20000;

enum STAT_PERIOD : int {
    PERIOD_THIS_SEASON = 0,
    PERIOD_LAST_SEASON = 1,
    PERIOD_CAREER = 2,
    PERIOD_MINORS = 3,
    PERIOD_PREDICTED = 4,
    PERIOD_PEAK = 5,  // computed on read only
    NUM_STORED_PERIODS = 5,
};

enum BATTING_STAT : int {
    BAT_G = 0,
    BAT_AB = 1,
    BAT_H = 2,
    BAT_2B = 3,
    BAT_3B = 4,
    BAT_HR = 5,
    BAT_BB = 6,
    BAT_K = 8,
    BAT_HBP = 9,
    BAT_GIDP = 10,
    BAT_SH = 11,
    BAT_SF = 12,
    BAT_RBI = 13,
    BAT_R = 14,
    BAT_SB = 15,
    BAT_CS = 16,
    NUM_BATTING_STATS = 20,
};

enum PITCHING_STAT : int {
    PIT_G = 0,
    PIT_BF = 1,
    PIT_H = 2,
    PIT_2B = 3,
    PIT_3B = 4,
    PIT_HR = 5,
    PIT_BB = 6,
    PIT_K = 8,
    PIT_HBP = 9,
    PIT_GIDP = 10,
    PIT_OUTS = 11,
    PIT_R = 12,
    PIT_ER = 13,
    PIT_PICKOFFS = 14,
    PIT_GS = 15,
    PIT_CG = 16,
    PIT_SHO = 17,
    PIT_SV = 18,
    PIT_W = 19,
    PIT_L = 20,
    PIT_GF = 21,
    PIT_QS = 22,
    PIT_BS = 23,
    PIT_WP = 24,
    PIT_BK = 25,
    PIT_HLD = 26,
    NUM_PITCHING_STATS = 28,
};

enum FIELDING_STAT : int {
    FLD_G = 0,
    FLD_GS = 1,
    FLD_PO = 2,
    FLD_A = 3,
    FLD_DP = 4,
    FLD_E = 5,
    FLD_PB = 6,
    NUM_FIELDING_STATS = 7,
    NUM_FIELDING_POSITIONS = 9,
};

// Derived player statistics, computed on read.
enum DERIVED_STAT : int {
    DS_TB = 100,
    DS_AVG = 101,
    DS_SLG = 102,
    DS_HR_RATE = 103,
    DS_OBP = 104,
    DS_SB_PCT = 105,
    DS_SPEED = 106,
    DS_ON_BASE = 107,
    DS_PA = 108,
    DS_CONTACT_INDEX = 109,
    DS_OUTS_MADE = 110,
    DS_BIP_OUTS = 111,
    DS_SINGLES = 112,
    DS_ISO = 113,
    DS_OPS = 114,
    DS_REACHED = 115,
    DS_FIRST_BASE = 116,
    DS_BALLS_IN_PLAY = 117,
    DS_FLD_PCT = 118,
    DS_CHANCES_PER_GAME = 119,
    DS_POS_FLD_PCT = 120,
    DS_POS_CHANCES_PER_GAME = 121,
    DS_POS_ASSISTS_PER_GAME = 122,
    DS_POS_DP_PER_GAME = 123,
    DS_IP = 124,
    DS_AB_OUTS_AGAINST = 125,
    DS_BIP_OUTS_AGAINST = 126,
    DS_ERA = 127,
    DS_RUNNERS_PER_9 = 128,
    DS_SINGLES_AGAINST = 129,
    DS_TB_AGAINST = 130,
    DS_WIN_PCT = 131,
    DS_OPP_AVG = 132,
    DS_OPP_OBP = 133,
    DS_OPP_SLG = 134,
    DS_IP_PER_GAME = 135,
    DS_K_PER_9 = 136,
    DS_BB_PER_9 = 137,
    DS_SV_PCT = 138,
    DS_QS_PCT = 139,
    DS_CG_PCT = 140,
    DS_FIRST_RATING = 142,  // 142-155 ratings
    DS_FIRST_GRADE = 156,   // 156-169 scouted grades of the ratings 14 lower
    DS_LAST = 169,
};

// ---------------------------------------------------------------------------
// Team values
// ---------------------------------------------------------------------------
enum TEAM_STRING : int {
    TSTR_ABBREV = 0,
    TSTR_CITY = 1,
    TSTR_NICKNAME = 2,
    TSTR_STADIUM = 3,
    TSTR_STADIUM_PHOTO = 4,
    TSTR_MANAGER = 5,
    NUM_TEAM_STRINGS = 8,
};

enum TEAM_STAT : int {
    TS_DIVISION = 0,
    TS_CONTROL = 2,
    TS_CITY = 3,
    TS_HIT_AND_RUN = 10,
    TS_SACRIFICE_BUNT = 11,
    TS_SQUEEZE_PLAY = 12,
    TS_EXTRA_BASES = 13,
    TS_STEAL_BASES = 14,
    TS_TAG_UP = 15,
    TS_PITCHOUT = 16,
    TS_INTENTIONAL_WALK = 17,
    TS_PITCH_AROUND = 18,
    TS_INFIELD_IN = 19,
    TS_GUARD_LINES = 20,
    TS_CUTOFF_THROWS = 21,
    TS_PINCH_HIT = 22,
    TS_PINCH_RUN = 23,
    TS_DEFENSIVE_REPLACEMENTS = 24,
    TS_START_ON_SHORT_REST = 25,
    TS_PITCH_THROUGH_TROUBLE = 26,
    TS_HIGH_PITCH_COUNTS = 27,
    NUM_TEAM_STATS = 60,
};

constexpr int CONTROL_HUMAN = 1;
constexpr int CONTROL_COMPUTER = 0;
constexpr int CONTROL_EMPTY = -1;

enum STADIUM_ATTRIBUTE : int {
    SA_CAPACITY = 0,
    SA_LEFT_FIELD = 1,
    SA_LEFT_CENTER = 2,
    SA_CENTER_FIELD = 3,
    SA_RIGHT_CENTER = 4,
    SA_RIGHT_FIELD = 5,
    SA_STRUCTURE = 6,
    SA_SURFACE = 7,
    SA_INFIELD_QUALITY = 8,
    SA_INFIELD_GRASS = 9,
    SA_VISIBILITY = 10,
    SA_FOUL_GROUND = 11,
    SA_YEAR_BUILT = 14,
    SA_CONVENIENCE = 16,
    SA_COMFORT = 17,
    SA_SIGHT_LINES = 18,
    NUM_STADIUM_STATS = 40,
};

enum PARK_FACTOR : int {
    PF_SINGLES = 1,
    PF_DOUBLES = 2,
    PF_TRIPLES = 3,
    PF_HOME_RUNS = 4,
    PF_STRIKEOUTS = 5,
    PF_GROUND_BALLS = 6,
    PF_INFIELD = 7,
    PF_HR_SIDE = 8,
    PF_SINGLES_SIDE = 9,
    NUM_PARK_FACTORS = 10,
};

enum YEARLY_RECORD : int {
    REC_WINS = 0,
    REC_LOSSES = 1,
    REC_HOME_WINS = 2,
    REC_HOME_LOSSES = 3,
    REC_PLAYOFF_WINS = 4,
    REC_PLAYOFF_LOSSES = 5,
    REC_ATTENDANCE = 6,
    REC_REVENUE = 7,
    REC_PROFIT = 8,
    REC_FINISH = 9,
    NUM_YEARLY_STATS = 10,
};

// Financial statistics: 0-79 stored, 80-99 computed on read.
enum FINANCIAL_STAT : int {
    FS_FAN_LOYALTY = 0,
    FS_TICKET_PRICE = 1,
    FS_FARM_QUALITY = 2,
    FS_SCOUTING_QUALITY = 3,
    FS_MEDICAL_QUALITY = 4,
    FS_BROADCAST_POLICY = 5,
    FS_LOCAL_TV_GAME = 6,
    FS_LOCAL_TV_SEASON = 7,
    FS_LOCAL_TV_LAST_SEASON = 8,
    FS_NATIONAL_TV_GAME = 9,
    FS_NATIONAL_TV_SEASON = 10,
    FS_NATIONAL_TV_LAST_SEASON = 11,
    FS_GATE_GAME = 12,
    FS_ATTENDANCE_GAME = 13,
    FS_GATE_SEASON = 14,
    FS_ATTENDANCE_SEASON = 15,
    FS_GATE_LAST_SEASON = 16,
    FS_ATTENDANCE_LAST_SEASON = 17,
    FS_HOT_DOG_PRICE = 20,
    FS_HOT_DOG_GAME = 21,
    FS_HOT_DOG_SEASON = 22,
    FS_HOT_DOG_LAST_SEASON = 23,
    FS_BEER_PRICE = 27,
    FS_BEER_GAME = 28,
    FS_BEER_SEASON = 29,
    FS_BEER_LAST_SEASON = 30,
    FS_ICE_CREAM_PRICE = 34,
    FS_ICE_CREAM_GAME = 35,
    FS_ICE_CREAM_SEASON = 36,
    FS_ICE_CREAM_LAST_SEASON = 37,
    FS_OPERATING_GAME = 50,
    FS_OPERATING_SEASON = 51,
    FS_OPERATING_LAST_SEASON = 52,
    FS_PAYROLL_GAME = 53,
    FS_PAYROLL_SEASON = 54,
    FS_PAYROLL_LAST_SEASON = 55,
    FS_DIVIDENDS_GAME = 56,
    FS_DIVIDENDS_SEASON = 57,
    FS_DIVIDENDS_LAST_SEASON = 58,
    FS_SCOUTING_BUDGET = 59,
    FS_SCOUTING_SEASON = 60,
    FS_SCOUTING_LAST_SEASON = 61,
    FS_MEDICAL_BUDGET = 62,
    FS_MEDICAL_SEASON = 63,
    FS_MEDICAL_LAST_SEASON = 64,
    FS_FARM_BUDGET = 65,
    FS_FARM_SEASON = 66,
    FS_FARM_LAST_SEASON = 67,
    FS_CASH = 68,
    FS_HOME_GAMES = 70,
    FS_HOME_GAMES_LAST_SEASON = 71,
    FS_GAMES = 72,
    FS_GAMES_LAST_SEASON = 73,
    FS_FRANCHISE_RANK = 74,
    NUM_STORED_FINANCIAL_STATS = 80,
    FS_EXPENSES = 80,
    FS_EXPENSES_LAST_SEASON = 81,
    FS_REVENUE = 82,
    FS_REVENUE_LAST_SEASON = 83,
    FS_PROFIT = 84,
    FS_PROFIT_LAST_SEASON = 85,
    FS_COSTS = 86,
    FS_COSTS_LAST_SEASON = 87,
    FS_TAX_GAME = 88,
    FS_TAX = 89,
    FS_TAX_LAST_SEASON = 90,
    FS_ATTENDANCE_AVERAGE = 91,
    FS_PAYROLL_TOTAL = 92,
    FS_SALARY_AVERAGE = 93,
    FS_AGE_AVERAGE = 94,
    FS_CONTRACT_AVERAGE = 95,
    FS_CASH_RATIO = 96,
    FS_WEALTH = 97,
    FS_PAYROLL_RATIO = 98,
    FS_VALUE_RATIO = 99,
    NUM_FINANCIAL_STATS = 100,
};

enum BROADCAST_POLICY : int {
    BROADCAST_NORMAL = 0,
    BROADCAST_PAY_ONLY = 1,
    BROADCAST_BLACKOUT = 2,
};

// ---------------------------------------------------------------------------
// Cities, standings, bracket, season dates
// ---------------------------------------------------------------------------
enum CITY_STAT : int {
    CS_POPULATION = 0,
    CS_REGION_POPULATION = 1,
    CS_NEW_POPULATION = 2,
    CS_INCOME = 3,
    CS_ALTITUDE = 4,
    CS_LONGITUDE = 5,
    CS_LATITUDE = 6,
    CS_TIME_ZONE = 7,
    NUM_CITY_STATS = 10,
};

enum SEASON_DATE : int {
    SD_ALL_STAR_DAY = 0,
    SD_FIRST_ROUND = 1,
    SD_SECOND_ROUND = 2,
    SD_FINAL_ROUND = 3,
    SD_POSTSEASON_END = 4,
};

enum PLAYOFF_SLOT : int {
    PS_FIRST_ROUND = 0,
    PS_SECOND_ROUND = 8,
    PS_FINAL = 12,
    PS_CHAMPION = 14,
};

// ---------------------------------------------------------------------------
// Universe values and league settings
// ---------------------------------------------------------------------------
enum UNIVERSE_VALUE : int {
    UV_STANDINGS_COL1 = 0,
    UV_STANDINGS_COL2 = 1,
    UV_STANDINGS_COL3 = 2,
    UV_STANDINGS_COL4 = 3,
    UV_TRADE_REPUTATION = 4,
    UV_FINANCE_COL1 = 5,
    UV_FINANCE_COL2 = 6,
    UV_FINANCE_COL3 = 7,
    UV_FINANCE_COL4 = 8,
    UV_FINANCE_COL5 = 9,
    UV_LEADER_BOX1 = 11,
    UV_LEADER_BOX2 = 12,
    UV_LEADER_BOX3 = 13,
    UV_LEADER_BOX4 = 14,
    UV_LEADERS_LEAGUE = 15,
    UV_LEADERS_PERIOD = 16,
    UV_RECAP_MODE = 17,
    UV_TRADING_DEADLINE = 18,
    UV_SEASON_INDEX = 19,
    UV_CURRENT_DAY = 20,
    UV_HUMAN_TEAM = 21,
    UV_DIFFICULTY = 22,
    UV_PLAY_DAYS = 24,
    UV_NEWS_PAGE = 26,
    UV_DIALOG_PERIOD = 27,
    UV_CURRENT_TEAM = 28,
    UV_PLAYER_TEAM = 29,
    UV_PLAYER_SLOT = 30,
    UV_TRADE_PARTNER = 31,
    UV_SIMULATING = 32,
    UV_CALENDAR_MONTH = 33,
    UV_GRAPH_KIND = 34,
    UV_SIMULATION_MODE = 35,
    UV_PAGE_LEAGUE = 37,
    UV_CURRENT_CITY = 38,
    UV_HEADING_SLOT = 39,
    UV_HOF_LEVEL = 40,
    UV_REPORT_POSITION = 41,
    UV_REPORT_PITCHER_BATTING = 42,
    UV_DH_RULE = 43,
    UV_DH_RULE_LEAGUE1 = 44,
    UV_STRATEGY_PAGE = 45,
    UV_SOUND = 46,
    UV_RATING_VALID = 49,
    UV_COMMISSIONER = 50,
    UV_COMPRESS_SAVES = 51,
    UV_COMPUTER_TRADES = 52,
    UV_EDIT_PERIOD = 54,
    UV_INJURY_STOP_DAYS = 55,
    UV_PENDING_INJURY = 56,
    UV_FIND_POSITION = 57,
    UV_FIND_MAX_AGE = 58,
    UV_FIND_RATING1 = 59,
    UV_FIND_RATING2 = 60,
    UV_FIND_RATING3 = 61,
    UV_FIND_RATING4 = 62,
    UV_FIND_RATING5 = 63,
    UV_FIND_PERIOD = 64,
    UV_FIND_STAT1 = 65,
    UV_FIND_STAT2 = 66,
    UV_FIND_STAT3 = 67,
    UV_FIND_STAT4 = 68,
    UV_FIND_STAT5 = 69,
    UV_FIND_STAT6 = 70,
    UV_FIND_MAX_SALARY = 71,
    UV_PRINT_PERIOD = 72,
    UV_PRINT_PAGE = 73,
    UV_PRINT_SORT = 74,
    UV_PRINT_FORMAT = 76,
    UV_CLEAR_OUTPUT = 79,
    UV_SAVE_BOX_SCORES = 80,
    UV_SAVE_RECAPS = 81,
    UV_OUTPUT_TRADES = 82,
    UV_OUTPUT_RETIREMENTS = 83,
    UV_OUTPUT_STANDINGS = 84,
    UV_OUTPUT_AWARDS = 85,
    UV_OUTPUT_FINANCES = 86,
    UV_TIP_INDEX = 90,
    UV_MALE_NAMES = 91,
    UV_FEMALE_NAMES = 92,
    UV_LAST_NAMES = 93,
    UV_TRADE_ATTEMPTS = 94,
    UV_HOT_SPOT_CURSOR = 95,
    UV_LINEUP_OPEN = 96,
    UV_FIND_MANAGED = 97,
    UV_SAVED_CHECKSUM = 98,
};

enum DIFFICULTY : int {
    DIFFICULTY_FAN = 0,
    DIFFICULTY_COACH = 1,
    DIFFICULTY_MANAGER = 2,
    DIFFICULTY_ZURBO = 3,
};

enum LEAGUE_SETTING : int {
    LS_GAMES_PER_SEASON = 0,
    LS_INTERLEAGUE = 1,
    LS_INFLATOR = 2,
    LS_YEARLY_INFLATION = 3,
    LS_START_YEAR = 4,
};

// ---------------------------------------------------------------------------
// One game and its play log
// ---------------------------------------------------------------------------
enum ADVANCE_CODE : int {
    ADV_STRIKEOUT = -5,    // 251 as a byte
    ADV_CAUGHT_OUT = -4,   // 252
    ADV_DOUBLED_OFF = -3,  // 253
    ADV_THROWN_OUT = -2,   // 254
    ADV_OUT = -1,          // 255
};

enum PLAY_RESULT_CODE : int {
    PR_GROUND_OUT = 0,
    PR_FLY_OUT = 1,
    PR_LINE_OUT = 2,
    PR_SINGLE = 3,
    PR_DOUBLE = 4,
    PR_TRIPLE = 5,
    PR_HOME_RUN = 6,
    PR_WALK = 7,
    PR_STRIKEOUT = 8,
    PR_HIT_BY_PITCH = 9,
    PR_INTENTIONAL_WALK = 10,
    PR_FIELDING_ERROR = 11,
    PR_THROWING_ERROR = 12,
    PR_RECEIVING_ERROR = 13,
    PR_SACRIFICE_BUNT = 14,
    PR_WILD_PITCH = 15,
    PR_BALK = 16,
    PR_PASSED_BALL = 17,
    PR_STOLEN_BASE = 18,
    PR_CAUGHT_STEALING = 19,
    PR_PICKED_OFF = 20,
    PR_DOUBLED_OFF = 21,
    PR_TAG_UP_SAFE = 22,
    PR_TAG_UP_OUT = 23,
    PR_THROWN_OUT = 24,
    PR_EXTRA_BASE_SAFE = 25,
    PR_PITCHING_CHANGE = 26,
    PR_DEFENSIVE_SUB = 27,
    PR_PINCH_HITTER = 28,
    PR_PINCH_RUNNER = 29,
    PR_INFIELD_IN = 30,
    PR_GUARD_LINES = 31,
    PR_END_OF_HALF = 32,
    PR_NONE = 33,
    PR_UNASSIGNED = 127,
};

constexpr int MAX_PLAY_EVENTS = 256;

// A finished game keeps its players' facts (engine/game_facts) in bytes the
// play itself never writes: eight an entry, its two kept-facts runs and bits
// 8-31 of its count word.
struct PLAY_RESULT {
    int8_t nTeam;
    int8_t nPlayer;
    uint8_t abKeptFacts1[2];
    int8_t nResult;
    int8_t nLocation;
    int8_t nFielder1;
    int8_t nFielder2;
    int8_t nFielder3;
    uint8_t abKeptFacts2[3];
    int8_t nAdvance[4];  // bases moved, or a negative final code (ADV_...)
    uint32_t dwCount;    // bits 0-7 the count and the outs; bits 8-31 kept facts
};

// nGameFlags of a GAME.
constexpr uint8_t GAME_FLAG_ALL_STAR = 1;

struct GAME {
    int8_t nTeam[2];
    uint8_t nGameFlags;  // GAME_FLAG_...
    uint8_t nReserved;   // not written
    uint32_t dwDate;
    uint32_t dwTimeWeather;
    uint32_t dwAttendance;
    uint32_t dwState;
    uint8_t nRuns[2];
    uint8_t nHits[2];
    uint8_t nErrors[2];
    int8_t nOrder[2][9];
    int8_t nFielder[2][9];
    uint8_t nOrderIdx[2];
    int8_t nBase[4];
    uint8_t nFactsMark;  // the header of the facts a finished game keeps
    uint8_t nFactsVersion;
    uint16_t wFactsSize;
    uint8_t nInheritedRunners;
    int8_t nPitcher[2];
    int8_t nPrevPitcher[2];
    int8_t nPitcherOfRecord[2];
    uint8_t nBattersFaced[2];
    uint8_t nRunsAllowed[2];
    int8_t nSaveCandidate;
    uint32_t dwBatLine[2][ROSTER_SLOTS][2];
    uint32_t dwPitchLine[2][30][2];
    PLAY_RESULT aPlay[MAX_PLAY_EVENTS];
    int32_t nEvent;
};

// ---------------------------------------------------------------------------
// Newspaper story
// ---------------------------------------------------------------------------
struct NEWS_STORY {
    uint8_t nNewsFlag;
    uint8_t abReserved[3];
    int32_t nKeyPlayerID;
    char szHeadline[64];
    char szBody[2048];
    char szCaption[512];
    char szPicture[64];
    GAME Game;
};

// ---------------------------------------------------------------------------
// Player, schedule entry, team, city, universe
// ---------------------------------------------------------------------------
struct PLAYER {
    char szLastName[20];
    char szFirstName[12];
    char szPhoto[12];  // 12 code characters, no terminator
    int32_t nPlayerID;
    int16_t anAttribute[NUM_PLAYER_ATTRIBUTES];
    int16_t anBatting[NUM_STORED_PERIODS][NUM_BATTING_STATS];
    int16_t anPitching[NUM_STORED_PERIODS][NUM_PITCHING_STATS];
    int16_t anFielding[NUM_STORED_PERIODS][NUM_FIELDING_POSITIONS][NUM_FIELDING_STATS];
    uint8_t abReserved[2];
};

struct SCHEDULE_ENTRY {
    int32_t nOpponent;  // +(opponent + 1) home, -(opponent + 1) away, 0 none
    int32_t nTime;      // start time hhmm; innings played once the game is over
    int32_t nVisitorRuns;
    int32_t nHomeRuns;
};

struct TEAM {
    char aszStrings[NUM_TEAM_STRINGS][32];
    PLAYER aRoster[ROSTER_SLOTS];
    PLAYER Totals;
    int32_t anTeamStats[NUM_TEAM_STATS];
    int32_t anStadiumStats[NUM_STADIUM_STATS];
    int32_t anParkFactors[NUM_PARK_FACTORS];
    uint8_t abReserved1[4];
    uint64_t qwResults;
    int32_t anFinancialStats[NUM_STORED_FINANCIAL_STATS];
    int32_t anYearlyStats[NUM_SEASON_ROWS][NUM_YEARLY_STATS];
    SCHEDULE_ENTRY aSchedule[SCHEDULE_DAYS];
    int8_t nNextStarter;
    int8_t anBattingOrder[9];
    uint8_t abReserved2[6];
};

struct CITY {
    char szName[20];
    char szPhoto[12];
    int32_t anCityStats[NUM_CITY_STATS];
};

struct UNIVERSE {
    char szSavedGameName[256];
    char szManagerName[64];
    char szDatabaseNotes[512];
    char aszUniverseStrings[5][256];
    int32_t anLeagueSettings[NUM_LEAGUE_SETTINGS];
    int32_t anLeagueValues[NUM_LEAGUES][10];
    int32_t anSpareValues[40];
    char aszLeagueNames[NUM_LEAGUES][16];
    char aszDivisionNames[NUM_DIVISIONS][16];
    TEAM aTeams[NUM_TEAM_SLOTS];
    CITY aCities[NUM_CITIES];
    NEWS_STORY aNewsStories[MAX_NEWS_STORIES];
    int32_t nNewsStories;
    int32_t nCurrentStory;
    int32_t anUniverseValues[NUM_UNIVERSE_VALUES];
    int8_t anStandings[NUM_DIVISIONS][MAX_DIVISION_PLACES];
    int8_t anPlayoffTeams[NUM_PLAYOFF_SLOTS];
    uint8_t abReserved1[1];
    int32_t anPlayoffWins[NUM_PLAYOFF_SLOTS];
    int32_t anSeasonDates[NUM_SEASON_DATES];
    uint8_t abReserved2[4];
};

// The one game state of the run.
extern UNIVERSE gU;

// ---------------------------------------------------------------------------
// The layout is the file format: pin it.
// ---------------------------------------------------------------------------
static_assert(sizeof(PLAY_RESULT) == 20);
static_assert(offsetof(PLAY_RESULT, abKeptFacts1) == 2 && sizeof(PLAY_RESULT::abKeptFacts1) == 2);
static_assert(offsetof(PLAY_RESULT, nResult) == 4);
static_assert(offsetof(PLAY_RESULT, nFielder3) == 8);
static_assert(offsetof(PLAY_RESULT, abKeptFacts2) == 9 && sizeof(PLAY_RESULT::abKeptFacts2) == 3);
static_assert(offsetof(PLAY_RESULT, nAdvance) == 12);
static_assert(offsetof(PLAY_RESULT, dwCount) == 16);

static_assert(sizeof(GAME) == 6808);
static_assert(offsetof(GAME, nGameFlags) == 2);
static_assert(offsetof(GAME, nReserved) == 3);
static_assert(offsetof(GAME, dwDate) == 4);
static_assert(offsetof(GAME, dwState) == 16);
static_assert(offsetof(GAME, nRuns) == 20);
static_assert(offsetof(GAME, nOrder) == 26);
static_assert(offsetof(GAME, nFielder) == 44);
static_assert(offsetof(GAME, nOrderIdx) == 62);
static_assert(offsetof(GAME, nBase) == 64);
static_assert(offsetof(GAME, nFactsMark) == 68);
static_assert(offsetof(GAME, nFactsVersion) == 69);
static_assert(offsetof(GAME, wFactsSize) == 70 && sizeof(GAME::wFactsSize) == 2);
static_assert(offsetof(GAME, nInheritedRunners) == 72);
static_assert(offsetof(GAME, nPitcher) == 73);
static_assert(offsetof(GAME, nSaveCandidate) == 83);
static_assert(offsetof(GAME, dwBatLine) == 84);
static_assert(offsetof(GAME, dwPitchLine) == 1204);
static_assert(offsetof(GAME, aPlay) == 1684);
static_assert(offsetof(GAME, nEvent) == 6804);

static_assert(sizeof(NEWS_STORY) == 9504);
static_assert(offsetof(NEWS_STORY, nKeyPlayerID) == 4);
static_assert(offsetof(NEWS_STORY, szHeadline) == 8);
static_assert(offsetof(NEWS_STORY, szBody) == 72);
static_assert(offsetof(NEWS_STORY, szCaption) == 2120);
static_assert(offsetof(NEWS_STORY, szPicture) == 2632);
static_assert(offsetof(NEWS_STORY, Game) == 2696);

static_assert(sizeof(PLAYER) == 1260);
static_assert(offsetof(PLAYER, szFirstName) == 20);
static_assert(offsetof(PLAYER, szPhoto) == 32);
static_assert(offsetof(PLAYER, nPlayerID) == 44);
static_assert(offsetof(PLAYER, anAttribute) == 48);
static_assert(offsetof(PLAYER, anBatting) == 148);
static_assert(offsetof(PLAYER, anPitching) == 348);
static_assert(offsetof(PLAYER, anFielding) == 628);

static_assert(sizeof(SCHEDULE_ENTRY) == 16);
static_assert(sizeof(CITY) == 72);
static_assert(offsetof(CITY, anCityStats) == 32);

static_assert(sizeof(TEAM) == 98600);
static_assert(offsetof(TEAM, aRoster) == 256);
static_assert(offsetof(TEAM, Totals) == 88456);
static_assert(offsetof(TEAM, anTeamStats) == 89716);
static_assert(offsetof(TEAM, anStadiumStats) == 89956);
static_assert(offsetof(TEAM, anParkFactors) == 90116);
static_assert(offsetof(TEAM, qwResults) == 90160);
static_assert(offsetof(TEAM, qwResults) % 8 == 0);
static_assert(offsetof(TEAM, anFinancialStats) == 90168);
static_assert(offsetof(TEAM, anYearlyStats) == 90488);
static_assert(offsetof(TEAM, aSchedule) == 94488);
static_assert(offsetof(TEAM, nNextStarter) == 98584);
static_assert(offsetof(TEAM, anBattingOrder) == 98585);

static_assert(sizeof(UNIVERSE) == 4904776);
static_assert(alignof(UNIVERSE) == 8);
static_assert(offsetof(UNIVERSE, szManagerName) == 256);
static_assert(offsetof(UNIVERSE, szDatabaseNotes) == 320);
static_assert(offsetof(UNIVERSE, aszUniverseStrings) == 832);
static_assert(offsetof(UNIVERSE, anLeagueSettings) == 2112);
static_assert(offsetof(UNIVERSE, anLeagueValues) == 2192);
static_assert(offsetof(UNIVERSE, anSpareValues) == 2272);
static_assert(offsetof(UNIVERSE, aszLeagueNames) == 2432);
static_assert(offsetof(UNIVERSE, aszDivisionNames) == 2464);
static_assert(offsetof(UNIVERSE, aTeams) == 2560);
static_assert(offsetof(UNIVERSE, aCities) == 3946560);
static_assert(offsetof(UNIVERSE, aNewsStories) == 3953760);
static_assert(offsetof(UNIVERSE, nNewsStories) == 4904160);
static_assert(offsetof(UNIVERSE, nCurrentStory) == 4904164);
static_assert(offsetof(UNIVERSE, anUniverseValues) == 4904168);
static_assert(offsetof(UNIVERSE, anStandings) == 4904568);
static_assert(offsetof(UNIVERSE, anPlayoffTeams) == 4904676);
static_assert(offsetof(UNIVERSE, anPlayoffWins) == 4904692);
static_assert(offsetof(UNIVERSE, anSeasonDates) == 4904752);

// The span the unsaved-changes checksum covers: every team slot and the city table.
constexpr size_t CHECKSUM_SPAN_OFFSET = offsetof(UNIVERSE, aTeams);
constexpr size_t CHECKSUM_SPAN_BYTES = offsetof(UNIVERSE, aNewsStories) - offsetof(UNIVERSE, aTeams);
static_assert(CHECKSUM_SPAN_BYTES == 3951200);

// Copies text into a fixed record field, cut to fit and always terminated.
// Text stops at its first NUL.
void Copy_Field(char* pField, size_t nFieldSize, std::string_view text);
template <size_t N>
inline void Copy_Field(char (&field)[N], std::string_view text) {
    Copy_Field(field, N, text);
}

// Reads a record text field that may lack its terminator (a loaded file).
template <size_t N>
inline std::string_view Field_Text(const char (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n] != '\0') ++n;
    return std::string_view(field, n);
}
