#pragma once

#include "engine/audio/EventInstance.h"
#include "game/save/records/SettingsData.h"
#include "game/screens/settings/SettingsTab.h"
#include "game/ui/forms/FormSlider.h"

namespace Tovemark::Games::Brantlow::UI {

/// The three volumes. Each takes effect at once, and a sound plays for as long as its slider moves.
class SettingsTabMusic : public SettingsTab {
public:
    /// From a slider's position to the stored volume, and back. Saved settings rely on this curve.
    static float RemapPercievedToVolume(float position, float logBase = 10);
    static float RemapVolumeToPercieved(float volume, float logBase = 10);

    SettingsTabMusic(SettingsGroup& parent, Element& root);

    bool Open() override;
    bool Close(bool instant) override;
    void Tick() override;
    void OnActivate() override;

private:
    struct Channel {
        /// Its global audio parameter.
        std::string_view name;
        float (SettingsData::*get)() const;
        void (SettingsData::*set)(float);
        Ref<FormSlider> slider;
        EventInstance preview;
        /// In Unix milliseconds; 0 while no preview plays.
        std::int64_t lastChange = 0;
    };

    void ShowStoredVolumes();
    void OnVolumeChanged(Channel& channel, float position);
    static void StopPreview(Channel& channel);

    std::array<Channel, 3> m_channels{{
        {"MasterVolume", &SettingsData::MasterVolume, &SettingsData::SetMasterVolume},
        {"MusicVolume", &SettingsData::MusicVolume, &SettingsData::SetMusicVolume},
        {"SoundVolume", &SettingsData::SoundVolume, &SettingsData::SetSoundVolume},
    }};
};

} // namespace Tovemark::Games::Brantlow::UI
