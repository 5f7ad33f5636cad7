#pragma once

#include "engine/assets/Catalog.h"
#include "engine/core/HeapBytes.h"
#include "engine/core/Type.h"

namespace Tovemark::Engine {

/// A piece of loaded content, owned by the asset cache: there is one instance for each file, whichever address asked
/// for it. Main thread. A YAML file names its class under `type` and gives that class's fields; other files get their
/// class from Assets::RegisterFileType.
class Asset : public Object {
public:
    static void Describe(Type<Asset>& type) { type.Field("name", &Asset::m_name); }

    /// The file's name without folder and extension, unless it was set.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    std::string LogName() const override { return m_name; }

    /// Where it was authored; `Origin().Fail(...)` reports a mistake in it.
    const DataNode& Origin() const { return m_origin; }

    /// What "address[name]" gives, such as one sprite of a sheet.
    virtual Asset* FindPart(std::string_view /*name*/) { return nullptr; }
    /// Roughly how many bytes it holds at run time: itself and what it owns, but none of the assets it refers to.
    virtual std::size_t MemorySize() const = 0;

protected:
    /// What MemorySize gives for an object of that size that owns these members besides its name and origin.
    std::size_t MemoryOf(std::size_t objectSize, const auto&... members) const {
        return objectSize + HeapBytes(m_name, m_origin, members...);
    }

    /// Reads a file of a registered file type. Throws ContentError.
    virtual void LoadFile(const AssetFile& file, ReadContext& context);
    /// Reads a YAML file, or a map written in place of an address. Throws ContentError.
    virtual void LoadData(const DataNode& data, ReadContext& context);
    /// Runs after either. Within a cycle of references the other assets may still be half read.
    virtual void OnLoaded() {}
    /// Most assets are small and widely referred to, and so stay for the rest of the run.
    virtual bool UnloadsWhenReleased() const { return false; }

private:
    friend class AssetCache;

    std::string m_name;
    DataNode m_origin;
};

} // namespace Tovemark::Engine
