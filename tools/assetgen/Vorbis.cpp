#include "Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

// The stream's serial number is fixed, so that a file is the same on every run.
constexpr int kSerial = 0x53565631;
// Samples handed to the encoder at a time.
constexpr size_t kChunk = 4096;

// libvorbis's and libogg's state for one stream, freed in the order the libraries ask.
class Encoder {
public:
    explicit Encoder(float quality) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, kSampleRate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses quality " +
                                     std::to_string(quality));
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kSerial);
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // The three header packets, each header on a page of its own as the format asks.
    void writeHeaders() {
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            append(page);
        }
    }

    void write(const Samples& samples) {
        for (size_t at = 0; at < samples.size(); at += kChunk) {
            const size_t count = std::min(kChunk, samples.size() - at);
            float* channel = vorbis_analysis_buffer(&dsp_, static_cast<int>(count))[0];
            for (size_t i = 0; i < count; ++i) {
                channel[i] = std::clamp(samples[at + i], -1.0f, 1.0f);
            }
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            drain();
        }
        vorbis_analysis_wrote(&dsp_, 0);  // the end of the stream
        drain();
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            append(page);
        }
    }

    const std::string& bytes() const { return bytes_; }

private:
    void append(const ogg_page& page) {
        bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    // Encodes every block the samples so far fill and writes each page that completes.
    void drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    append(page);
                }
            }
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

std::string encodeOggVorbis(const Samples& samples, float quality) {
    Encoder encoder(quality);
    encoder.writeHeaders();
    encoder.write(samples);
    return encoder.bytes();
}

}  // namespace assetgen
