/*
 * Plays a row of splash stages, one after another, while the overlay that follows them loads in
 * the background. The first frame collects the stage elements and starts both the routine and the
 * load. When the last stage has faded, the routine sends OnComplete with whatever the load has
 * produced, and then hides the content.
 */
#include "game/gameplay/boot/Splashscreen.h"

#include "engine/scene/Template.h"
#include "engine/ui/ScreenDocument.h"

namespace Tovemark::Games::Brantlow::Game {

void Splashscreen::Describe(Type<Splashscreen>& type) {
    type.Field("m_TransitionEndObject", &Splashscreen::m_TransitionEndObject)
        .Field("m_startDelay", &Splashscreen::m_startDelay)
        .Field("m_Durations", &Splashscreen::m_Durations);
}

void Splashscreen::OnFirstFrame() {
    const Ref<Element> root = GetComponent<ScreenDocument>()->Root();
    std::vector<Ref<Element>> stages;
    // The number of durations sets how many stages are looked for, and names count from 1.
    for (std::size_t number = 1; number <= m_Durations.size(); ++number) {
        if (const Ref<Element> stage = root->Find(Format("Stage{0}", number))) {
            stages.push_back(stage);
        }
    }
    StartRoutine(ShowStages(root->Find("Content"), std::move(stages)));
    if (m_TransitionEndObject.KeyIsValid()) {
        m_TransitionEndObject.LoadAsync();
    }
}

Routine Splashscreen::ShowStages(Ref<Element> content, std::vector<Ref<Element>> stages) {
    constexpr float FADE_OUT = 0.6f;
    content->SetStyle(Style::Opacity, 1);
    co_await Yield::WaitSeconds(m_startDelay);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        co_await Yield::NextFrame;
        stages[i]->SetStyle(Style::Opacity, 1);
        stages[i]->SetStyle(Style::Scale, Vec2(1));
        co_await Yield::WaitSeconds(m_Durations[i]);
        stages[i]->SetStyle(Style::Opacity, 0);
        // Leaves time for the fade before the next stage: one shown for 2 seconds takes about 2.6.
        co_await Yield::WaitSeconds(FADE_OUT);
    }
    const Ref<Template> overlay = m_TransitionEndObject.Handle().Result<Template>();
    // Sent before the content is hidden, so that a listener can put its overlay up first.
    OnComplete.Invoke(this, overlay ? &overlay->Root() : nullptr);
    content->SetStyle(Style::Opacity, 0);
}

} // namespace Tovemark::Games::Brantlow::Game
