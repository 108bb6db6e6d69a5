/*
 * Encodes ten generated frames as MPEG-4 video and muxes them into an MP4 file with FFmpeg. The
 * encoder is opened before its parameters are copied to the stream, and the header is written
 * before any packet.
 */
#include "support/TinyVideo.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Cellblock {

std::string WriteTinyVideo(const std::filesystem::path& i_Path) {
    constexpr int k_Side = 64, k_Frames = 10, k_Rate = 20;
    AVFormatContext* file = nullptr;
    avformat_alloc_output_context2(&file, nullptr, "mp4", i_Path.c_str());
    AVCodecContext* encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    encoder->width = encoder->height = k_Side;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, k_Rate};
    // MP4 keeps the codec's setup data in the file header, so the encoder must hand it over
    // separately.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    avcodec_open2(encoder, nullptr, nullptr);
    AVStream* stream = avformat_new_stream(file, nullptr);
    avcodec_parameters_from_context(stream->codecpar, encoder);
    if (avio_open(&file->pb, i_Path.c_str(), AVIO_FLAG_WRITE) < 0 || avformat_write_header(file, nullptr) < 0)
        throw std::runtime_error("cannot write " + i_Path.string());

    AVFrame* picture = av_frame_alloc();
    picture->width = picture->height = k_Side;
    picture->format = encoder->pix_fmt;
    av_frame_get_buffer(picture, 0);
    AVPacket* packet = av_packet_alloc();
    constexpr int k_Red[] = {81, 90, 240}, k_Green[] = {145, 54, 34}, k_Black[] = {16, 128, 128}; // YUV
    for (int i = 0; i < k_Frames; ++i) {
        // The encoder may still hold the last frame's buffer, which must not be painted over.
        av_frame_make_writable(picture);
        for (int plane = 0; plane < 3; ++plane) {
            // Luma has 64 rows and each chroma plane 32, so half a plane is 32 or 16 rows. Rows
            // are counted by linesize, which may include padding.
            const size_t half = size_t(picture->linesize[plane]) * (plane == 0 ? k_Side / 2 : k_Side / 4);
            std::memset(picture->data[plane], (i < k_Frames / 2 ? k_Red : k_Green)[plane], half);
            std::memset(picture->data[plane] + half, k_Black[plane], half);
        }
        // One tick is 1/20 s, so ten frames last half a second.
        picture->pts = i;
        avcodec_send_frame(encoder, picture);
        while (avcodec_receive_packet(encoder, packet) == 0) {
            packet->duration = 1;
            // Writing the header may change the stream's time base, so packets are converted from
            // the encoder's ticks to the stream's.
            av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
            av_interleaved_write_frame(file, packet);
        }
    }

    av_write_trailer(file);
    avio_closep(&file->pb);
    av_packet_free(&packet);
    av_frame_free(&picture);
    avcodec_free_context(&encoder);
    avformat_free_context(file);
    return "file://" + i_Path.string();
}

} // namespace Cellblock
