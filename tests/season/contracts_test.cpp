#include <gtest/gtest.h>

#include "model/league_fixture.h"
#include "players/player_value.h"
#include "players/retirement.h"
#include "season/contracts.h"
#include "test_support.h"

namespace {

// Players with no statistics ask the minimum, 170 thousand; the years they
// ask for follow their age and seasons in the league.
class ContractsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        Add_Test_Player(0, 0, 2, 101);
    }
    static void Make(int nAge, int nSeasons, int nAskYears) {
        PLAYER& p = gU.aTeams[0].aRoster[0];
        p.anAttribute[PA_AGE] = static_cast<int16_t>(nAge);
        p.anAttribute[PA_SEASONS] = static_cast<int16_t>(nSeasons);
        p.anAttribute[PA_ASK_YEARS] = static_cast<int16_t>(nAskYears);
    }
    static int Ask() { return gU.aTeams[0].aRoster[0].anAttribute[PA_ASK_SALARY]; }
};

TEST_F(ContractsTest, ExtraYearsApproachThePeakPriceAndFallPast31) {
    struct CASE {
        int nAgeAtEnd, k, nSalary, nPeak, nExpected;
    };
    const CASE cases[] = {
        {29, 1, 170, 170, 171},                             // a quarter of the way: 43 + 128
        {22, 2, 1000, 3000, 2000},                          // half way
        {20, 3, 1000, 2000, 1498},                          // 3 x 166 per mille of the way
        {25, 5, 1000, 2000, 2000},                          // all the way, never beyond
        {30, 2, 1000, 2000, 909},                           // 32 at the end of the year: 10 / 11 of the salary
        {35, 1, 1000, 2000, 667},  {40, 1, -100, 2000, 0},  // never below 0
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(Get_Extra_Year_Salary(c.nAgeAtEnd, c.k, c.nSalary, c.nPeak), c.nExpected)
            << c.nAgeAtEnd << " " << c.k;
    }
}

TEST_F(ContractsTest, RepricingForMoreOrFewerYearsAndExtensions) {
    struct CASE {
        const char* pszName;
        int nAge, nSeasons, nAskYears, nControl, nRenewing;
        int nAskedYears;  // what the player asks first
        int nExpected;
    };
    const CASE cases[] = {
        // (3 x 170 + 171 + 170) / 5 = 170, plus a youth premium of 1600 x 5 / 100 = 80
        {"24-year-old offered 5 years for 3", 24, 3, 5, CONTROL_COMPUTER, 0, 3, 250},
        // age factor 1065 per mille (181), then 15 / 13 (209), rounded down
        {"33-year-old held to 2 years for 4", 33, 10, 2, CONTROL_COMPUTER, 0, 4, 200},
        {"the asked years keep the asked salary", 33, 10, 4, CONTROL_COMPUTER, 0, 4, 170},
        // a season to play at his current 1000 folded into four: 170 + 208
        {"extension for a human club", 33, 10, 4, CONTROL_HUMAN, 0, 4, 370},
        {"renewal for a human club", 33, 10, 4, CONTROL_HUMAN, 1, 4, 170},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pszName);
        gU.aTeams[0].anTeamStats[TS_CONTROL] = c.nControl;
        Make(c.nAge, c.nSeasons, c.nAskYears);
        gU.aTeams[0].aRoster[0].anAttribute[PA_SALARY] = 1000;
        gU.aTeams[0].aRoster[0].anAttribute[PA_RENEWING] = static_cast<int16_t>(c.nRenewing);
        ASSERT_EQ(Contract_Years_Demand(0, 0), c.nAskedYears);
        ASSERT_EQ(Get_Salary_Demand(0, 0), 170);
        ASSERT_LE(Get_Player_Peak_Rating(0, 0), 170);
        Reprice_Contract_Demand(0, 0);
        EXPECT_EQ(Ask(), c.nExpected);
    }
}

TEST_F(ContractsTest, OfferTextsForRenewalExtensionAndFreeAgent) {
    struct CASE {
        int nTeam, nControl, nRenewing, nAskSalary, nAskYears;
        const char* pszOffer;
        const char* pszPlayer;
    };
    const CASE cases[] = {
        {0, CONTROL_HUMAN, 1, 2500, 3, "First101 Last101 will renew for a salary of $2,500,000 for three years.",
         "Age: 27\nPrevious Salary: $500,000"},
        {0, CONTROL_HUMAN, 1, 900, 1, "First101 Last101 will renew for a salary of $900,000 for one year.",
         "Age: 27\nPrevious Salary: $500,000"},
        {0, CONTROL_HUMAN, 0, 1200, 4,
         "For a new salary of $1,200,000, First101 Last101 will sign a three year extension.",
         "Age: 27\nCurrent Salary: $500,000"},
        {FREE_AGENT_BATTERS, CONTROL_COMPUTER, 0, 0, 2,
         "As a current free agent, First101 Last101 is seeking $170,000 for two years.",
         "Age: 27\nPrevious Salary: $500,000"},
    };
    for (const CASE& c : cases) {
        gU.aTeams[0].anTeamStats[TS_CONTROL] = c.nControl;
        Add_Test_Player(c.nTeam, 0, 2, 101);
        PLAYER& p = gU.aTeams[c.nTeam].aRoster[0];
        p.anAttribute[PA_RENEWING] = static_cast<int16_t>(c.nRenewing);
        p.anAttribute[PA_ASK_SALARY] = static_cast<int16_t>(c.nAskSalary);
        p.anAttribute[PA_ASK_YEARS] = static_cast<int16_t>(c.nAskYears);
        EXPECT_EQ(Format_Contract_Offer_Text(c.nTeam, 0), c.pszOffer);
        EXPECT_EQ(Format_Contract_Player_Text(c.nTeam, 0), c.pszPlayer);
    }
    EXPECT_EQ(gU.aTeams[FREE_AGENT_BATTERS].aRoster[0].anAttribute[PA_ASK_SALARY], 170);
}

// The dialog answers through the responder: Accept gives 1, anything else 0;
// the asking terms are set before it opens and the player is named to it.
TEST_F(ContractsTest, OfferOpensTheDialogWithTheAskingTerms) {
    Make(24, 3, 0);
    for (int nAnswer : {IDOK, IDCANCEL}) {
        Headless_Set_Responder([nAnswer](const UI_CALL&) -> std::optional<int> { return nAnswer; });
        gU.aTeams[0].aRoster[0].anAttribute[PA_ASK_YEARS] = 0;
        EXPECT_EQ(Open_Contract_Offer(0, 0), nAnswer == IDOK ? 1 : 0);
        EXPECT_EQ(gU.aTeams[0].aRoster[0].anAttribute[PA_ASK_YEARS], 3);
        EXPECT_EQ(Ask(), 170);
        EXPECT_EQ(gU.anUniverseValues[UV_PLAYER_TEAM], 0);
        EXPECT_EQ(gU.anUniverseValues[UV_PLAYER_SLOT], 0);
    }
}

}  // namespace
