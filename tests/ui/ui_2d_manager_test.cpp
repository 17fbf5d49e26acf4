// Showing one screen element of the set and hiding the rest.
#include <gtest/gtest.h>

#include <memory>

#include "support/test_engine.hpp"
#include "ui/ui_2d_manager.hpp"

namespace aura {
namespace {

// Puts objects into UIList by hand and checks which of them ShowUI leaves active. The enum value
// passed in acts as an index into that list, so the order of the names matters: SHOP picks entry 3
// and MENU entry 0.
TEST(UI2DManagerTest, ShowsOnlyTheElementAtThatPosition) {
    const auto engine = testing_support::MakeHeadlessEngine();
    UI2DManager* manager = UI2DManager::I();
    for (const char* name : {"Menu", "Arcade", "Versus", "Shop", "SelectMode"}) {
        manager->UIList.emplace_back(engine->CreateGameObject(name));
    }
    manager->ShowUI(UI2DManager::UI2D::SHOP);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(manager->UIList[i]->activeSelf(), i == 3) << i;
    manager->ShowUI(UI2DManager::UI2D::MENU);
    EXPECT_TRUE(manager->UIList[0]->activeSelf());
    EXPECT_FALSE(manager->UIList[3]->activeSelf());
}

TEST(UI2DManagerTest, SkipsElementsThatHaveDied) {
    const auto engine = testing_support::MakeHeadlessEngine();
    UI2DManager* manager = UI2DManager::I();
    GameObject* gone = engine->CreateGameObject("Menu");
    manager->UIList = {gone, engine->CreateGameObject("Arcade")};
    engine->Destroy(gone);
    // The step lets the destruction take effect before ShowUI walks the list. The dead entry keeps
    // its slot, so ARCADE still means index 1.
    engine->Step();
    manager->ShowUI(UI2DManager::UI2D::ARCADE);
    EXPECT_TRUE(manager->UIList[1]->activeSelf());
}

}  // namespace
}  // namespace aura
