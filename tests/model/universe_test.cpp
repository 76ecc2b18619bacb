/*
 * Exercises the global universe record gU through its accessors, each test starting from the
 * GameTest fixture. The cases cover clamped value arithmetic and the derived current year. They
 * also cover fixed-size name buffers that refuse bad indexes and report errors, the teams checksum
 * and which parts of gU it hashes, and league counting from team division stats. The
 * commissioner-mode tests script the modal dialogs through a headless responder and check both the
 * captions shown, in order, and the stored flags.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/league_fixture.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

using UniverseTest = GameTest;

TEST_F(UniverseTest, AddUniverseValueClampsToItsBounds) {
    struct Case {
        int nStart, nDelta, nLo, nHi, nExpected;
    };
    // Each case is start, delta, bounds and result: 1950 + 150 = 2100 lands above the upper bound
    // 2000 and is held there, while 100 - 50 = 50 stays inside and is kept.
    const Case aCases[] = {
        {1950, 150, -2000, 2000, 2000},
        {-1950, -150, -2000, 2000, -2000},
        {100, -50, -2000, 2000, 50},
        {2147483600, 1000, 0, 2147483647, 2147483647},  // no wrap past the 32-bit range
    };
    for (const Case& c : aCases) {
        Set_Universe_Value(UV_TRADE_REPUTATION, c.nStart);
        Add_Universe_Value(UV_TRADE_REPUTATION, c.nDelta, c.nLo, c.nHi);
        EXPECT_EQ(Get_Universe_Value(UV_TRADE_REPUTATION), c.nExpected) << c.nStart << " + " << c.nDelta;
    }
}

TEST_F(UniverseTest, CurrentYearAddsSeasonIndexToStartYear) {
    Set_League_Setting(LS_START_YEAR, 1998);
    Set_Universe_Value(UV_SEASON_INDEX, 3);
    // 1998 + 3 = 2001, so season index 0 is the start year itself.
    EXPECT_EQ(Get_Current_Year(), 2001);
}

TEST_F(UniverseTest, NamesAreBoundedAndBadIndexesRefused) {
    // League index 1 and division index 5 are accepted here, while league 2 and divisions -1 and 6
    // are refused further down.
    Set_League_Name(1, "A League Name Far Too Long");
    EXPECT_EQ(Get_League_Name(1), "A League Name F");  // 15 characters and the terminator
    Set_Division_Name(5, "East");
    EXPECT_EQ(Get_Division_Name(5), "East");

    Set_Database_Notes(std::string(600, 'n'));
    EXPECT_EQ(Get_Database_Notes().size(), 511u);

    // From here refused calls are expected: two setters and two getters with out-of-range indexes
    // follow, and each adds one entry to the reported errors counted below.
    bExpectErrors = true;
    Set_League_Name(2, "Nowhere");
    Set_Division_Name(-1, "Nowhere");
    EXPECT_EQ(Get_League_Name(2), "");
    EXPECT_EQ(Get_Division_Name(6), "");
    EXPECT_EQ(Get_Reported_Errors().size(), 4u);
    EXPECT_NE(Get_Reported_Errors()[0].find("Set_League_Name()"), std::string::npos);
}

// The unsaved-changes checksum must see records that only changed places.
TEST_F(UniverseTest, ChecksumNoticesMovedRecords) {
    // Players 101 and 102 fill the first two roster slots of team 0, so the swaps below move real
    // records.
    Make_Test_League(4, 1);
    Add_Test_Player(0, 0, CATCHER, 101);
    Add_Test_Player(0, 1, FIRST_BASEMAN, 102);
    const uint32_t nBefore = Compute_Teams_Checksum();
    // Hashing twice with nothing changed gives the same value, so any difference below comes from
    // the edit alone.
    EXPECT_EQ(Compute_Teams_Checksum(), nBefore);

    // A line-up swap: the same bytes in other places.
    std::swap(gU.aTeams[0].aRoster[0], gU.aTeams[0].aRoster[1]);
    const uint32_t nSwapped = Compute_Teams_Checksum();
    EXPECT_NE(nSwapped, nBefore);
    std::swap(gU.aTeams[0].aRoster[0], gU.aTeams[0].aRoster[1]);
    EXPECT_EQ(Compute_Teams_Checksum(), nBefore);

    // A trade: a player moves to another team's slot.
    std::swap(gU.aTeams[0].aRoster[1], gU.aTeams[1].aRoster[1]);
    EXPECT_NE(Compute_Teams_Checksum(), nBefore);
    std::swap(gU.aTeams[0].aRoster[1], gU.aTeams[1].aRoster[1]);

    // The city table is covered too; the news stories are not.
    gU.aCities[99].anCityStats[CS_ALTITUDE] = 1;
    EXPECT_NE(Compute_Teams_Checksum(), nBefore);
    // Altitude is set back to zero so that the news edit next is the only difference from the
    // starting state.
    gU.aCities[99].anCityStats[CS_ALTITUDE] = 0;
    gU.aNewsStories[0].szBody[0] = 'x';
    EXPECT_EQ(Compute_Teams_Checksum(), nBefore);
}

// Saved games carry the checksum of their own contents: the hash must keep
// the value of one FNV-1a step per byte, over zero runs, words with a few
// zero bytes and the end of the span alike.
TEST_F(UniverseTest, ChecksumKeepsTheValueOfOneStepPerByte) {
    auto Byte_By_Byte = [] {
        // Reference hash over the span that starts at CHECKSUM_SPAN_OFFSET, using the 32-bit
        // FNV-1a offset basis and prime, one byte per step.
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&gU) + CHECKSUM_SPAN_OFFSET;
        uint32_t nHash = 2166136261u;
        for (size_t i = 0; i < CHECKSUM_SPAN_BYTES; ++i) nHash = (nHash ^ p[i]) * 16777619u;
        return nHash;
    };
    unsigned char* pSpan = reinterpret_cast<unsigned char*>(&gU) + CHECKSUM_SPAN_OFFSET;
    EXPECT_EQ(Compute_Teams_Checksum(), Byte_By_Byte());  // all zeros
    // Bytes are written at the start, on either side of offset 8, in the middle and among the last
    // nine, each with its own value. Earlier writes stay in place, so every later check hashes
    // several nonzero bytes spread among zero runs.
    for (size_t i : {size_t{0}, size_t{7}, size_t{8}, size_t{13}, CHECKSUM_SPAN_BYTES / 2 + 3, CHECKSUM_SPAN_BYTES - 9,
                     CHECKSUM_SPAN_BYTES - 1}) {
        pSpan[i] = static_cast<unsigned char>(0x5A + i);
        EXPECT_EQ(Compute_Teams_Checksum(), Byte_By_Byte()) << "byte " << i;
    }
    // A built league then fills the span with ordinary records, and the two hashes must still
    // agree.
    Make_Test_League(4, 1);
    Add_Test_Player(0, 0, CATCHER, 101);
    EXPECT_EQ(Compute_Teams_Checksum(), Byte_By_Byte());
}

TEST_F(UniverseTest, LeaguesAreCountedFromLeagueZeroUpward) {
    struct Case {
        std::vector<int> anDivisions;  // division of each team
        int nLeagues;
        int nMaxDivisions;
    };
    // Divisions 0 to 2 form league 0 and divisions 3 to 5 form league 1. So {0, 3, 4} gives two
    // leagues with at most two divisions, while {3} counts zero leagues because league 0 is empty,
    // yet the maximum is still one division.
    const Case aCases[] = {
        {{0, 1, 2}, 1, 3}, {{0, 0, 1}, 1, 2},          {{3}, 0, 1},  // league 0 holds nobody
        {{0, 3, 4}, 2, 2}, {{0, 1, 2, 3, 4, 5}, 2, 3},
    };
    for (const Case& c : aCases) {
        // gU is wiped first so that teams and divisions from the previous case do not add to the
        // count.
        std::memset(&gU, 0, sizeof gU);
        Make_Test_League(static_cast<int>(c.anDivisions.size()), 1);
        for (size_t t = 0; t < c.anDivisions.size(); ++t) gU.aTeams[t].anTeamStats[TS_DIVISION] = c.anDivisions[t];
        EXPECT_EQ(Count_Leagues(), c.nLeagues) << c.anDivisions.size() << " teams";
        EXPECT_EQ(Get_Max_Divisions_In_League(), c.nMaxDivisions) << c.anDivisions.size() << " teams";
    }
}

TEST_F(UniverseTest, ClearEmptyLeagueNamesKeepsNamesInUse) {
    Make_Test_League(2, 1);
    // Team 0 stays in division 0 and team 1 moves to division 1, both in league 0, so league 1 and
    // divisions 2 to 5 hold no team.
    gU.aTeams[1].anTeamStats[TS_DIVISION] = 1;
    for (int d = 0; d < NUM_DIVISIONS; ++d) Set_Division_Name(d, "D");
    Set_League_Name(0, "L0");
    Set_League_Name(1, "L1");
    Clear_Empty_League_Names();
    EXPECT_EQ(Get_League_Name(0), "L0");
    EXPECT_EQ(Get_League_Name(1), "");
    EXPECT_EQ(Get_Division_Name(0), "D");
    EXPECT_EQ(Get_Division_Name(1), "D");
    EXPECT_EQ(Get_Division_Name(2), "");
    EXPECT_EQ(Get_Division_Name(5), "");
}

// ---------------------------------------------------------------------------
// News-story store
// ---------------------------------------------------------------------------
TEST_F(UniverseTest, SetCurrentStoryClampsToTheStoredStories) {
    struct Case {
        int nStories, nAsked, nExpected;
    };
    // The index is clamped to 0..nStories-1, so asking for 9 of 3 stories gives 2 and asking for
    // -5 gives 0. With no stories, every request yields -1.
    const Case aCases[] = {
        {3, -5, 0}, {3, 1, 1}, {3, 9, 2}, {0, -1, -1}, {0, 4, -1}, {0, -2, -1}, {0, -3, -1},
    };
    for (const Case& c : aCases) {
        gU.nNewsStories = c.nStories;
        Set_Current_Story(c.nAsked);
        EXPECT_EQ(Get_Current_Story_Index(), c.nExpected) << c.nStories << " stories, asked " << c.nAsked;
    }
}

// ---------------------------------------------------------------------------
// Commissioner mode
// ---------------------------------------------------------------------------
TEST_F(UniverseTest, CommissionerModeAsksForPasswordAndRating) {
    struct Case {
        const char* pszName;
        const char* pszPassword;
        int nRatingValid;
        int nDialogAnswer;  // end code of the Enter Password dialog
        int nBoxAnswer;     // answer to the rating warning
        int nResult;
        int nRatingAfter;
        std::vector<std::string> asCaptions;  // modal calls in order
    };
    const Case aCases[] = {
        {"no password, rating void", "", 0, 0, 0, 1, 0, {}},
        {"no password, rating kept: yes", "", 1, 0, IDYES, 1, 0, {"Commissioner Mode"}},
        {"no password, rating kept: no", "", 1, 0, IDNO, 0, 1, {"Commissioner Mode"}},
        {"right password, rating void", "Secret", 0, 1, 0, 1, 0, {"Enter Password"}},
        {"right password, rating kept: yes", "Secret", 1, 1, IDYES, 1, 0, {"Enter Password", "Commissioner Mode"}},
        {"wrong password", "Secret", 1, 0, 0, 0, 1, {"Enter Password", "Password Error"}},
    };
    for (const Case& c : aCases) {
        // Universe string 0 holds the password; as the captions of the first three cases show, an
        // empty one skips the Enter Password dialog.
        Set_Universe_String(0, c.pszPassword);
        Set_Universe_Value(UV_RATING_VALID, c.nRatingValid);
        Set_Universe_Value(UV_COMMISSIONER, 0);
        std::vector<std::string> asSeen;
        // The responder logs every modal caption in order and answers the password dialog (id
        // 171), the rating warning and the error box. Any other call gets no scripted answer.
        Headless_Set_Responder([&](const UI_CALL& call) -> std::optional<int> {
            asSeen.push_back(call.sCaption);
            if (call.sKind == "dialog" && call.nId == 171) return c.nDialogAnswer;
            if (call.sCaption == "Commissioner Mode") return c.nBoxAnswer;
            if (call.sCaption == "Password Error") {
                EXPECT_EQ(call.sText, "That is not the correct password.");
                return IDOK;
            }
            return std::nullopt;
        });
        EXPECT_EQ(Set_Commissioner_Mode(1), c.nResult) << c.pszName;
        // IDYES turns the mode on and voids the rating, while IDNO or a wrong password leaves the
        // mode off and the rating as it was.
        EXPECT_EQ(Get_Universe_Value(UV_COMMISSIONER), c.nResult) << c.pszName;
        EXPECT_EQ(Get_Universe_Value(UV_RATING_VALID), c.nRatingAfter) << c.pszName;
        EXPECT_EQ(asSeen, c.asCaptions) << c.pszName;
    }
}

TEST_F(UniverseTest, SwitchingCommissionerModeOffAsksNothing) {
    Set_Universe_String(0, "Secret");
    Set_Universe_Value(UV_RATING_VALID, 1);
    Set_Universe_Value(UV_COMMISSIONER, 1);
    // Turning the mode off needs no password and leaves the rating valid.
    EXPECT_EQ(Set_Commissioner_Mode(0), 0);
    EXPECT_EQ(Get_Universe_Value(UV_RATING_VALID), 1);
}

}  // namespace
