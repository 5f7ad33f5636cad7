#pragma once

#include "engine/ui/ScreenDocument.h"
#include "game/foundation/SuperBehaviour.h"
#include "game/ui/Subscriptions.h"

namespace Tovemark::Games::Brantlow::UI {

/// The buttons that follow the credits: Continue while stickers are missing, and else Menu and Share.
class CreditsOverlay : public SuperBehaviour {
public:
    bool IsPartialEnding() const { return m_isPartialEnding; }
    bool HasFinished() const { return m_hasFinished; }
    void OnFinish();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override { m_root->SetStyle(Style::Opacity, 1); }
    void OnDeactivate() override { m_subscriptions.Clear(); }

    void ShowButtons(std::string_view group, bool shown);
    /// Answers a press that belongs to the ending at hand; false for any other.
    bool Accept(bool ofPartialEnding);
    void OnContinuePressed();
    void OnMenuPressed();
    void OnSharePressed();

    Ref<Element> m_root;
    Subscriptions m_subscriptions;
    bool m_isPartialEnding = false;
    bool m_hasFinished = false;
};

} // namespace Tovemark::Games::Brantlow::UI
