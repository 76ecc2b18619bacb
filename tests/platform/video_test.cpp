// The video player under the headless back end: clips made here with the
// intro maker's writer are decoded picture by picture, and the call is
// recorded with the number of pictures and how the clip ended.
#include <SDL.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/back_end.h"
#include "platform/back_end_kind.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/sdl_back_end.h"
#include "platform/temp_folder.h"
#include "platform/video.h"
#include "platform/video_decoder.h"
#include "platform/window_messages.h"
#include "video_maker/clip_writer.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZURBO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZURBO_ADDRESS_SANITIZER 1
#endif
#ifdef ZURBO_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// Frame n is one flat colour, so a decoded picture can be checked against it.
uint32_t Frame_Colour(int nFrame) {
    static const uint32_t anColours[] = {0xC02020, 0x20A040, 0x2040C0, 0xE0E0E0};
    return anColours[nFrame % 4];
}

struct CLIP_KIND {
    const char* szName;
    const char* szContainer;
    const char* szVideoCodec;
    const char* szSoundCodec;
    int nFrames;
};

// MPEG-4 with PCM sound in AVI (the intro's kind), MJPEG without sound in
// Matroska, MPEG-4 with MPEG audio in a QuickTime file.
const CLIP_KIND gaKinds[] = {
    {"mpeg4.avi", "avi", "mpeg4", "pcm_s16le", 20},
    {"mjpeg.mkv", "matroska", "mjpeg", "", 12},
    {"mp2.mov", "mov", "mpeg4", "mp2", 9},
};

// A tone as long as nFrames pictures, at the clip's own sound and picture rates.
std::vector<int16_t> Tone_For(const CLIP_SPEC& spec, int nFrames) {
    std::vector<int16_t> anSound(static_cast<size_t>(spec.nSoundRate) * nFrames / spec.nFramesPerSecond);
    for (size_t i = 0; i < anSound.size(); ++i) anSound[i] = static_cast<int16_t>(8000 * std::sin(i * 0.05));
    return anSound;
}

CLIP_SPEC Spec_Of(const CLIP_KIND& kind) {
    CLIP_SPEC spec;
    spec.sContainer = kind.szContainer;
    spec.sVideoCodec = kind.szVideoCodec;
    spec.sSoundCodec = kind.szSoundCodec;
    spec.nWidth = 96;
    spec.nHeight = 64;
    spec.nFrames = kind.nFrames;
    spec.drawFrame = [](int nFrame, std::vector<uint32_t>& anPixels) {
        std::fill(anPixels.begin(), anPixels.end(), Frame_Colour(nFrame));
    };
    spec.anSound = Tone_For(spec, kind.nFrames);  // as long as the pictures
    return spec;
}

// The bytes the program holds on the heap now.
size_t Heap_Bytes() {
#ifdef ZURBO_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// The most the heap grew above its size at the start while the function ran,
// as a thread looking at it every millisecond saw it.
size_t Heap_Growth_While(const std::function<void()>& run) {
    size_t nBefore = Heap_Bytes();
    std::atomic<size_t> nPeak = nBefore;
    std::atomic<bool> bDone = false;
    std::thread watcher([&] {
        while (!bDone) {
            size_t nNow = Heap_Bytes();
            if (nNow > nPeak) nPeak = nNow;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    run();
    bDone = true;
    watcher.join();
    return nPeak > nBefore ? nPeak - nBefore : 0;
}

std::string Read_Bytes(const std::string& sPath) {
    std::vector<unsigned char> aBytes;
    Read_Whole_File(sPath, aBytes);
    return std::string(aBytes.begin(), aBytes.end());
}

class Video : public ::testing::Test {
protected:
    void SetUp() override {
        Headless_Clear_Calls();
        Headless_Clear_Script();
    }
    void TearDown() override {
        Headless_Clear_Script();
        Set_Back_End_Kind(BACK_END_KIND::HEADLESS);
    }
    std::string Make_Clip(const CLIP_KIND& kind) {
        std::string sPath = tmp / kind.szName;
        EXPECT_TRUE(Write_Clip(sPath, Spec_Of(kind))) << kind.szName;
        return sPath;
    }
    // Recordings joined end to end into one file, as transport streams can be.
    std::string Join_Recordings(const std::vector<CLIP_SPEC>& aParts, const std::string& sName = "joined.ts") {
        std::string sJoined;
        for (const CLIP_SPEC& part : aParts) {
            EXPECT_TRUE(Write_Clip(tmp / "part.ts", part));
            sJoined += Read_Bytes(tmp / "part.ts");
        }
        tmp.Put(sName, sJoined);
        return tmp / sName;
    }
    // Two recordings of 38 and 37 pictures (5 seconds) joined, the time
    // stamps jumping by dJumpSeconds from the first's to the second's, each
    // with its sound when szSoundCodec names one.
    std::string Make_Joined_Clip(double dJumpSeconds, const char* szSoundCodec) {
        std::vector<CLIP_SPEC> aParts;
        double dStamp = std::max(0.0, -dJumpSeconds);
        for (int nFrames : {38, 37}) {
            aParts.push_back(Spec_Of(CLIP_KIND{"", "mpegts", "mpeg4", szSoundCodec, nFrames}));
            aParts.back().dFirstStamp = dStamp;
            dStamp += static_cast<double>(nFrames) / aParts.back().nFramesPerSecond + dJumpSeconds;
        }
        return Join_Recordings(aParts);
    }
    // The one video call recorded since the test began.
    UI_CALL Video_Call() {
        UI_CALL found;
        int nCalls = 0;
        for (const UI_CALL& c : Headless_Calls())
            if (c.sKind == "video") {
                found = c;
                ++nCalls;
            }
        EXPECT_EQ(nCalls, 1);
        Headless_Clear_Calls();
        return found;
    }
    TEMP_FOLDER tmp;
};

}  // namespace

TEST_F(Video, ClipsPlayThroughEveryPicture) {
    for (const CLIP_KIND& kind : gaKinds) {
        std::string sPath = Make_Clip(kind);
        EXPECT_TRUE(Play_Video_File(sPath)) << kind.szName;
        UI_CALL call = Video_Call();
        EXPECT_EQ(call.sText, sPath);
        EXPECT_EQ(call.sCaption, "end") << kind.szName;
        EXPECT_EQ(call.nId, kind.nFrames) << kind.szName;
    }
}

// What the player is given: each picture in its colours at its time, and the
// sound as 16-bit stereo at the clip's rate.
TEST_F(Video, TheDecoderGivesPicturesAtTheirTimesAndTheSoundInStereo) {
    for (const CLIP_KIND& kind : gaKinds) {
        SCOPED_TRACE(kind.szName);
        std::string sPath = Make_Clip(kind);
        size_t nHeard = 0;
        bool bSameOnBothSides = true;
        VIDEO_DECODER* p = Open_Video_File(sPath, [&](const int16_t* pSamples, size_t nFrames) {
            for (size_t i = 0; i < nFrames; ++i) bSameOnBothSides &= pSamples[2 * i] == pSamples[2 * i + 1];
            nHeard += nFrames;
        });
        ASSERT_NE(p, nullptr);
        int nWidth = 0;
        int nHeight = 0;
        Picture_Size(p, &nWidth, &nHeight);
        EXPECT_EQ(nWidth, 96);
        EXPECT_EQ(nHeight, 64);
        int nPicture = 0;
        do {
            EXPECT_NEAR(Picture_Time(p), nPicture / 15.0, 0.001) << nPicture;  // Matroska counts milliseconds
            // Scaled to a quarter, the colour drawn comes back within the
            // encoder's loss.
            std::vector<uint32_t> anPixels(48 * 32, 0xFF000000u);
            ASSERT_TRUE(Convert_Picture(p, anPixels.data(), 24, 16, 48));
            uint32_t nDrawn = Frame_Colour(nPicture);
            for (int nShift : {16, 8, 0})
                EXPECT_NEAR(static_cast<int>(anPixels[8 * 48 + 12] >> nShift & 255),
                            static_cast<int>(nDrawn >> nShift & 255), 12)
                    << nPicture;
            EXPECT_EQ(anPixels[8 * 48 + 12] >> 24, 0u);
            EXPECT_EQ(anPixels[8 * 48 + 30], 0xFF000000u);  // past the picture's width: untouched
            ++nPicture;
        } while (Decode_Next_Picture(p));
        EXPECT_EQ(nPicture, kind.nFrames);
        EXPECT_FALSE(Decode_Next_Picture(p));  // the end stays the end
        if (*kind.szSoundCodec != 0) {
            EXPECT_EQ(Video_Sound_Rate(p), 22050);
            EXPECT_NEAR(static_cast<double>(nHeard), 22050.0 * kind.nFrames / 15, 1200.0);
            EXPECT_TRUE(bSameOnBothSides);
        } else {
            EXPECT_EQ(Video_Sound_Rate(p), 0);
            EXPECT_EQ(nHeard, 0u);
        }
        Close_Video(p);
    }
}

// Nothing is shown for a file that cannot be played: missing, a folder, empty,
// text, a sound alone, a single picture, or a play list naming a clip.
TEST_F(Video, FilesThatAreNoVideoAnswerFalse) {
    std::string sClip = Make_Clip(gaKinds[0]);
    CLIP_SPEC sound = Spec_Of(gaKinds[0]);
    tmp.Put("empty.avi", "");
    tmp.Put("notes.avi", "This is a text file, not a video.\r\nIt has two lines.\r\n");
    tmp.Put("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\n" + sClip + "\n#EXT-X-ENDLIST\n");
    tmp.Put("concat.txt", "ffconcat version 1.0\nfile '" + sClip + "'\n");
    // A bitmap of 2 x 2 pixels.
    std::string sBmp = std::string("BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0", 30) +
                       std::string(24, '\0') + std::string(16, '\x7f');
    tmp.Put("picture.bmp", sBmp);
    std::filesystem::create_directories(tmp / "folder.avi");
    const char* aszFiles[] = {"missing.avi", "folder.avi", "empty.avi", "notes.avi",
                              "list.m3u8",   "concat.txt", "picture.bmp"};
    for (const char* szFile : aszFiles) {
        EXPECT_FALSE(Play_Video_File(tmp / szFile)) << szFile;
        UI_CALL call = Video_Call();
        EXPECT_EQ(call.sCaption, "not played") << szFile;
        EXPECT_EQ(call.nId, 0) << szFile;
    }
    // A sound file without pictures is no video either.
    std::string sWave = std::string("RIFF\x2c\x10\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0data"
                                    "\x00\x10\0\0",
                                    44) +
                        std::string(4096, '\x10');
    tmp.Put("sound.wav", sWave);
    EXPECT_FALSE(Play_Video_File(tmp / "sound.wav"));
    EXPECT_EQ(Video_Call().sCaption, "not played");
}

// The space bar ends the clip at the picture it comes with; other keys do
// not, and input after the space bar is left for the windows.
TEST_F(Video, TheSpaceBarEndsAClipEarly) {
    std::string sPath = Make_Clip(gaKinds[0]);
    Headless_Script_Key('A');
    Headless_Script_Key(VK_SPACE);
    Headless_Script_Key(VK_RETURN);
    EXPECT_TRUE(Play_Video_File(sPath));
    UI_CALL call = Video_Call();
    EXPECT_EQ(call.sCaption, "space bar");
    EXPECT_EQ(call.nId, 3);  // 'A' down, 'A' up, then the space bar
    int nLeft = 0;
    while (Headless_Take_Key_Press() >= 0) ++nLeft;
    EXPECT_EQ(nLeft, 3);  // the space bar's release and Enter
}

TEST_F(Video, TheBuiltIntroPlays) {
    std::string sIntro = std::string(ZURBO_GAME_DIR) + "/video/intro.avi";
    ASSERT_TRUE(std::filesystem::exists(sIntro));
    EXPECT_LT(std::filesystem::file_size(sIntro), 1024u * 1024u);
    EXPECT_TRUE(Play_Video_File(sIntro));
    UI_CALL call = Video_Call();
    EXPECT_EQ(call.sCaption, "end");
    EXPECT_EQ(call.nId, 60);  // four seconds at 15 pictures a second
    VIDEO_DECODER* p = Open_Video_File(sIntro, [](const int16_t*, size_t) {});
    ASSERT_NE(p, nullptr);
    EXPECT_GT(Video_Sound_Rate(p), 0);
    Close_Video(p);
}

// A damaged clip plays what can be decoded and ends: cut short, or with
// bytes overwritten in its header, its index or its pictures.
TEST_F(Video, DamagedClipsPlayWhatTheyCanAndEnd) {
    for (const CLIP_KIND& kind : gaKinds) {
        std::string sWhole = Read_Bytes(Make_Clip(kind));
        ASSERT_GT(sWhole.size(), 2000u);
        struct DAMAGE {
            const char* szWhat;
            size_t nKeep;          // bytes kept from the start
            size_t nFrom;          // bytes overwritten from here ...
            size_t nCount;         // ... over this many ...
            size_t nStride;        // ... one in this many ...
            unsigned char nValue;  // ... with this value
        };
        size_t n = sWhole.size();
        const DAMAGE aDamages[] = {
            {"first 200 bytes", 200, 0, 0, 1, 0},
            {"first quarter", n / 4, 0, 0, 1, 0},
            {"first half", n / 2, 0, 0, 1, 0},
            {"all but the last byte", n - 1, 0, 0, 1, 0},
            {"header zeroed", n, 16, 200, 1, 0},
            {"header filled", n, 40, 300, 1, 0xFF},
            {"middle filled", n, n / 3, n / 3, 1, 0xA5},
            {"end zeroed", n, n - 600, 600, 1, 0},
            {"every 97th byte", n, 300, n, 97, 0x55},
        };
        for (const DAMAGE& damage : aDamages) {
            std::string s = sWhole.substr(0, damage.nKeep);
            for (size_t i = damage.nFrom; i < damage.nFrom + damage.nCount && i < s.size(); i += damage.nStride)
                s[i] = static_cast<char>(damage.nValue);
            tmp.Put("damaged", s);
            bool bPlayed = Play_Video_File(tmp / "damaged");
            UI_CALL call = Video_Call();
            EXPECT_EQ(call.sCaption, bPlayed ? "end" : "not played") << kind.szName << ": " << damage.szWhat;
            EXPECT_LE(call.nId, kind.nFrames) << kind.szName << ": " << damage.szWhat;
            EXPECT_EQ(bPlayed, call.nId > 0) << kind.szName << ": " << damage.szWhat;
        }
    }
}

// A time stamp that jumps by more than a second either way, as where two
// recordings were joined, continues the clock from the picture before it;
// the pictures after it follow their own stamps from there.
TEST_F(Video, AJumpOfTheTimeStampsContinuesTheClockFromThePreviousPicture) {
    for (double dJump : {1000.0, -30.0, 1.5, -1.5}) {
        SCOPED_TRACE(dJump);
        VIDEO_DECODER* p = Open_Video_File(Make_Joined_Clip(dJump, "mp2"), [](const int16_t*, size_t) {});
        ASSERT_NE(p, nullptr);
        int nPicture = 0;
        do {
            EXPECT_NEAR(Picture_Time(p), nPicture / 15.0, 0.01) << nPicture;
            ++nPicture;
        } while (Decode_Next_Picture(p));
        EXPECT_EQ(nPicture, 75);
        Close_Video(p);
    }
}

// The SDL back end under SDL's dummy drivers: the clip plays in real time in
// the window switched to full screen, and the window is restored after; a
// space bar waiting ends it at once.
TEST_F(Video, TheSdlBackEndPlaysFullScreenAndRestoresTheWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string sPath = Make_Clip(gaKinds[0]);
    std::string sError;
    ASSERT_TRUE(Sdl_Open(&sError)) << sError;
    SDL_Window* pWindow = nullptr;
    for (Uint32 nId = 1; pWindow == nullptr && nId < 64; ++nId) pWindow = SDL_GetWindowFromID(nId);
    ASSERT_NE(pWindow, nullptr);
    int nWidth = 0;
    int nHeight = 0;
    SDL_GetWindowSize(pWindow, &nWidth, &nHeight);
    Uint64 nStart = SDL_GetTicks64();
    EXPECT_TRUE(Play_Video_File(sPath));
    Uint64 nPlayed = SDL_GetTicks64() - nStart;
    const Uint64 nClipMilliseconds = 1000u * (gaKinds[0].nFrames - 1) / 15;
    EXPECT_GE(nPlayed, nClipMilliseconds);  // each picture waited for its time
    EXPECT_EQ(SDL_GetWindowFlags(pWindow) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP), 0u);
    int nWidthAfter = 0;
    int nHeightAfter = 0;
    SDL_GetWindowSize(pWindow, &nWidthAfter, &nHeightAfter);
    EXPECT_EQ(nWidthAfter, nWidth);
    EXPECT_EQ(nHeightAfter, nHeight);

    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&e);
    nStart = SDL_GetTicks64();
    EXPECT_TRUE(Play_Video_File(sPath));
    EXPECT_LT(SDL_GetTicks64() - nStart, nClipMilliseconds);  // it did not wait for the clip's pictures
    EXPECT_TRUE(Headless_Calls().empty());  // nothing recorded off the headless back end
    Sdl_Close();
}

// Joined recordings play in about their own length: a jump forward does not
// hold each later picture for a second, a jump back does not rush them. The
// clip that jumps back is silent, as its sound playing out would hide pictures
// that rushed.
TEST_F(Video, JoinedClipsPlayInAboutTheirLengthOnTheSdlBackEnd) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string sError;
    ASSERT_TRUE(Sdl_Open(&sError)) << sError;
    const struct {
        double dJumpSeconds;
        const char* szSoundCodec;
    } aJoins[] = {{1000.0, "mp2"}, {-30.0, ""}};
    const Uint64 nClipMilliseconds = 1000u * 74 / 15;  // from the first picture to the last
    for (const auto& join : aJoins) {
        SCOPED_TRACE(join.dJumpSeconds);
        std::string sPath = Make_Joined_Clip(join.dJumpSeconds, join.szSoundCodec);
        Uint64 nStart = SDL_GetTicks64();
        EXPECT_TRUE(Play_Video_File(sPath));
        Uint64 nPlayed = SDL_GetTicks64() - nStart;
        EXPECT_GE(nPlayed, nClipMilliseconds);
        EXPECT_LE(nPlayed, nClipMilliseconds + 4000);  // a few seconds for a busy machine and the sound's end
    }
    Sdl_Close();
}

// Clips damaged into far more sound than pictures: one picture and then two
// minutes of silence at 192,000 samples a second (92 MB as the player's 16-bit
// stereo), and forty recordings of one picture and three seconds' sound joined
// with their stamps starting over, so that the pictures do not wait and the
// sound runs two minutes ahead. On either back end the memory a clip takes
// beyond that of its silent twin (the same pictures in the same container,
// with no sound track) stays within a few seconds of its sound.
TEST_F(Video, SoundFarAheadOfThePicturesIsNotKept) {
    CLIP_SPEC picture = Spec_Of(gaKinds[1]);
    picture.nFrames = 1;
    std::string sPicture = tmp / "picture.mkv";
    ASSERT_TRUE(Write_Clip(sPicture, picture));
    CLIP_SPEC silence = picture;
    silence.sSoundCodec = "flac";
    silence.nSoundRate = 192000;
    silence.anSound.assign(static_cast<size_t>(silence.nSoundRate) * 120, 0);
    std::string sSilence = tmp / "silence.mkv";
    ASSERT_TRUE(Write_Clip(sSilence, silence));
    silence.anSound = {};
    CLIP_SPEC recording = Spec_Of(CLIP_KIND{"", "mpegts", "mpeg4", "mp2", 1});
    recording.nSoundRate = 48000;
    recording.anSound = Tone_For(recording, 3 * recording.nFramesPerSecond);
    std::string sJoined = Join_Recordings(std::vector<CLIP_SPEC>(40, recording));
    CLIP_SPEC silentRecording = Spec_Of(CLIP_KIND{"", "mpegts", "mpeg4", "", 1});
    std::string sJoinedSilent = Join_Recordings(std::vector<CLIP_SPEC>(40, silentRecording), "joined-silent.ts");

    // The decoder hands on a few seconds of the silence, not two minutes.
    size_t nHeard = 0;
    VIDEO_DECODER* p = Open_Video_File(sSilence, [&nHeard](const int16_t*, size_t nFrames) { nHeard += nFrames; });
    ASSERT_NE(p, nullptr);
    while (Decode_Next_Picture(p)) {
    }
    Close_Video(p);
    EXPECT_LT(nHeard, 8u * silence.nSoundRate);

    const struct {
        const char* szWhat;
        std::string sPath;
        std::string sSilentTwin;
        int nSoundRate;
    } aClips[] = {{"one picture, two minutes of silence", sSilence, sPicture, silence.nSoundRate},
                  {"forty recordings joined", sJoined, sJoinedSilent, recording.nSoundRate}};

    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (bool bSdl : {false, true}) {
        SCOPED_TRACE(bSdl ? "SDL" : "headless");
        std::string sError;
        if (bSdl) ASSERT_TRUE(Sdl_Open(&sError)) << sError;
        for (const auto& clip : aClips) {
            SCOPED_TRACE(clip.szWhat);
            // The twin's peak is the larger of two plays, as the watcher may
            // miss a short peak.
            size_t nTwinGrowth = 0;
            for (int i = 0; i < 2; ++i) {
                nTwinGrowth = std::max(nTwinGrowth,
                                       Heap_Growth_While([&] { EXPECT_TRUE(Play_Video_File(clip.sSilentTwin)); }));
            }
            size_t nGrowth = Heap_Growth_While([&] { EXPECT_TRUE(Play_Video_File(clip.sPath)); });
            size_t nSound = nGrowth > nTwinGrowth ? nGrowth - nTwinGrowth : 0;
            size_t nSecondBytes = static_cast<size_t>(clip.nSoundRate) * 2 * sizeof(int16_t);
            EXPECT_LT(nSound, 8 * nSecondBytes) << nSound / 1024 << " KB";
        }
        if (bSdl) Sdl_Close();
    }
}
