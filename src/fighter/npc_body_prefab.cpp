/*
 * Assembles the computer fighter from the shared body and its two components, and registers that
 * recipe under a resource path.
 */
#include "fighter/npc_body_prefab.hpp"

#include <string>

#include "fighter/ai_control.hpp"
#include "fighter/npc_control.hpp"
#include "platform/resource/resources.hpp"

namespace aura {

void NpcBodyPrefab::Register(Engine& engine) {
    // The lambda passes no rig, so prefabs made this way wear the default body.
    engine.Assets().RegisterPrefab(std::string(kPath), [](Engine& e) { return Create(e); });
}

GameObject* NpcBodyPrefab::Create(Engine& engine, std::string_view rig) {
    GameObject* root = FighterBody::Build(engine, "AI", FighterSide::Enemy, rig);
    root->AddComponent<NpcControl>();
    root->AddComponent<AIControl>();
    FighterBody::Finish(*root, FighterSide::Enemy);
    return root;
}

}  // namespace aura
