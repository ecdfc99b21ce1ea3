/*
 * Tests the dialog that lists the arena opponents and passes a chosen one to its opener. Display
 * takes the callback, sends the opponents request and fills the rows from the answer, while the
 * counter follows the player's passed attacks. A row's battle button either reaches the callback
 * or opens a window that gives the reason. The last test builds the dialog's model directly,
 * because its required values are checked in the constructor.
 */
#include <gmock/gmock.h>

#include "ArenaDialogsFixture.h"
#include "Game/UI/Dialogs/Arena/ArenaOpponentSelectionDialog.h"

namespace TestSupport {
namespace {

using Game::Dialogs::ArenaOpponentSelectionDialog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ArenaOpponentSelectionDialogTest : public ArenaDialogsTest {
protected:
    void SetUp() override
    {
        ArenaDialogsTest::SetUp();
        *performer->opponents.add_users() = ArenaUser("u1", "Ann", 120);
        *performer->opponents.add_users() = ArenaUser("u2", "Bob", 90);
        // 2 of the 5 daily attacks are passed, so the counter starts at "3/5". The division and
        // the timers are left unset, as these tests do not read them.
        user->SetArenaPassedAttacks(2);
        // The base fixture keeps no pointer to this dialog, so it is fetched here after the base
        // SetUp has built the dialogs.
        selection = &Game::Dialogs::ArenaOpponentSelectionDialogSingleton::Component();
    }
    void Open()
    {
        selection->Display(Game::Dialogs::ArenaBattleClicked([this](const std::string& id) { battles.push_back(id); }));
    }
    ArenaOpponentSelectionDialog* selection = nullptr;
    std::vector<std::string> battles;
};

TEST_F(ArenaOpponentSelectionDialogTest, TheCounterReadsRemainingOverTotalAndFollowsThePassedAttacks)
{
    Open();
    EXPECT_EQ(selection->GetParts().attemptsCountText->GetText(), "3/5");
    // 5 - 4 leaves 1, and the text changes while the dialog stays open, without a second opponents
    // request.
    user->SetArenaPassedAttacks(4);
    EXPECT_EQ(selection->GetParts().attemptsCountText->GetText(), "1/5");
    EXPECT_EQ(selection->GetParts().userInfoPanelPool->InUseCount(), 2) << "the answer's opponents";
    EXPECT_THAT(performer->names, ElementsAre("GetArenaOpponentsInfoRequest"));
    EXPECT_FALSE(selection->GetParts().debugShowDebugToggle->GetGameObject().ActiveSelf()) << "no cheats here";
}

TEST_F(ArenaOpponentSelectionDialogTest, ARowsBattleGoesStraightToTheDelegateUnlessATeamOrAnAttemptIsMissing)
{
    Open();
    // No team info, boosters or panels come in between here: the id is in battles when the call
    // returns.
    selection->RowBattle_Clicked("u2");
    EXPECT_THAT(battles, ElementsAre("u2"));
    EXPECT_TRUE(selection->IsVisibleState()) << "the opener decides what follows";
    // All 5 attacks are passed, so the start is refused although the player still has an attack
    // team.
    user->SetArenaPassedAttacks(5);
    selection->RowBattle_Clicked("u1");
    // The new player has attempts but an empty attack team, which separates this refusal from the
    // one before. The dialog is opened again so that it works with this player.
    UsePets({"un_cat"}, {});
    Open();
    selection->RowBattle_Clicked("u1");
    // Still the one entry from the first click, so neither refusal reached the callback. The
    // windows are in the order of the refusals: attempts first, then the team.
    EXPECT_THAT(battles, ElementsAre("u2"));
    ASSERT_EQ(window->models.size(), 2u);
    EXPECT_EQ(window->models[0]->Message, "Попытки кончились");
    EXPECT_EQ(window->models[1]->Message, "В боевой команде должен быть хотя бы один страж");
    EXPECT_EQ(window->models[1]->Title, "Нельзя");
}

TEST_F(ArenaOpponentSelectionDialogTest, MissingModelValuesAreNamed)
{
    // Valid values shared by the calls below. Each call swaps one of them for null, so the name in
    // the exception can be traced to that argument.
    const auto now = std::make_shared<Engine::ReactiveProperty<double>>(0.0);
    const auto crystals = std::make_shared<Engine::ReactiveProperty<int>>(0);
    const auto passed = std::make_shared<Engine::ReactiveProperty<std::uint32_t>>(0u);
    // The property exists but holds a null container. Only a missing property is under test: the
    // last case passes this one and must still be told about onBattleClicked.
    const auto users = std::make_shared<Engine::ReactiveProperty<std::shared_ptr<const PArenaUsersContainer>>>(nullptr);
    using Model = ArenaOpponentSelectionDialog::Model;
    // Returns the exception's text, or "nothing" when the constructor accepts the values, so a
    // missing check fails with a readable mismatch. Exceptions of other types are not caught and
    // fail the test.
    const auto named = [](const std::function<void()>& make) {
        try {
            make();
        } catch (const Game::ArgumentNullException& e) {
            return std::string(e.what());
        }
        return std::string("nothing");
    };
    EXPECT_THAT(named([&] {
                    Model(
                        nullptr, crystals, 1, passed, [] { return 0; }, 5, now, users, [](const std::string&) {});
                }),
                ::testing::HasSubstr("nowTimeRP"));
    EXPECT_THAT(named([&] { Model(now, crystals, 1, passed, nullptr, 5, now, users, [](const std::string&) {}); }),
                ::testing::HasSubstr("remainingAttemptsFunc"));
    EXPECT_THAT(named([&] {
                    Model(
                        now, crystals, 1, passed, [] { return 0; }, 5, now, nullptr, [](const std::string&) {});
                }),
                ::testing::HasSubstr("usersContainerRP"));
    EXPECT_THAT(named([&] {
                    Model(
                        now, crystals, 1, passed, [] { return 0; }, 5, now, users, nullptr);
                }),
                ::testing::HasSubstr("onBattleClicked"));
}

} // namespace
} // namespace TestSupport
