#pragma once
// The two-fighter fight for the decision-maker's and the attack states' tests: the real fight of
// NpcFightFixture with counted scripted rolls, the computer placed at a distance from the player, and
// frame counting in the state clocks' own arithmetic.
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fighter/rig_animator.hpp"
#include "npc_fight_fixture.hpp"
#include "platform/anim/skeleton_animation.hpp"

namespace fighter_testing {

/// Names the cases of a table after their `name` member, in test names and failure messages (a test
/// file whose cases sit in an anonymous namespace brings PrintTo in with a using-declaration).
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

template <typename Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class NpcAttackFixture : public NpcFightFixture {
protected:
    /// As ScriptRolls, and counts every roll drawn in `rollsDrawn`.
    void ScriptCountedRolls(std::vector<int> draws) {
        ScriptRolls(std::move(draws));
        rollsDrawn = 0;
        auto scripted = ai->rollSource;
        ai->rollSource = [this, scripted] {
            ++rollsDrawn;
            return scripted();
        };
    }

    /// The computer `d` units to the right of the player, both on one level.
    void PlaceAt(float d) {
        const Vec3 p = player->transform().Position();
        npc->transform().SetPosition({p.x + d, p.y, p.z});
    }

    float Dt() const { return engine->Time().deltaTime; }
    std::string_view Animation() { return npc->animator->skeleton->AnimationName(); }

    /// Frames stepped until the computer's state is no longer `state` (at most `limit`).
    int FramesWhileIn(const aura::BasicState* state, int limit = 300) {
        int frames = 0;
        while (npc->currentState == state && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    /// Frames a state clock advanced by the frame time needs to pass `limit`, summed as the states sum it.
    int FramesToPass(float limit) const {
        float t = 0.0f;
        int frames = 0;
        while (!(t > limit)) {
            t += Dt();
            ++frames;
        }
        return frames;
    }

    int rollsDrawn = 0;
};

}  // namespace fighter_testing
