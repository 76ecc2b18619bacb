// The derived statistics that players and clubs work out alike from their
// lines of one period. A line gives B(n), P(n) and F(n), its batting,
// pitching and fielding totals, and D(n), its own derived statistics (some
// formulas build on others, which may differ between players and clubs).
#pragma once

#include <cstdint>
#include <optional>

#include "model/arithmetic.h"
#include "model/game_state.h"

// Sums and differences are taken in 64 bits and keep their low 32 bits
// (Wrap32), as the 32-bit arithmetic the formulas are written in does: a
// computed line (a player's Peak period) holds values anywhere in the
// 32-bit range, and its sums must wrap, not overflow.
template <typename LINE>
std::optional<int> Shared_Derived_Stat(const LINE& l, int nStat) {
    auto B = [&](int n) { return int64_t{l.B(n)}; };
    auto P = [&](int n) { return int64_t{l.P(n)}; };
    auto F = [&](int n) { return int64_t{l.F(n)}; };
    auto D = [&](int n) { return int64_t{l.D(n)}; };
    switch (nStat) {
        case DS_TB: return Wrap32(B(BAT_H) + B(BAT_2B) + 2 * B(BAT_3B) + 3 * B(BAT_HR));
        case DS_AVG: return Mul_Div(1000, l.B(BAT_H), l.B(BAT_AB));
        case DS_SLG: return Mul_Div(1000, l.D(DS_TB), l.B(BAT_AB));
        case DS_CONTACT_INDEX:
            return Mul_Div(1000, Wrap32(B(BAT_AB) / 3 - B(BAT_K) - B(BAT_GIDP) + B(BAT_SH)), l.B(BAT_AB));
        case DS_OUTS_MADE: return Wrap32(B(BAT_AB) + B(BAT_SH) + B(BAT_SF) + B(BAT_CS) + B(BAT_GIDP) - B(BAT_H));
        case DS_BIP_OUTS: return Wrap32(B(BAT_AB) - B(BAT_H) - B(BAT_K));
        case DS_SINGLES: return Wrap32(B(BAT_H) - B(BAT_2B) - B(BAT_3B) - B(BAT_HR));
        case DS_OPS: return Wrap32(D(DS_SLG) + D(DS_OBP));
        case DS_REACHED: return Wrap32(B(BAT_H) - B(BAT_HR) + B(BAT_BB) + B(BAT_HBP));
        case DS_FIRST_BASE: return Wrap32(D(DS_SINGLES) + B(BAT_BB) + B(BAT_HBP));
        case DS_BALLS_IN_PLAY: return Wrap32(B(BAT_AB) - B(BAT_HR) - B(BAT_K));
        case DS_FLD_PCT: return Mul_Div(1000, Wrap32(F(FLD_A) + F(FLD_PO)), Wrap32(F(FLD_A) + F(FLD_PO) + F(FLD_E)));
        case DS_IP: return Wrap32(P(PIT_OUTS) / 3 * 10 + P(PIT_OUTS) % 3);
        case DS_ERA: return Mul_Div(100, Wrap32(P(PIT_ER) * 27), l.P(PIT_OUTS));
        case DS_RUNNERS_PER_9: return Mul_Div(100, Wrap32((P(PIT_H) + P(PIT_BB)) * 27), l.P(PIT_OUTS));
        case DS_SINGLES_AGAINST: return Wrap32(P(PIT_H) - P(PIT_2B) - P(PIT_3B) - P(PIT_HR));
        case DS_TB_AGAINST: return Wrap32(P(PIT_H) + P(PIT_2B) + 2 * P(PIT_3B) + 3 * P(PIT_HR));
        case DS_WIN_PCT: return Mul_Div(1000, l.P(PIT_W), Wrap32(P(PIT_W) + P(PIT_L)));
        case DS_OPP_AVG: return Mul_Div(1000, l.P(PIT_H), Wrap32(P(PIT_BF) - P(PIT_BB) - P(PIT_HBP)));
        case DS_OPP_OBP: return Mul_Div(1000, Wrap32(P(PIT_H) + P(PIT_BB) + P(PIT_HBP)), l.P(PIT_BF));
        case DS_OPP_SLG: return Mul_Div(1000, l.D(DS_TB_AGAINST), Wrap32(P(PIT_BF) - P(PIT_BB) - P(PIT_HBP)));
        case DS_SV_PCT: return Mul_Div(1000, l.P(PIT_SV), Wrap32(P(PIT_SV) + P(PIT_BS)));
        case DS_QS_PCT: return Mul_Div(1000, l.P(PIT_QS), l.P(PIT_GS));
        default: return std::nullopt;
    }
}
