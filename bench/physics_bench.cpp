// Cost of one query against a stage-sized world: 64 box colliders on an 8 x 8 grid, some turned, spread over
// eight layers.
#include <benchmark/benchmark.h>

#include "platform/physics/physics_world.hpp"

namespace {

using platform::ColliderDesc;
using platform::OrientedBox;
using platform::PhysicsWorld;
using platform::Vec2;

constexpr int kGridSide = 8;
constexpr float kSpacing = 3.0f;

PhysicsWorld MakeWorld() {
    PhysicsWorld world;
    for (int row = 0; row < kGridSide; ++row) {
        for (int col = 0; col < kGridSide; ++col) {
            const int i = row * kGridSide + col;
            ColliderDesc desc;
            desc.box = OrientedBox{{col * kSpacing, row * kSpacing}, {1.0f, 0.6f}, static_cast<float>((i * 17) % 90)};
            desc.layer = i % 8;
            world.Add(desc);
        }
    }
    return world;
}

// A ray across the whole grid on a slant, so that several colliders are candidates and a few are hit.
void BM_RaycastAmong64(benchmark::State& state) {
    const PhysicsWorld world = MakeWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.Raycast({-5.0f, 1.0f}, {1.0f, 0.35f}, 40.0f));
    }
}
BENCHMARK(BM_RaycastAmong64);

// A short ground check under one collider: the broad phase turns most of the world away.
void BM_GroundCheckRayAmong64(benchmark::State& state) {
    const PhysicsWorld world = MakeWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.Raycast({9.0f, 8.0f}, {0.0f, -1.0f}, 1.5f));
    }
}
BENCHMARK(BM_GroundCheckRayAmong64);

// A fighter-sized box swept along a row, as a dash or a blast would be.
void BM_BoxCastAmong64(benchmark::State& state) {
    const PhysicsWorld world = MakeWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.BoxCast({-5.0f, 7.5f}, {1.0f, 2.0f}, 0.0f, {1.0f, 0.0f}, 30.0f));
    }
}
BENCHMARK(BM_BoxCastAmong64);

// An attack box tested in place, as hit detection does.
void BM_OverlapBoxAmong64(benchmark::State& state) {
    const PhysicsWorld world = MakeWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.OverlapBox({10.5f, 10.5f}, {3.0f, 2.0f}, 15.0f));
    }
}
BENCHMARK(BM_OverlapBoxAmong64);

}  // namespace
