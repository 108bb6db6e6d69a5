/*
 * Turns a video file into a bounded queue of RGBA frames, which a worker thread fills and
 * `TakeFrame` empties. The worker opens the file, then reads, converts and queues one frame after
 * another, and rewinds at the end so that the video repeats until a stop is requested. One lock
 * guards the queue and the end flag. One condition variable serves both directions: it tells the
 * worker of room, and the taker of a frame or of the end.
 */
#include "engine/media/VideoDecoder.h"

#include "engine/core/Application.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

constexpr size_t k_FramesAhead = 4;
constexpr std::int64_t k_MaxPixels = 4096 * 4096;
constexpr float k_UsualFrameRate = 30; ///< for a file that names none

template <class T, void (*Free)(T**)>
struct Deleter {
    // FFmpeg's free functions take the address of a pointer and null it, so this passes the
    // address of its own copy.
    void operator()(T* i_Object) const { Free(&i_Object); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, Deleter<T, Free>>;

/// An open file and its video decoder.
class VideoFile final {
public:
    ~VideoFile() { sws_freeContext(m_Converter); }

    bool Open(const std::string& i_Path) {
        av_log_set_level(AV_LOG_QUIET);
        // The file may come from anywhere: a playlist must not lead the reader to other files or to the network.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", "mp4,webm", 0);
        AVFormatContext* opened = nullptr;
        // The prefix keeps a path with a colon in it from being read as another protocol. A failed
        // open leaves `opened` null, which the check below catches.
        avformat_open_input(&opened, ("file:" + i_Path).c_str(), nullptr, &options);
        // Options that the open did not use are still in the dictionary, which remains the
        // caller's to free.
        av_dict_free(&options);
        m_File.reset(opened);
        if (!m_File || avformat_find_stream_info(opened, nullptr) < 0) return false;

        const AVCodec* codec = nullptr;
        m_Stream = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (m_Stream < 0) return false;
        const AVRational rate = av_guess_frame_rate(opened, opened->streams[m_Stream], nullptr);
        m_FrameTime = 1 / (rate.num > 0 && rate.den > 0 ? float(av_q2d(rate)) : k_UsualFrameRate);

        m_Codec.reset(avcodec_alloc_context3(codec));
        m_Codec->max_pixels = k_MaxPixels;
        return avcodec_parameters_to_context(m_Codec.get(), opened->streams[m_Stream]->codecpar) >= 0 &&
               avcodec_open2(m_Codec.get(), codec, nullptr) >= 0;
    }

    /// None at the end.
    std::optional<VideoFrame> Read() {
        int result = 0;
        // EAGAIN means that the decoder needs more input, so packets go in until it yields a
        // picture, ends or fails. Packets of other streams, such as sound, are dropped.
        while ((result = avcodec_receive_frame(m_Codec.get(), m_Picture.get())) == AVERROR(EAGAIN)) {
            if (av_read_frame(m_File.get(), m_Packet.get()) < 0)
                avcodec_send_packet(m_Codec.get(), nullptr); // asks for the frames that it holds back
            else if (m_Packet->stream_index == m_Stream)
                avcodec_send_packet(m_Codec.get(), m_Packet.get());
            av_packet_unref(m_Packet.get());
        }
        return result < 0 ? std::nullopt : convert(*m_Picture);
    }

    bool Rewind() {
        // The null packet sent at the end left the decoder draining. Without the flush it would
        // refuse the packets that follow the seek.
        avcodec_flush_buffers(m_Codec.get());
        return av_seek_frame(m_File.get(), m_Stream, 0, AVSEEK_FLAG_BACKWARD) >= 0;
    }

private:
    std::optional<VideoFrame> convert(const AVFrame& i_Picture) {
        const int width = i_Picture.width, height = i_Picture.height;
        // The context is reused while size and format stay the same, and replaced if they change
        // within the file.
        m_Converter = sws_getCachedContext(m_Converter, width, height, AVPixelFormat(i_Picture.format), width, height,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        const Owned<AVFrame, av_frame_free> rgba(av_frame_alloc());
        if (!m_Converter || sws_scale_frame(m_Converter, rgba.get(), &i_Picture) < 0) return {};

        VideoFrame frame{width, height, std::vector<Color32>(size_t(width * height)), m_FrameTime};
        for (int row = 0; row < height; ++row) {
            // Rows may be padded, so the step between them is `linesize`, not the width. The order
            // is turned over as well: at a height of 4, source row 0 lands in row 3.
            const auto* source = reinterpret_cast<const Color32*>(rgba->data[0] + row * rgba->linesize[0]);
            std::copy_n(source, width, frame.Pixels.begin() + (height - 1 - row) * width);
        }
        return frame;
    }

    Owned<AVFormatContext, avformat_close_input> m_File;
    Owned<AVCodecContext, avcodec_free_context> m_Codec;
    Owned<AVPacket, av_packet_free> m_Packet{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> m_Picture{av_frame_alloc()};
    SwsContext* m_Converter = nullptr;
    int m_Stream = -1;
    float m_FrameTime = 0;
};

} // namespace

VideoDecoder::VideoDecoder(std::string i_Path)
    : m_Worker([this, path = std::move(i_Path)](std::stop_token i_Stop) {
          decode(path, i_Stop);
          // Taking the lock keeps the flag from changing between a taker's check and its wait,
          // which would lose the wake-up.
          const std::lock_guard lock(m_Lock);
          m_HasEnded = true;
          m_Changed.notify_all();
      }) {}

void VideoDecoder::decode(const std::string& i_Path, const std::stop_token& i_Stop) {
    VideoFile file;
    if (!file.Open(i_Path)) return;
    for (bool isFirst = true; !i_Stop.stop_requested();) {
        std::optional<VideoFrame> frame = file.Read();
        if (!frame) {
            // If `isFirst` is still true, the pass since the last start gave no frame, and
            // rewinding again could loop for ever. Otherwise it becomes true, so that the next
            // frame is marked as a start.
            if (std::exchange(isFirst, true) || !file.Rewind()) return;
            continue;
        }
        frame->IsFirst = std::exchange(isFirst, false);
        std::unique_lock lock(m_Lock);
        // A stop request ends this wait too, even with the queue full; the loop then ends after
        // one more push.
        m_Changed.wait(lock, i_Stop, [this] { return m_Frames.size() < k_FramesAhead; });
        m_Frames.push_back(std::move(*frame));
        m_Changed.notify_all();
    }
}

std::optional<VideoFrame> VideoDecoder::TakeFrame() {
    std::unique_lock lock(m_Lock);
    // The end flag is part of the condition because a file that cannot be opened never queues a
    // frame.
    if (Application::IsTimeSupplied()) m_Changed.wait(lock, [this] { return !m_Frames.empty() || m_HasEnded; });
    if (m_Frames.empty()) return {};
    VideoFrame frame = std::move(m_Frames.front());
    m_Frames.pop_front();
    m_Changed.notify_all();
    return frame;
}

} // namespace Engine
