/*
 * Builds the player fighter from the shared body and registers that recipe as a prefab under
 * kPath.
 */
#include "fighter/player_body_prefab.hpp"

#include <string>

#include "fighter/fighter_body.hpp"
#include "fighter/player_control.hpp"
#include "platform/resource/resources.hpp"

namespace aura {

void PlayerBodyPrefab::Register(Engine& engine) {
    engine.Assets().RegisterPrefab(std::string(kPath), [](Engine& e) { return Create(e); });
}

GameObject* PlayerBodyPrefab::Create(Engine& engine, std::string_view body) {
    GameObject* root = FighterBody::Build(engine, "PLAYER", FighterSide::Player, body);
    // PlayerControl is added between Build and Finish, so Finish already finds it on the root.
    root->AddComponent<PlayerControl>();
    FighterBody::Finish(*root, FighterSide::Player);
    return root;
}

}  // namespace aura
