/*
 * Checks the arena team editor and the dialog with another player's team, mostly by comparing
 * whole line-ups. The helpers turn the shown slots into a list of kinds, so a gap or a wrong order
 * shows up as a plain difference. Editor tests give the player pets and teams through UsePets,
 * display a team type, change the live model where needed, then hide or close and read what
 * reached the performer or the window. The other dialog looks its player up by id among the
 * opponents set on the user.
 */
#include <gmock/gmock.h>

#include "ArenaDialogsFixture.h"

namespace TestSupport {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class ArenaTeamDialogsTest : public ArenaDialogsTest {
protected:
    // The kinds in the editor's slots, "-" for an empty one.
    std::vector<std::string> Slots() const
    {
        std::vector<std::string> kinds;
        for (const auto& member : teamEditor->CurrentModel()->Pets().Members())
            kinds.push_back(member.Card ? member.Card->Kind : "-");
        return kinds;
    }
    std::vector<std::string> Candidates() const
    {
        std::vector<std::string> kinds;
        for (const auto& card : teamEditor->CurrentModel()->Pets().Candidates()) kinds.push_back(card.Kind);
        return kinds;
    }
    // With nothing on screen this gives an empty list, which differs from the five "-" of a player
    // without pets.
    std::vector<std::string> InfoSlots() const
    {
        std::vector<std::string> kinds;
        const auto* item = teamInfo->ShownItem();
        if (!item) return kinds;
        for (const auto& pet : item->Pets) kinds.push_back(pet.Card ? pet.Card->Kind : "-");
        return kinds;
    }
};

TEST_F(ArenaTeamDialogsTest, TheTeamFillsItsSlotsInOrderAndTheOtherPetsAreCandidates)
{
    // The lists are the owned pets, the attack team and the defense team, in that order.
    UsePets({"un_cat", "un_dog"}, {"un_gone", "un_dog"}, {"un_cat", "un_dog"});
    teamEditor->Display(PArenaTeamType_Attack);
    // A kind the player no longer owns leaves its slot empty.
    EXPECT_THAT(Slots(), ElementsAre("-", "un_dog", "-", "-", "-"));
    EXPECT_THAT(Candidates(), ElementsAre("un_cat"));
    EXPECT_EQ(teamEditor->CurrentModel()->Pets().Members()[1].Card->Icon, "un_dog.avatars.ui");
    teamEditor->Display(PArenaTeamType_Defense);
    EXPECT_THAT(Slots(), ElementsAre("un_cat", "un_dog", "-", "-", "-"));
    EXPECT_THAT(Candidates(), IsEmpty());
    // A number outside the known team types and the call without a team type are refused with
    // different exceptions.
    EXPECT_THROW(teamEditor->Display(static_cast<PArenaTeamType>(7)), Game::ArgumentException);
    EXPECT_THROW(teamEditor->Display(true), Game::NotSupportedException);
}

TEST_F(ArenaTeamDialogsTest, TheTitleNamesTheTeamTypeInEveryLanguage)
{
    teamEditor->Display(PArenaTeamType_Attack);
    // The title is reached through the child's name, so the layout must keep "Title". The same
    // object is read again after the second display, which must write the new text into it.
    const auto& title = teamEditor->GetGameObject().GetTransform().Find("Title")->GetGameObject();
    EXPECT_EQ(title.GetComponent<Engine::Text>()->GetText(), "Attack Team");
    teamEditor->Display(PArenaTeamType_Defense);
    EXPECT_EQ(title.GetComponent<Engine::Text>()->GetText(), "Defense Team");
}

TEST_F(ArenaTeamDialogsTest, OnlyAChangedOrderOrLineUpIsSaved)
{
    // The edit runs on the open editor's model, between Display and Hide. The kinds matter for the
    // saved cases alone; the others leave them empty.
    struct Case {
        const char* name;
        std::function<void(Game::CardSelectionItemsModel&)> edit;
        bool saved;
        std::vector<std::string> kinds;
    };
    // An empty model takes the member's place, so the slot stays and the cards after it do not
    // shift. The kind then goes back to the candidates, where add expects to find it.
    const auto remove = [](Game::CardSelectionItemsModel& team, const std::string& kind) {
        team.ReplaceMember(kind, Game::MemberCardView::Model());
        team.AddCandidate(team.GetCandidateMapper()(kind));
    };
    // Asking to replace nullopt puts the card in the first empty slot. In the swap both slots are
    // emptied first, so un_dog lands in slot 0 and un_cat in slot 1.
    const auto add = [](Game::CardSelectionItemsModel& team, const std::string& kind) {
        team.RemoveCandidate(kind);
        team.ReplaceMember(std::nullopt, team.GetMemberMapper()(kind));
    };
    const std::vector<Case> cases{
        {"nothing moved", [](auto&) {}, false, {}},
        {"out and back into the same slot",
         [&](auto& team) {
             remove(team, "un_dog");
             add(team, "un_dog");
         },
         false,
         {}},
        {"two swapped",
         [&](auto& team) {
             remove(team, "un_cat");
             remove(team, "un_dog");
             add(team, "un_dog");
             add(team, "un_cat");
         },
         true,
         {"un_dog", "un_cat"}},
        {"one taken out", [&](auto& team) { remove(team, "un_dog"); }, true, {"un_cat"}},
    };
    // Attack and defense start from the same two pets, so one expected list serves both types.
    for (const auto type : {PArenaTeamType_Attack, PArenaTeamType_Defense}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (type == PArenaTeamType_Attack ? " attack" : " defense"));
            UsePets({"un_cat", "un_dog"}, {"un_cat", "un_dog"}, {"un_cat", "un_dog"});
            // The performer and the log live as long as the test, so what an earlier case left
            // there must go before the next.
            performer->saved.clear();
            log.records.clear();
            teamEditor->Display(type);
            c.edit(teamEditor->CurrentModel()->Pets());
            // The save must have reached the performer by the time Hide returns; no frame is run
            // before the check.
            teamEditor->Hide();
            // Without a save there is no first entry to read below, hence the early continue.
            if (!c.saved) {
                EXPECT_THAT(performer->saved, IsEmpty());
                continue;
            }
            ASSERT_EQ(performer->saved.size(), 1u);
            EXPECT_EQ(performer->saved[0].type(), type == PArenaTeamType_Attack
                                                      ? PBattleTeamItemsType_ArenaAttackPets
                                                      : PBattleTeamItemsType_ArenaDefensePets);
            // The saved list holds kinds without gaps: with un_dog taken out it is just un_cat,
            // not five entries.
            EXPECT_THAT(performer->saved[0].values(), ElementsAreArray(c.kinds));
        }
    }
}

TEST_F(ArenaTeamDialogsTest, AnEmptyTeamCannotBeClosed)
{
    UsePets({"un_cat"}, {}, {});
    for (const auto& [type, title] : std::vector<std::pair<PArenaTeamType, std::string>>{
             {PArenaTeamType_Attack, "empty attack team"},
             {PArenaTeamType_Defense, "#alert_empty_defense_team_title"}}) {
        // Cleared for each type, so that the count of one below belongs to this close.
        window->models.clear();
        teamEditor->Display(type);
        // The close is a task that nobody waits for here. Its effect is read at once: the editor
        // is still open and one window has been asked for.
        teamEditor->CloseButton_Clicked().Forget();
        EXPECT_TRUE(teamEditor->IsVisibleState());
        ASSERT_EQ(window->models.size(), 1u);
        EXPECT_EQ(window->models[0]->Title, title);
    }
}

TEST_F(ArenaTeamDialogsTest, AnotherPlayersTeamShowsItsDefensePetsAndEmptySlots)
{
    // The opponents cover no pets, fewer than the five slots, exactly five, and one too many.
    PArenaUsersContainer opponents;
    *opponents.add_users() = ArenaUser("u0", "Nobody", 10);
    *opponents.add_users() = ArenaUser("u2", "<b>Rex</b>", 20, {"un_cat", "un_dog"});
    *opponents.add_users() = ArenaUser("u5", "Five", 30, {"un_cat", "un_dog", "un_fox", "un_owl", "un_bat"});
    *opponents.add_users() = ArenaUser("u6", "Six", 40, {"un_cat", "un_dog", "un_fox", "un_owl", "un_bat", "un_rat"});
    user->SetArenaOpponentsContainer(std::make_shared<const PArenaUsersContainer>(opponents));
    struct Case {
        const char* id;
        std::vector<std::string> slots;
    };
    // For u6 the first five pets are shown in order and un_rat, the sixth, is left out with a
    // warning.
    const std::vector<Case> cases{{"u0", {"-", "-", "-", "-", "-"}},
                                  {"u2", {"un_cat", "un_dog", "-", "-", "-"}},
                                  {"u5", {"un_cat", "un_dog", "un_fox", "un_owl", "un_bat"}},
                                  {"u6", {"un_cat", "un_dog", "un_fox", "un_owl", "un_bat"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        log.records.clear();
        teamInfo->Display(c.id);
        EXPECT_THAT(InfoSlots(), ElementsAreArray(c.slots));
        // Comparing with the id checks both ways: the warning must come for u6 and must be absent
        // for the others.
        EXPECT_EQ(log.Contains(Engine::LogType::Warning, "6 defense pets"), std::string(c.id) == "u6");
        // Without this close the next player would wait behind the one on screen and the slots
        // read would be the old ones.
        teamInfo->CloseButton_Clicked();
    }
    teamInfo->Display("u2");
    EXPECT_EQ(teamInfo->GetParts().nicknameText->GetText(), "<b>Rex</b>") << "as the player wrote it";
    EXPECT_EQ(teamInfo->ShownItem()->Pets[0].Card->Level->Value(), 4);
    // A player tapped while another is shown waits; closing shows it, then the dialog closes.
    teamInfo->Display("u5");
    EXPECT_EQ(*teamInfo->ShownItem()->Nickname, "<b>Rex</b>");
    teamInfo->CloseButton_Clicked();
    EXPECT_EQ(*teamInfo->ShownItem()->Nickname, "Five");
    teamInfo->CloseButton_Clicked();
    EXPECT_FALSE(teamInfo->IsVisibleState());
}

TEST_F(ArenaTeamDialogsTest, APlayerInNoListShowsNothing)
{
    // The lookup fails, so the dialog stays closed and the error names the id that was asked for.
    teamInfo->Display("stranger");
    EXPECT_FALSE(teamInfo->IsVisibleState());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null arenaUser, isMyUser=False, userId=stranger"));
}

} // namespace
} // namespace TestSupport
