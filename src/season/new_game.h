// Starting a new game.
#pragma once

// Deletes the box scores and recaps of earlier seasons.
void Clear_Output_Folders();
