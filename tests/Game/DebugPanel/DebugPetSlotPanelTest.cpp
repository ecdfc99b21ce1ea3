/*
 * Exercises the per-card cheat panel, first as a hand-built object and then as a child attached to
 * collection tiles. The fixture assembles a panel out of bare scene objects and replaces its
 * network call with a recorder, so a click can be followed from button to request text. Display
 * sets the state, a toggle click opens the body, and an action button then sends a request and
 * reports completion. The tile tests go through the installer instead and reach the panel through
 * the link that the tile holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/DebugPanel/DebugPanelInstall.h"
#include "Game/DebugPanel/DebugPetSlotPanel.h"
#include "Game/UI/Elements/Cards/CardView.h"
#include "Support/LogCapture.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Protocol/MessageText.h"
#include "DebugPanelTestSupport.h"

namespace TestSupport {
namespace {

using Game::DebugPanel::DebugPetSlotPanel;
using Mode = DebugPetSlotPanel::AddCardsMode;
using State = DebugPetSlotPanel::StateType;

// Adds a panel builder to the shared debug fixture. The inherited sent record outlives each click,
// so a test reads what was sent through TakeSent after the action.
class DebugPetSlotPanelTest : public DebugPanelTest {
protected:
    // Builds a complete panel by hand and returns a reference to it; the scene object owns the
    // component, not the caller. The cheats argument is fixed for the life of the panel, so a test
    // that needs both settings builds two panels.
    DebugPetSlotPanel& Panel(bool cheats)
    {
        Engine::GameObject& root = *Engine::GameObject::Create("DebugPetSlotPanel");
        // The root stays inactive until the references and callbacks below are assigned.
        // Activating it earlier would let the component start with empty button references.
        root.SetActive(false);
        root.AddComponent<Engine::RectTransform>();
        // Makes a button with a child Text, because the tests read a caption by searching the
        // button's children for one.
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
        // The action buttons hang under this container while the toggle hangs under the root, so
        // closing the body leaves the toggle in place to open it again.
        Engine::GameObject& body = *Engine::GameObject::Create("Container", root.GetTransform());
        body.AddComponent<Engine::RectTransform>();
        panel->container = Engine::Ref<Engine::GameObject>(&body);
        panel->unlockButton = button("Unlock", body);
        panel->addCardsFullButton = button("Full", body);
        panel->addCardsAlmostFullButton = button("AlmostFull", body);
        panel->addCards1Button = button("One", body);
        panel->upgradeButton = button("Upgrade", body);
        panel->infoButton = button("Info", body);
        // The handle is copied so that the callback shares the record itself and does not capture
        // the fixture.
        auto requests = sent;
        // Stands in for the network: it notes the class name, a space and the message text, then
        // answers at once with the prepared response. The class name comes first so that a test
        // can identify a request by its prefix.
        panel->sendRequest = [requests](std::shared_ptr<Game::IRequest> request) -> Engine::Task<PResponse> {
            requests->sent.push_back(request->ClassName() + " " + Game::Protocol::ToString(request->ProtoRequest()));
            co_return requests->answer;
        };
        panel->cheatsEnabled = [cheats] { return cheats; };
        root.SetActive(true);
        return *panel;
    }
};

// The full modes are clamped at zero, while One ignores the need: 7 missing gives 7, 6 and 1, and
// 0 missing gives 0, 0 and 1.
TEST(DebugPetSlotPanelCardsTest, AddsWhatTheCardStillMisses)
{
    struct Case {
        // May be negative when the card holds more than it needs; -2 must add 0, not take cards
        // away.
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
    // A value that names no mode is refused with an exception rather than quietly adding nothing.
    EXPECT_THROW(DebugPetSlotPanel::CardsToAdd(3, static_cast<Mode>(7)), Game::ArgumentException);
}

// Shows one panel twice, locked and then unlocked, to check that the caption, the enabled buttons
// and the request sent all follow the latest model.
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
    // The buttons are visible but disabled while the card is locked; the info button is the
    // exception, as it stays usable.
    EXPECT_FALSE(panel.addCardsFullButton.Get()->Interactable());
    EXPECT_FALSE(panel.upgradeButton.Get()->Interactable());
    EXPECT_TRUE(panel.infoButton.Get()->Interactable());

    int completed = 0;
    panel.AddActionCompleted([&] { ++completed; });
    panel.unlockButton.Get()->OnClick().Invoke();
    // Taking the record also empties it, which is why the second click below is again expected to
    // leave exactly one entry.
    ASSERT_EQ(TakeSent().size(), 1u);
    EXPECT_EQ(completed, 1);

    panel.Display(DebugPetSlotPanel::Model{"un_cat", PBaseCardType_Star, State::Unlocked, "un_cat", 0});
    panel.Toggle();
    EXPECT_EQ(panel.UnlockText(), "Remove");
    EXPECT_TRUE(panel.addCardsFullButton.Get()->Interactable());
    // The same button now takes the opposite action, so its handler has to look at the current
    // state and not the one it was first shown with.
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
    // The last model field is the slot. It is 0 in the models above, a valid slot, and empty here,
    // so zero and missing must be kept apart.
    panel.Display(DebugPetSlotPanel::Model{"ab_bite", PBaseCardType_Ability, State::Unlocked, "un_cat", std::nullopt});
    auto adding = panel.AddCards(Mode::Full);
    // The failure is carried by the task: the call to AddCards returns normally and the exception
    // appears when the result is read.
    EXPECT_THROW(adding.GetResult(), Game::ArgumentNullException);
    // The missing slot is noticed before a request leaves, so nothing has been recorded.
    EXPECT_TRUE(TakeSent().empty());
}

// A locked star card of a pet the player lacks, as the collection shows it.
Game::CardView::Model LockedTileModel(std::string kind = "un_dog")
{
    // The kind fills two arguments, so passing an empty text blanks both and gives a tile that no
    // cheat can address.
    return Game::CardView::Model(PBaseCardType_Star, kind, kind, 0, "icon",
                                 std::make_shared<Engine::ReactiveProperty<int>>(1),
                                 std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(1), nullptr,
                                 Game::CardView::LockedStateModel(std::nullopt, true, true), std::nullopt, std::nullopt,
                                 false, false, std::nullopt, nullptr, nullptr, false);
}

// Follows the tile's link to its panel. The result is null when the tile has no link or one of
// another type, so callers check it or attach panels first.
Game::DebugPanel::DebugPetSlotPanel* PanelOf(const Game::Elements::CardView& tile)
{
    const auto* link = dynamic_cast<const Game::DebugPanel::DebugPetSlotPanelLink*>(tile.DebugPetSlotPanel().get());
    return link ? link->Panel() : nullptr;
}

TEST_F(DebugPanelTest, EveryTileGetsItsCheatPanelAndACopiedTileItsOwn)
{
    Engine::GameObject& object = *Engine::GameObject::Create("Tile");
    object.AddComponent<Engine::RectTransform>();
    auto* tile = object.AddComponent<Game::Elements::CardView>();
    // The returned number counts the panels newly attached in this call, one for the single tile
    // here.
    ASSERT_EQ(Game::DebugPanel::DebugPanelInstall::AttachPetSlotPanels(), 1u);
    // A tile that has one keeps it.
    EXPECT_EQ(Game::DebugPanel::DebugPanelInstall::AttachPetSlotPanels(), 0u);
    DebugPetSlotPanel* own = PanelOf(*tile);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(&own->GetGameObject().GetTransform().Parent()->GetGameObject(), &object);

    // Cloning must give the copy its own panel under its own object. A link still pointing at the
    // original would make cheats on the copy act through the wrong tile.
    auto& copy = Engine::ObjectCloner::Clone(*tile);
    DebugPetSlotPanel* copied = PanelOf(copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, own);
    EXPECT_EQ(&copied->GetGameObject().GetTransform().Parent()->GetGameObject(), &copy.GetGameObject());
}

// The tile decides on each Display whether its panel is shown, so the option is set first and the
// tile is displayed again after it changes.
TEST_F(DebugPanelTest, ATileShowsItsCheatPanelOnlyWithTheDialogsOptionAndALockedPetOffersUnlock)
{
    (void)InitializedPanel();
    Engine::GameObject& object = *Engine::GameObject::Create("Tile");
    object.AddComponent<Engine::RectTransform>();
    auto* tile = object.AddComponent<Game::Elements::CardView>();
    Game::DebugPanel::DebugPanelInstall::AttachPetSlotPanels();
    DebugPetSlotPanel& panel = *PanelOf(*tile);

    Settings().SetShowOption(Game::DebugConfig::ShowOptionKind::IsShowDebugInDialogs, false);
    tile->Display(LockedTileModel());
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());

    Settings().SetShowOption(Game::DebugConfig::ShowOptionKind::IsShowDebugInDialogs, true);
    tile->Display(LockedTileModel());
    ASSERT_TRUE(panel.GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel.toggleButton.Get()->GetGameObject().ActiveSelf());
    panel.toggleButton.Get()->OnClick().Invoke();
    EXPECT_TRUE(panel.IsBodyShown());
    EXPECT_EQ(panel.unlockButton.Get()->GetComponentInChildren<Engine::Text>(true)->GetText(), "Unlock");

    // A card without a kind cannot be a cheat's target: the tile still shows, its panel does not.
    LogCapture log;
    // The panel is visible at this point, so finding it inactive afterwards proves that the bad
    // model hid it and that it was not merely never shown.
    tile->Display(LockedTileModel(""));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "kind"));
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
}

} // namespace
} // namespace TestSupport
