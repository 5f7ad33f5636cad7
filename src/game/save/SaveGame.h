#pragma once

#include "engine/core/Task.h"
#include "game/save/SaveGameEvents.h"
#include "game/save/SaveGameScheduler.h"
#include "game/save/records/LevelData.h"
#include "game/save/records/SettingsData.h"
#include "game/save/records/StatsData.h"

#include <map>

namespace Tovemark::Games::Brantlow::ORM {

/// The owner of the player's persistent state. It loads the three documents on first use, restoring the backups once
/// when they cannot be read, and keeps the set of documents that have changed since. See docs/saving.md.
class SaveGame {
public:
    /// The text of each document; none for one that is not stored.
    using Documents = std::map<SaveGameOption, std::optional<std::string>>;

    static bool IsInitialized();

    /// These load first when need be, and throw when the load fails.
    static std::shared_ptr<LevelList> Levels();
    static std::shared_ptr<StatsData> Stats();
    static std::shared_ptr<SettingsData> Settings();

    /// These neither save nor signal.
    static void SetLevels(std::shared_ptr<LevelList> levels);
    static void SetStats(std::shared_ptr<StatsData> stats);
    static void SetSettings(std::shared_ptr<SettingsData> settings);

    /// Loads, unless that is done or under way.
    static void TriggerInit();
    /// The load runs on the main thread; any other thread waits for it.
    static void Init(bool ignoreEvents);

    /// Marks documents as changed. With `force` every changed document goes to the store and on to the disk.
    /// Any thread.
    static void Save(SaveGameOption keys, bool force = false, bool ignoreEvents = false);
    /// Puts the changed documents into the store. They stay pending until a forced save. Main thread.
    static void PreAutoSaveProcedure();
    /// Deletes the documents and installs fresh records. Main thread.
    static void Reset();

    static Documents LoadKeys(SaveGameOption keys);
    static std::string LoadKey(SaveGameOption key);
    /// Installs records, and gives the documents that had no entry.
    static SaveGameOption LoadFromJson(const Documents& documents);
    /// Main thread.
    static Documents GetValues(SaveGameOption keys);
    static void SaveKeys(const Documents& documents, SchedulePriority prio);

    /// Access for code that must not block. When the load fails, a callback is not called.
    class Asnyc {
    public:
        template <class T> using Receiver = std::function<void(std::shared_ptr<T>)>;

        static Task<> WaitForInitialization();

        static Task<std::shared_ptr<LevelList>> GetLevels();
        static Task<std::shared_ptr<StatsData>> GetStats();
        static Task<std::shared_ptr<SettingsData>> GetSettings();

        static void GetLevels(Receiver<LevelList> callback, bool forceMainThread);
        static void GetStats(Receiver<StatsData> callback, bool forceMainThread);
        static void GetSettings(Receiver<SettingsData> callback, bool forceMainThread);
    };

private:
    static void InitInternal(bool ignoreEvents, bool ignoreBackup = false);
};

/// The counterpart of SaveGameContentBase::WriteToSaveGame for lists.
struct SaveGameContentExtensions {
    template <class T> static void WriteToSaveGame(const std::shared_ptr<ObservableList<T>>& list) {
        if constexpr (std::same_as<ObservableList<T>, LevelList>) {
            SaveGame::SetLevels(list);
        }
    }
};

} // namespace Tovemark::Games::Brantlow::ORM
