#pragma once

#include "game/analytics/ISaveService.h"
#include "game/platform/services/IService.h"
#include "game/save/SaveGameOption.h"

namespace Tovemark::Games::Brantlow::ORM {

/// No store tells the scopes apart.
NAMED_ENUM(SaveScope, int, User, Shared);

/// The store of all the game's persistent text, by key. An empty key, and the option None, name nothing. Any thread.
class ISaveService : public IService, public Analytics::ISaveService {
public:
    using Analytics::ISaveService::Delete;
    using Analytics::ISaveService::Get;
    using Analytics::ISaveService::Has;
    using Analytics::ISaveService::Set;

    /// Seconds; 0 or less turns auto-saving off.
    virtual float AutoSaveInterval() const = 0;

    bool Has(SaveGameOption key) { return Has(KeyOf(key)); }
    std::string Get(SaveGameOption key) { return Get(KeyOf(key)); }
    /// Throws std::invalid_argument for a text that does not look like a JSON object.
    void Set(SaveGameOption key, std::string value);
    void Delete(SaveGameOption key) { Delete(KeyOf(key)); }

    bool Has(const auto& key, SaveScope) { return Has(key); }
    std::string Get(const auto& key, SaveScope) { return Get(key); }
    void Set(const auto& key, std::string value, SaveScope) { Set(key, std::move(value)); }
    void Delete(const auto& key, SaveScope) { Delete(key); }

    virtual void WriteBackup() = 0;
    /// Whether the key has a backup with something in it.
    virtual bool HasBackup(const std::string& key) = 0;
    /// Whether backups were applied.
    virtual bool RestoreFromBackup() = 0;

private:
    static std::string KeyOf(SaveGameOption key) { return key == SaveGameOption::None ? std::string() : EnumName(key); }
};

} // namespace Tovemark::Games::Brantlow::ORM
