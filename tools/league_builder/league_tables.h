// The authored tables of the default league: its cities and its clubs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct CITY_ROW {
    std::string sName;
    std::string sPhoto;
    int anStats[8] = {};  // population, region, growth, income, altitude, longitude, latitude, time zone
};

struct CLUB_ROW {
    std::string sAbbrev;
    std::string sHome;
    std::string sNickname;
    std::string sCity;
    int nDivision = 0;
    std::string sStadium;
    std::string sStadiumPhoto;
    int nCapacity = 0;
    int anFences[5] = {};  // left, left center, center, right center, right
    int nStructure = 0;
    int nSurface = 0;
    int nInfieldQuality = 0;
    int nInfieldGrass = 0;
    int nVisibility = 0;
    int nFoulGround = 0;
    int nYearBuilt = 0;
    int nConvenience = 0;
    int nComfort = 0;
    int nSightLines = 0;
    std::string sManager;
    int nFanLoyalty = 0;
    int nFarmLevel = 0;
};

// Both return false (with the reason in sError) when the file cannot be read
// or a row does not have its fields; lines starting with '#' are comments.
bool Read_City_Table(std::string_view path, std::vector<CITY_ROW>& rows, std::string& sError);
bool Read_Club_Table(std::string_view path, std::vector<CLUB_ROW>& rows, std::string& sError);
