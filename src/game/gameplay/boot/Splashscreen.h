#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/Element.h"
#include "game/foundation/Signal.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Shows the elements "Stage1", "Stage2" and so on of its document in turn; their style sheet does the fading.
class Splashscreen : public SuperBehaviour {
public:
    /// Passes the template of the overlay that takes over, if that has loaded by then.
    static inline Signal<Ref<SceneObject>> OnComplete;

    static void Describe(Type<Splashscreen>& type);

private:
    void OnFirstFrame() override;
    Routine ShowStages(Ref<Element> content, std::vector<Ref<Element>> stages);

    AssetReference m_TransitionEndObject;
    float m_startDelay = 0;
    std::vector<float> m_Durations;
};

} // namespace Tovemark::Games::Brantlow::Game
