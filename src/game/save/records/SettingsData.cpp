/*
 * Implements the parts of the settings record that need more than a plain field access: installing
 * it, choosing the default resolution by platform, ignoring tiny volume changes and looking for
 * moved keys in the stored bindings.
 */
#include "game/save/records/SettingsData.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "game/platform/PlatformHelper.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::ORM {

// The part of the binding overrides that IsKeyOverridden reads. Defining it here keeps it out of
// the header.
struct SettingsData::InputMapping {
    struct InputMappingItem {
        std::string action;
        std::string path;

        static void JsonFields(auto& self, auto visit) {
            visit("action", self.action);
            visit("path", self.path);
        }
    };

    std::vector<InputMappingItem> bindings;

    static void JsonFields(auto& self, auto visit) { visit("bindings", self.bindings); }
};

SettingsData::SettingsData() = default;

// The resolution is not a parameter, so it keeps the platform default until it is set.
SettingsData::SettingsData(float masterVolume, float musicVolume, float soundVolume, bool rumbleEnabled,
                           bool motionControlEnabled, bool screenShakeEnabled, bool guidelinesEnabled,
                           bool shoeHUDEnabled, bool statisticsEnabled, ORM::Quality quality,
                           ORM::WindowMode windowMode, ORM::EffectMode effectMode, std::string inputMappings)
    : m_MasterVolume(masterVolume), m_MusicVolume(musicVolume), m_SoundVolume(soundVolume),
      m_RumbleEnabled(rumbleEnabled), m_MotionControlEnabled(motionControlEnabled),
      m_ScreenShakeEnabled(screenShakeEnabled), m_GuidelinesEnabled(guidelinesEnabled),
      m_ShoeHUDEnabled(shoeHUDEnabled), m_StatisticsEnabled(statisticsEnabled), m_Quality(quality),
      m_WindowMode(windowMode), m_EffectMode(effectMode), m_InputMappings(std::move(inputMappings)) {}

WindowResolution SettingsData::DefaultResolution() {
    const bool isDesktop = PlatformHelper::GetCurrentConsole() == ConsoleType::Standalone;
    return isDesktop ? WindowResolution::R1280x800 : WindowResolution::R1920x1080;
}

void SettingsData::WriteToSaveGame() {
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the record, so
    // one on the stack cannot be installed.
    SaveGame::SetSettings(std::static_pointer_cast<SettingsData>(shared_from_this()));
}

void SettingsData::ChangeVolume(float& field, float value) {
    // Change compares exactly, so without this test a rounding difference in a volume would count
    // as a change and be saved.
    if (!Approximately(field, value)) {
        Change(field, value);
    }
}

bool SettingsData::IsKeyOverridden(InputType key) const {
    if (key != InputType::Option && key != InputType::Action) {
        return false;
    }
    // The text is parsed again on each call. A null result means that nothing is overridden.
    const std::shared_ptr<InputMapping> mapping = ParseJson<InputMapping>(m_InputMappings);
    return mapping && std::ranges::any_of(mapping->bindings, [key](const InputMapping::InputMappingItem& binding) {
               return Contains(binding.action, InputTypeExtensions::InputActionName(key).action) &&
                      !binding.path.ends_with(InputTypeExtensions::DefaultMapping(key));
           });
}

} // namespace Tovemark::Games::Brantlow::ORM
