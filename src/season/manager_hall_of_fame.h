// The manager hall of fame kept in "ZrbFame.dat": the last manager name.
#pragma once

#include <string>
#include <string_view>

// Stores the name as the last manager name in the file.
void Set_Hall_Of_Fame_Manager_Name(std::string_view name);
// The last manager name stored; empty when the file cannot be read.
std::string Get_Hall_Of_Fame_Manager_Name();
