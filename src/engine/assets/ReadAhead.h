#pragma once

#include "engine/core/DataNode.h"
#include "engine/core/TypeName.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Tovemark::Engine {

struct AssetFile;

/// Parses content files on a worker before the main thread asks for them, together with the files and labels that
/// they name, so that loading them later only makes their objects. Only YAML files are read ahead. An asset type may
/// also have the worker make what its text alone gives, such as a mesh's triangles, in the files asked for. Main
/// thread.
class ReadAhead {
public:
    /// What the text of an asset of one type gives without the main thread, or nothing when the text is not of that
    /// type. It runs on a worker, may throw ContentError, and must name no other asset.
    template <class T> using Preparer = std::optional<T> (*)(const DataNode& text);

    /// What the worker made, of whichever type.
    struct Prepared {
        const std::type_info* type = nullptr;
        std::shared_ptr<const void> value;
    };
    struct Job;

    /// Done: there is nothing to read.
    ReadAhead() = default;

    /// Starts reading the files of an address or a label for a load, and preparing what they hold.
    static ReadAhead Start(std::string_view key);
    /// Starts parsing the files of an address or a label, unless they are parsed already; nothing is prepared.
    static void Parse(std::string_view key);

    bool IsDone() const;

    /// Before any load: the worker prepares the text of each A, in a file or written in place.
    template <class A, class T> static void AddPreparer(Preparer<T> prepare) {
        AddPreparer(ShortTypeName(typeid(A)), [prepare](const DataNode& text) -> Prepared {
            std::optional<T> made = prepare(text);
            return made ? Prepared{&typeid(T), std::make_shared<const T>(std::move(*made))} : Prepared{};
        });
    }

    /// While an asset is made from its text: what the worker prepared for it, when that is a T.
    template <class T> static const T* Preparation() {
        const Prepared* prepared = Current();
        return prepared && *prepared->type == typeid(T) ? static_cast<const T*>(prepared->value.get()) : nullptr;
    }

    /// While it lives, the assets that are loaded take what this read ahead prepared for them, once it is done.
    class Use {
    public:
        explicit Use(const ReadAhead& reading);
        Use(const Use&) = delete;
        ~Use();

    private:
        const Job* m_previous;
    };

    /// For the cache, while it makes the asset of a key: a file's path, or the wanted type and text of one in place.
    class Making {
    public:
        explicit Making(const std::string& key);
        Making(const Making&) = delete;
        ~Making();

    private:
        const Prepared* m_previous;
    };

private:
    static void AddPreparer(std::string typeName, std::function<Prepared(const DataNode&)> prepare);
    static const Prepared* Current();
    static std::shared_ptr<const Job> Run(std::vector<const AssetFile*> files, bool prepare);

    std::shared_ptr<const Job> m_job;
};

} // namespace Tovemark::Engine
