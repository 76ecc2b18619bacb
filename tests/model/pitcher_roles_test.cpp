/*
 * Checks how a pitcher's role is read from his predicted line. Each case writes seven counts into
 * the predicted line of club 0's slot 45. It then expects the role, its name, its abbreviation and
 * the starter test to agree with one another. A long reliever reports as a starter in name and
 * abbreviation.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/league_fixture.h"
#include "model/pitcher_roles.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster_fixture.h"
#include "test_support.h"

namespace {

class PitcherRolesTest : public FilledClubFixture {};

TEST_F(PitcherRolesTest, PitcherRolesFromThePredictedLine) {
    // Among the cases, saves plus blown saves of 8 in 30 games make a closer where 7 do not. Nine
    // games finished make a plain reliever where eight leave a middle reliever.
    struct {
        int nG, nGS, nSV, nBS, nHLD, nGF, nCG;
        int nRole;
        const char* pszName;
        const char* pszAbbrev;
    } cases[] = {
        {30, 16, 0, 0, 0, 0, 0, ROLE_STARTING_PITCHER, "Starter", "SP"},
        {30, 15, 0, 0, 0, 0, 0, ROLE_LONG_RELIEVER, "Starter", "SP"},  // 15 is not above 30 / 2
        {30, 0, 6, 2, 0, 0, 0, ROLE_CLOSER, "Closer", "RP"},           // 8 > 7
        {30, 0, 5, 2, 0, 0, 0, ROLE_MIDDLE_RELIEVER, "Reliever", "RP"},
        {30, 0, 2, 1, 5, 0, 0, ROLE_SETUP_RELIEVER, "Reliever", "RP"},
        {30, 0, 0, 0, 0, 9, 1, ROLE_RELIEVER, "Reliever", "RP"},
        {30, 0, 0, 0, 0, 8, 1, ROLE_MIDDLE_RELIEVER, "Reliever", "RP"},
        {30, 2, 0, 0, 0, 0, 0, ROLE_LONG_RELIEVER, "Starter", "SP"},
        {0, 0, 0, 0, 0, 0, 0, ROLE_MIDDLE_RELIEVER, "Reliever", "RP"},
    };
    for (const auto& c : cases) {
        // Every case overwrites all seven counts of the same line, so nothing carries over from
        // the case before.
        auto& p = gU.aTeams[0].aRoster[45].anPitching[PERIOD_PREDICTED];
        p[PIT_G] = c.nG, p[PIT_GS] = c.nGS, p[PIT_SV] = c.nSV, p[PIT_BS] = c.nBS;
        p[PIT_HLD] = c.nHLD, p[PIT_GF] = c.nGF, p[PIT_CG] = c.nCG;
        EXPECT_EQ(Get_Pitcher_Role(0, 45), c.nRole) << c.nGS << "/" << c.nSV << "/" << c.nGF;
        EXPECT_EQ(Get_Pitcher_Role_Name(0, 45), c.pszName) << c.nRole;
        EXPECT_EQ(Get_Pitcher_Role_Abbrev(0, 45), c.pszAbbrev) << c.nRole;
        EXPECT_EQ(Is_Starting_Pitcher(0, 45), std::string(c.pszName) == "Starter") << c.nRole;
    }
}

}  // namespace
