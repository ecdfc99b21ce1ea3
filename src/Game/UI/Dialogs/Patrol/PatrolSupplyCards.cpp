/*
 * Turns the player's pets and skills into the two sides of a supply dialog and routes the reads
 * and writes of a pour to the patrol controller. CreateItemsModel gathers the owned and the team
 * kinds, lets BattleCards lay them out, and passes CandidateMapper on to make a card from a kind.
 * Maximums come from the player's own pet or skill, current values from the patrol controller. A
 * side other than pets or skills ends in an exception.
 */
#include "Game/UI/Dialogs/Patrol/PatrolSupplyCards.h"

#include <fmt/format.h>

#include "Game/Model/CardEntities/Skill.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Dialogs/Battle/BattleCardsRules.h"
#include "Game/UI/Elements/Cards/CardMappers.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Dialogs {

namespace {

int TabNumber(PatrolSupplyCards::TabType tab)
{
    return static_cast<int>(tab);
}

// Copies a list of kinds into the vector BuildTeamKinds is given, whatever container the user
// keeps them in.
std::vector<std::string> ToVector(const auto& kinds)
{
    return std::vector<std::string>(kinds.begin(), kinds.end());
}

} // namespace

CardSelectionItemsModel PatrolSupplyCards::CreateItemsModel(const User& user, TabType cardType, bool allSkillsAsMembers,
                                                            Look look)
{
    std::vector<std::string> owned;
    std::vector<std::string> team;
    int slots = 0;
    switch (cardType) {
    case TabType::Pets:
        for (const auto& pet : user.Pets()) owned.push_back(pet->Kind());
        team = ToVector(user.PatrolPets());
        slots = User::MaxPetMembersCount;
        break;
    case TabType::Skills:
        for (const auto& skill : user.Skills()) owned.push_back(skill->Kind());
        team = ToVector(user.PatrolSkills());
        slots = User::MaxSkillMembersCount;
        break;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}", "cardType", TabNumber(cardType)));
    }
    // The whole-deck layout applies to the skills alone: with the flag set, the pets' side still
    // passes false and keeps its team slots.
    const BattleCards::TeamKinds kinds =
        BattleCards::BuildTeamKinds(owned, team, slots, allSkillsAsMembers && cardType == TabType::Skills);
    // The lambda holds the side and the look by value and not `user`, so it depends on nothing
    // local to this call.
    return CardSelectionItemsModel::FromKinds(
        kinds.candidates, kinds.members,
        [cardType, look](const std::string& kind) { return CandidateMapper(kind, cardType, look); });
}

// Looks the player up in UserHolder, not in the user CreateItemsModel was given, so the holder
// must have a player who owns the kind when a card is made.
CardView::Model PatrolSupplyCards::CandidateMapper(const std::string& kind, TabType cardType, Look look)
{
    const User* user = UserHolder::User();
    IPatrolController& patrol = GameControllers::Patrols();
    std::optional<CardView::Model> model;
    switch (cardType) {
    case TabType::Pets:
        // With no player or no such pet the model stays empty, and the check after the switch
        // throws.
        if (auto pet = user ? user->GetPet(kind) : nullptr)
            model = Elements::PetToCardViewModelMapper::Map(pet, true, {}, std::nullopt, patrol.PetHPRP(kind),
                                                            look.isSupportHeal, look.isShowTime);
        break;
    case TabType::Skills:
        if (auto skill = user ? user->GetSkill(kind) : nullptr)
            model = Elements::SkillToCardViewModelMapper::Map(
                skill, true, {}, std::nullopt, true, patrol.SkillEnergyRP(kind), look.isSupportHeal, look.isShowTime);
        break;
    default:
        throw InvalidOperationException(fmt::format("Unexpected {0}:{1}", "cardType", TabNumber(cardType)));
    }
    if (!model) throw KeyNotFoundException(fmt::format("PatrolSupplyCards: the player has no card of kind={0}", kind));
    // Gives the card an upgrade callback when the mapper set none, so the returned model has one
    // either way; this one yields a default result.
    if (!model->CalcUpgradeResult) model->CalcUpgradeResult = [] { return BaseCard::UpgradeResult(); };
    return *model;
}

PatrolSupplyCards::TabType PatrolSupplyCards::TabOf(PPatrolSupplyKind kind)
{
    switch (kind) {
    case PPatrolSupplyKind_Elixir:
        return TabType::Pets;
    case PPatrolSupplyKind_Energy:
        return TabType::Skills;
    default:
        throw ArgumentException(fmt::format("Unknown type supply : {0}", static_cast<int>(kind)));
    }
}

int PatrolSupplyCards::MaxValue(const User* user, TabType tab, const std::string& kind)
{
    switch (tab) {
    case TabType::Pets:
        // A missing player and a kind that is not owned both break out to the throw at the end, so
        // a returned maximum belongs to an owned card.
        if (auto pet = user ? user->GetPet(kind) : nullptr) return pet->MaxHealth();
        break;
    case TabType::Skills:
        if (auto skill = user ? user->GetSkill(kind) : nullptr) return skill->MaxEnergy();
        break;
    default:
        throw InvalidOperationException(fmt::format("unexpected curTab={0}, kind='{1}'", TabNumber(tab), kind));
    }
    throw InvalidOperationException(fmt::format("unexpected obj={0}, objKind='{1}'", "null", kind));
}

// Asks the patrol controller by kind without looking at the player, unlike MaxValue.
int PatrolSupplyCards::CurrentValue(TabType tab, const std::string& kind)
{
    IPatrolController& patrol = GameControllers::Patrols();
    switch (tab) {
    case TabType::Pets:
        return patrol.GetPet(kind).health();
    case TabType::Skills:
        return patrol.GetSpell(kind).energy();
    default:
        throw InvalidOperationException(fmt::format("unexpected curTab={0}, kind='{1}'", TabNumber(tab), kind));
    }
}

// The amount is passed on as given, sign included, with no clamp to the card or the bottle.
// SupplyPour::End works out an amount within those bounds, and a negative one lowers the card.
void PatrolSupplyCards::AddValue(TabType tab, const std::string& kind, int amount)
{
    IPatrolController& patrol = GameControllers::Patrols();
    switch (tab) {
    case TabType::Pets:
        patrol.AddPetHP(kind, amount);
        return;
    case TabType::Skills:
        patrol.AddSpellEnergy(kind, amount);
        return;
    default:
        throw InvalidOperationException(fmt::format("Unknown tabType : '{0}'", TabNumber(tab)));
    }
}

} // namespace Game::Dialogs
