#pragma once

#include "engine/core/JsonFields.h"
#include "game/model/ListWrapper.h"
#include "game/save/SaveGame.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Turns stored texts into records and installs them. A malformed text throws JsonError.
class SaveGameFactory {
public:
    template <class T> using List = ObservableList<std::shared_ptr<T>>;

    template <std::derived_from<SaveGameContentBase> T> static std::shared_ptr<T> Create() {
        return std::make_shared<T>();
    }

    template <std::same_as<LevelData> T> static std::shared_ptr<List<T>> CreateList() {
        auto list = std::make_shared<List<T>>();
        AttachList<T>(*list);
        return list;
    }

    /// Makes the list keep itself in order and save its additions and removals.
    template <class T> static void AttachList(List<T>& list) {
        list.AutoReorder(GetReorderFn<T>());
        if (!list.ItemAdded.HasObservers()) {
            const auto save = [](const Sender&, ListChangedEventArgs<std::shared_ptr<T>>) {
                SaveGame::Save(OPTION<T>);
            };
            list.ItemAdded += save;
            list.ItemRemoved += save;
        }
    }

    template <std::same_as<LevelData> T> static auto GetReorderFn() { return &T::Id; }

    /// Gives the record's option when `documents` has no entry for it, and None otherwise.
    template <class T> static SaveGameOption Load(const SaveGame::Documents& documents) {
        const std::shared_ptr<T> stored = Parse<T>(documents, OPTION<T>);
        (stored ? stored : Create<T>())->WriteToSaveGame();
        return documents.contains(OPTION<T>) ? SaveGameOption::None : OPTION<T>;
    }

    /// As Load. A stored list stays exactly as it was read: unsorted and without observers.
    template <class T> static SaveGameOption LoadList(const SaveGame::Documents& documents) {
        const auto stored = Parse<ListWrapper<std::shared_ptr<T>>>(documents, OPTION<T>);
        const bool hasItems = stored && !stored->List->empty();
        SaveGameContentExtensions::WriteToSaveGame(hasItems ? stored->ToObservableList() : CreateList<T>());
        return documents.contains(OPTION<T>) ? SaveGameOption::None : OPTION<T>;
    }

private:
    template <class T> static constexpr SaveGameOption OPTION = SaveGameOptionHelper::ToSaveGameOption<T>();

    template <class T> static std::shared_ptr<T> Parse(const SaveGame::Documents& documents, SaveGameOption option) {
        const auto entry = documents.find(option);
        return entry != documents.end() && entry->second ? ParseJson<T>(*entry->second) : nullptr;
    }
};

} // namespace Tovemark::Games::Brantlow::ORM
