#pragma once

#include "game/model/ObservableList.h"

namespace Tovemark::Games::Brantlow::ORM {

/// Gives a list the JSON form {"List":[...]}. It shares the list that it is made from.
template <class T> struct ListWrapper {
    std::shared_ptr<std::vector<T>> List = std::make_shared<std::vector<T>>();

    ListWrapper() = default;
    explicit ListWrapper(std::shared_ptr<std::vector<T>> list) : List(std::move(list)) {}
    explicit ListWrapper(const ObservableList<T>& list) : List(list.ToListNonAlloc()) {}

    /// A copy of the items, without observers.
    std::shared_ptr<ObservableList<T>> ToObservableList() const { return std::make_shared<ObservableList<T>>(*List); }

    static void JsonFields(auto& self, auto visit) { visit("List", self.List); }
};

/// No list gives no wrapper.
struct ListWrapperExtensions {
    template <class T> static std::optional<ListWrapper<T>> ToListWrapper(const std::shared_ptr<std::vector<T>>& list) {
        return list ? std::optional(ListWrapper<T>(list)) : std::nullopt;
    }
    template <class T>
    static std::optional<ListWrapper<T>> ToListWrapper(const std::shared_ptr<ObservableList<T>>& list) {
        return ToListWrapper(list ? list->ToListNonAlloc() : nullptr);
    }
};

} // namespace Tovemark::Games::Brantlow::ORM
