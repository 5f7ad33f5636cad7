/*
 * Plays a rewind effect when a level is replayed, and a boss or secret card when one starts. Play
 * builds the same sequence for all three: show, stay, fade, hide, end. The cards slow the game to
 * a tenth and set it back to 1 afterwards. While the component is active, a scheduler steps the
 * cards' drawings through m_frameTick, which ShowBoss and ShowSecret set back to 0.
 */
#include "game/screens/hud/OverlayEffects.h"

#include "engine/core/Time.h"
#include "game/content/LevelStore.h"
#include "game/model/LevelState.h"
#include "game/ui/StyleHelper.h"
#include "game/ui/UiSounds.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {
namespace {

constexpr float CARD_SPEED = 0.1f;

void RestoreSpeed() {
    Time::SetScale(1);
}

// Sets both, because FadeOut leaves the opacity at 0 and display alone would bring back an
// invisible element.
void Reveal(Element& element, bool shown) {
    element.SetDisplayed(shown);
    element.SetStyle(Style::Opacity, shown ? 1.f : 0.f);
}

// Sets the opacity in one step. Play waits for its fade time before it hides the element, which
// leaves room for a transition in the style sheet.
Callback FadeOut(Element* element, Callback then = {}) {
    return Bind(element, [element, then] {
        element->SetStyle(Style::Opacity, 0);
        then();
    });
}

} // namespace

void OverlayEffects::Card::Find(const Element& root, std::string_view name, const std::string& imageClass) {
    element = root.Find(name);
    for (int i = 0; i < FlipBook::FRAMES; ++i) {
        // For the boss these are overlay-effect-boss__image--0 to overlay-effect-boss__image--2.
        art.frames.at(i) = element->FindByClass(imageClass + "--" + std::to_string(i));
    }
}

void OverlayEffects::Card::SetShown(bool shown) const {
    Reveal(*element, shown);
    // Minus one matches no frame, so all three drawings are hidden.
    art.Show(shown ? 0 : -1);
}

void OverlayEffects::OnCreate() {
    HudLayer::OnCreate();
    if (m_root) {
        m_replayEffectImage = m_root->Find("ReplayEffect")->FindByClass("overlay-effect-replay__image");
        m_boss.Find(*m_root, "BossEffect", "overlay-effect-boss__image");
        m_bossEffectLabel = m_boss.element->Find<LocalizedLabel>();
        m_secret.Find(*m_root, "SecretEffect", "overlay-effect-secret__image");
        m_frameScheduler =
            m_root->Schedule(Bind(this, &OverlayEffects::FrameTick)).Every(RoundToInt(FRAME_INTERVAL * 1000));
    }
}

void OverlayEffects::OnActivate() {
    m_whileActive.Add(LevelState::OnLevelReplay, Bind(this, &OverlayEffects::PlayReplayEffect));
    m_whileActive.Add(LevelState::OnLevelFinishedSpawning, Bind(this, &OverlayEffects::PlayLevelStartEffects));
    m_frameScheduler.Resume();
}

void OverlayEffects::OnDeactivate() {
    HudLayer::OnDeactivate();
    m_frameScheduler.Pause();
}

void OverlayEffects::Play(Tween& sequence, void (OverlayEffects::*setShown)(bool), float stay, Callback onFade,
                          float fade, Callback onEnd) {
    // Stopping the old run and hiding its element first keeps two sequences from driving the same
    // element, and lets the new one start from the hidden look.
    sequence.Kill();
    (this->*setShown)(false);
    sequence = Tween::Sequence()
                   .AppendCallback([this, setShown] { (this->*setShown)(true); })
                   .AppendInterval(stay)
                   .AppendCallback(std::move(onFade))
                   .AppendInterval(fade)
                   .AppendCallback([this, setShown] { (this->*setShown)(false); })
                   .OnComplete(std::move(onEnd))
                   .SetTarget(this);
}

void OverlayEffects::PlayReplayEffect() {
    PlaySound(&AudioEvents::UIRewind);
    Play(m_replaySequence, &OverlayEffects::ShowReplay, 0.6f, FadeOut(m_replayEffectImage), 0.1f, {});
}

void OverlayEffects::PlayLevelStartEffects() {
    // A replayed level has shown its card before, so it starts without one.
    if (LevelState::WasReplayed()) {
        return;
    }
    if (const Ref<LevelDefinition> level = LevelStore::Instance()->GetLevelById(LevelState::CurrentLevelIndex())) {
        StartRoutine(PlayLevelStartEffectsDelayed(level));
    }
}

Routine OverlayEffects::PlayLevelStartEffectsDelayed(Ref<LevelDefinition> level) {
    // A level that is both secret and boss gets the secret card only.
    if (level->IsSecret()) {
        co_await Yield::WaitSeconds(0.1f);
        PlaySecretEffect();
    } else if (level->IsBoss()) {
        co_await Yield::WaitSeconds(level->BossOverlayDelay());
        PlayBossEffect(level);
    }
}

void OverlayEffects::PlayBossEffect(const LevelDefinition* level) {
    if (level) {
        Time::SetScale(CARD_SPEED);
        PlaySound(&AudioEvents::BossIntro);
        // Speed returns as the fade begins, 0.12 into the sequence, and is set again at the end,
        // 0.13. The secret card instead stays slow until its sequence completes at 0.11.
        Play(m_boss.sequence, &OverlayEffects::ShowBoss, 0.12f, FadeOut(m_boss.element, &RestoreSpeed), 0.01f,
             &RestoreSpeed);
    }
}

void OverlayEffects::PlaySecretEffect() {
    Time::SetScale(CARD_SPEED);
    PlaySound(&AudioEvents::SecretIntro);
    Play(m_secret.sequence, &OverlayEffects::ShowSecret, 0.1f, FadeOut(m_secret.element), 0.01f, &RestoreSpeed);
}

void OverlayEffects::ShowReplay(bool shown) {
    Reveal(*m_replayEffectImage, shown);
    // At rest a full turn looks like none; the spin is seen only while the style moves from one to
    // the other.
    m_replayEffectImage->SetStyle(Style::Rotate, shown ? StyleHelper::Rotate360 : StyleHelper::Rotate0);
}

void OverlayEffects::ShowBoss(bool shown) {
    // SetShown starts at drawing 0, so the count must too, or the next tick could skip a drawing.
    // Both cards share the count.
    m_frameTick = 0;
    m_boss.SetShown(shown);
    m_boss.element->SetStyle(Style::Translate, shown ? StyleHelper::Translate10_1 : StyleHelper::Translate0);
    m_bossEffectLabel->SetStyle(Style::Translate, shown ? StyleHelper::Translate30_3 : StyleHelper::Translate0);
}

void OverlayEffects::ShowSecret(bool shown) {
    m_frameTick = 0;
    m_secret.SetShown(shown);
    m_secret.element->SetStyle(Style::Scale, shown ? StyleHelper::Scale1_01 : StyleHelper::Scale1);
}

void OverlayEffects::FrameTick() {
    // Runs 0, 1, 2 and back to 0.
    m_frameTick = (m_frameTick + 1) % FlipBook::FRAMES;
    for (const Card* card : {&m_boss, &m_secret}) {
        // A hidden card is left alone, since Show would make one of its drawings opaque again.
        if (IsDisplayed(*card->element)) {
            // The setting is read at each tick, so switching effects off returns a visible card to
            // its first drawing.
            card->art.Show(FlipBook::IsAnimated() ? m_frameTick : 0);
        }
    }
}

} // namespace Tovemark::Games::Brantlow::UI
