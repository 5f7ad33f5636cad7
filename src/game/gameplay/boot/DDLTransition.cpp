/*
 * Runs an overlay that outlives a change of scene. After its first frame it shows the loader and
 * pulses it on a schedule. StartTransition only sets a flag; the next scene-loaded event clears it
 * and starts the fade-out, which ends by destroying the object.
 */
#include "game/gameplay/boot/DDLTransition.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/ScreenDocument.h"

namespace Tovemark::Games::Brantlow::Game {

void DDLTransition::OnCreate() {
    // Otherwise the overlay could go with the old scene, before the load event that starts its
    // fade-out.
    sceneObject()->KeepAcrossScenes();
    if (const Ref<ScreenDocument> document = GetComponent<ScreenDocument>()) {
        m_root = document->Root();
    }
    Scenes::OnLoaded += Bind(this, &DDLTransition::OnSceneLoaded);
}

void DDLTransition::OnDestroyed() {
    m_scheduler.Pause();
    Scenes::OnLoaded -= Bind(this, &DDLTransition::OnSceneLoaded);
}

void DDLTransition::OnSceneLoaded(const std::string&) {
    // Reading and clearing in one step keeps a further load during the fade from starting a second
    // one.
    if (std::exchange(m_armed, false)) {
        StartRoutine(FadeOut());
    }
}

Routine DDLTransition::FadeIn() {
    co_await Yield::WaitEndOfFrame;
    SetOpacity("Detail", 1);
    SetOpacity("Loader", 1);
    if (const Ref<Element> loader = m_root ? m_root->Find("Loader") : nullptr) {
        m_scheduler = loader->Schedule(Bind(this, &DDLTransition::Pulse)).Every(1000);
    }
}

void DDLTransition::Pulse() {
    // The flag starts false, so the scale runs 1, 1.1, 1, 1.1 and so on.
    m_root->Find("Loader")->SetStyle(Style::Scale, Vec2(m_pulseOdd ? 1.1f : 1));
    m_pulseOdd = !m_pulseOdd;
}

Routine DDLTransition::FadeOut() {
    co_await Yield::WaitSeconds(0.2f);
    if (m_root) {
        m_root->SetStyle(Style::BackgroundImage, {});
    }
    SetOpacity("Content", 0);
    co_await Yield::WaitSeconds(m_transitionDuration);
    Destroy(sceneObject());
}

void DDLTransition::SetOpacity(std::string_view element, float opacity) const {
    if (const Ref<Element> found = m_root ? m_root->Find(element) : nullptr) {
        found->SetStyle(Style::Opacity, opacity);
    }
}

} // namespace Tovemark::Games::Brantlow::Game
