#pragma once

#include "engine/render/Texture.h"

#include <theora/theoradec.h>

namespace Tovemark::Engine {

/// Decodes the pictures of an Ogg file in memory, which must outlive it. Throws when there are none.
/// Private to this folder.
class TheoraReader {
public:
    explicit TheoraReader(std::string_view bytes);
    TheoraReader(const TheoraReader&) = delete;
    ~TheoraReader();

    Int2 Size() const { return {m_info.pic_width, m_info.pic_height}; }
    double FrameRate() const { return static_cast<double>(m_info.fps_numerator) / m_info.fps_denominator; }

    /// False at the end.
    bool DecodeNext();
    /// Writes the picture decoded last into a texture of its size.
    void CopyTo(Texture& texture);

private:
    bool NextPage(ogg_page& page);
    bool NextPacket(ogg_packet& packet);
    bool ReadHeaders();
    void Free();

    std::string_view m_unread;
    ogg_sync_state m_sync{};
    ogg_stream_state m_stream{};
    th_info m_info{};
    th_comment m_comment{};
    th_setup_info* m_setup = nullptr;
    th_dec_ctx* m_decoder = nullptr;
};

} // namespace Tovemark::Engine
