/*
 * Stores the player's choices with their defaults, and announces changes to them without applying
 * any to sound, window or input itself. A setter hands its field to Change, or to ChangeVolume for
 * the volumes, and a real difference marks the Settings document as pending. JsonFields exposes
 * the fields directly, so filling a record through it does not save. A filled or fresh record
 * becomes the current one through WriteToSaveGame.
 */
#pragma once

#include "game/model/InputType.h"
#include "game/save/records/SaveGameContentBase.h"
#include "game/save/records/SettingsEnums.h"

namespace Tovemark::Games::Brantlow::ORM {

/// The player's settings.
class SettingsData : public SaveGameContentItemBase {
public:
    SettingsData();
    SettingsData(float masterVolume, float musicVolume, float soundVolume, bool rumbleEnabled,
                 bool motionControlEnabled, bool screenShakeEnabled, bool guidelinesEnabled, bool shoeHUDEnabled,
                 bool statisticsEnabled, ORM::Quality quality, ORM::WindowMode windowMode, ORM::EffectMode effectMode,
                 std::string inputMappings);

    SaveGameOption Option() const override { return SaveGameOption::Settings; }
    // The base class version throws, because it is meant for items of a list. Settings are a
    // single record, and SaveGameFactory::Load relies on this override to install it.
    void WriteToSaveGame() override;

    float MasterVolume() const { return m_MasterVolume; }
    // The volume setters use ChangeVolume, so a value that is approximately the current one is
    // dropped and the old one stays.
    void SetMasterVolume(float volume) { ChangeVolume(m_MasterVolume, volume); }
    float MusicVolume() const { return m_MusicVolume; }
    void SetMusicVolume(float volume) { ChangeVolume(m_MusicVolume, volume); }
    float SoundVolume() const { return m_SoundVolume; }
    void SetSoundVolume(float volume) { ChangeVolume(m_SoundVolume, volume); }

    bool RumbleEnabled() const { return m_RumbleEnabled; }
    void SetRumbleEnabled(bool enabled) { Change(m_RumbleEnabled, enabled); }
    bool MotionControlEnabled() const { return m_MotionControlEnabled; }
    void SetMotionControlEnabled(bool enabled) { Change(m_MotionControlEnabled, enabled); }
    bool ScreenShakeEnabled() const { return m_ScreenShakeEnabled; }
    void SetScreenShakeEnabled(bool enabled) { Change(m_ScreenShakeEnabled, enabled); }
    bool GuidelinesEnabled() const { return m_GuidelinesEnabled; }
    void SetGuidelinesEnabled(bool enabled) { Change(m_GuidelinesEnabled, enabled); }
    bool ShoeHUDEnabled() const { return m_ShoeHUDEnabled; }
    void SetShoeHUDEnabled(bool enabled) { Change(m_ShoeHUDEnabled, enabled); }
    /// The permission for analytics.
    bool StatisticsEnabled() const { return m_StatisticsEnabled; }
    void SetStatisticsEnabled(bool enabled) { Change(m_StatisticsEnabled, enabled); }

    // Inside the class, this getter's name hides the enum of the same name, so the types here need
    // the ORM:: prefix. The same holds for the window and effect getters.
    ORM::Quality Quality() const { return m_Quality; }
    void SetQuality(ORM::Quality quality) { Change(m_Quality, quality); }
    ORM::WindowMode WindowMode() const { return m_WindowMode; }
    void SetWindowMode(ORM::WindowMode mode) { Change(m_WindowMode, mode); }
    ORM::WindowResolution WindowResolution() const { return m_WindowResolution; }
    void SetWindowResolution(ORM::WindowResolution resolution) { Change(m_WindowResolution, resolution); }
    ORM::EffectMode EffectMode() const { return m_EffectMode; }
    void SetEffectMode(ORM::EffectMode mode) { Change(m_EffectMode, mode); }

    /// The input system's binding overrides as JSON; empty for none.
    const std::string& InputMappings() const { return m_InputMappings; }
    // The texts are compared as they stand, so the same bindings written with other spacing count
    // as a change.
    void SetInputMappings(std::string json) { Change(m_InputMappings, std::move(json)); }
    /// Whether Option or Action has been moved off its default key; false for every other input.
    bool IsKeyOverridden(InputType key) const;

    // The quoted names are the stored keys and must outlive any renaming of the fields. A setting
    // without a line here would fall back to its default at the next load. The input mappings are
    // visited as one string, so their JSON is nested as text and not as an object.
    static void JsonFields(auto& self, auto visit) {
        visit("m_MasterVolume", self.m_MasterVolume);
        visit("m_MusicVolume", self.m_MusicVolume);
        visit("m_SoundVolume", self.m_SoundVolume);
        visit("m_RumbleEnabled", self.m_RumbleEnabled);
        visit("m_MotionControlEnabled", self.m_MotionControlEnabled);
        visit("m_ScreenShakeEnabled", self.m_ScreenShakeEnabled);
        visit("m_GuidelinesEnabled", self.m_GuidelinesEnabled);
        visit("m_ShoeHUDEnabled", self.m_ShoeHUDEnabled);
        visit("m_StatisticsEnabled", self.m_StatisticsEnabled);
        visit("m_Quality", self.m_Quality);
        visit("m_WindowMode", self.m_WindowMode);
        visit("m_WindowResolution", self.m_WindowResolution);
        visit("m_EffectMode", self.m_EffectMode);
        visit("m_InputMappings", self.m_InputMappings);
    }

private:
    // Complete only in the source file, so inline code in this header cannot use its members.
    struct InputMapping;

    void ChangeVolume(float& field, float value);

    // These initialisers are what a player without stored settings starts with, since the factory
    // then creates a plain record.
    float m_MasterVolume = 0.8f;
    float m_MusicVolume = 1;
    float m_SoundVolume = 1;
    bool m_RumbleEnabled = true;
    bool m_MotionControlEnabled = false;
    bool m_ScreenShakeEnabled = true;
    bool m_GuidelinesEnabled = true;
    bool m_ShoeHUDEnabled = true;
    bool m_StatisticsEnabled = true;
    ORM::Quality m_Quality = ORM::Quality::Medium;
    ORM::WindowMode m_WindowMode = ORM::WindowMode::Borderless;
    // Evaluated for each new record by both constructors, so the default follows the platform that
    // the game runs on: 1280x800 on desktop and 1920x1080 elsewhere.
    ORM::WindowResolution m_WindowResolution = DefaultResolution();
    ORM::EffectMode m_EffectMode = ORM::EffectMode::All;
    std::string m_InputMappings;

    static ORM::WindowResolution DefaultResolution();
};

} // namespace Tovemark::Games::Brantlow::ORM
