/*
 * Turns slider positions into stored volumes and plays a preview sound while a slider is being
 * moved. A change passes through OnVolumeChanged to the settings and from there to the audio
 * parameter of the same channel. The time of the last change doubles as the mark that a preview is
 * running, and Tick ends the preview once that time is old enough. Closing the tab ends it at
 * once.
 */
#include "game/screens/settings/SettingsTabMusic.h"

#include "engine/core/Time.h"
#include "game/save/SaveGame.h"
#include "game/ui/UiSounds.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr std::int64_t PREVIEW_LINGER_MS = 512;

} // namespace

float SettingsTabMusic::RemapPercievedToVolume(float position, float logBase) {
    // Maps 0 to 0 and 1 to 1 and lifts what lies between: with base 10, position 0.5 gives
    // log10(5.5), about 0.74. The base must be positive and not 1, which would divide zero by
    // zero.
    return static_cast<float>(std::log10((logBase - 1.0) * Clamp01(position) + 1) / std::log10(double(logBase)));
}

float SettingsTabMusic::RemapVolumeToPercieved(float volume, float logBase) {
    // The exact inverse within 0 to 1: volume 0.74 leads back to about 0.5.
    return (std::pow(logBase, Clamp01(volume)) - 1) / (logBase - 1);
}

SettingsTabMusic::SettingsTabMusic(SettingsGroup& parent, Element& root) : SettingsTab(parent, root) {
    for (Channel& channel : m_channels) {
        channel.slider = root.Find<FormSlider>(Format("{0}Slider", channel.name));
        m_controls.emplace_back(channel.slider);
    }
    ShowStoredVolumes();
}

void SettingsTabMusic::OnActivate() {
    SettingsTab::OnActivate();
    for (Channel& channel : m_channels) {
        // The lambda keeps a reference to the channel, which stays valid because m_channels is a
        // fixed array inside the tab.
        m_whileActive.Add(
            channel.slider, &FormSlider::OnChange,
            Bind(this, [this, &channel](const Sender&, float position) { OnVolumeChanged(channel, position); }));
    }
}

bool SettingsTabMusic::Open() {
    // While it is still closed, so that this is not taken for the player's doing.
    if (!IsOpen()) {
        ShowStoredVolumes();
    }
    return SettingsTab::Open();
}

bool SettingsTabMusic::Close(bool instant) {
    if (!SettingsTab::Close(instant)) {
        return false;
    }
    for (Channel& channel : m_channels) {
        channel.slider->Blur();
        StopPreview(channel);
    }
    return true;
}

void SettingsTabMusic::Tick() {
    for (Channel& channel : m_channels) {
        // After a change at 1000 ms the preview still plays at 1512 and stops at the first Tick
        // later than that.
        if (channel.lastChange > 0 && Time::UnixMs() - channel.lastChange > PREVIEW_LINGER_MS) {
            StopPreview(channel);
        }
    }
}

void SettingsTabMusic::ShowStoredVolumes() {
    for (const Channel& channel : m_channels) {
        channel.slider->SetValue(RemapVolumeToPercieved(std::invoke(channel.get, SaveGame::Settings())));
    }
}

void SettingsTabMusic::OnVolumeChanged(Channel& channel, float position) {
    if (!IsInteractable()) {
        return;
    }
    std::invoke(channel.set, SaveGame::Settings(), RemapPercievedToVolume(position));
    // The volume is read back from the settings, so the audio gets what they hold, not the value
    // that was passed in.
    AudioManager::Instance()->SetGlobalParameter(channel.name, std::invoke(channel.get, SaveGame::Settings()));
    // Only the first change starts the sound, as lastChange is still 0 then. Later ones just renew
    // the time.
    if (std::exchange(channel.lastChange, Time::UnixMs()) == 0) {
        channel.preview = AudioManager::Instance()->Play(AudioEvents::Instance()->UISlider());
    }
}

void SettingsTabMusic::StopPreview(Channel& channel) {
    AudioManager::Instance()->Stop(std::exchange(channel.preview, {}));
    channel.lastChange = 0;
}

} // namespace Tovemark::Games::Brantlow::UI
