/*
 * Drives a card selection dialog by clicks on recorded tiles and slots and checks where cards
 * move, when it refreshes or scrolls, and when it may close or save. The test's model holds a list
 * of pets and one of skills, each with member slots and candidates. On a refresh the dialog writes
 * the members into the slots and takes candidate tiles from a pool; a click on either changes the
 * model and refreshes again. Cards are told apart by their kind alone, so the expectations are
 * short lists of kinds.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/UI/Framework/CardSelection/BaseCardSelectionDialog.h"
#include "GameDialogFixtures.h"
#include "Support/LogCapture.h"

namespace TestSupport {
namespace {

using Game::CardSelectionItemsModel;
using Game::CardMenuView::ItemType;
using testing::ElementsAre;

// Everything but the kind is fixed, so two cards differ exactly when their kinds do.
Game::CardView::Model Card(const std::string& kind)
{
    return Game::CardView::Model(PBaseCardType_Star, std::nullopt, kind, std::nullopt, "", nullptr, nullptr, nullptr,
                                 std::nullopt, std::nullopt, std::nullopt, false, false, std::nullopt, nullptr, nullptr,
                                 false);
}

// An empty kind gives a member model without a card, which stands for an empty slot.
Game::MemberCardView::Model Member(const std::string& kind)
{
    return kind.empty() ? Game::MemberCardView::Model() : Game::MemberCardView::Model(Card(kind));
}

class Tile final : public Game::ICardTile {
public:
    void Refresh(const Game::CardView::Model& model) override { kind = model.Kind; }
    const std::string& Kind() const override { return kind; }
    void SetClicked(std::function<void(Game::ICardTile&)> value) override { handler = std::move(value); }
    void HideDebugPanel() override {}
    // Works only after the dialog has set a handler; calling an empty std::function throws.
    void Click() { handler(*this); }

    std::string kind;
    std::function<void(Game::ICardTile&)> handler;
};

class Slot final : public Game::IMemberTile {
public:
    void Display(const Game::MemberCardView::Model& value) override
    {
        model = value;
        shown = true;
        // For an empty slot the tile keeps the kind it had before, so whether a slot is filled
        // must be read from the model and not from the tile.
        if (model.Card) card.Refresh(*model.Card);
    }
    void Hide() override { shown = false; }
    const Game::MemberCardView::Model& CurrentModel() const override { return model; }
    void SetClicked(std::function<void(Game::IMemberTile&)> value) override { handler = std::move(value); }
    Game::ICardTile& CardTile() override { return card; }
    void Click() { handler(*this); }

    Game::MemberCardView::Model model;
    Tile card;
    bool shown = false;
    std::function<void(Game::IMemberTile&)> handler;
};

class Pool final : public Game::ICardTilePool {
public:
    Game::ICardTile& Take() override
    {
        // Tiles taken earlier are used again after ReturnAll, and a new one is made only when all
        // are in use.
        if (used == tiles.size()) tiles.push_back(std::make_unique<Tile>());
        return *tiles[used++];
    }
    // Only the count goes back; the tiles keep their old kinds and handlers. That is why the
    // readers below stop at the count and not at the end of the list.
    void ReturnAll() override { used = 0; }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> kinds;
        for (std::size_t i = 0; i < used; ++i) kinds.push_back(tiles[i]->kind);
        return kinds;
    }
    Tile& At(const std::string& kind)
    {
        for (std::size_t i = 0; i < used; ++i)
            if (tiles[i]->kind == kind) return *tiles[i];
        // A card that is not on offer ends the test with its kind as the message, instead of
        // clicking a stale tile.
        throw std::out_of_range(kind);
    }

    // Held by pointer so that a tile handed out by Take stays at its address when the list grows.
    std::vector<std::unique_ptr<Tile>> tiles;
    std::size_t used = 0;
};

struct Team final : Game::ICardSelectionModel {
    // In the initialiser the name pets inside the call means the parameter, not the member being
    // built. The skills are the same for every team: one filled slot, one empty slot and one
    // candidate.
    Team(std::vector<std::string> pets, std::vector<std::string> candidates)
        : pets(MakeItems(pets, candidates)), skills(MakeItems({"s1", ""}, {"s2"}))
    {
    }
    static CardSelectionItemsModel MakeItems(const std::vector<std::string>& members,
                                             const std::vector<std::string>& candidates)
    {
        std::vector<Game::CardView::Model> cards;
        for (const auto& kind : candidates) cards.push_back(Card(kind));
        std::vector<Game::MemberCardView::Model> slots;
        for (const auto& kind : members) slots.push_back(Member(kind));
        // The two builders above go along as the mappers from a kind to a card model and to a
        // member model.
        return CardSelectionItemsModel(std::move(cards), std::move(slots), Card, Member);
    }
    // The list that clicks act on depends on the flag, while Pets gives the pets whatever is being
    // edited.
    CardSelectionItemsModel& CurrentItems() override { return editingSkills ? skills : pets; }
    CardSelectionItemsModel& Pets() override { return pets; }

    CardSelectionItemsModel pets;
    CardSelectionItemsModel skills;
    bool editingSkills = false;
};

class TeamDialog final : public JournalingView<Game::BaseCardSelectionDialog<std::shared_ptr<Team>>> {
public:
    using JournalingView::JournalingView;
    bool IsOverlayable() const override { return false; }
    bool saveAnswer = false;
    int saveQuestions = 0;

protected:
    // Both limits are 3 whatever number of slots the dialog was built with, so a dialog with two
    // slots can still be given three members.
    int MaxMembersCount() const override { return 3; }
    int CurMaxMembersCount() const override { return 3; }
    bool GetNewItemsForSave(std::vector<PBattleTeamItems>&) override
    {
        // Counts how often the dialog asks for a team to save. The answer stays false in these
        // tests, so only the asking is observed.
        ++saveQuestions;
        return saveAnswer;
    }
};

class CardSelectionTest : public GameDialogTest {
protected:
    // The dialog gets plain pointers to the slots, the pool and the scroll, while the fixture
    // keeps the slots and the pool alive. Slots are added to the list and not cleared, so a test
    // makes one dialog.
    TeamDialog& MakeTeamDialog(std::size_t slotCount = 3)
    {
        auto* object = Engine::GameObject::Create("Team", container->GetTransform());
        object->SetActive(false);
        auto* dialog = object->AddComponent<TeamDialog>(journal, "T");
        for (std::size_t i = 0; i < slotCount; ++i) slots.push_back(std::make_unique<Slot>());
        TeamDialog::Layout layout;
        for (auto& slot : slots) layout.memberCardViews.push_back(slot.get());
        layout.candidateViewPool = &pool;
        layout.candidatesScrollRect = MakeScroll(*object);
        dialog->SetLayout(std::move(layout));
        return *dialog;
    }

    Engine::ScrollRect* MakeScroll(Engine::GameObject& parent)
    {
        auto* view = Engine::GameObject::Create("Scroll", parent.GetTransform());
        view->AddComponent<Engine::RectTransform>()->SetSizeDelta({100, 100});
        scroll = view->AddComponent<Engine::ScrollRect>();
        auto* content =
            Engine::GameObject::Create("Content", view->GetTransform())->AddComponent<Engine::RectTransform>();
        // Ten times as high as the 100 of the scroll area, so there is something to scroll and the
        // normalised position has a meaning.
        content->SetSizeDelta({100, 1000});
        scroll->SetContent(content);
        return scroll;
    }

    // Gives the kinds from left to right with "-" for an empty slot, so a hole in the middle stays
    // visible.
    std::vector<std::string> Slots() const
    {
        std::vector<std::string> kinds;
        for (const auto& slot : slots) kinds.push_back(slot->model.Card ? slot->model.Card->Kind : "-");
        return kinds;
    }

    // Counts the first and the later refreshes alike through the common prefix, and empties the
    // journal, so each call covers only what happened since the last take.
    int Refreshes()
    {
        const auto lines = TakeJournal();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [](const std::string& l) { return l.starts_with("T.InternalRefresh"); }));
    }

    std::vector<std::unique_ptr<Slot>> slots;
    Pool pool;
    Engine::ScrollRect* scroll = nullptr;
};

TEST_F(CardSelectionTest, SelectFillsTheFirstEmptySlotAndUnselectEmptiesItsSlotInPlace)
{
    auto& dialog = MakeTeamDialog();
    auto team = std::make_shared<Team>(std::vector<std::string>{"a", "", ""}, std::vector<std::string>{"d", "b", "c"});
    dialog.Display(team);
    // The candidates were given as d, b, c, so the dialog sorts them by itself.
    EXPECT_THAT(pool.Shown(), ElementsAre("b", "c", "d"));
    pool.At("c").Click();
    EXPECT_THAT(Slots(), ElementsAre("a", "c", "-"));
    // Slot 0 becomes a hole and c keeps its place. The freed card a returns to the candidates in
    // sorted position, and the next selected card, d, fills the hole because it is the first empty
    // slot.
    slots[0]->Click();
    EXPECT_THAT(Slots(), ElementsAre("-", "c", "-"));
    EXPECT_THAT(pool.Shown(), ElementsAre("a", "b", "d"));
    pool.At("d").Click();
    EXPECT_THAT(Slots(), ElementsAre("d", "c", "-"));
    TakeJournal();
    // An empty slot does nothing.
    slots[2]->Click();
    EXPECT_EQ(Refreshes(), 0);
}

TEST_F(CardSelectionTest, SelectingWithEverySlotFullChangesNothingAndDoesNotRefresh)
{
    auto& dialog = MakeTeamDialog();
    dialog.Display(std::make_shared<Team>(std::vector<std::string>{"a", "b", "c"}, std::vector<std::string>{"d"}));
    TakeJournal();
    pool.At("d").Click();
    EXPECT_THAT(Slots(), ElementsAre("a", "b", "c"));
    // The click is dropped as a whole: the members stay, and no refresh is spent on an unchanged
    // team.
    EXPECT_EQ(Refreshes(), 0);
}

TEST_F(CardSelectionTest, TheFirstRefreshOfADisplayScrollsToTheTopAndLaterOnesKeepThePlace)
{
    auto& dialog = MakeTeamDialog();
    auto team = std::make_shared<Team>(std::vector<std::string>{"a", "", ""}, std::vector<std::string>{"b", "c"});
    dialog.Display(team);
    // 1 is the top of the list and 0 the bottom.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    pool.At("b").Click();
    // A tolerance is needed because the selection rebuilds the list and the place is set again on
    // it.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 0.01f);
}

TEST_F(CardSelectionTest, AnEmptyPetsTeamRefusesToCloseWithTheAlertAlsoWhileSkillsAreEdited)
{
    auto window = std::make_shared<InfoWindow>();
    Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
    auto& dialog = MakeTeamDialog();
    auto team = std::make_shared<Team>(std::vector<std::string>{"", "", ""}, std::vector<std::string>{"b"});
    // The skills hold a member but the pets do not. The alert still comes, so the check reads the
    // pets and not the list being edited.
    team->editingSkills = true;
    dialog.Display(team);
    Game::DialogsManager::Singleton().CloseCurrentDialog().Forget();
    EXPECT_TRUE(dialog.IsVisibleState());
    ASSERT_EQ(window->models.size(), 1u);
    EXPECT_EQ(window->models[0]->Title, "Пусто");
    EXPECT_EQ(window->models[0]->Message, "Нужен питомец");
    const auto* args = dynamic_cast<const Game::SimpleInfoWindow::DefaultArgs*>(window->models[0]->Args.get());
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->IconType, Game::SimpleInfoWindow::IconType::Team);
}

TEST_F(CardSelectionTest, EveryHideAsksForTheTeamToSave)
{
    auto& dialog = MakeTeamDialog();
    dialog.Display(std::make_shared<Team>(std::vector<std::string>{"a", "", ""}, std::vector<std::string>{}));
    Game::DialogsManager::Singleton().CloseCurrentDialog().Forget();
    EXPECT_FALSE(dialog.IsVisibleState());
    EXPECT_EQ(dialog.saveQuestions, 1);
    // Displayed again without a model argument, the dialog goes on with the team it had. Both ways
    // out, the manager's close and a direct hide, ask exactly once.
    dialog.Display();
    dialog.Hide();
    EXPECT_EQ(dialog.saveQuestions, 2);
}

TEST_F(CardSelectionTest, ADialogWithoutAModelSavesNothingAndMayClose)
{
    LogCapture logs;
    auto& dialog = MakeTeamDialog();
    dialog.Hide();
    // Without a model there is no team to ask about, so the hide must skip the question instead of
    // reading a missing model.
    EXPECT_EQ(dialog.saveQuestions, 0);
    auto answer = dialog.HandleClickOnCommonBackButton();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_TRUE(answer.GetResult());
}

TEST_F(CardSelectionTest, MoreMembersThanSlotsIsRefusedBeforeASlotChanges)
{
    auto& dialog = MakeTeamDialog(2);
    try {
        dialog.Display(std::make_shared<Team>(std::vector<std::string>{"a", "b", "c"}, std::vector<std::string>{}));
        // Reached only when the display did not throw.
        FAIL();
    } catch (const Game::IndexOutOfRangeException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("Team"));
        EXPECT_THAT(e.what(), testing::HasSubstr("3 member models for 2 slots"));
    }
    // The count is compared before the first slot is written, so a refused team leaves no
    // half-filled row behind.
    EXPECT_THAT(Slots(), ElementsAre("-", "-"));
}

TEST_F(CardSelectionTest, AnUnexpectedItemTypeIsRefusedByName)
{
    auto& dialog = MakeTeamDialog();
    dialog.Display(std::make_shared<Team>(std::vector<std::string>{"a", "", ""}, std::vector<std::string>{}));
    try {
        // Called directly, since the slots and tiles have no click that would send this type.
        dialog.HandleClick(slots[0]->CardTile(), ItemType::None);
        FAIL();
    } catch (const Game::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Unexpected itemType=None");
    }
    TakeJournal();
    // This type is accepted without an exception but changes nothing, so no refresh follows.
    dialog.HandleClick(slots[0]->CardTile(), ItemType::Heal);
    EXPECT_EQ(Refreshes(), 0);
}

TEST(CardSelectionItemsModelTest, TheMappersAreRequired)
{
    // Each mapper is left out in turn, so that neither check can hide behind the other.
    EXPECT_THROW(CardSelectionItemsModel({}, {}, nullptr, Member), Game::ArgumentNullException);
    EXPECT_THROW(CardSelectionItemsModel({}, {}, Card, nullptr), Game::ArgumentNullException);
}

} // namespace
} // namespace TestSupport
