/*
 * Keeps labels and style classes in step with the current locale. Both behaviours listen for
 * locale changes only while active, and refresh on activation to catch up with what they missed.
 * Each finds its target in OnCreate and leaves the document alone if there is none.
 */
#include "game/localization/TextLocalization.h"

#include "game/diagnostics/PerformanceTracker.h"

namespace Tovemark::Games::Localization {

void TextLocalization::SetText(LocalizedString text) {
    m_Text = std::move(text);
    UpdateText();
}

void TextLocalization::UpdateText() {
    if (!m_Text.IsSet()) {
        const Ref<SceneObject> parent = sceneObject()->Parent();
        Log::Warning("No LocalizedString assigned to TextLocalization component on {0} > {1}", sceneObject()->Name(),
                     parent ? parent->Name() : "");
    } else if (m_TextComponent) {
        m_TextComponent->SetText(m_Text.Value());
    }
}

void TextLocalization::OnCreate() {
    // The document must stand where this class expects it, on screen or in the world; otherwise
    // m_TextComponent stays null and UpdateText has no label to write to.
    if (const auto document = GetComponent<ScreenDocument>(); document && document->IsInWorld() == IsForWorldSpace()) {
        m_TextComponent = document->Root()->Find<Label>();
    }
    UpdateText();
}

void TextLocalization::OnActivate() {
    LocalizationManager::OnLocaleChanged += Bind(this, &TextLocalization::OnLocaleChanged);
    if (LocalizationManager::IsInitialized()) {
        UpdateText();
    }
}

void TextLocalization::OnDeactivate() {
    LocalizationManager::OnLocaleChanged -= Bind(this, &TextLocalization::OnLocaleChanged);
}

void ScreenDocumentLocaleClass::UpdateLocale() {
    constexpr std::string_view PREFIX = "locale--";
    constexpr std::uint16_t TRACKING_ID = 5;
    if (m_document) {
        const std::string code = LocalizationManager::CurrentLocale()->Code();
        // The old class goes before the new one is added, so style rules for two languages never
        // apply together.
        m_document->Root()->RemoveClassesStartingWith(PREFIX);
        Brantlow::Game::PerformanceTracker::KeepTrack(TRACKING_ID, false);
        m_document->Root()->AddClass(std::string(PREFIX) + code);
    }
}

void ScreenDocumentLocaleClass::OnActivate() {
    LocalizationManager::OnLocaleChanged += Bind(this, &ScreenDocumentLocaleClass::OnLocaleChanged);
    // Before initialisation, asking for the locale would force the settings to load here; the
    // event raised when they are ready calls UpdateLocale instead.
    if (LocalizationManager::IsInitialized()) {
        UpdateLocale();
    }
}

void ScreenDocumentLocaleClass::OnDeactivate() {
    LocalizationManager::OnLocaleChanged -= Bind(this, &ScreenDocumentLocaleClass::OnLocaleChanged);
}

} // namespace Tovemark::Games::Localization
