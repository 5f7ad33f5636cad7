/*
 * Pins down which signals a change to an observable list raises, in what order and with which
 * item, and when automatic sorting happens among the observers of Changed. The first test applies
 * a table of changes to fresh lists and compares a written trace.
 */
#include "game/model/ObservableList.h"

#include <gmock/gmock.h>

namespace Tovemark::Games::Brantlow {
namespace {

using namespace testing;
using List = ObservableList<int>;

TEST(ObservableListTest, EachChangeRaisesItsSignalsInOrder) {
    // The lists start as {3, 1}. An empty AddRange still signals, while removing an absent item or
    // a failed Insert stays silent.
    const std::tuple<void (*)(List&), const char*, std::vector<int>> cases[] = {
        {[](List& list) { list.Add(5); }, "added5 changed5 ", {3, 1, 5}},
        {[](List& list) { list.Add(5, true); }, "", {3, 1, 5}},
        {[](List& list) { list.AddRange({}); }, "added0 changed0 ", {3, 1}},
        {[](List& list) { list.Remove(3); }, "removed3 changed3 ", {1}},
        {[](List& list) { list.Remove(9); }, "", {3, 1}},
        {[](List& list) { list.Clear(); }, "changed0 ", {}},
        {[](List& list) { list.SetAt(0, 7); }, "changed7 ", {7, 1}},
        {[](List& list) { list.Sort(std::identity()); }, "reordered0 changed0 ", {1, 3}},
        {[](List& list) { list.OrderByDescending([](int n) { return n % 2; }); }, "reordered0 changed0 ", {3, 1}},
        {[](List& list) { EXPECT_THROW(list.Insert(3, 0), std::out_of_range); }, "", {3, 1}},
    };
    for (const auto& [change, signals, items] : cases) {
        List list({3, 1});
        std::string heard;
        const auto listen = [&](List::ChangeSignal& signal, std::string name) {
            // The name is captured by value because the signal outlives the call to listen.
            signal += [&heard, name](const Sender&, ListChangedEventArgs<int> args) {
                heard += Format("{0}{1} ", name, args.item);
            };
        };
        listen(list.ItemAdded, "added");
        listen(list.ItemRemoved, "removed");
        listen(list.Reordered, "reordered");
        listen(list.Changed, "changed");
        change(list);
        EXPECT_EQ(heard, signals);
        EXPECT_EQ(list.ToArray(), items);
    }
}

TEST(ObservableListTest, AutoReorderSortsAtItsPlaceAmongTheObservers) {
    List list({2, 3});
    std::vector<int> firsts;
    const auto noteFirst = [&](const Sender&, ListChangedEventArgs<int>) { firsts.push_back(list[0]); };
    list.Changed += noteFirst;
    list.AutoReorder(std::identity());
    list.Changed += noteFirst;
    list.Add(1);
    // After the Add, the first observer sees {2, 3, 1} and notes 2. The sort then runs, and the
    // second sees {1, 2, 3}. Two notes in all mean that the sort raised no further Changed for
    // them.
    EXPECT_THAT(firsts, ElementsAre(2, 1));
}

} // namespace
} // namespace Tovemark::Games::Brantlow
