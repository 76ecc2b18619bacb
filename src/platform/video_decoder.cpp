#include "platform/video_decoder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/files.h"

// The containers a clip may come in. Play lists, concatenation lists, single
// pictures and the like are left out: they would read other files or
// addresses, or show a picture as if it were a clip.
static const char VIDEO_CONTAINERS[] = "avi,mov,mp4,matroska,webm,mpeg,mpegts,ogg,asf,flv,nut";
// Pictures larger than this (4K) are refused by the decoder, so a damaged
// header cannot ask for gigabytes.
static constexpr int64_t MAX_PICTURE_PIXELS = 4096LL * 2304;
// Packets read without a picture coming out before the clip counts as ended:
// a clip damaged into endless sound or rubbish ends instead of running on.
static constexpr int MAX_PACKETS_WITHOUT_PICTURE = 1 << 16;
static constexpr int MAX_DRAIN_ERRORS = 16;
static constexpr int IO_BUFFER_BYTES = 32768;
static constexpr int MIN_SOUND_RATE = 8000;
static constexpr int MAX_SOUND_RATE = 192000;
// The most sound, in seconds, handed on while looking for one picture; the
// rest is dropped. A clip damaged into one picture and then minutes of sound
// would otherwise have the player hold all of it until the next picture.
static constexpr int MAX_SOUND_SECONDS_PER_PICTURE = 4;
// Time stamps that jump further than this from one picture to the next, either
// way, are where two recordings were joined (or a stamp was damaged).
static constexpr double MAX_STAMP_STEP_SECONDS = 1.0;

// Where the clip's bytes come from: a file the game opened, or memory.
struct VIDEO_SOURCE {
    FILE* pFile = nullptr;
    const uint8_t* pBytes = nullptr;
    int64_t nSize = 0;
    int64_t nPos = 0;
};

struct VIDEO_DECODER {
    VIDEO_SOURCE source;
    AVIOContext* pIo = nullptr;
    AVFormatContext* pFormat = nullptr;
    AVCodecContext* pVideo = nullptr;
    AVCodecContext* pSound = nullptr;
    int nVideoStream = -1;
    int nSoundStream = -1;
    AVPacket* pPacket = nullptr;
    AVFrame* pPicture = nullptr;
    AVFrame* pSoundFrame = nullptr;
    SwsContext* pScaler = nullptr;
    // The resampler is made for the sound format of the frames it last
    // heard, and made again when a frame comes in another.
    SwrContext* pResampler = nullptr;
    AVChannelLayout resamplerLayout{};
    int nResamplerFormat = -1;
    int nResamplerRate = 0;
    int nSoundRate = 0;
    std::vector<int16_t> aSamples;
    VIDEO_SOUND_SINK sink;
    size_t nSoundSincePicture = 0;  // sample pairs handed on since the last picture
    bool bDraining = false;
    bool bEnded = false;
    int nPictures = 0;
    double dFrameSeconds = 1.0 / 25;  // the step for a picture without a time stamp
    double dStep = 0;                 // the step the stamps took last
    bool bHaveOrigin = false;
    double dOrigin = 0;
    double dTime = 0;
};

static int Read_Source(void* pOpaque, uint8_t* pBuffer, int nWanted) {
    VIDEO_SOURCE& source = *static_cast<VIDEO_SOURCE*>(pOpaque);
    if (nWanted <= 0) return AVERROR_EOF;
    size_t nGot = 0;
    if (source.pFile != nullptr) {
        nGot = std::fread(pBuffer, 1, static_cast<size_t>(nWanted), source.pFile);
    } else if (source.nPos < source.nSize) {
        nGot = static_cast<size_t>(std::min<int64_t>(nWanted, source.nSize - source.nPos));
        std::copy_n(source.pBytes + source.nPos, nGot, pBuffer);
    }
    source.nPos += static_cast<int64_t>(nGot);
    return nGot == 0 ? AVERROR_EOF : static_cast<int>(nGot);
}

static int64_t Seek_Source(void* pOpaque, int64_t nOffset, int nWhence) {
    VIDEO_SOURCE& source = *static_cast<VIDEO_SOURCE*>(pOpaque);
    if (nWhence & AVSEEK_SIZE) return source.nSize;
    nWhence &= ~AVSEEK_FORCE;
    int64_t nBase = nWhence == SEEK_SET ? 0 : nWhence == SEEK_CUR ? source.nPos : nWhence == SEEK_END ? source.nSize : -1;
    if (nBase < 0 || nOffset < -nBase || nOffset > source.nSize - nBase) return AVERROR(EINVAL);
    int64_t nTarget = nBase + nOffset;
    if (source.pFile != nullptr && fseeko(source.pFile, static_cast<off_t>(nTarget), SEEK_SET) != 0)
        return AVERROR(EIO);
    source.nPos = nTarget;
    return nTarget;
}

// A clip names no other file that could be opened for it.
static int Refuse_Open(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

void Close_Video(VIDEO_DECODER* p) {
    if (p == nullptr) return;
    sws_freeContext(p->pScaler);
    swr_free(&p->pResampler);
    av_channel_layout_uninit(&p->resamplerLayout);
    av_frame_free(&p->pPicture);
    av_frame_free(&p->pSoundFrame);
    av_packet_free(&p->pPacket);
    avcodec_free_context(&p->pVideo);
    avcodec_free_context(&p->pSound);
    avformat_close_input(&p->pFormat);  // leaves our own reader to us
    if (p->pIo != nullptr) {
        av_freep(&p->pIo->buffer);
        avio_context_free(&p->pIo);
    }
    if (p->source.pFile != nullptr) std::fclose(p->source.pFile);
    delete p;
}

// The sample pairs the sink may still be handed before the next picture.
static size_t Sound_Room(const VIDEO_DECODER* p) {
    size_t nMost = static_cast<size_t>(p->nSoundRate) * MAX_SOUND_SECONDS_PER_PICTURE;
    return nMost > p->nSoundSincePicture ? nMost - p->nSoundSincePicture : 0;
}

// Turns a run of decoded sound into 16-bit stereo at the clip's rate and
// hands it to the sink, as far as there is room for it before the next
// picture. A frame in a format the resampler cannot take is left unheard.
static void Hear_Sound(VIDEO_DECODER* p, AVFrame* pFrame) {
    if (Sound_Room(p) == 0) return;
    // A rate out of the usual range (a damaged frame) could make the
    // resampler's output many times larger than its input.
    if (!p->sink || pFrame->nb_samples <= 0 || pFrame->format < 0 || pFrame->sample_rate < MIN_SOUND_RATE ||
        pFrame->sample_rate > MAX_SOUND_RATE || pFrame->ch_layout.nb_channels <= 0)
        return;
    if (p->pResampler == nullptr || pFrame->format != p->nResamplerFormat ||
        pFrame->sample_rate != p->nResamplerRate ||
        av_channel_layout_compare(&pFrame->ch_layout, &p->resamplerLayout) != 0) {
        swr_free(&p->pResampler);
        av_channel_layout_uninit(&p->resamplerLayout);
        p->nResamplerFormat = -1;
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        if (swr_alloc_set_opts2(&p->pResampler, &stereo, AV_SAMPLE_FMT_S16, p->nSoundRate, &pFrame->ch_layout,
                                static_cast<AVSampleFormat>(pFrame->format), pFrame->sample_rate, 0, nullptr) < 0 ||
            swr_init(p->pResampler) < 0 || av_channel_layout_copy(&p->resamplerLayout, &pFrame->ch_layout) < 0) {
            swr_free(&p->pResampler);
            return;
        }
        p->nResamplerFormat = pFrame->format;
        p->nResamplerRate = pFrame->sample_rate;
    }
    int nRoom = swr_get_out_samples(p->pResampler, pFrame->nb_samples);
    if (nRoom <= 0) return;
    p->aSamples.resize(static_cast<size_t>(nRoom) * 2);
    uint8_t* apOut[1] = {reinterpret_cast<uint8_t*>(p->aSamples.data())};
    int nMade = swr_convert(p->pResampler, apOut, nRoom, const_cast<const uint8_t**>(pFrame->extended_data),
                            pFrame->nb_samples);
    size_t nHanded = std::min(static_cast<size_t>(std::max(nMade, 0)), Sound_Room(p));
    if (nHanded == 0) return;
    p->sink(p->aSamples.data(), nHanded);
    p->nSoundSincePicture += nHanded;
}

// Sends a sound packet (null at the end of the clip) and hears every frame
// that comes out.
static void Decode_Sound(VIDEO_DECODER* p, const AVPacket* pPacket) {
    if (p->pSound == nullptr) return;
    if (avcodec_send_packet(p->pSound, pPacket) < 0 && pPacket != nullptr) return;
    while (avcodec_receive_frame(p->pSound, p->pSoundFrame) == 0) Hear_Sound(p, p->pSoundFrame);
}

// Reads the next packet and hands it to its decoder; at the end of the
// file both decoders are told so and give what they still hold.
static void Feed_Next_Packet(VIDEO_DECODER* p) {
    if (av_read_frame(p->pFormat, p->pPacket) < 0) {
        avcodec_send_packet(p->pVideo, nullptr);
        Decode_Sound(p, nullptr);
        p->bDraining = true;
        return;
    }
    if (p->pPacket->stream_index == p->nVideoStream) {
        avcodec_send_packet(p->pVideo, p->pPacket);
    } else if (p->pPacket->stream_index == p->nSoundStream) {
        Decode_Sound(p, p->pPacket);
    }
    av_packet_unref(p->pPacket);
}

// The current picture's time stamp in seconds; not finite when it has none.
static double Stamp_Seconds(const VIDEO_DECODER* p) {
    int64_t nStamp = p->pPicture->best_effort_timestamp;
    if (nStamp == AV_NOPTS_VALUE) return NAN;
    return static_cast<double>(nStamp) * av_q2d(p->pFormat->streams[p->nVideoStream]->time_base);
}

// The time a picture's stamp gives it, counted from the first stamp. Where
// the stamps jump by more than a second either way from the picture before
// (two recordings joined), the clock goes on from that picture by the step the
// stamps took last (or else by the clip's frame rate), and the pictures after
// follow their stamps from there: joined recordings play in their own length.
static double Stamped_Time(VIDEO_DECODER* p, double dStamp) {
    if (!p->bHaveOrigin) {
        p->dOrigin = dStamp;
        p->bHaveOrigin = true;
        return 0;
    }
    double dDue = dStamp - p->dOrigin;
    if (std::abs(dDue - p->dTime) <= MAX_STAMP_STEP_SECONDS) {
        if (dDue > p->dTime) p->dStep = dDue - p->dTime;
        return dDue;
    }
    double dNext = p->dTime + (p->dStep > 0 ? p->dStep : p->dFrameSeconds);
    p->dOrigin = dStamp - dNext;
    return dNext;
}

// Times the picture just decoded; one without a stamp comes a frame after the
// one before.
static void Take_Picture_Time(VIDEO_DECODER* p) {
    double dStamp = Stamp_Seconds(p);
    double dDue = std::isfinite(dStamp) ? Stamped_Time(p, dStamp) : p->dTime + p->dFrameSeconds;
    if (!std::isfinite(dDue)) dDue = p->dTime + p->dFrameSeconds;
    p->dTime = p->nPictures == 0 ? 0.0 : std::clamp(dDue, p->dTime, p->dTime + MAX_STAMP_STEP_SECONDS);
    p->nSoundSincePicture = 0;
    ++p->nPictures;
}

static bool Is_Usable_Picture(const AVFrame* pFrame) {
    return pFrame->width > 0 && pFrame->height > 0 && pFrame->format >= 0 && pFrame->data[0] != nullptr;
}

bool Decode_Next_Picture(VIDEO_DECODER* p) {
    if (p == nullptr || p->bEnded) return false;
    int nPackets = 0;
    int nDrainErrors = 0;
    for (;;) {
        int nResult = avcodec_receive_frame(p->pVideo, p->pPicture);
        if (nResult == 0 && Is_Usable_Picture(p->pPicture)) {
            Take_Picture_Time(p);
            return true;
        }
        if (nResult == AVERROR_EOF) break;
        if (p->bDraining) {
            // After the last packet the decoder gives what it holds, then the
            // end; a decoder that keeps failing instead is given up.
            if (nResult == AVERROR(EAGAIN) || ++nDrainErrors > MAX_DRAIN_ERRORS) break;
            continue;
        }
        if (++nPackets > MAX_PACKETS_WITHOUT_PICTURE) break;
        Feed_Next_Packet(p);
    }
    p->bEnded = true;
    return false;
}

static AVCodecContext* Open_Decoder(const AVStream* pStream, const AVCodec* pCodec) {
    AVCodecContext* pContext = avcodec_alloc_context3(pCodec);
    if (pContext == nullptr) return nullptr;
    pContext->thread_count = 1;
    pContext->max_pixels = MAX_PICTURE_PIXELS;
    if (avcodec_parameters_to_context(pContext, pStream->codecpar) < 0 || avcodec_open2(pContext, pCodec, nullptr) < 0)
        avcodec_free_context(&pContext);
    return pContext;
}

// The clip's container, read through our own reader.
static bool Open_Container(VIDEO_DECODER* p) {
    auto* pBuffer = static_cast<uint8_t*>(av_malloc(IO_BUFFER_BYTES));
    if (pBuffer == nullptr) return false;
    p->pIo = avio_alloc_context(pBuffer, IO_BUFFER_BYTES, 0, &p->source, Read_Source, nullptr, Seek_Source);
    if (p->pIo == nullptr) {
        av_free(pBuffer);
        return false;
    }
    p->pFormat = avformat_alloc_context();
    if (p->pFormat == nullptr) return false;
    p->pFormat->pb = p->pIo;
    p->pFormat->flags |= AVFMT_FLAG_CUSTOM_IO;
    p->pFormat->io_open = Refuse_Open;
    AVDictionary* pOptions = nullptr;
    av_dict_set(&pOptions, "format_whitelist", VIDEO_CONTAINERS, 0);
    int nResult = avformat_open_input(&p->pFormat, nullptr, nullptr, &pOptions);  // frees the context on failure
    av_dict_free(&pOptions);
    return nResult >= 0 && avformat_find_stream_info(p->pFormat, nullptr) >= 0;
}

static bool Open_Streams(VIDEO_DECODER* p) {
    const AVCodec* pCodec = nullptr;
    p->nVideoStream = av_find_best_stream(p->pFormat, AVMEDIA_TYPE_VIDEO, -1, -1, &pCodec, 0);
    if (p->nVideoStream < 0 || pCodec == nullptr) return false;
    const AVStream* pStream = p->pFormat->streams[p->nVideoStream];
    if (pStream->disposition & AV_DISPOSITION_ATTACHED_PIC) return false;  // a song's cover is no clip
    p->pVideo = Open_Decoder(pStream, pCodec);
    if (p->pVideo == nullptr) return false;
    double dRate = av_q2d(pStream->avg_frame_rate);
    if (std::isfinite(dRate) && dRate >= 1 && dRate <= 1000) p->dFrameSeconds = 1.0 / dRate;

    // The sound is optional: a clip whose sound cannot be decoded plays silent.
    const AVCodec* pSoundCodec = nullptr;
    int nSound = av_find_best_stream(p->pFormat, AVMEDIA_TYPE_AUDIO, -1, p->nVideoStream, &pSoundCodec, 0);
    if (p->sink && nSound >= 0 && pSoundCodec != nullptr) {
        p->pSound = Open_Decoder(p->pFormat->streams[nSound], pSoundCodec);
        if (p->pSound != nullptr && p->pSound->sample_rate >= MIN_SOUND_RATE &&
            p->pSound->sample_rate <= MAX_SOUND_RATE) {
            p->nSoundStream = nSound;
            p->nSoundRate = p->pSound->sample_rate;
        } else {
            avcodec_free_context(&p->pSound);
        }
    }
    p->pPacket = av_packet_alloc();
    p->pPicture = av_frame_alloc();
    p->pSoundFrame = av_frame_alloc();
    return p->pPacket != nullptr && p->pPicture != nullptr && p->pSoundFrame != nullptr;
}

static VIDEO_DECODER* Open_Video(VIDEO_DECODER* p) {
    // Damaged clips are expected here: the libraries' complaints would only
    // clutter the terminal.
    av_log_set_level(AV_LOG_QUIET);
    if (!Open_Container(p) || !Open_Streams(p) || !Decode_Next_Picture(p)) {
        Close_Video(p);
        return nullptr;
    }
    return p;
}

VIDEO_DECODER* Open_Video_File(std::string_view sPath, VIDEO_SOUND_SINK sink) {
    FILE* pFile = Open_File(sPath, "rb");
    if (pFile == nullptr) return nullptr;
    struct stat info;
    if (fstat(fileno(pFile), &info) != 0) {
        std::fclose(pFile);
        return nullptr;
    }
    auto* p = new VIDEO_DECODER;
    p->source.pFile = pFile;
    p->source.nSize = info.st_size;
    p->sink = std::move(sink);
    return Open_Video(p);
}

VIDEO_DECODER* Open_Video_Memory(const uint8_t* pBytes, size_t nBytes, VIDEO_SOUND_SINK sink) {
    auto* p = new VIDEO_DECODER;
    p->source.pBytes = pBytes;
    p->source.nSize = static_cast<int64_t>(nBytes);
    p->sink = std::move(sink);
    return Open_Video(p);
}

double Picture_Time(const VIDEO_DECODER* p) { return p->dTime; }

void Picture_Size(const VIDEO_DECODER* p, int* pnWidth, int* pnHeight) {
    const AVFrame* pFrame = p->pPicture;
    int64_t nWidth = pFrame->width;
    AVRational aspect = pFrame->sample_aspect_ratio;
    if (aspect.num > 0 && aspect.den > 0) nWidth = nWidth * aspect.num / aspect.den;
    *pnWidth = static_cast<int>(std::clamp<int64_t>(nWidth, 1, 16384));
    *pnHeight = std::clamp(pFrame->height, 1, 16384);
}

int Video_Sound_Rate(const VIDEO_DECODER* p) { return p->nSoundRate; }

bool Convert_Picture(VIDEO_DECODER* p, uint32_t* pPixels, int nWidth, int nHeight, int nPitch) {
    const AVFrame* pFrame = p->pPicture;
    if (nWidth <= 0 || nHeight <= 0 || nPitch < nWidth || !Is_Usable_Picture(pFrame)) return false;
    p->pScaler = sws_getCachedContext(p->pScaler, pFrame->width, pFrame->height,
                                      static_cast<AVPixelFormat>(pFrame->format), nWidth, nHeight, AV_PIX_FMT_0RGB32,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (p->pScaler == nullptr) return false;
    uint8_t* apOut[4] = {reinterpret_cast<uint8_t*>(pPixels), nullptr, nullptr, nullptr};
    int anOutPitch[4] = {nPitch * 4, 0, 0, 0};
    if (sws_scale(p->pScaler, pFrame->data, pFrame->linesize, 0, pFrame->height, apOut, anOutPitch) <= 0) return false;
    // The scaler fills the unused top byte; the screen's pixels keep it clear.
    for (int y = 0; y < nHeight; ++y)
        for (uint32_t& nPixel : std::span(pPixels + static_cast<ptrdiff_t>(y) * nPitch, static_cast<size_t>(nWidth)))
            nPixel &= 0x00FFFFFF;
    return true;
}
