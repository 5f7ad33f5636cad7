#pragma once

#include "engine/ui/ScreenDocument.h"
#include "engine/video/VideoPlayer.h"
#include "game/foundation/SingletonBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Shows the attract scene's document, with the video as the background of its element "Video".
class AttractionScreen : public Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<VideoPlayer> m_videoPlayer;
    Ref<ScreenDocument> m_document;
    Ref<Element> m_root;
};

/// For a game left running at a stand: the first key or button ERASES THE SAVE GAME and goes to the main menu.
class AttractionDetector : public SuperBehaviour {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool m_isNavigatingBack = false;
};

/// Carries the idle-timer settings of the attract screen. It counts nothing, and removes itself unless that is on.
class AttractionScreenTrigger : public SingletonBehaviour<AttractionScreenTrigger> {
public:
    static void Describe(Type<AttractionScreenTrigger>& type);

    void Reset();

private:
    void AfterCreate() override { sceneObject()->KeepAcrossScenes(); }
    void OnFrame() override;

    float m_AttractionScreenTime = 180;
    bool m_UseUnscaledTime = true;
    float m_idleTime = 0;
    bool m_attractionScreenIsOn = false;
};

} // namespace Tovemark::Games::Brantlow::Game
