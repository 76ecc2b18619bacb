// The derived statistics that players and clubs work out alike from their
// lines of one period. A line gives B(n), P(n) and F(n), its batting,
// pitching and fielding totals, and D(n), its own derived statistics (some
// formulas build on others, which may differ between players and clubs).
#pragma once

#include <optional>

#include "model/arithmetic.h"
#include "model/game_state.h"

template <typename LINE>
std::optional<int> Shared_Derived_Stat(const LINE& l, int nStat) {
    switch (nStat) {
        case DS_TB: return l.B(BAT_H) + l.B(BAT_2B) + 2 * l.B(BAT_3B) + 3 * l.B(BAT_HR);
        case DS_AVG: return Mul_Div(1000, l.B(BAT_H), l.B(BAT_AB));
        case DS_SLG: return Mul_Div(1000, l.D(DS_TB), l.B(BAT_AB));
        case DS_CONTACT_INDEX:
            return Mul_Div(1000, l.B(BAT_AB) / 3 - l.B(BAT_K) - l.B(BAT_GIDP) + l.B(BAT_SH), l.B(BAT_AB));
        case DS_OUTS_MADE: return l.B(BAT_AB) + l.B(BAT_SH) + l.B(BAT_SF) + l.B(BAT_CS) + l.B(BAT_GIDP) - l.B(BAT_H);
        case DS_BIP_OUTS: return l.B(BAT_AB) - l.B(BAT_H) - l.B(BAT_K);
        case DS_SINGLES: return l.B(BAT_H) - l.B(BAT_2B) - l.B(BAT_3B) - l.B(BAT_HR);
        case DS_OPS: return l.D(DS_SLG) + l.D(DS_OBP);
        case DS_REACHED: return l.B(BAT_H) - l.B(BAT_HR) + l.B(BAT_BB) + l.B(BAT_HBP);
        case DS_FIRST_BASE: return l.D(DS_SINGLES) + l.B(BAT_BB) + l.B(BAT_HBP);
        case DS_BALLS_IN_PLAY: return l.B(BAT_AB) - l.B(BAT_HR) - l.B(BAT_K);
        case DS_FLD_PCT: {
            int nMade = l.F(FLD_A) + l.F(FLD_PO);
            return Mul_Div(1000, nMade, nMade + l.F(FLD_E));
        }
        case DS_IP: return l.P(PIT_OUTS) / 3 * 10 + l.P(PIT_OUTS) % 3;
        case DS_ERA: return Mul_Div(100, l.P(PIT_ER) * 27, l.P(PIT_OUTS));
        case DS_RUNNERS_PER_9: return Mul_Div(100, (l.P(PIT_H) + l.P(PIT_BB)) * 27, l.P(PIT_OUTS));
        case DS_SINGLES_AGAINST: return l.P(PIT_H) - l.P(PIT_2B) - l.P(PIT_3B) - l.P(PIT_HR);
        case DS_TB_AGAINST: return l.P(PIT_H) + l.P(PIT_2B) + 2 * l.P(PIT_3B) + 3 * l.P(PIT_HR);
        case DS_WIN_PCT: return Mul_Div(1000, l.P(PIT_W), l.P(PIT_W) + l.P(PIT_L));
        case DS_OPP_AVG: return Mul_Div(1000, l.P(PIT_H), l.P(PIT_BF) - l.P(PIT_BB) - l.P(PIT_HBP));
        case DS_OPP_OBP: return Mul_Div(1000, l.P(PIT_H) + l.P(PIT_BB) + l.P(PIT_HBP), l.P(PIT_BF));
        case DS_OPP_SLG: return Mul_Div(1000, l.D(DS_TB_AGAINST), l.P(PIT_BF) - l.P(PIT_BB) - l.P(PIT_HBP));
        case DS_SV_PCT: return Mul_Div(1000, l.P(PIT_SV), l.P(PIT_SV) + l.P(PIT_BS));
        case DS_QS_PCT: return Mul_Div(1000, l.P(PIT_QS), l.P(PIT_GS));
        default: return std::nullopt;
    }
}
