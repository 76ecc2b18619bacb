// A fresh folder under /tmp for one test, removed with everything in it when
// the test ends.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct TEMP_FOLDER {
    std::string sPath;

    TEMP_FOLDER() {
        char szTemplate[] = "/tmp/zurbo-test-XXXXXX";
        if (mkdtemp(szTemplate) != nullptr) sPath = szTemplate;
    }
    ~TEMP_FOLDER() {
        std::error_code ec;
        if (!sPath.empty()) std::filesystem::remove_all(sPath, ec);
    }
    TEMP_FOLDER(const TEMP_FOLDER&) = delete;
    TEMP_FOLDER& operator=(const TEMP_FOLDER&) = delete;

    std::string operator/(std::string_view name) const { return sPath + "/" + std::string(name); }

    // Writes and reads files directly, bypassing the game's file helpers.
    void Put(std::string_view name, std::string_view bytes) const {
        std::filesystem::path p = *this / name;
        std::filesystem::create_directories(p.parent_path());
        FILE* f = std::fopen(p.c_str(), "wb");
        if (f == nullptr) return;
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::string Get(std::string_view name) const {
        std::string s;
        FILE* f = std::fopen((*this / name).c_str(), "rb");
        if (f == nullptr) return "<missing>";
        int c;
        while ((c = std::getc(f)) != EOF) s.push_back(static_cast<char>(c));
        std::fclose(f);
        return s;
    }
    // Every entry of the folder, for checking that nothing was left behind.
    std::vector<std::string> Entries(std::string_view sub = "") const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(sub.empty() ? sPath : *this / sub))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};
