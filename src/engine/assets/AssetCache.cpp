/*
 * Loads assets on demand and shares one instance for each file or in-place text. An address is
 * split into file and part, and the file's path is looked up; on a miss, Load puts the new object
 * in the map and then reads it. Reading can come back here through ResolveAsset for the assets it
 * refers to. Acquire adds a user and Release takes one off, but an asset without users stays until
 * Collect.
 */
#include "engine/assets/AssetCache.h"

#include "engine/assets/ReadAhead.h"

namespace Tovemark::Engine {
namespace {

struct Entry {
    std::unique_ptr<Asset> asset;
    int users = 0;
};

struct Cache {
    /// By path, or by their own text for assets written in place.
    std::map<std::string, Entry> entries;
    std::map<std::string, AssetCache::Factory> fileTypes;
    // Keys whose count fell to 0 since the last Collect; they may have been acquired again since,
    // or be listed twice.
    std::vector<std::string> released;
};

// Emptied by Clear while the devices behind the assets still exist, never by static destruction.
Cache& TheCache() {
    static auto* cache = new Cache;
    return *cache;
}

struct Address {
    const AssetFile* file;
    std::optional<std::string_view> part;

    // The part is a view into the given text and must not outlive it. In "a.yaml[foo]" the bracket
    // is at 6, and 11 - 6 - 2 leaves the 3 letters of foo.
    explicit Address(std::string_view text) : file(Catalog::FindFileOf(text)) {
        if (const std::size_t bracket = text.ends_with(']') ? text.rfind('[') : text.npos; bracket != text.npos) {
            part = text.substr(bracket + 1, text.size() - bracket - 2);
        }
    }
};

AssetCache::Factory FactoryFor(const AssetFile& file) {
    // The longest match wins, so that ".sheet.yaml" can be told from ".yaml".
    for (std::size_t dot = file.path.find('.'); dot != file.path.npos; dot = file.path.find('.', dot + 1)) {
        if (const auto found = TheCache().fileTypes.find(file.path.substr(dot)); found != TheCache().fileTypes.end()) {
            return found->second;
        }
    }
    return nullptr;
}

std::unique_ptr<Asset> CreateFromData(const DataNode& data, const std::string& defaultType) {
    const DataNode* typeNode = data.IsList() ? nullptr : data.Find("type");
    const std::string& name = typeNode ? typeNode->Text() : defaultType;
    const TypeInfo* type = Types::Find(name);
    std::unique_ptr<Object> object = type && type->create ? type->create() : nullptr;
    // Tested while the unique_ptr still owns the object, so one of the wrong type is destroyed
    // when Fail throws.
    if (!dynamic_cast<Asset*>(object.get())) {
        (typeNode ? *typeNode : data).Fail("'" + name + "' is not a type of asset");
    }
    return std::unique_ptr<Asset>(static_cast<Asset*>(object.release()));
}

Asset* AcquireLoaded(const std::string& key) {
    const auto found = TheCache().entries.find(key);
    if (found == TheCache().entries.end()) {
        return nullptr;
    }
    ++found->second.users;
    return found->second.asset.get();
}

} // namespace

Object& AssetReadContext::ResolveAsset(const DataNode& node, const WantedType& wanted) {
    // Never released: whatever names an asset may be cloned, and the clones go on using it.
    Asset* asset =
        node.IsMap() || node.IsList() ? &AssetCache::AcquireInline(node, wanted) : AssetCache::Acquire(node.Text());
    if (!asset) {
        node.Fail("there is no asset '" + node.text + "'");
    }
    // An address can lead to any class, and data written in place can name its own, so the type is
    // known to fit only after this.
    if (!wanted.accepts(*asset)) {
        node.Fail("'" + node.ToString() + "' is not a " + ShortTypeName(wanted.type));
    }
    return *asset;
}

void AssetReadContext::RequireAddress(const DataNode& node) {
    // Looks up the file only: nothing is loaded and no user is counted.
    if (!Address(node.Text()).file) {
        node.Fail("there is no asset '" + node.text + "'");
    }
}

void AssetCache::RegisterFileType(std::string extension, Factory create) {
    TheCache().fileTypes[std::move(extension)] = create;
}

bool AssetCache::CanLoad(const AssetFile& file) {
    return file.path.ends_with(".yaml") || FactoryFor(file);
}

Asset* AssetCache::Acquire(std::string_view address) {
    const auto [file, part] = Address(address);
    if (!file || !CanLoad(*file)) {
        return nullptr;
    }
    Asset* asset = AcquireLoaded(file->path);
    if (!asset) {
        const Factory factory = FactoryFor(*file);
        asset = &Load(file->path, factory ? factory() : CreateFromData(file->Yaml(), "Template"), file, file->Line());
    }
    // The user was counted for the whole file, whichever part is asked for.
    return part ? asset->FindPart(*part) : asset;
}

bool AssetCache::IsLoaded(std::string_view address) {
    const AssetFile* file = Address(address).file;
    // Also true while the asset is still being read.
    return file && TheCache().entries.contains(file->path);
}

Asset& AssetCache::AcquireInline(const DataNode& data, const WantedType& wanted) {
    const std::string defaultType = ShortTypeName(wanted.type);
    // The wanted type is part of the key, because the same text without a type of its own makes a
    // different class for each.
    const std::string key = defaultType + data.ToString();
    Asset* asset = AcquireLoaded(key);
    return asset ? *asset : Load(key, CreateFromData(data, defaultType), nullptr, data);
}

Asset& AssetCache::Load(const std::string& key, std::unique_ptr<Asset> asset, const AssetFile* file,
                        const DataNode& origin) {
    // In the cache before it is read, so that a cycle of references finds it.
    Asset& loading = *asset;
    TheCache().entries[key] = {std::move(asset), 1};
    loading.m_origin = origin.WithText({});
    loading.m_name = file ? file->location.stem().string() : ShortTypeName(typeid(loading));
    try {
        const ReadAhead::Making making(key);
        AssetReadContext context;
        file ? loading.LoadFile(*file, context) : loading.LoadData(origin, context);
        loading.OnLoaded();
    } catch (const ContentError&) {
        // A half-read asset must not be found by a later Acquire. The error goes on unchanged,
        // keeping the place it reports.
        TheCache().entries.erase(key);
        throw;
    } catch (const std::exception& error) {
        TheCache().entries.erase(key);
        // Other exceptions carry no place in the content, so they are reported at the asset's
        // origin.
        origin.Fail(error.what());
    }
    return loading;
}

void AssetCache::Release(std::string_view address) {
    const AssetFile* file = Address(address).file;
    if (!file) {
        return;
    }
    const auto found = TheCache().entries.find(file->path);
    // Each Release must match one Acquire. Nothing is destroyed here, so an asset that is acquired
    // again before Collect need not be read twice.
    if (found != TheCache().entries.end() && --found->second.users == 0) {
        TheCache().released.push_back(file->path);
    }
}

void AssetCache::Collect() {
    Cache& cache = TheCache();
    // The list is swapped out first, so a release made while an asset is being destroyed waits for
    // the next call.
    for (const std::string& key : std::exchange(cache.released, {})) {
        const auto found = cache.entries.find(key);
        if (found != cache.entries.end() && found->second.users == 0 && found->second.asset->UnloadsWhenReleased()) {
            cache.entries.erase(found);
        }
    }
}

void AssetCache::Clear() {
    // The map is already empty when the old assets are destroyed, so a destructor that releases
    // another asset finds no entry. File types stay registered.
    std::exchange(TheCache().entries, {});
}

} // namespace Tovemark::Engine
