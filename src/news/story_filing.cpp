#include "news/story_filing.h"

#include "model/game_date.h"
#include "model/league.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/error_log.h"

static constexpr size_t HEADLINE_LENGTH = 63;
static constexpr size_t BODY_CUT_FROM = 700;  // first place, counted from 1, where the body may end

static char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

static bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

// Templates write "th" straight after a number; a 1, 2 or 3 after the
// character at i gets its own suffix. The repair never reads past the end. A 1 at i is no trigger, so 11th, 12th
// and 13th keep theirs.
static void Repair_Ordinal(std::string& text, size_t i) {
    if (i + 3 >= text.size() || text[i + 2] != 't' || text[i + 3] != 'h') return;
    const char* pszSuffix = nullptr;
    switch (text[i + 1]) {
        case '1': pszSuffix = "st"; break;
        case '2': pszSuffix = "nd"; break;
        case '3': pszSuffix = "rd"; break;
        default: return;
    }
    text[i + 2] = pszSuffix[0];
    text[i + 3] = pszSuffix[1];
}

static bool Is_Ordinal_Trigger(char c) { return Is_Digit(c) && c != '1'; }

static void Clean_Headline(std::string& text) {
    Capitalize_First_Letter(text);
    if (text.size() > HEADLINE_LENGTH) text.resize(HEADLINE_LENGTH);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == ' ' || text[i] == '-') text[i + 1] = Upper(text[i + 1]);
        if (text[i] == ' ' || Is_Ordinal_Trigger(text[i])) Repair_Ordinal(text, i);
    }
}

// Ends the body after the first ". " whose space lies at place 700 or later.
static void Cut_Body(std::string& text) {
    for (size_t i = BODY_CUT_FROM; i <= text.size(); ++i) {
        if (text[i - 2] == '.' && text[i - 1] == ' ') {
            text.resize(i);
            return;
        }
    }
}

static void Repair_Ordinals_In_Text(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ' || Is_Ordinal_Trigger(text[i])) Repair_Ordinal(text, i);
    }
}

void Fix_Article_A_An(std::string& text) {
    for (size_t nAt = text.find(" a a"); nAt != std::string::npos; nAt = text.find(" a a", nAt)) {
        text.insert(nAt + 2, 1, 'n');
    }
}

void Clean_News_Story_Text(NEWS_STORY* pStory) {
    if (pStory == nullptr) {
        Report_Error("pStory is null in Clean_News_Story_Text()");
        return;
    }
    std::string sHeadline(Field_Text(pStory->szHeadline));
    std::string sBody(Field_Text(pStory->szBody));
    std::string sCaption(Field_Text(pStory->szCaption));

    Clean_Headline(sHeadline);
    Capitalize_First_Letter(sCaption);
    Cut_Body(sBody);
    Capitalize_First_Letter(sBody);
    Repair_Ordinals_In_Text(sBody);
    Fix_Article_A_An(sBody);
    Repair_Ordinals_In_Text(sCaption);
    Fix_Article_A_An(sCaption);

    Copy_Field(pStory->szHeadline, sHeadline);
    Copy_Field(pStory->szBody, sBody);
    Copy_Field(pStory->szCaption, sCaption);
}

int Get_Story_City_Index(const NEWS_STORY* pStory) {
    if (pStory == nullptr) {
        Report_Error("pStory is null in Get_Story_City_Index()");
        return 0;
    }
    return Get_Team_Stat(pStory->Game.nTeam[1], TS_CITY);
}

// The body becomes "City - Body"; a body that would outgrow its field loses
// its end.
void Add_Story_Dateline(NEWS_STORY* pStory) {
    if (pStory == nullptr) {
        Report_Error("pStory is null in Add_Story_Dateline()");
        return;
    }
    std::string sBody(Field_Text(pStory->szBody));
    Capitalize_First_Letter(sBody);
    Copy_Field(pStory->szBody, Get_City_Name(Get_Story_City_Index(pStory)) + " - " + sBody);
}

int Add_News_Story(NEWS_STORY* pStory) {
    if (pStory == nullptr) {
        Report_Error("pStory is null in Add_News_Story()");
        return Get_News_Story_Count();
    }
    int nStories = Get_News_Story_Count();
    if (nStories < 0 || nStories >= MAX_NEWS_STORIES) return nStories;

    Clean_News_Story_Text(pStory);
    Set_Game_Date(&pStory->Game);
    Add_Story_Dateline(pStory);
    return Store_News_Story(pStory);
}
