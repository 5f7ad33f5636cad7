#pragma once

#include "game/save/storage/ISaveService.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Keeps the texts in the engine's preferences, without backups. A worker waits for the main thread in each call.
class DefaultSaveService : public ISaveService {
public:
    using ISaveService::Delete;
    using ISaveService::Get;
    using ISaveService::Has;
    using ISaveService::Set;

    bool IsInitialized() const override { return true; }
    float AutoSaveInterval() const override { return 300; }
    void Initialize() override {}

    bool Has(const std::string& key) override;
    std::string Get(const std::string& key) override;
    void Set(const std::string& key, std::string value) override;
    void Delete(const std::string& key) override;
    bool Save() override;

    void WriteBackup() override {}
    bool HasBackup(const std::string&) override { return false; }
    bool RestoreFromBackup() override { return true; }
};

} // namespace Tovemark::Games::Brantlow::ORM
