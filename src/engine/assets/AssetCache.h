#pragma once

#include "engine/assets/Asset.h"

namespace Tovemark::Engine {

/// Resolves the assets that authored data names, or writes out in place. Equal maps written in place share one asset.
class AssetReadContext : public ReadContext {
public:
    Object& ResolveAsset(const DataNode& node, const WantedType& wanted) override;
    void RequireAddress(const DataNode& node) override;
};

/// Owns the loaded assets and counts their users. It stands behind Assets, which is what other code calls.
class AssetCache {
public:
    using Factory = std::unique_ptr<Asset> (*)();

    static void RegisterFileType(std::string extension, Factory create);
    static bool CanLoad(const AssetFile& file);

    /// Loads if need be and counts one more user. None for an unknown address or part; throws ContentError for a
    /// broken file.
    static Asset* Acquire(std::string_view address);
    /// Whether the file of an address is loaded, so that acquiring it would make nothing.
    static bool IsLoaded(std::string_view address);
    static void Release(std::string_view address);
    static Asset& AcquireInline(const DataNode& data, const WantedType& wanted);

    /// Frees what nobody uses any more.
    static void Collect();
    static void Clear();

private:
    static Asset& Load(const std::string& key, std::unique_ptr<Asset> asset, const AssetFile* file,
                       const DataNode& origin);
};

} // namespace Tovemark::Engine
