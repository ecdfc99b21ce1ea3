// The steps of the battle, team and arena events.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Events/Battle/AdminWinBattleRewardsProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaDivisionInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaGlobalPointsChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaNewDayReceivedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaOpponentsInfoChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaPassedAttacksChangedProtoEvent.h"
#include "Game/Net/Events/Battle/ArenaPassedDefensesChangedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleAbortedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleFinishedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleStartedProtoEvent.h"
#include "Game/Net/Events/Battle/BattleTeamChangedProtoEvent.h"
#include "Game/Net/Events/Battle/CurrentBattleDataChangedProtoEvent.h"
#include "Game/Net/Events/ProtoEventSupport.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

using ProtoEventSupport::CurrentUser;

namespace {

// Joins the kinds with commas for the log line: "a" and "b" give "a,b", and an empty list gives an
// empty string. The view made by fmt::join only refers to the field, so it is formatted in the
// same expression.
std::string Join(const google::protobuf::RepeatedPtrField<std::string>& kinds)
{
    return fmt::format("{}", fmt::join(kinds, ","));
}

// Copies a repeated field into a plain vector for the user's setters. Order and duplicates are
// kept, and the event's payload is left as it was.
std::vector<std::string> Kinds(const google::protobuf::RepeatedPtrField<std::string>& values)
{
    return {values.begin(), values.end()};
}

} // namespace

// Applies each item to the team list picked by its type, in the order sent. Lists whose type does
// not occur get no setter call. An item with no values still calls its setter, with an empty
// vector, so it is not the same as a missing item.
void BattleTeamChangedProtoEvent::InternalProcess()
{
    static const Logger& logger = Logger::Create("BattleTeamChangedProtoEvent");
    User& user = CurrentUser("BattleTeamChangedProtoEvent");
    std::string debugMsg;
    // Items are handled one at a time with no check for repeats: two items of type Pets call
    // SetBattlePets twice, the second time with the later values.
    for (const PBattleTeamItems& item : ProtoData().items()) {
        switch (item.type()) {
        case PBattleTeamItemsType_Pets:
            user.SetBattlePets(Kinds(item.values()));
            break;
        case PBattleTeamItemsType_Skills:
            user.SetBattleSkills(Kinds(item.values()));
            break;
        case PBattleTeamItemsType_ArenaAttackPets:
            user.SetArenaAttackPets(Kinds(item.values()));
            break;
        case PBattleTeamItemsType_ArenaDefensePets:
            user.SetArenaDefensePets(Kinds(item.values()));
            break;
        case PBattleTeamItemsType_PatrolPets:
            user.SetPatrolPets(Kinds(item.values()));
            break;
        case PBattleTeamItemsType_PatrolSkills:
            user.SetPatrolSkills(Kinds(item.values()));
            break;
        // A type outside the six known ones is logged and not thrown, so the items after it are
        // still applied.
        default:
            logger.LogError(fmt::format("Unexpected {0}", ProtoEntitiesExtensions::EnumName(item.type())));
            break;
        }
        debugMsg += fmt::format("ok changed {0} \n", ProtoEntitiesExtensions::EnumName(item.type()));
    }
    // The six lists are read back from the user after the loop, so the log shows the state that
    // resulted, including lists this event did not touch.
    Engine::Debug::Log(
        "InternalProcess end, \n debugMsg:\n" + debugMsg + " \n BattlePets=" + Join(user.BattlePets()) +
        " \n BattleSkills=" + Join(user.BattleSkills()) + " \n ArenaAttackPets=" + Join(user.ArenaAttackPets()) +
        " \n ArenaDefensePets=" + Join(user.ArenaDefensePets()) + " \n PatrolPets=" + Join(user.PatrolPets()) +
        " \n PAtrolSkills=" + Join(user.PatrolSkills()) + " \n" + fmt::format(" {0}", ToString()));
}

// Hands league and division over in one call, so the user gets both values of the new day
// together.
void ArenaNewDayReceivedProtoEvent::InternalProcess()
{
    CurrentUser("ArenaNewDayReceivedProtoEvent")
        .ArenaNewDayReceived(ProtoData().arenaleague(), ProtoData().arenadivision());
}

void ArenaPassedAttacksChangedProtoEvent::InternalProcess()
{
    CurrentUser("ArenaPassedAttacksChangedProtoEvent").SetArenaPassedAttacks(ProtoData().arenapassedattacks());
}

void ArenaPassedDefensesChangedProtoEvent::InternalProcess()
{
    CurrentUser("ArenaPassedDefensesChangedProtoEvent").SetArenaPassedDefenses(ProtoData().arenapasseddefenses());
}

// Both arguments are optional so that a missing one can be told from an empty one: an empty vector
// of other divisions is accepted, an absent one throws. The checks come before the moves, as
// dereferencing an empty optional is undefined. When both are absent, the exception names
// myDivision.
ArenaDivisionInfoChangedProtoEventLocalData::ArenaDivisionInfoChangedProtoEventLocalData(
    std::optional<PArenaDivisionInfo> myDivision, std::optional<std::vector<PArenaDivisionInfo>> otherDivisions)
{
    if (!myDivision) throw ArgumentNullException("myDivision");
    if (!otherDivisions) throw ArgumentNullException("otherDivisions");
    MyDivision = std::move(*myDivision);
    OtherDivisions = std::move(*otherDivisions);
}

// Builds the text from the masked form of each division, not from the raw records. The doubled
// braces are how fmt prints a literal brace, and with no other divisions the list reads "[]".
std::string ArenaDivisionInfoChangedProtoEventLocalData::ToString() const
{
    std::vector<std::string> others;
    others.reserve(OtherDivisions.size());
    for (const auto& division : OtherDivisions) others.push_back(ProtoTexts::ToMaskedString(division));
    return fmt::format("LocalData {{ MyDivision = {0}, OtherDivisions = [{1}] }}",
                       ProtoTexts::ToMaskedString(MyDivision), fmt::join(others, ", "));
}

// Sets the user's own division from the payload first, then lets the local data, if this event
// carries it, run KeepDivisions. An event without local data does only the first step.
void ArenaDivisionInfoChangedProtoEvent::InternalProcess()
{
    User& user = CurrentUser("ArenaDivisionInfoChangedProtoEvent");
    // The record is copied into a shared object of its own, so the user's division info does not
    // depend on how long this event lives. It is const, so holders of this pointer cannot change
    // it for one another.
    user.SetArenaDivisionInfo(std::make_shared<const PArenaDivisionInfo>(ProtoData().arenadivisioninfo()));
    if (const LocalData* localData = _LocalData()) localData->KeepDivisions();
}

// Gives the user a shared, read-only copy of the opponents container, separate from the event's
// payload.
void ArenaOpponentsInfoChangedProtoEvent::InternalProcess()
{
    CurrentUser("ArenaOpponentsInfoChangedProtoEvent")
        .SetArenaOpponentsContainer(
            std::make_shared<const PArenaUsersContainer>(ProtoData().arenaopponentscontainer()));
}

void ArenaGlobalPointsChangedProtoEvent::InternalProcess()
{
    CurrentUser("ArenaGlobalPointsChangedProtoEvent").SetArenaGlobalPoints(ProtoData().arenaglobalpoints());
}

void CurrentBattleDataChangedProtoEvent::InternalProcess()
{
    User& user = CurrentUser("CurrentBattleDataChangedProtoEvent");
    // Presence has to be asked for explicitly: the protobuf getter for an unset message returns a
    // default instance, never null. Without this test, "no battle" would reach the user as a
    // battle with default fields instead of nullopt.
    if (ProtoData().has_currentbattledata())
        user.SetCurrentBattleData(ProtoData().currentbattledata());
    else
        user.SetCurrentBattleData(std::nullopt);
}

// kept-empty: BattleStartedProtoEvent::InternalProcess a battle's changes to the model come as other events.
void BattleStartedProtoEvent::InternalProcess() {}

// kept-empty: BattleFinishedProtoEvent::InternalProcess a battle's changes to the model come as other events.
void BattleFinishedProtoEvent::InternalProcess() {}

// kept-empty: BattleAbortedProtoEvent::InternalProcess a battle's changes to the model come as other events.
void BattleAbortedProtoEvent::InternalProcess() {}

// Shows the battle result dialog for a win, with one card for each team pet and one reward model
// for each reward sent. The team comes from the user's present state, not from the payload, and
// the user is held as const here, as this step only reads it.
void AdminWinBattleRewardsProtoEvent::InternalProcess()
{
    static const Logger& logger = Logger::Create("AdminWinBattleRewardsProtoEvent");
    const User& user = CurrentUser("AdminWinBattleRewardsProtoEvent");
    std::vector<CardView::Model> pets;
    for (const auto& teamPet : user.GetTeam(false)) {
        // An empty entry is logged and skipped, so the dialog can show fewer pets than the team
        // has entries.
        if (!teamPet) {
            logger.LogWarning("stop because a battle team kind names no pet of the player");
            continue;
        }
        const auto pet = user.GetPet(teamPet->Kind());
        // A pet without a health value counts as 0. That one number feeds both the progress bar
        // and the last argument: health 0 of 50 gives an empty bar and true, 20 of 50 gives 20/50
        // and false.
        const int health = pet->Health().value_or(0);
        // The level is passed as the pet's own reactive property, together with the pet. The star
        // level is instead read once and put in a new property, so later changes of the slot's
        // level do not reach this card through it.
        pets.emplace_back(
            PBaseCardType_Star, pet->Kind(), pet->Kind(), std::nullopt,
            GlobalUIConstants::GetCharacterAvatarName_Normal(pet->Kind()), CardView::Model::IntRP(pet, &pet->LevelRP()),
            std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(pet->StarsSlot()->Level()), nullptr,
            std::nullopt, SimpleProgressbarView::Model(CurMaxProgress(health, pet->MaxHealth()), false, std::string()),
            std::nullopt, true, false, std::nullopt, nullptr, nullptr, health == 0);
    }
    std::vector<Reward::Model> rewards;
    rewards.reserve(static_cast<std::size_t>(ProtoData().rewards_size()));
    for (const PRewardCard& reward : ProtoData().rewards()) rewards.push_back(Reward::Model::CreateRewardModel(reward));
    // The battle type and the win flag are fixed here and do not come from the payload. Both lists
    // are moved into the dialog call, so they must not be read after it.
    GameControllers::BattleResultDialog().Display(PBattleType_Quest, true, std::move(rewards), 0.0f, std::move(pets),
                                                  std::nullopt, std::nullopt);
}

} // namespace Game
