#include "season/manager_hall_of_fame.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "season/hall_of_fame_file.h"

void Set_Hall_Of_Fame_Manager_Name(std::string_view name) {
    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES, 0);
    if (!Read_Hall_Of_Fame_File(buffer.data())) return;
    uint8_t* pName = buffer.data() + HALL_OF_FAME_MANAGER_NAME_OFFSET;
    std::memset(pName, 0, HALL_OF_FAME_MANAGER_NAME_BYTES);
    std::memcpy(pName, name.data(), std::min(name.size(), HALL_OF_FAME_MANAGER_NAME_BYTES - 1));
    Write_Hall_Of_Fame_File(buffer.data());
}

std::string Get_Hall_Of_Fame_Manager_Name() {
    std::vector<uint8_t> buffer(HALL_OF_FAME_FILE_BYTES, 0);
    if (!Read_Hall_Of_Fame_File(buffer.data())) return "";
    const char* pName = reinterpret_cast<const char*>(buffer.data() + HALL_OF_FAME_MANAGER_NAME_OFFSET);
    return std::string(pName, strnlen(pName, HALL_OF_FAME_MANAGER_NAME_BYTES));
}
