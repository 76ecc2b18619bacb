// How long a pitcher lasts.
#pragma once

// Expected batters faced per appearance, from the predicted line.
int Get_Pitcher_Stamina(int nTeam, int nSlot);
