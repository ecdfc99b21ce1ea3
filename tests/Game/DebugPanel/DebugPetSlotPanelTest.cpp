#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/DebugPanel/DebugPetSlotPanel.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Protocol/MessageText.h"
#include "DebugPanelTestSupport.h"

namespace TestSupport {
namespace {

using Game::DebugPanel::DebugPetSlotPanel;
using Mode = DebugPetSlotPanel::AddCardsMode;
using State = DebugPetSlotPanel::StateType;

class DebugPetSlotPanelTest : public DebugPanelTest {
protected:
    DebugPetSlotPanel& Panel(bool cheats)
    {
        Engine::GameObject& root = *Engine::GameObject::Create("DebugPetSlotPanel");
        root.SetActive(false);
        root.AddComponent<Engine::RectTransform>();
        const auto button = [&](const char* name, Engine::GameObject& parent) {
            Engine::GameObject& object = *Engine::GameObject::Create(name, parent.GetTransform());
            object.AddComponent<Engine::RectTransform>();
            Engine::GameObject& text = *Engine::GameObject::Create("Text", object.GetTransform());
            text.AddComponent<Engine::RectTransform>();
            text.AddComponent<Engine::Text>();
            return Engine::Ref<Engine::Button>(object.AddComponent<Engine::Button>());
        };
        auto* panel = root.AddComponent<DebugPetSlotPanel>();
        panel->toggleButton = button("Toggle", root);
        Engine::GameObject& body = *Engine::GameObject::Create("Container", root.GetTransform());
        body.AddComponent<Engine::RectTransform>();
        panel->container = Engine::Ref<Engine::GameObject>(&body);
        panel->unlockButton = button("Unlock", body);
        panel->addCardsFullButton = button("Full", body);
        panel->addCardsAlmostFullButton = button("AlmostFull", body);
        panel->addCards1Button = button("One", body);
        panel->upgradeButton = button("Upgrade", body);
        panel->infoButton = button("Info", body);
        auto requests = sent;
        panel->sendRequest = [requests](std::shared_ptr<Game::IRequest> request) -> Engine::Task<PResponse> {
            requests->sent.push_back(request->ClassName() + " " + Game::Protocol::ToString(request->ProtoRequest()));
            co_return requests->answer;
        };
        panel->cheatsEnabled = [cheats] { return cheats; };
        root.SetActive(true);
        return *panel;
    }
};

TEST(DebugPetSlotPanelCardsTest, AddsWhatTheCardStillMisses)
{
    struct Case {
        int needed;
        Mode mode;
        int added;
    };
    // A card holding 3 of 10 misses 7; one holding 10 of 10 misses none.
    for (const Case& c :
         {Case{7, Mode::Full, 7}, Case{7, Mode::FullMinusOne, 6}, Case{7, Mode::One, 1}, Case{0, Mode::Full, 0},
          Case{0, Mode::FullMinusOne, 0}, Case{0, Mode::One, 1}, Case{-2, Mode::Full, 0}}) {
        EXPECT_EQ(DebugPetSlotPanel::CardsToAdd(c.needed, c.mode), c.added)
            << c.needed << " mode " << static_cast<int>(c.mode);
    }
    EXPECT_THROW(DebugPetSlotPanel::CardsToAdd(3, static_cast<Mode>(7)), Game::ArgumentException);
}

TEST_F(DebugPetSlotPanelTest, ALockedPetCardUnlocksAndAllowsNothingElse)
{
    Game::UserHolder::ReplaceUser(MakeUser());
    auto& panel = Panel(true);
    panel.Display(DebugPetSlotPanel::Model{"un_cat", PBaseCardType_Star, State::Locked, "un_cat", 0});
    EXPECT_TRUE(panel.toggleButton.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.IsBodyShown());
    panel.toggleButton.Get()->OnClick().Invoke();
    EXPECT_TRUE(panel.IsBodyShown());
    EXPECT_EQ(panel.unlockButton.Get()->GetComponentInChildren<Engine::Text>(true)->GetText(), "Unlock");
    EXPECT_FALSE(panel.addCardsFullButton.Get()->Interactable());
    EXPECT_FALSE(panel.upgradeButton.Get()->Interactable());
    EXPECT_TRUE(panel.infoButton.Get()->Interactable());

    int completed = 0;
    panel.AddActionCompleted([&] { ++completed; });
    panel.unlockButton.Get()->OnClick().Invoke();
    ASSERT_EQ(TakeSent().size(), 1u);
    EXPECT_EQ(completed, 1);

    panel.Display(DebugPetSlotPanel::Model{"un_cat", PBaseCardType_Star, State::Unlocked, "un_cat", 0});
    panel.Toggle();
    EXPECT_EQ(panel.UnlockText(), "Remove");
    EXPECT_TRUE(panel.addCardsFullButton.Get()->Interactable());
    panel.unlockButton.Get()->OnClick().Invoke();
    const auto removed = TakeSent();
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_TRUE(removed[0].starts_with("RemovePetRequest")) << removed[0];
}

TEST_F(DebugPetSlotPanelTest, WithoutCheatsTheToggleIsHiddenAndATileWithoutItsSlotFailsNamingIt)
{
    auto& hidden = Panel(false);
    hidden.Display(DebugPetSlotPanel::Model{"un_cat", PBaseCardType_Star, State::Unlocked, "un_cat", 0});
    EXPECT_FALSE(hidden.toggleButton.Get()->GetGameObject().ActiveSelf());

    auto& panel = Panel(true);
    panel.Display(DebugPetSlotPanel::Model{"ab_bite", PBaseCardType_Ability, State::Unlocked, "un_cat", std::nullopt});
    auto adding = panel.AddCards(Mode::Full);
    EXPECT_THROW(adding.GetResult(), Game::ArgumentNullException);
    EXPECT_TRUE(TakeSent().empty());
}

} // namespace
} // namespace TestSupport
