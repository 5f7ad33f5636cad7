/*
 * Pulls Theora pictures one by one out of an Ogg file. Bytes move from m_unread into the sync
 * layer, which yields pages; the pages of one stream yield packets, and packets feed the decoder.
 * The constructor must read three header packets before a decoder can exist. After that DecodeNext
 * advances by one packet, and CopyTo converts the picture that the decoder holds to RGBA.
 */
#include "engine/video/TheoraReader.h"

namespace Tovemark::Engine {

TheoraReader::TheoraReader(std::string_view bytes) : m_unread(bytes) {
    ogg_sync_init(&m_sync);
    th_info_init(&m_info);
    th_comment_init(&m_comment);
    m_decoder = ReadHeaders() ? th_decode_alloc(&m_info, m_setup) : nullptr;
    if (!m_decoder) {
        // A constructor that throws gets no destructor call, so what the headers allocated has to
        // go here.
        Free();
        throw std::runtime_error("it holds no Theora video");
    }
}

TheoraReader::~TheoraReader() {
    Free();
}

// Also runs on a half-built reader: a null decoder, a null setup and a zeroed stream are valid
// input to these calls.
void TheoraReader::Free() {
    th_decode_free(m_decoder);
    th_setup_free(m_setup);
    th_comment_clear(&m_comment);
    th_info_clear(&m_info);
    ogg_stream_clear(&m_stream);
    ogg_sync_clear(&m_sync);
}

bool TheoraReader::NextPage(ogg_page& page) {
    while (ogg_sync_pageout(&m_sync, &page) != 1) {
        if (m_unread.empty()) {
            return false;
        }
        constexpr std::size_t CHUNK = 1 << 14;
        // The last chunk may be shorter, hence the count: 40000 bytes go in as 16384, 16384 and
        // 7232.
        const std::size_t count = m_unread.copy(ogg_sync_buffer(&m_sync, CHUNK), CHUNK);
        ogg_sync_wrote(&m_sync, static_cast<long>(count));
        m_unread.remove_prefix(count);
    }
    return true;
}

bool TheoraReader::NextPacket(ogg_packet& packet) {
    // Packets already in the stream come first, since a page can hold several and a packet can
    // span several pages.
    for (ogg_page page; ogg_stream_packetout(&m_stream, &packet) != 1;) {
        if (!NextPage(page)) {
            return false;
        }
        ogg_stream_pagein(&m_stream, &page); // It passes over the pages of other streams.
    }
    return true;
}

// Ogg puts the opening pages of all streams ahead of the rest, so the search ends at the first
// page that opens none.
bool TheoraReader::ReadHeaders() {
    ogg_packet packet;
    const auto isHeader = [&] { return th_decode_headerin(&m_info, &m_comment, &m_setup, &packet) > 0; };
    for (ogg_page page; NextPage(page) && ogg_page_bos(&page);) {
        ogg_stream_clear(&m_stream);
        ogg_stream_init(&m_stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&m_stream, &page);
        if (ogg_stream_packetout(&m_stream, &packet) == 1 && isHeader()) {
            // The comments and the decoder's tables follow.
            return NextPacket(packet) && isHeader() && NextPacket(packet) && isHeader();
        }
    }
    return false;
}

bool TheoraReader::DecodeNext() {
    ogg_packet packet;
    // A repeated picture gives a positive code and counts as decoded; a negative one is an error
    // and ends the video.
    return NextPacket(packet) && th_decode_packetin(m_decoder, &packet, nullptr) >= 0;
}

void TheoraReader::CopyTo(Texture& texture) {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(m_decoder, planes);
    // Shifts from luma to chroma coordinates. With 4:2:0, luma pixel (101, 50) takes its colour
    // from (50, 25); 4:2:2 halves only x.
    const int halveX = m_info.pixel_fmt != TH_PF_444;
    const int halveY = m_info.pixel_fmt == TH_PF_420;
    // The sums carry 8 fractional bits. Luma 235 without colour gives 298 * 219 + 128 = 65390,
    // which shifts down to 255.
    const auto byte = [](int fixedPoint) { return static_cast<std::uint8_t>(std::clamp(fixedPoint >> 8, 0, 255)); };

    std::uint8_t* out = texture.EditPixels().data();
    // Theora's first row is the top one; going backwards puts the bottom row first in the texture.
    for (int row = Size().y - 1; row >= 0; --row) {
        const int y = row + static_cast<int>(m_info.pic_y);
        const unsigned char* luma = planes[0].data + y * planes[0].stride;
        const unsigned char* blue = planes[1].data + (y >> halveY) * planes[1].stride;
        const unsigned char* red = planes[2].data + (y >> halveY) * planes[2].stride;
        for (unsigned x = m_info.pic_x; x < m_info.pic_x + m_info.pic_width; ++x) {
            // BT.601, studio range.
            const int grey = 298 * (luma[x] - 16) + 128;
            const int u = blue[x >> halveX] - 128;
            const int v = red[x >> halveX] - 128;
            *out++ = byte(grey + 409 * v);
            *out++ = byte(grey - 100 * u - 208 * v);
            *out++ = byte(grey + 516 * u);
            *out++ = 255;
        }
    }
}

} // namespace Tovemark::Engine
