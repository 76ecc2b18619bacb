#include "engine/play_tally.h"

#include "engine/game_record.h"

static PLAY_TALLY gPlayTally;

void Count_Play(const PLAY_RESULT* pPlay) {
    int nCode = pPlay->nResult;
    if (nCode < 0 || nCode >= PLAY_TALLY_CODES) return;
    ++gPlayTally.anCode[nCode];
    // Two outs on one play: a ground ball turned twice, a runner doubled off
    // or thrown out after a catch.
    if ((nCode == PR_GROUND_OUT && Get_Play_Outs(pPlay) == 2) || nCode == PR_DOUBLED_OFF || nCode == PR_TAG_UP_OUT) {
        ++gPlayTally.nDoublePlays;
    }
}

void Clear_Play_Tally() { gPlayTally = PLAY_TALLY{}; }

const PLAY_TALLY& Get_Play_Tally() { return gPlayTally; }
