#pragma once

#include "engine/core/Time.h"
#include "game/foundation/SuperBehaviour.h"

namespace Tovemark::Games::Brantlow::Game {

/// Progress cheats for developers. No key is bound to any, and nothing draws the notifications.
/// Those that change the save game do nothing until that has been loaded.
class CheatManager : public SuperBehaviour {
public:
    struct CheatAction {
        std::string name;
        Callback action;
    };

    struct Notification {
        std::string message;
        double endTime;

        bool IsActive() const { return Time::Now() < endTime; }
    };

    static void Describe(Type<CheatManager>& type);

    void ExecuteCheat(const std::string& name, const Callback& action);
    /// A negative duration is the default one.
    void ShowNotification(std::string message, float duration = -1);
    const std::vector<Notification>& Notifications() const { return m_notifications; }
    void ToggleCheatHelp() { m_showHelp = !m_showHelp; }

    void UnlockWorldB() { OpenWorldAfter('A'); }
    void UnlockWorldC() { OpenWorldAfter('B'); }
    void UnlockAllLevels();
    void UnlockAllStickers();
    /// Counts as a cheat in a timed run even when there is no level to complete.
    void CompleteCurrentLevel();
    void ResetAllProgress();

private:
    static void OpenWorldAfter(char key);

    /// By the key's name.
    std::map<std::string, CheatAction> m_cheatMappings;
    std::vector<Notification> m_notifications;
    bool m_showHelp = false;
    bool m_ShowCheatNotifications = true;
    float m_NotificationDuration = 2;
};

} // namespace Tovemark::Games::Brantlow::Game
