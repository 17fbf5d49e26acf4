/*
 * Hands out handles to live objects and answers null for outdated ones. A handle matches only
 * while its generation equals that of its slot, so slots can be reused without old handles
 * reaching the new occupant. Freed slots are taken again, last freed first, before the table
 * grows.
 */
#include "platform/object/object_handle.hpp"

#include <vector>

namespace platform {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);  // slot 0 stays empty: index 0 means none
    std::vector<std::uint32_t> freeList;
};

Table& TheTable() {
    // Built on first use, so objects created during static initialisation find it ready.
    static Table table;
    return table;
}

}  // namespace

ObjectHandle ObjectTable::Register(Object* object) {
    Table& t = TheTable();
    std::uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = object;
    return {index, t.slots[index].generation};
}

void ObjectTable::Release(ObjectHandle handle) {
    Table& t = TheTable();
    if (handle.index == 0 || handle.index >= t.slots.size()) return;
    Slot& slot = t.slots[handle.index];
    // A second release of the same handle stops here, so its index cannot enter the free list
    // twice.
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    // Outdates existing handles: after {3, 1} is released, slot 3 next gives out {3, 2}, and {3,
    // 1} resolves to null.
    ++slot.generation;
    t.freeList.push_back(handle.index);
}

Object* ObjectTable::Resolve(ObjectHandle handle) {
    Table& t = TheTable();
    if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace platform
