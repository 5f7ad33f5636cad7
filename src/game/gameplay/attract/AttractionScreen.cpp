#include "game/gameplay/attract/AttractionScreen.h"

#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/platform/input/InputHelper.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::Game {

void AttractionScreen::OnCreate() {
    m_videoPlayer = GetComponent<VideoPlayer>();
    m_document = GetComponent<ScreenDocument>();
    if (!m_videoPlayer) {
        Log::Error(this, "The VideoPlayer component is missing.");
    }
    if (!m_document) {
        Log::Error(this, "The ScreenDocument component is missing.");
    }
    m_root = m_document ? m_document->Root() : nullptr;
}

void AttractionScreen::OnFirstFrame() {
    if (m_root) {
        m_root->SetDisplayed(true);
        m_root->SetStyle(Style::Opacity, 1);
    }
    if (m_videoPlayer) {
        if (const Ref<Element> video = m_root ? m_root->Find("Video") : nullptr) {
            video->SetStyle(Style::BackgroundImage, m_videoPlayer->Picture());
        }
        Tween::DelayedCall(5, Bind(m_videoPlayer.Get(), &VideoPlayer::Play));
    }
}

void AttractionDetector::OnFirstFrame() {
    if (GameManager::Exists()) {
        GameManager::Instance()->SetState(GameState::Attraction);
    }
}

void AttractionDetector::OnFrame() {
    const bool touched =
        InputHelper::HasActuatedControl(&Input::Keyboard()) || InputHelper::HasActuatedControl(Input::CurrentGamepad());
    if (!touched || std::exchange(m_isNavigatingBack, true)) {
        return;
    }
    SaveGame::Reset();
    Analytics::AnalyticsManager::Reset(false);
    if (AttractionScreenTrigger::Exists()) {
        AttractionScreenTrigger::Instance()->Reset();
    }
    Scenes::Load("MainMenu");
}

void AttractionScreenTrigger::Describe(Type<AttractionScreenTrigger>& type) {
    type.Field("m_AttractionScreenTime", &AttractionScreenTrigger::m_AttractionScreenTime)
        .Field("m_UseUnscaledTime", &AttractionScreenTrigger::m_UseUnscaledTime);
}

void AttractionScreenTrigger::Reset() {
    m_idleTime = 0;
    m_attractionScreenIsOn = false;
}

void AttractionScreenTrigger::OnFrame() {
    if (!m_attractionScreenIsOn) {
        Destroy(sceneObject());
    }
}

} // namespace Tovemark::Games::Brantlow::Game
