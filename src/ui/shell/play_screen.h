// What a Play run shows on screen: the Play menu, the news page after each
// day, the Playoffs and celebration pages, and leaving the game once the run
// is over. The day loop reaches these through the hooks installed here.
#pragma once

// Called once by start-up and by test fixtures with the game's services.
void Install_Play_Screen();

// The hooks, for tests.
void Show_Playoffs_Page_During_Run();
void Refresh_News_Page_After_Day(int nStories, int nPrevious);
void Stories_Cleared();
void Show_Celebration_Page();
void Show_New_Season_Page(bool bFirstSeason);
void Refresh_After_Run();
