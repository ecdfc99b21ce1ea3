/*
 * Edits one arena team by splitting the player's pets into team slots and remaining candidates,
 * and reports the team for saving when it differs from the stored one. Bind must come first,
 * because it creates the tiles that the base draws through. Display(teamType) is the one entry
 * that works: it builds the model, then raises `showing` so that the base's Display(bool) gets
 * past its guard. The refresh overrides add icon offsets and titles to what the base has drawn.
 * GetNewItemsForSave compares the model's filled slots with the player's stored team.
 */
#include "Game/UI/Dialogs/Arena/ArenaTeamSelectionDialog.h"

#include <fmt/format.h>

#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Arena.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/UI/Dialogs/Arena/ArenaDialogsShared.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& TeamLogger()
{
    static const Logger& logger = Logger::Create("ArenaTeamSelectionDialog");
    return logger;
}

// Throws instead of returning null, so callers can use the reference without a check.
Game::User& RequireUser()
{
    Game::User* user = UserHolder::User();
    if (!user) throw InvalidOperationException("ArenaTeamSelectionDialog: no player");
    return *user;
}

// Tolerant counterpart of CandidateOf: an empty kind, a missing player or an unknown pet gives an
// empty slot and no exception.
MemberCardView::Model MemberOf(const std::string& kind)
{
    const Game::User* user = UserHolder::User();
    std::shared_ptr<Pet> pet = user && !kind.empty() ? user->GetPet(kind) : nullptr;
    return pet ? MemberCardView::Model(ArenaCards::CreateViewModel(pet)) : MemberCardView::Model();
}

// A candidate has to be a real pet, so an unknown kind throws here where MemberOf would return an
// empty slot.
CardView::Model CandidateOf(const std::string& kind)
{
    std::shared_ptr<Pet> pet = RequireUser().GetPet(kind);
    if (!pet) throw ArgumentException(fmt::format("no pet of kind '{0}'", kind));
    return ArenaCards::CreateViewModel(pet);
}

} // namespace

ArenaTeamSelectionDialogTypes::Model::Model(PArenaTeamType teamType, std::shared_ptr<CardSelectionItemsModel> pets)
    : TeamType(teamType), pets(std::move(pets))
{
    // `this->` matters: the parameter of the same name has been moved from and is null by now, so
    // testing it would reject each model.
    if (!this->pets) throw ArgumentNullException("pets");
}

void ArenaTeamSelectionDialog::Bind(Parts value)
{
    parts = std::move(value);
    // The layout holds raw pointers to tiles owned by this dialog. Clearing them makes the
    // previous layout's pointers stale, so SetLayout below has to follow before anything is drawn.
    memberTiles.clear();
    Layout layout;
    for (const auto& view : parts.memberViews) {
        memberTiles.push_back(std::make_unique<ArenaMemberTile>(view));
        layout.memberCardViews.push_back(memberTiles.back().get());
    }
    candidateTiles = std::make_unique<ArenaCardTilePool>(parts.candidatePool);
    layout.candidateViewPool = candidateTiles.get();
    layout.candidatesScrollRect = parts.candidatesScrollRect;
    SetLayout(std::move(layout));
    // Dropping the old listener first means a second Bind without a close button does not leave
    // the former button wired.
    closeListener.Dispose();
    if (Engine::Button* close = parts.closeButton.Get())
        closeListener = close->AddListener([this] { CloseButton_Clicked().Forget(); });
}

void ArenaTeamSelectionDialog::Display(bool refresh)
{
    // `showing` is true only while Display(teamType) runs, so a plain call from elsewhere is
    // refused before it can open the dialog without a chosen team.
    if (!showing) throw NotSupportedException("ArenaTeamSelectionDialog shows a team: use Display(teamType)");
    Base::Display(refresh);
}

void ArenaTeamSelectionDialog::Display(std::shared_ptr<Model> model)
{
    (void)model;
    throw NotSupportedException("ArenaTeamSelectionDialog shows a team: use Display(teamType)");
}

void ArenaTeamSelectionDialog::Display(PArenaTeamType teamType)
{
    // The model goes in before the base displays, because the refresh reads the team type and the
    // pets from CurrentModel.
    modelContainer.emplace(CreateModel(teamType));
    showing = true;
    // The flag is lowered on the failing path as well; left up, it would let a later plain
    // Display(bool) pass the guard.
    try {
        Base::Display(true);
    } catch (...) {
        showing = false;
        throw;
    }
    showing = false;
}

std::shared_ptr<ArenaTeamSelectionDialog::Model> ArenaTeamSelectionDialog::CreateModel(PArenaTeamType teamType)
{
    return std::make_shared<Model>(teamType, CreateItemsModelForPets(teamType));
}

std::shared_ptr<CardSelectionItemsModel> ArenaTeamSelectionDialog::CreateItemsModelForPets(PArenaTeamType teamType)
{
    Game::User& user = RequireUser();
    const std::vector<std::shared_ptr<Pet>> team = user.GetArenaPets(teamType);
    std::vector<CardView::Model> candidates;
    for (const auto& pet : user.Pets()) {
        bool member = false;
        // Membership is decided by pointer, not by kind, so it relies on GetArenaPets and Pets
        // handing out the same Pet objects.
        for (const auto& inTeam : team) member = member || inTeam == pet;
        if (!member) candidates.push_back(ArenaCards::CreateViewModel(pet));
    }
    std::vector<MemberCardView::Model> members;
    // Builds exactly MaxPetMembersCount slots. With five slots and a team of three, indexes 0 to 2
    // get cards and 3 and 4 stay empty; a null entry inside the team also becomes an empty slot.
    for (int i = 0; i < Game::User::MaxPetMembersCount; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        members.push_back(at < team.size() && team[at] ? MemberCardView::Model(ArenaCards::CreateViewModel(team[at]))
                                                       : MemberCardView::Model());
    }
    return std::make_shared<CardSelectionItemsModel>(std::move(candidates), std::move(members), CandidateOf, MemberOf);
}

Engine::Transform* ArenaTeamSelectionDialog::ScrollCandidates() const
{
    Engine::ScrollRect* scroll = parts.candidatesScrollRect.Get();
    return scroll ? &scroll->GetTransform() : nullptr;
}

Engine::Task<void> ArenaTeamSelectionDialog::CloseButton_Clicked()
{
    // The dialog may be destroyed while the question is open, so it is reached through a Ref after
    // the await instead of through `this`.
    Engine::Ref<ArenaTeamSelectionDialog> self(this);
    const bool agreed = co_await HandleClickOnCommonBackButton();
    if (ArenaTeamSelectionDialog* alive = self.Get(); alive && agreed) alive->Hide();
}

int ArenaTeamSelectionDialog::MaxMembersCount() const
{
    return Game::User::MaxPetMembersCount;
}

// Returns false both without a model and for an unchanged team, and leaves `items` alone in both
// cases. Empty slots are skipped, so a gap between two pets is no change, while a different order
// is one: {a, b} against {b, a} gets saved.
bool ArenaTeamSelectionDialog::GetNewItemsForSave(std::vector<PBattleTeamItems>& items)
{
    const std::shared_ptr<Model>& model = CurrentModel();
    if (!model) return false;
    const PBattleTeamItemsType type = ProtoEntitiesExtensions::GetPBattleTeamItemsType(model->TeamType);
    std::vector<std::string> kinds;
    for (const MemberCardView::Model& member : model->Pets().Members())
        if (member.Card) kinds.push_back(member.Card->Kind);
    const Game::User& user = RequireUser();
    // Any type other than attack is compared with the defense team.
    const auto& current = model->TeamType == PArenaTeamType_Attack ? user.ArenaAttackPets() : user.ArenaDefensePets();
    if (std::equal(kinds.begin(), kinds.end(), current.begin(), current.end())) {
        TeamLogger().Log(
            fmt::format("skip, because no changes in pets, type={0}", ProtoEntitiesExtensions::EnumName(type)));
        return false;
    }
    PBattleTeamItems team;
    team.set_type(type);
    for (auto& kind : kinds) team.add_values(std::move(kind));
    items.push_back(std::move(team));
    return true;
}

ArenaTeamSelectionDialog::AlertModel ArenaTeamSelectionDialog::GetAlertModel() const
{
    const std::shared_ptr<Model>& model = CurrentModel();
    // Without a model the type is Unset, which falls to the default branch: the error is logged
    // and the base's alert is used.
    const PArenaTeamType type = model ? model->TeamType : PArenaTeamType_Unset;
    switch (type) {
    case PArenaTeamType_Defense:
        return {"alert_empty_defense_team_title", "alert_empty_defense_team_message",
                SimpleInfoWindow::IconType::DefenseTeam};
    case PArenaTeamType_Attack:
        return {"alert_empty_attack_team_title", "alert_empty_attack_team_message",
                SimpleInfoWindow::IconType::AttackTeam};
    default:
        TeamLogger().LogError(fmt::format("bad CurrentModel.TeamType={0}", ProtoEntitiesExtensions::EnumName(type)));
        return Base::GetAlertModel();
    }
}

void ArenaTeamSelectionDialog::RefreshMembers(const std::vector<MemberCardView::Model>& memberModels)
{
    Base::RefreshMembers(memberModels);
    // Runs after the base has drawn the slots and stops at the shorter list, so surplus models or
    // tiles are ignored.
    for (std::size_t i = 0; i < memberModels.size() && i < memberTiles.size(); ++i) {
        Elements::MemberCardView* view = memberTiles[i]->View();
        if (!view) continue;
        const auto& card = memberModels[i].Card;
        // An empty slot gets a zero offset, which clears the one left by the pet shown there
        // before.
        view->SetIconOffset(card ? ArenaCards::IconOffset(card->Icon) : Engine::Vector2{});
    }
}

void ArenaTeamSelectionDialog::InternalRefresh()
{
    Base::InternalRefresh();
    const std::shared_ptr<Model>& model = CurrentModel();
    if (!model) return;
    Widgets::ViewParts::SetText(parts.titleText,
                                fmt::format("{0} Team", ProtoEntitiesExtensions::EnumName(model->TeamType)));
    ArenaDialogsShared::SetTranslated(parts.candidatesTitleText, "my_guards");
    ArenaDialogsShared::SetTranslated(parts.membersTitleText, "selected");
}

void ArenaTeamSelectionDialog::OnDestroyInternal()
{
    // The close listener captures a raw `this`, so it ends before the base teardown.
    closeListener.Dispose();
    Base::OnDestroyInternal();
}

} // namespace Game::Dialogs
