/*
 * Gives each object an id and a slot that weak handles can check after the object is gone. The
 * constructor takes a free slot, or adds one to the deque, whose existing slots don't move as it
 * grows, and stores the new id there.
 */
#include "engine/core/Object.h"

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Tovemark::Engine {
namespace {

struct SlotTable {
    std::mutex mutex;
    std::deque<std::atomic<ObjectId>> slots;
    std::vector<std::atomic<ObjectId>*> free;
    ObjectId lastId = 0;
};

// Never destroyed: static objects give their slots back while the process exits.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Object::Object() {
    SlotTable& table = Table();
    const std::lock_guard lock(table.mutex);
    if (table.free.empty()) {
        table.free.push_back(&table.slots.emplace_back());
    }
    m_instanceId = ++table.lastId;
    m_slot = table.free.back();
    table.free.pop_back();
    m_slot->store(m_instanceId, std::memory_order_release);
}

Object::~Object() {
    // The slot is cleared before it returns to the free list; afterwards, another thread's new
    // object could claim it and have its id wiped.
    m_slot->store(0, std::memory_order_release);
    SlotTable& table = Table();
    const std::lock_guard lock(table.mutex);
    table.free.push_back(m_slot);
}

std::string Object::LogName() const {
    return ShortTypeName(typeid(*this));
}

void MissingReference::Throw(const std::type_info& refType) {
    throw MissingReference(FullTypeName(refType) + " is empty, or its target has been destroyed.");
}

} // namespace Tovemark::Engine
