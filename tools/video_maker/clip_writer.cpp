/*
 * Writes a clip by building an FFmpeg output context, adding a video track and, when a sound codec
 * is named, a sound track, then opening the file and writing the header. It then feeds pictures
 * and sound blocks in time order, flushes both encoders and writes the trailer. CLIP owns every
 * FFmpeg object, so any early `return false` leaves cleanup to its destructor. Each track reuses
 * one frame, which is made writable, filled and passed to Encode. Encode pushes the packets
 * through the shared packet into the muxer. Order matters: encoder fields go before avcodec_open2,
 * the frame buffer after it, and the file before the header.
 */
#include "clip_writer.h"

#include <algorithm>
#include <cstdio>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswscale/swscale.h>
}

namespace {

// One stream of the clip with its encoder and the frame it fills.
struct TRACK {
    AVStream* pStream = nullptr;
    AVCodecContext* pEncoder = nullptr;
    AVFrame* pFrame = nullptr;
};

// Fields stay null until their step succeeds, so the destructor frees whatever a failed Write_Clip
// got as far as making.
struct CLIP {
    AVFormatContext* pFormat = nullptr;
    TRACK video;
    TRACK sound;
    SwsContext* pConverter = nullptr;
    AVPacket* pPacket = nullptr;

    ~CLIP() {
        for (TRACK* pTrack : {&video, &sound}) {
            av_frame_free(&pTrack->pFrame);
            avcodec_free_context(&pTrack->pEncoder);
        }
        sws_freeContext(pConverter);
        av_packet_free(&pPacket);
        if (pFormat != nullptr) {
            // pb is set only once avio_open has succeeded, and freeing the context does not close
            // it, so it is closed here first.
            if (pFormat->pb != nullptr) avio_closep(&pFormat->pb);
            avformat_free_context(pFormat);
        }
    }
};

// Returns false so callers can write `return Fail(...)` or `ok || Fail(...)`.
bool Fail(const std::string& sWhy) {
    std::fprintf(stderr, "clip writer: %s\n", sWhy.c_str());
    return false;
}

// Sends a frame (null at the end) and writes every packet it gives.
bool Encode(CLIP& clip, TRACK& track, const AVFrame* pFrame) {
    if (avcodec_send_frame(track.pEncoder, pFrame) < 0) return Fail("the encoder refused a frame");
    for (;;) {
        int nResult = avcodec_receive_packet(track.pEncoder, clip.pPacket);
        // EAGAIN means the encoder wants more input; EOF comes only after the null flush frame.
        // Both end the drain successfully.
        if (nResult == AVERROR(EAGAIN) || nResult == AVERROR_EOF) return true;
        if (nResult < 0) return Fail("the encoder failed");
        // Stamps counted in frames or samples are converted to the stream's time base, which the
        // muxer may have changed when it wrote the header.
        av_packet_rescale_ts(clip.pPacket, track.pEncoder->time_base, track.pStream->time_base);
        clip.pPacket->stream_index = track.pStream->index;
        if (av_interleaved_write_frame(clip.pFormat, clip.pPacket) < 0) return Fail("a packet could not be written");
    }
}

bool Add_Track(CLIP& clip, TRACK& track, const AVCodec* pCodec) {
    track.pStream = avformat_new_stream(clip.pFormat, nullptr);
    track.pEncoder = avcodec_alloc_context3(pCodec);
    track.pFrame = av_frame_alloc();
    if (track.pStream == nullptr || track.pEncoder == nullptr || track.pFrame == nullptr) return Fail("out of memory");
    track.pEncoder->thread_count = 1;  // the same bytes on every build
    // Must be set before avcodec_open2 so the encoder puts its headers in extradata for the
    // container.
    if (clip.pFormat->oformat->flags & AVFMT_GLOBALHEADER) track.pEncoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return true;
}

bool Open_Track(TRACK& track, const AVCodec* pCodec) {
    if (avcodec_open2(track.pEncoder, pCodec, nullptr) < 0) return Fail(std::string("cannot open ") + pCodec->name);
    if (avcodec_parameters_from_context(track.pStream->codecpar, track.pEncoder) < 0) return Fail("no stream parameters");
    // Offers the encoder's time base to the muxer, which may replace it during
    // avformat_write_header.
    track.pStream->time_base = track.pEncoder->time_base;
    return true;
}

bool Add_Video(CLIP& clip, const CLIP_SPEC& spec) {
    const AVCodec* pCodec = avcodec_find_encoder_by_name(spec.sVideoCodec.c_str());
    if (pCodec == nullptr) return Fail("no encoder " + spec.sVideoCodec);
    if (!Add_Track(clip, clip.video, pCodec)) return false;
    AVCodecContext* p = clip.video.pEncoder;
    p->width = spec.nWidth;
    p->height = spec.nHeight;
    p->time_base = AVRational{1, spec.nFramesPerSecond};
    p->framerate = AVRational{spec.nFramesPerSecond, 1};
    // Takes the first pixel format the codec lists, or yuv420p if it lists none.
    p->pix_fmt = pCodec->pix_fmts != nullptr ? pCodec->pix_fmts[0] : AV_PIX_FMT_YUV420P;
    p->color_range = p->pix_fmt == AV_PIX_FMT_YUVJ420P ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
    // One keyframe every four seconds; at 15 fps that is every 60 frames.
    p->gop_size = spec.nFramesPerSecond * 4;
    p->max_b_frames = 0;
    // Fixed-quantiser mode: nQuality 7 gives a lambda of 7 * FF_QP2LAMBDA on every frame.
    p->flags |= AV_CODEC_FLAG_QSCALE;
    p->global_quality = FF_QP2LAMBDA * spec.nQuality;
    if (!Open_Track(clip.video, pCodec)) return false;
    AVFrame* pFrame = clip.video.pFrame;
    pFrame->format = p->pix_fmt;
    pFrame->width = p->width;
    pFrame->height = p->height;
    pFrame->color_range = p->color_range;
    if (av_frame_get_buffer(pFrame, 0) < 0) return Fail("no frame buffer");
    // Converts the caller's 0x00RRGGBB words, read as native 0RGB32, into the encoder's format at
    // the same size.
    clip.pConverter = sws_getContext(p->width, p->height, AV_PIX_FMT_0RGB32, p->width, p->height, p->pix_fmt,
                                     SWS_BICUBIC, nullptr, nullptr, nullptr);
    return clip.pConverter != nullptr || Fail("no colour converter");
}

bool Add_Sound(CLIP& clip, const CLIP_SPEC& spec) {
    const AVCodec* pCodec = avcodec_find_encoder_by_name(spec.sSoundCodec.c_str());
    if (pCodec == nullptr) return Fail("no encoder " + spec.sSoundCodec);
    if (!Add_Track(clip, clip.sound, pCodec)) return false;
    AVCodecContext* p = clip.sound.pEncoder;
    p->sample_fmt = AV_SAMPLE_FMT_S16;
    p->sample_rate = spec.nSoundRate;
    p->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    p->bit_rate = 64000;
    p->time_base = AVRational{1, spec.nSoundRate};
    if (!Open_Track(clip.sound, pCodec)) return false;
    AVFrame* pFrame = clip.sound.pFrame;
    pFrame->format = p->sample_fmt;
    pFrame->sample_rate = p->sample_rate;
    pFrame->ch_layout = AV_CHANNEL_LAYOUT_MONO;
    // Codecs that accept any block size report frame_size 0 and get 1024 samples per frame.
    pFrame->nb_samples = p->frame_size > 0 ? p->frame_size : 1024;
    if (av_frame_get_buffer(pFrame, 0) < 0) return Fail("no frame buffer");
    return true;
}

bool Write_Picture(CLIP& clip, const CLIP_SPEC& spec, int nFrame, std::vector<uint32_t>& anPixels) {
    // Clears the picture to black, so drawFrame only has to paint what it needs.
    std::fill(anPixels.begin(), anPixels.end(), 0);
    spec.drawFrame(nFrame, anPixels);
    AVFrame* pFrame = clip.video.pFrame;
    if (av_frame_make_writable(pFrame) < 0) return Fail("frame not writable");
    const uint8_t* apIn[1] = {reinterpret_cast<const uint8_t*>(anPixels.data())};
    // Four bytes per pixel: a 320-pixel row is 1280 bytes.
    const int anInPitch[1] = {spec.nWidth * 4};
    sws_scale(clip.pConverter, apIn, anInPitch, 0, spec.nHeight, pFrame->data, pFrame->linesize);
    // The time base is 1/fps, so the frame index is the stamp.
    pFrame->pts = nFrame;
    return Encode(clip, clip.video, pFrame);
}

bool Write_Sound(CLIP& clip, const CLIP_SPEC& spec, size_t nFirst) {
    AVFrame* pFrame = clip.sound.pFrame;
    if (av_frame_make_writable(pFrame) < 0) return Fail("frame not writable");
    auto* pOut = reinterpret_cast<int16_t*>(pFrame->data[0]);
    for (int i = 0; i < pFrame->nb_samples; ++i) {
        size_t n = nFirst + static_cast<size_t>(i);
        // Pads past the end with silence: 44100 samples in blocks of 1024 make 44 blocks, and the
        // last holds 68 real samples and 956 zeros.
        pOut[i] = n < spec.anSound.size() ? spec.anSound[n] : 0;
    }
    // The time base is 1/rate, so the first sample's index is the stamp.
    pFrame->pts = static_cast<int64_t>(nFirst);
    return Encode(clip, clip.sound, pFrame);
}

}  // namespace

bool Write_Clip(const std::string& sPath, const CLIP_SPEC& spec) {
    CLIP clip;
    bool bSound = !spec.sSoundCodec.empty();
    if (spec.nWidth <= 0 || spec.nHeight <= 0 || spec.nFramesPerSecond <= 0 || !spec.drawFrame)
        return Fail("a clip needs a size, a rate and pictures");
    if (avformat_alloc_output_context2(&clip.pFormat, nullptr, spec.sContainer.c_str(), sPath.c_str()) < 0)
        return Fail("no container " + spec.sContainer);
    // The offset is in AV_TIME_BASE units (microseconds): a first stamp of 2.5 s gives 2,500,000.
    clip.pFormat->output_ts_offset = static_cast<int64_t>(spec.dFirstStamp * AV_TIME_BASE);
    clip.pPacket = av_packet_alloc();
    if (clip.pPacket == nullptr || !Add_Video(clip, spec) || (bSound && !Add_Sound(clip, spec))) return false;
    // Both tracks must exist before the file is opened and the header written.
    if (avio_open(&clip.pFormat->pb, sPath.c_str(), AVIO_FLAG_WRITE) < 0) return Fail("cannot write " + sPath);
    if (avformat_write_header(clip.pFormat, nullptr) < 0) return Fail("cannot write the header");

    // Pictures and sound go in the order of their times.
    std::vector<uint32_t> anPixels(static_cast<size_t>(spec.nWidth) * spec.nHeight);
    size_t nSoundSamples = bSound ? spec.anSound.size() : 0;
    size_t nNextSample = 0;
    int nNextFrame = 0;
    while (nNextFrame < spec.nFrames || nNextSample < nSoundSamples) {
        // An exhausted track gets a time of 1e30, so the other track always wins. Ties go to the
        // picture. At 15 fps and 22050 Hz with 1024-sample blocks, the order is picture 0, sound
        // at 0 s, sound at 0.046 s, then picture 1 at 0.067 s.
        double dFrameTime = nNextFrame < spec.nFrames ? static_cast<double>(nNextFrame) / spec.nFramesPerSecond : 1e30;
        double dSoundTime = nNextSample < nSoundSamples ? static_cast<double>(nNextSample) / spec.nSoundRate : 1e30;
        if (dFrameTime <= dSoundTime) {
            if (!Write_Picture(clip, spec, nNextFrame++, anPixels)) return false;
        } else {
            if (!Write_Sound(clip, spec, nNextSample)) return false;
            nNextSample += static_cast<size_t>(clip.sound.pFrame->nb_samples);
        }
    }
    // A null frame flushes each encoder, and Encode writes the packets it was still holding.
    if (!Encode(clip, clip.video, nullptr) || (bSound && !Encode(clip, clip.sound, nullptr))) return false;
    if (av_write_trailer(clip.pFormat) < 0) return Fail("cannot finish " + sPath);
    return true;
}
