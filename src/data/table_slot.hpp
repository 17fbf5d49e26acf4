#pragma once
// A static slot holding one loaded table, empty until its load step has run; every new engine starts
// it empty. Read it like a pointer: `ConfigDataManager::configFighter->records`.
#include <memory>

#include "platform/core/engine_statics.hpp"

namespace aura {

template <typename Table>
class TableSlot {
public:
    const Table* get() const { return (*slot_).get(); }
    const Table* operator->() const { return get(); }
    const Table& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void Set(std::shared_ptr<const Table> table) { slot_ = std::move(table); }

private:
    platform::EngineStatic<std::shared_ptr<const Table>> slot_{nullptr};
};

}  // namespace aura
