// A trade between two clubs: the roster slots each side gives and the cash
// that goes with them.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int TRADE_SIDE_PLAYERS = 15;
constexpr uint8_t NO_TRADE_SLOT = 255;

struct TRADE_OFFER {
    int8_t nTeam[2];                         // side 0, side 1 (NO_TEAM when unset)
    uint8_t nPlayer[2][TRADE_SIDE_PLAYERS];  // roster slots from the front, 255 = none
    int32_t nCash;                           // millions paid by side 0 to side 1
};

static_assert(sizeof(TRADE_OFFER) == 36);
static_assert(offsetof(TRADE_OFFER, nCash) == 32);
