// Build-time tool: synthesises the game's sound effects and writes them as
// 16-bit mono PCM WAV files at 22,050 samples a second.
//
//   wave_maker out_folder
//
// Every sound is made from sine and square oscillators, a seeded noise
// source and simple envelopes, so the files are the same on every build.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../common/tool_files.h"

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

using SOUND = std::vector<double>;  // samples in -1 to 1

static SOUND Silence(double dSeconds) { return SOUND(static_cast<size_t>(dSeconds * RATE), 0.0); }

// Adds b into a starting at a time, growing a as needed.
static void Mix(SOUND& a, const SOUND& b, double dAt, double dGain = 1.0) {
    size_t nStart = static_cast<size_t>(dAt * RATE);
    if (a.size() < nStart + b.size()) a.resize(nStart + b.size(), 0.0);
    for (size_t i = 0; i < b.size(); ++i) a[nStart + i] += dGain * b[i];
}

// A small linear-congruential noise source of our own, seeded per sound.
struct NOISE {
    uint32_t nState;
    double Next() {
        nState = nState * 1664525u + 1013904223u;
        return static_cast<double>(nState >> 8) / 8388608.0 - 1.0;
    }
};

// A sound of the given length whose sample at time t (seconds) is f(t).
static SOUND Make(double dSeconds, const std::function<double(double)>& f) {
    SOUND a(static_cast<size_t>(dSeconds * RATE));
    for (size_t i = 0; i < a.size(); ++i) a[i] = f(static_cast<double>(i) / RATE);
    return a;
}

// Attack, then exponential decay with the given time constant.
static double Env(double t, double dAttack, double dDecay) {
    if (t < dAttack) return t / dAttack;
    return std::exp(-(t - dAttack) / dDecay);
}

// A brass-like note: a few harmonics with a short swell and a soft end.
static SOUND Horn(double dHz, double dSeconds, double dGain) {
    return Make(dSeconds, [=](double t) {
        double e = std::min(1.0, t / 0.02) * std::min(1.0, (dSeconds - t) / 0.05);
        double v = std::sin(2 * PI * dHz * t) + 0.5 * std::sin(4 * PI * dHz * t) + 0.3 * std::sin(6 * PI * dHz * t) +
                   0.15 * std::sin(8 * PI * dHz * t);
        return dGain * e * v / 1.95;
    });
}

// Band-limited crowd noise: noise through two one-pole filters, swelling and fading.
static SOUND Crowd(double dSeconds, double dGain, uint32_t nSeed) {
    NOISE noise{nSeed};
    double dLow = 0, dLower = 0;
    return Make(dSeconds, [&, dSeconds, dGain](double t) {
        dLow += 0.25 * (noise.Next() - dLow);
        dLower += 0.05 * (dLow - dLower);
        double e = std::min(1.0, t / 0.3) * std::min(1.0, (dSeconds - t) / 0.6);
        double dWaver = 0.8 + 0.2 * std::sin(2 * PI * 3.1 * t) * std::sin(2 * PI * 0.7 * t);
        return dGain * e * dWaver * (dLow - dLower) * 2.5;
    });
}

static double Hz(int nSemitonesFromA4) { return 440.0 * std::pow(2.0, nSemitonesFromA4 / 12.0); }

// A page button: a short bright tick with a soft body.
static SOUND Button_Click() {
    NOISE noise{11};
    return Make(0.05, [&](double t) {
        return 0.6 * Env(t, 0.0005, 0.004) * noise.Next() + 0.5 * Env(t, 0.0005, 0.010) * std::sin(2 * PI * 1900 * t);
    });
}

// A switch thrown: two clicks, the second lower.
static SOUND Switch_Click() {
    NOISE noise{23};
    SOUND a = Silence(0.09);
    Mix(a,
        Make(0.03,
             [&](double t) {
                 return 0.5 * Env(t, 0.0003, 0.003) * noise.Next() +
                        0.5 * Env(t, 0.0003, 0.006) * std::sin(2 * PI * 2600 * t);
             }),
        0.0);
    Mix(a,
        Make(0.04,
             [&](double t) {
                 return 0.4 * Env(t, 0.0003, 0.004) * noise.Next() +
                        0.5 * Env(t, 0.0003, 0.008) * std::sin(2 * PI * 1300 * t);
             }),
        0.035);
    return a;
}

// A newspaper page turned: a swish of filtered noise that rises and falls, with paper crackle.
static SOUND Page_Turn() {
    NOISE noise{37};
    double dLow = 0;
    const double dLength = 0.55;
    return Make(dLength, [&](double t) {
        double x = t / dLength;
        double e = std::sin(PI * x) * std::sin(PI * x) * (1.0 - 0.5 * x);
        double dCut = 0.08 + 0.5 * std::sin(PI * x);
        double n = noise.Next();
        dLow += dCut * (n - dLow);
        double dCrackle = (noise.Next() > 0.985) ? noise.Next() * 0.8 : 0.0;
        return 0.7 * e * dLow + 0.4 * e * dCrackle;
    });
}

// Celebrations, growing: a short flourish, a fanfare with a cheer, a long fanfare with a big cheer.
static SOUND Celebration(int nSize) {
    SOUND a;
    // Semitones from A4 and lengths in beats of 0.15 s.
    struct NOTE {
        int nPitch;
        double dBeats;
    };
    static const std::vector<NOTE> SMALL = {{3, 1}, {7, 1}, {10, 1}, {15, 3}};
    static const std::vector<NOTE> MEDIUM = {{-2, 1}, {3, 1}, {7, 1}, {10, 2}, {7, 1}, {10, 4}};
    static const std::vector<NOTE> LARGE = {{-2, 1}, {3, 1},  {7, 1}, {10, 2}, {7, 1}, {10, 2}, {0, 1},  {5, 1},
                                            {8, 1},  {12, 2}, {8, 1}, {12, 2}, {3, 1}, {7, 1},  {10, 1}, {15, 6}};
    const std::vector<NOTE>& notes = nSize == 1 ? SMALL : nSize == 2 ? MEDIUM : LARGE;
    const double dBeat = 0.15;
    double dAt = 0.0;
    for (const NOTE& n : notes) {
        double dLength = n.dBeats * dBeat;
        Mix(a, Horn(Hz(n.nPitch), dLength * 0.92, 0.45), dAt);
        Mix(a, Horn(Hz(n.nPitch - 12), dLength * 0.92, 0.2), dAt);
        dAt += dLength;
    }
    if (nSize >= 2) {
        double dCheer = dAt + (nSize == 3 ? 1.8 : 0.8);
        Mix(a, Crowd(dCheer, nSize == 3 ? 0.55 : 0.4, 50u + static_cast<uint32_t>(nSize)), 0.1);
    }
    if (nSize == 3) {
        // Closing chord held under the cheer.
        for (int nPitch : {3, 7, 10, 15}) Mix(a, Horn(Hz(nPitch), 1.2, 0.18), dAt);
    }
    return a;
}

// A drink poured: a low rushing stream with glugs rising in pitch as the cup fills.
static SOUND Pour() {
    NOISE noise{71};
    double dLow = 0;
    const double dLength = 1.4;
    SOUND a = Make(dLength, [&](double t) {
        dLow += 0.12 * (noise.Next() - dLow);
        double e = std::min(1.0, t / 0.08) * std::min(1.0, (dLength - t) / 0.3);
        return 0.45 * e * dLow;
    });
    for (int i = 0; i < 14; ++i) {
        double dStart = 0.05 + i * 0.09 + 0.02 * noise.Next();
        double dBase = 300 + 35 * i;
        Mix(a,
            Make(0.06,
                 [=](double t) {
                     double dHz = dBase * (1.0 + 4.0 * t);  // each bubble chirps upward
                     return 0.3 * Env(t, 0.003, 0.015) * std::sin(2 * PI * dHz * t);
                 }),
            dStart);
    }
    return a;
}

// A cash register: the key clunk, the drawer's rattle and the bell.
static SOUND Cash_Register() {
    NOISE noise{89};
    SOUND a = Silence(1.2);
    Mix(a,
        Make(0.06,
             [&](double t) { return 0.6 * Env(t, 0.001, 0.012) * (noise.Next() * 0.6 + std::sin(2 * PI * 180 * t)); }),
        0.0);
    Mix(a,
        Make(0.25,
             [&](double t) {
                 double dRattle = (std::fmod(t, 0.025) < 0.004) ? 1.0 : 0.2;
                 return 0.35 * std::exp(-t / 0.12) * dRattle * noise.Next();
             }),
        0.08);
    Mix(a,
        Make(1.0,
             [](double t) {
                 double e = Env(t, 0.002, 0.28);
                 return 0.5 * e *
                        (std::sin(2 * PI * 2093 * t) + 0.5 * std::sin(2 * PI * 5010 * t) +
                         0.3 * std::sin(2 * PI * 3140 * t)) /
                        1.8;
             }),
        0.12);
    return a;
}

// Refused: two pulses of a low square buzz.
static SOUND Invalid_Buzz() {
    SOUND a = Silence(0.42);
    for (double dAt : {0.0, 0.22}) {
        Mix(a,
            Make(0.18,
                 [](double t) {
                     double dSquare = std::sin(2 * PI * 110 * t) >= 0 ? 1.0 : -1.0;
                     double dEdge = std::sin(2 * PI * 220 * t) >= 0 ? 0.3 : -0.3;
                     return 0.35 * std::min(1.0, t / 0.005) * std::min(1.0, (0.18 - t) / 0.01) * (dSquare + dEdge) /
                            1.3;
                 }),
            dAt);
    }
    return a;
}

static void Put_U16(std::vector<uint8_t>& a, uint32_t n) {
    a.push_back(static_cast<uint8_t>(n));
    a.push_back(static_cast<uint8_t>(n >> 8));
}

static void Put_U32(std::vector<uint8_t>& a, uint32_t n) {
    Put_U16(a, n & 0xFFFF);
    Put_U16(a, n >> 16);
}

// Scales the sound so its loudest sample sits at the given peak, and writes
// the RIFF file: a 16-byte "fmt " chunk (PCM, one channel) and the "data" chunk.
static bool Write_Wave(const std::string& sPath, SOUND a, double dPeak) {
    double dMax = 1e-9;
    for (double v : a) dMax = std::max(dMax, std::fabs(v));
    std::vector<uint8_t> aFile;
    uint32_t nData = static_cast<uint32_t>(a.size() * 2);
    aFile.insert(aFile.end(), {'R', 'I', 'F', 'F'});
    Put_U32(aFile, 36 + nData);
    aFile.insert(aFile.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put_U32(aFile, 16);
    Put_U16(aFile, 1);  // PCM
    Put_U16(aFile, 1);  // mono
    Put_U32(aFile, RATE);
    Put_U32(aFile, RATE * 2);
    Put_U16(aFile, 2);
    Put_U16(aFile, 16);
    aFile.insert(aFile.end(), {'d', 'a', 't', 'a'});
    Put_U32(aFile, nData);
    for (double v : a) {
        long n = std::lround(v / dMax * dPeak * 32767.0);
        Put_U16(aFile, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(n, -32767L, 32767L))));
    }
    return Write_File_Atomically(sPath, aFile.data(), aFile.size());
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wave_maker out_folder\n");
        return 2;
    }
    const std::string sFolder = argv[1];
    struct EFFECT {
        const char* szName;
        SOUND (*pMake)();
        double dPeak;
    };
    static const EFFECT EFFECTS[] = {
        {"button.wav", Button_Click, 0.6},
        {"switch.wav", Switch_Click, 0.6},
        {"paper.wav", Page_Turn, 0.7},
        {"celeb1.wav", [] { return Celebration(1); }, 0.8},
        {"celeb2.wav", [] { return Celebration(2); }, 0.85},
        {"celeb3.wav", [] { return Celebration(3); }, 0.9},
        {"pour.wav", Pour, 0.7},
        {"cash.wav", Cash_Register, 0.75},
        {"Invalid.wav", Invalid_Buzz, 0.6},
    };
    for (const EFFECT& effect : EFFECTS) {
        if (!Write_Wave(sFolder + "/" + effect.szName, effect.pMake(), effect.dPeak)) return 1;
    }
    return 0;
}
