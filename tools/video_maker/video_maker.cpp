// Build-time tool: makes the intro clip, four seconds of a night game drawn
// here (a diamond under the lights, a ball hit into the stands) ending on the
// game's welcome picture, with a sound track synthesised here (the crowd,
// the crack of the bat, an organ's call). MPEG-4 pictures and 16-bit PCM
// sound in an AVI file.
//
//   video_maker welcome.bmp out.avi
//
// welcome.bmp is the 24-bit bitmap the picture converter made for the
// welcome dialog. The output is written beside its place and renamed into it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "clip_writer.h"

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr int FPS = 15;
constexpr int FRAMES = 4 * FPS;
constexpr int RATE = 11025;
constexpr double PI = 3.14159265358979323846;

struct PICTURE {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint32_t> anPixels;  // 0x00RRGGBB, top row first
};

uint32_t Get_U32(const std::vector<uint8_t>& a, size_t n) {
    return a[n] | (a[n + 1] << 8) | (a[n + 2] << 16) | (static_cast<uint32_t>(a[n + 3]) << 24);
}

// Reads an uncompressed 24-bit bitmap, rows stored from the bottom.
bool Read_Bitmap(const char* szPath, PICTURE& picture) {
    FILE* pFile = std::fopen(szPath, "rb");
    if (pFile == nullptr) return false;
    std::vector<uint8_t> a;
    int c;
    while ((c = std::getc(pFile)) != EOF) a.push_back(static_cast<uint8_t>(c));
    std::fclose(pFile);
    if (a.size() < 54 || a[0] != 'B' || a[1] != 'M') return false;
    uint32_t nOffset = Get_U32(a, 10);
    auto nWidth = static_cast<int32_t>(Get_U32(a, 18));
    auto nHeight = static_cast<int32_t>(Get_U32(a, 22));
    int nBits = a[28] | (a[29] << 8);
    if (nBits != 24 || nWidth <= 0 || nHeight <= 0 || nWidth > 4096 || nHeight > 4096) return false;
    size_t nStride = (static_cast<size_t>(nWidth) * 3 + 3) & ~size_t{3};
    if (nOffset + nStride * nHeight > a.size()) return false;
    picture.nWidth = nWidth;
    picture.nHeight = nHeight;
    picture.anPixels.resize(static_cast<size_t>(nWidth) * nHeight);
    for (int y = 0; y < nHeight; ++y) {
        const uint8_t* pRow = a.data() + nOffset + nStride * (nHeight - 1 - y);
        for (int x = 0; x < nWidth; ++x)
            picture.anPixels[static_cast<size_t>(y) * nWidth + x] =
                (pRow[3 * x + 2] << 16) | (pRow[3 * x + 1] << 8) | pRow[3 * x];
    }
    return true;
}

uint32_t Rgb(double r, double g, double b) {
    auto Channel = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return (Channel(r) << 16) | (Channel(g) << 8) | Channel(b);
}

uint32_t Blend(uint32_t a, uint32_t b, double t) {
    auto Mix = [t](uint32_t x, uint32_t y) { return (1 - t) * x + t * y; };
    return Rgb(Mix(a >> 16 & 255, b >> 16 & 255), Mix(a >> 8 & 255, b >> 8 & 255), Mix(a & 255, b & 255));
}

void Disc(std::vector<uint32_t>& a, double cx, double cy, double r, uint32_t colour) {
    for (int y = std::max(0, int(cy - r - 1)); y <= std::min(HEIGHT - 1, int(cy + r + 1)); ++y)
        for (int x = std::max(0, int(cx - r - 1)); x <= std::min(WIDTH - 1, int(cx + r + 1)); ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d < r + 0.5) a[y * WIDTH + x] = Blend(a[y * WIDTH + x], colour, std::min(1.0, r + 0.5 - d));
        }
}

// The field at night: sky, stands with flickering crowd, grass, the infield
// diamond with its bases, and four light towers.
void Draw_Field(std::vector<uint32_t>& a, int nFrame) {
    uint32_t nSeed = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            uint32_t c;
            if (y < 70) {
                c = Rgb(10 + y * 0.3, 14 + y * 0.4, 40 + y * 0.9);
            } else if (y < 100) {
                // The crowd in seats of 4 x 3 pixels, a few of them lit up,
                // changing every third of a second.
                nSeed = static_cast<uint32_t>((x / 4) * 7919 + (y / 3) * 104729 + (nFrame / 5) * 15485863);
                nSeed = nSeed * 1103515245u + 12345u;
                bool bLit = (nSeed >> 16) % 5 == 0;
                c = bLit ? Rgb(200, 190, 160) : Rgb(60 + (x / 4 % 7) * 4, 40, 50);
            } else {
                bool bStripe = ((x + 2 * y) / 24) % 2 == 0;
                c = bStripe ? Rgb(40, 130, 50) : Rgb(34, 118, 44);
            }
            a[y * WIDTH + x] = c;
        }
    // The infield: a diamond of dirt around home plate at (160, 215).
    for (int y = 120; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            double dx = std::abs(x - 160.0);
            double dy = 215.0 - y;
            if (dy > 0 && dx + std::abs(dy - 55) < 62) a[y * WIDTH + x] = Rgb(170, 120, 70);
            if (dy > 0 && dx + std::abs(dy - 55) < 46) a[y * WIDTH + x] = Rgb(40, 130, 50);
        }
    for (auto [bx, by] : {std::pair{160.0, 215.0}, {215.0, 160.0}, {160.0, 105.0}, {105.0, 160.0}})
        Disc(a, bx, by, 3, Rgb(245, 245, 245));
    Disc(a, 160, 160, 6, Rgb(180, 130, 80));  // the mound
    for (double tx : {20.0, 90.0, 230.0, 300.0}) {
        for (int y = 30; y < 100; ++y) a[y * WIDTH + static_cast<int>(tx)] = Rgb(90, 90, 100);
        for (int i = 0; i < 3; ++i) Disc(a, tx - 6 + 6 * i, 28, 2.5, Rgb(255, 250, 220));
    }
}

// The ball leaves the bat at frame 5 and flies out over the left-field stands.
void Draw_Ball(std::vector<uint32_t>& a, int nFrame) {
    if (nFrame < 5 || nFrame > 30) return;
    double t = (nFrame - 5) / 25.0;
    double x = 160 - 150 * t;
    double y = 210 - 300 * t + 260 * t * t;
    Disc(a, x, y, 3.5 - 2 * t, Rgb(255, 255, 255));
}

// The welcome picture, scaled to fit inside the frame with a margin and
// faded in over the field.
void Draw_Welcome(std::vector<uint32_t>& a, const PICTURE& welcome, double dOpacity) {
    if (dOpacity <= 0) return;
    double dScale = std::min((WIDTH - 20.0) / welcome.nWidth, (HEIGHT - 20.0) / welcome.nHeight);
    int nW = static_cast<int>(welcome.nWidth * dScale);
    int nH = static_cast<int>(welcome.nHeight * dScale);
    int x0 = (WIDTH - nW) / 2;
    int y0 = (HEIGHT - nH) / 2;
    for (int y = 0; y < nH; ++y)
        for (int x = 0; x < nW; ++x) {
            int sx = std::min(welcome.nWidth - 1, static_cast<int>(x / dScale));
            int sy = std::min(welcome.nHeight - 1, static_cast<int>(y / dScale));
            uint32_t& c = a[(y0 + y) * WIDTH + x0 + x];
            c = Blend(c, welcome.anPixels[sy * welcome.nWidth + sx], dOpacity);
        }
}

// The crowd's murmur swelling at the hit, the crack of the bat, then an
// organ's rising call as the welcome picture appears.
std::vector<int16_t> Make_Sound() {
    std::vector<double> a(static_cast<size_t>(RATE * FRAMES / FPS), 0.0);
    uint32_t nNoise = 2024;
    double dLow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        double t = static_cast<double>(i) / RATE;
        nNoise = nNoise * 1664525u + 1013904223u;
        double dWhite = static_cast<double>(nNoise >> 8) / 8388608.0 - 1.0;
        dLow += 0.08 * (dWhite - dLow);  // a murmur rather than a hiss
        double dSwell = 0.25 + 0.6 * std::exp(-std::pow((t - 1.2) / 0.6, 2));
        a[i] += 0.5 * dSwell * dLow;
        double dCrack = t - 5.0 / FPS;
        if (dCrack >= 0 && dCrack < 0.08) a[i] += 0.8 * std::exp(-dCrack * 60) * dWhite;
    }
    const double adNotes[] = {392.00, 523.25, 659.25, 783.99};  // G C E G
    for (int n = 0; n < 4; ++n) {
        double dStart = 2.0 + 0.25 * n;
        double dLength = n == 3 ? 1.5 : 0.25;
        for (size_t i = static_cast<size_t>(dStart * RATE); i < a.size(); ++i) {
            double t = static_cast<double>(i) / RATE - dStart;
            if (t > dLength) break;
            double dEnvelope = std::min(1.0, t / 0.01) * std::min(1.0, (dLength - t) / 0.05);
            double dTone = std::sin(2 * PI * adNotes[n] * t) + 0.5 * std::sin(4 * PI * adNotes[n] * t) +
                           0.25 * std::sin(6 * PI * adNotes[n] * t);
            a[i] += 0.22 * dEnvelope * dTone;
        }
    }
    std::vector<int16_t> anSamples(a.size());
    for (size_t i = 0; i < a.size(); ++i) anSamples[i] = static_cast<int16_t>(std::clamp(a[i], -1.0, 1.0) * 30000);
    return anSamples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: video_maker welcome.bmp out.avi\n");
        return 2;
    }
    PICTURE welcome;
    if (!Read_Bitmap(argv[1], welcome)) {
        std::fprintf(stderr, "video_maker: cannot read the 24-bit bitmap %s\n", argv[1]);
        return 1;
    }
    CLIP_SPEC spec;
    spec.sContainer = "avi";
    spec.sVideoCodec = "mpeg4";
    spec.sSoundCodec = "pcm_s16le";
    spec.nWidth = WIDTH;
    spec.nHeight = HEIGHT;
    spec.nFramesPerSecond = FPS;
    spec.nFrames = FRAMES;
    spec.nQuality = 7;
    spec.nSoundRate = RATE;
    spec.anSound = Make_Sound();
    spec.drawFrame = [&welcome](int nFrame, std::vector<uint32_t>& anPixels) {
        Draw_Field(anPixels, nFrame);
        Draw_Ball(anPixels, nFrame);
        Draw_Welcome(anPixels, welcome, std::clamp((nFrame - 28) / 14.0, 0.0, 1.0));
    };
    std::string sTarget = argv[2];
    std::string sPart = sTarget + ".part";
    if (!Write_Clip(sPart, spec)) {
        std::remove(sPart.c_str());
        return 1;
    }
    if (std::rename(sPart.c_str(), sTarget.c_str()) != 0) {
        std::fprintf(stderr, "video_maker: cannot put %s in place\n", sTarget.c_str());
        std::remove(sPart.c_str());
        return 1;
    }
    return 0;
}
