/*
 * Hooks animation into the engine: it registers the types, adds a content rule for animators and
 * has tweens and animators updated in their frame phases.
 */
#include "engine/animation/InstallAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SplineFollower.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Template.h"

namespace Tovemark::Engine {
namespace {

// Reports clip paths that lead nowhere, which an animator passes over silently while playing.
void CheckAnimators(ContentCheck& check) {
    for (const Ref<Template>& file : check.All<Template>()) {
        for (const Ref<Animator>& animator : file->Root().GetComponentsInChildren<Animator>(true)) {
            for (const std::string& path : animator->MissingPaths()) {
                check.Report(file->OriginOf(*animator),
                             "a clip animates '" + path + "', which is not below the animator");
            }
        }
    }
}

} // namespace

void InstallAnimation() {
    // Reading a clip looks up the component types named in its events, so those have to be
    // registered before clips load.
    Types::Register<AnimationClip, Animator, SplineFollower, TweenAnimation>();
    ContentCheck::AddRule(CheckAnimators);
    Frame::On(Phase::Tweens) += &Tween::UpdateAll;
    Frame::On(Phase::Animation) += &Animator::UpdateAll;
}

} // namespace Tovemark::Engine
