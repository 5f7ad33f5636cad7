#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Tovemark::Engine {

class TheoraReader;
class VorbisReader;

/// An ".ogv" file: Theora pictures with Vorbis sound.
class VideoClip : public Asset {
public:
    const std::string& Bytes() const { return m_bytes; }
    std::size_t MemorySize() const override { return MemoryOf(sizeof(*this), m_bytes); }

private:
    void LoadFile(const AssetFile& file, ReadContext& context) override;

    std::string m_bytes;
};

/// Plays a clip into a texture, in real time. It makes no sound itself, but hands the samples to whoever listens.
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    Event<> OnPrepareCompleted;
    /// At the end of the clip, whether or not it loops.
    Event<> OnLoopPointReached;
    /// Interleaved samples, on the main thread, a little ahead of their pictures.
    Event<std::span<const float>> OnSamplesAvailable;

    /// Opens the clip in the next frame. Without a clip nothing happens.
    void Prepare() { m_wantsPreparing = true; }
    bool IsPrepared() const { return m_pictures != nullptr; }
    /// Prepares first if need be. It starts again after the end, and otherwise goes on.
    void Play();
    void Pause() { m_playing = false; }
    bool IsPlaying() const { return m_playing && IsPrepared(); }
    bool IsLooping() const { return m_loop; }
    float PlaybackSpeed() const { return m_playbackSpeed; }

    /// The same texture for the life of the player.
    Ref<Texture> Picture() { return &m_picture; }
    /// These two need it prepared.
    int AudioChannels() const;
    int AudioSampleRate() const;

private:
    void OnFrame() override;
    void Rewind();
    bool ShowDuePictures();
    void FeedSound();

    Ref<VideoClip> m_clip;
    bool m_loop = false;
    float m_playbackSpeed = 1;

    std::unique_ptr<TheoraReader> m_pictures;
    std::unique_ptr<VorbisReader> m_sound;
    Texture m_picture{{1, 1}};
    std::vector<float> m_samples;
    double m_time = 0;
    /// Counted through every loop, since the sound runs on across the seam.
    double m_timePlayed = 0;
    std::int64_t m_framesFed = 0;
    std::int64_t m_picturesDecoded = 0;
    bool m_wantsPreparing = false;
    bool m_playing = false;
};

void InstallVideo();

} // namespace Tovemark::Engine
