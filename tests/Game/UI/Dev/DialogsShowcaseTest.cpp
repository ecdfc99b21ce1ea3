/*
 * Runs the dialogs showcase scene until two dialogs are stacked, then closes them one at a time
 * with queued Escape presses. The stack held by DialogsManager is checked at each stage, and the
 * HUD strip serves as a second witness: it can be found before the dialogs open and after the last
 * one closes, but not while both are up.
 */
#include <gmock/gmock.h>

#include "Engine/Input/Input.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Dev/DialogsShowcase.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Dialogs/IAbstractDialog.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Game::DialogsManager;

class DialogsShowcaseTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Dev::DialogsShowcase::Register(runtime->Scenes());
        ASSERT_TRUE(runtime->Scenes().LoadScene(Game::Dev::DialogsShowcase::sceneName));
        Frame(0.0f);
    }
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    ScopedResourcesRoot root{ShippedResources()};
};

TEST_F(DialogsShowcaseTest, ItOpensAThenTheOverlayableBAndTheBackKeyClosesTheTop)
{
    auto* strip = Engine::GameObject::Find("HudStrip");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->ActiveSelf());
    // Forty frames of 1/30 s, about 1.3 seconds, in which both dialogs must open and get as far as
    // Displayed.
    for (int i = 0; i < 40; ++i) Frame(1.0f / 30);
    auto& stack = DialogsManager::Singleton().CurrentDialogs();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0]->StateTypeString(), "Displayed");
    EXPECT_EQ(stack[1]->StateTypeString(), "Displayed");
    EXPECT_FALSE(Engine::GameObject::Find("HudStrip"));
    auto* caption = Engine::GameObject::Find("Showcase/Dialogs/Dialog A/ClosePanel/Text");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetComponent<Engine::Text>()->GetText(), "Закрыть");
    auto* title = Engine::GameObject::Find("Showcase/Dialogs/Dialog A/Header/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Engine::Text>()->GetText(), "Dialog A");

    // The press is queued rather than handled on the spot, so frames have to run before the stack
    // is read. Two are given for each key, and each key must take exactly one dialog off: 2, then
    // 1, then 0.
    Engine::Input::Queue().Press(Engine::Key::Escape);
    Frame(1.0f / 30);
    Frame(1.0f / 30);
    EXPECT_EQ(DialogsManager::Singleton().CurrentDialogs().size(), 1u);
    Engine::Input::Queue().Press(Engine::Key::Escape);
    Frame(1.0f / 30);
    Frame(1.0f / 30);
    EXPECT_TRUE(DialogsManager::Singleton().CurrentDialogs().empty());
    EXPECT_TRUE(Engine::GameObject::Find("HudStrip"));
}

} // namespace
} // namespace TestSupport
