#include "model/game_state.h"

#include <cstring>

UNIVERSE gU;

void Copy_Field(char* pField, size_t nFieldSize, std::string_view text) {
    if (pField == nullptr || nFieldSize == 0) return;
    size_t nEnd = text.find('\0');
    if (nEnd != std::string_view::npos) text = text.substr(0, nEnd);
    size_t n = text.size() < nFieldSize - 1 ? text.size() : nFieldSize - 1;
    std::memcpy(pField, text.data(), n);
    std::memset(pField + n, 0, nFieldSize - n);
}
