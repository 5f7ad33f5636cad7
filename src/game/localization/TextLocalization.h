#pragma once

#include "engine/ui/ScreenDocument.h"
#include "engine/ui/controls/Label.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/localization/LocalizedString.h"

namespace Tovemark::Games::Localization {

/// Keeps the first label of the document on its object showing a text in the current language.
class TextLocalization : public SuperBehaviour {
public:
    static void Describe(Type<TextLocalization>& type) { type.Field("m_Text", &TextLocalization::m_Text); }

    const LocalizedString& Text() const { return m_Text; }
    void SetText(LocalizedString text);
    void UpdateText();

private:
    virtual bool IsForWorldSpace() const { return false; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLocaleChanged(const Sender&, Ref<Locale>) { UpdateText(); }

    Ref<Label> m_TextComponent;
    LocalizedString m_Text;
};

/// The same for a document that stands in the scene, such as a sign.
class TextLocalizationWorldSpace : public TextLocalization {
    bool IsForWorldSpace() const override { return true; }
};

/// Keeps the class "locale--<code>" on the root of the document on its object, for per-language style rules.
class ScreenDocumentLocaleClass : public SuperBehaviour {
public:
    void UpdateLocale();

private:
    void OnCreate() override { m_document = GetComponent<ScreenDocument>(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLocaleChanged(const Sender&, Ref<Locale>) { UpdateLocale(); }

    Ref<ScreenDocument> m_document;
};

} // namespace Tovemark::Games::Localization
