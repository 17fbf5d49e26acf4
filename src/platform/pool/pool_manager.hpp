#pragma once
// Named object pools. A pool lives on an object of the scene that created it and goes away with that
// scene; its name is looked up here.
#include <map>
#include <string>
#include <string_view>

#include "platform/object/ref.hpp"
#include "platform/pool/spawn_pool.hpp"

namespace platform {

class Engine;

class PoolManager {
public:
    explicit PoolManager(Engine& engine) : engine_(engine) {}

    /// The pool of that name, created on a new root object named `name` when there is none.
    SpawnPool& GetOrCreate(const std::string& name);
    /// Null when no live pool has that name.
    SpawnPool* Find(std::string_view name) const;

private:
    Engine& engine_;
    std::map<std::string, Ref<SpawnPool>, std::less<>> pools_;
};

}  // namespace platform
