// Caps on extreme predicted lines and the league-wide scaling of pitchers'
// predicted batters faced to last season's batting average. Kept for the
// off-season; nothing calls them at present.
#pragma once

// Predicted opponents' hits per out at least 220 per mille, predicted batting
// average at most 350 and home runs per at bat at most 70, each only when the
// line has outs or at bats.
void Cap_Projected_Line(int nTeam, int nSlot);
// Caps every predicted line of the league clubs, then scales every pitcher's
// predicted batters faced by the league's batting average of last season.
// Nothing in the game calls this yet.
void Normalize_League_Projections();
