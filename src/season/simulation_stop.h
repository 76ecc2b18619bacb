// The target day of a running Play command, and Stop, which ends the command
// after the day being played.
#pragma once

// The day at which the running Play command stops; it plays while today is
// before this day. Kept outside the saved game.
int Get_Target_Day();
void Set_Target_Day(int nDay);
bool More_Days_To_Simulate();
// Ends the running command after the current day and resets the count of
// computer trade attempts.
void Stop_Simulation();
