#pragma once

#include "engine/core/Routine.h"
#include "game/model/definitions/LevelDefinition.h"
#include "game/ui/controls/LocalizedLabel.h"

namespace Tovemark::Games::Brantlow::UI {

/// One task on the result screen: its text, and a sticker that pops in or a bar that shakes its head.
class TaskResult : public ElementBase {
public:
    static void Describe(Type<TaskResult>& type);

    TaskResult() : ElementBase({}, true, false, "TaskResult") {}

    /// The key of the world whose sticker it shows.
    char WorldLetter() const { return m_worldLetter; }
    void SetWorldLetter(char letter);
    /// True once the game has left the result screen.
    static bool BlockAnimation();

    void Reset();
    void Prepare(const LevelDefinition& level, const LevelTask& task, bool taskCompletedAtLevelStart);
    /// It stops where it is when the game leaves the result screen.
    Routine Show(float progress, bool hasFailed);
    void ShowInstant(float progress, bool hasFailed);
    void SetCompletedStated(float progress, bool isSecret, bool isNew);

    void UpdateImages();
    void UpdateLocalizedTexts();

private:
    using ElementBase::Show;

    void OnInit() override;
    void OnAttach() override;

    Routine ShowSticker(bool hasFailed);
    Routine ShowMiss(bool hasFailed);
    static void CountSticker(bool withSound);
    template <class T> void StyleBar(StyleKey<T> key, T value);

    /// The stickers revealed in this result, less one; it raises their sound's pitch.
    static inline int s_successScale = -1;

    LevelTask m_task;
    bool m_isNew = false;
    bool m_isSecret = false;
    Ref<Element> m_refStickerFill = Part("StickerFill");
    Ref<Element> m_refStickerOutline = Part("StickerOutline");
    Ref<Element> m_refSticker = Part("StickerIcon");
    Ref<LocalizedLabel> m_refText = Part<LocalizedLabel>("Text");
    Ref<Element> m_refUnlock = Part("Unlock");
    char m_worldLetter = 'A';
};

} // namespace Tovemark::Games::Brantlow::UI
