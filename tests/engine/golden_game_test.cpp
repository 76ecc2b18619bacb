// One seeded game of the default league told as recap and box score, byte for
// byte against the files in golden/. On a mismatch the text made is written
// beside the golden file as <name>.actual, to compare or to adopt.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/box_score_text.h"
#include "engine/engine_league.h"
#include "engine/game_loop.h"
#include "engine/recap_text.h"
#include "model/universe.h"

namespace {

const std::filesystem::path kGoldenFolder = std::filesystem::path(__FILE__).parent_path() / "golden";

std::string Read_Bytes(const std::filesystem::path& path) {
    std::string s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return "<missing>";
    int c;
    while ((c = std::getc(f)) != EOF) s.push_back(static_cast<char>(c));
    std::fclose(f);
    return s;
}

void Write_Bytes(const std::filesystem::path& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Compares a game text, its lines ended by line feeds, with its golden file.
void Expect_Golden(const char* szName, std::string text) {
    for (char& c : text) {
        if (c == '\r') c = '\n';
    }
    std::filesystem::path golden = kGoldenFolder / szName;
    std::filesystem::path actual = golden;
    actual += ".actual";
    if (Read_Bytes(golden) == text) {
        std::filesystem::remove(actual);
        return;
    }
    Write_Bytes(actual, text);
    ADD_FAILURE() << szName << " differs from its golden file; the text made is in " << actual;
}

class GoldenGameTest : public EngineLeagueTest {};

// A seeded game of the default league with a run of pitching changes and a
// defensive replacement: every part of both texts has something to show.
TEST_F(GoldenGameTest, RecapAndBoxScoreOfASeededGame) {
    auto pGame = std::make_unique<GAME>();
    std::memset(pGame.get(), 0, sizeof(GAME));
    Set_Current_Day(10);
    Seed_Random(20261214);
    ASSERT_EQ(Play_Game(9, 14, 10, pGame.get()), 1);
    Expect_Golden("recap.txt", Write_Play_By_Play(pGame.get()));
    Expect_Golden("box_score.txt", Write_Box_Score_Text(pGame.get()));
}

}  // namespace
