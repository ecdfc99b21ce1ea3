#include "Game/Net/Events/PProtoEventToIProtoEventMapper.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "Game/Net/Events/EmptyProtoEvent.h"
#include "Game/Net/Events/Alerts/UserAlertDeletedProtoEvent.h"
#include "Game/Net/Events/Alerts/UserAlertReceivedProtoEvent.h"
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
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterCardOpenedProtoEvent.h"
#include "Game/Net/Events/Collection/BoosterRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetChangedProtoEvent.h"
#include "Game/Net/Events/Collection/PetRemovedProtoEvent.h"
#include "Game/Net/Events/Collection/PetSlotCardsChangedProtoEvent.h"
#include "Game/Net/Events/Collection/RegenerableValueChangedProtoEvent.h"
#include "Game/Net/Events/Collection/SkillChangedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillAddedProtoEvent.h"
#include "Game/Net/Events/Collection/UserSkillCardsChangedProtoEvent.h"
#include "Game/Net/Events/Patrol/ApplySupplyPatrolProtoEvent.h"
#include "Game/Net/Events/Patrol/ChangePatrolPetsProtoEvent.h"
#include "Game/Net/Events/Patrol/FinishPatrolProtoEvent.h"
#include "Game/Net/Events/Patrol/StartPatrolProtoEvent.h"
#include "Game/Net/Events/Profile/ChangeUserParamsProtoEvent.h"
#include "Game/Net/Events/Profile/TimeableObjectTimeChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserLevelChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserNicknameChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserPlayerAvatarChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResetedProtoEvent.h"
#include "Game/Net/Events/Profile/UserResourceChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserSavesReceivedProtoEvent.h"
#include "Game/Net/Events/Profile/UserStageChangedProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeBarksProtoEvent.h"
#include "Game/Net/Events/Quests/ChangeQuestGiverProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/FinishDungeonProtoEvent.h"
#include "Game/Net/Events/Quests/ProgressQuestProtoEvent.h"
#include "Game/Net/Events/Quests/SetCurrentRoomProtoEvent.h"
#include "Game/Net/Events/Quests/StartDungeonProtoEvent.h"
#include "Game/Net/Events/Quests/StartQuestProtoEvent.h"
#include "Game/Net/Events/Quests/TalkWithQuestGiverCompleteProtoEvent.h"
#include "Game/Net/Events/Shop/BottleChangedProtoEvent.h"
#include "Game/Net/Events/Shop/ConsumablePurchasesChangedProtoEvent.h"
#include "Game/Net/Events/Shop/ConsumablePurchasesClearedProtoEvent.h"
#include "Game/Net/Events/Shop/DailyChestTakenProtoEvent.h"
#include "Game/Net/Events/Shop/HUDNotificationsChangedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyChestReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewDailyTasksReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/NewSuppliesReceivedProtoEvent.h"
#include "Game/Net/Events/Shop/SupplyPurchasedProtoEvent.h"
#include "Game/Net/Events/Initialization/InitializationAuthorizedProtoEvent.h"
#include "Game/Net/Events/Initialization/InitializationInitedProtoEvent.h"
#include "Game/Net/Events/Initialization/TimeChangedProtoEvent.h"
#include "Game/Net/Requests/ProtoTexts.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

template <class TEvent>
std::pair<const int, PProtoEventToIProtoEventMapper::Factory> Row()
{
    return {TEvent::Case.number, PProtoEventToIProtoEventMapper::FactoryOf<TEvent>()};
}

// The event classes, by case.
std::map<int, PProtoEventToIProtoEventMapper::Factory>& Registry()
{
    static std::map<int, PProtoEventToIProtoEventMapper::Factory> registry{
        Row<InitializationAuthorizedProtoEvent>(),
        Row<InitializationInitedProtoEvent>(),
        Row<TimeChangedProtoEvent>(),
        Row<EmptyProtoEvent>(),
        Row<UserAlertDeletedProtoEvent>(),
        Row<UserAlertReceivedProtoEvent>(),
        Row<AdminWinBattleRewardsProtoEvent>(),
        Row<ArenaDivisionInfoChangedProtoEvent>(),
        Row<ArenaGlobalPointsChangedProtoEvent>(),
        Row<ArenaNewDayReceivedProtoEvent>(),
        Row<ArenaOpponentsInfoChangedProtoEvent>(),
        Row<ArenaPassedAttacksChangedProtoEvent>(),
        Row<ArenaPassedDefensesChangedProtoEvent>(),
        Row<BattleAbortedProtoEvent>(),
        Row<BattleFinishedProtoEvent>(),
        Row<BattleStartedProtoEvent>(),
        Row<BattleTeamChangedProtoEvent>(),
        Row<CurrentBattleDataChangedProtoEvent>(),
        Row<BoosterAddedProtoEvent>(),
        Row<BoosterCardOpenedProtoEvent>(),
        Row<BoosterRemovedProtoEvent>(),
        Row<PetAddedProtoEvent>(),
        Row<PetChangedProtoEvent>(),
        Row<PetRemovedProtoEvent>(),
        Row<PetSlotCardsChangedProtoEvent>(),
        Row<RegenerableValueChangedProtoEvent>(),
        Row<SkillChangedProtoEvent>(),
        Row<UserSkillAddedProtoEvent>(),
        Row<UserSkillCardsChangedProtoEvent>(),
        Row<ApplySupplyPatrolProtoEvent>(),
        Row<ChangePatrolPetsProtoEvent>(),
        Row<FinishPatrolProtoEvent>(),
        Row<StartPatrolProtoEvent>(),
        Row<ChangeUserParamsProtoEvent>(),
        Row<TimeableObjectTimeChangedProtoEvent>(),
        Row<UserExpChangedProtoEvent>(),
        Row<UserLevelChangedProtoEvent>(),
        Row<UserNicknameChangedProtoEvent>(),
        Row<UserPlayerAvatarChangedProtoEvent>(),
        Row<UserResetedProtoEvent>(),
        Row<UserResourceChangedProtoEvent>(),
        Row<UserSavesReceivedProtoEvent>(),
        Row<UserStageChangedProtoEvent>(),
        Row<ChangeBarksProtoEvent>(),
        Row<ChangeQuestGiverProtoEvent>(),
        Row<CloseQuestProtoEvent>(),
        Row<FinishDungeonProtoEvent>(),
        Row<ProgressQuestProtoEvent>(),
        Row<SetCurrentRoomProtoEvent>(),
        Row<StartDungeonProtoEvent>(),
        Row<StartQuestProtoEvent>(),
        Row<TalkWithQuestGiverCompleteProtoEvent>(),
        Row<BottleChangedProtoEvent>(),
        Row<ConsumablePurchasesChangedProtoEvent>(),
        Row<ConsumablePurchasesClearedProtoEvent>(),
        Row<DailyChestTakenProtoEvent>(),
        Row<HUDNotificationsChangedProtoEvent>(),
        Row<NewDailyChestReceivedProtoEvent>(),
        Row<NewDailyTasksReceivedProtoEvent>(),
        Row<NewSuppliesReceivedProtoEvent>(),
        Row<SupplyPurchasedProtoEvent>(),
    };
    return registry;
}

} // namespace

std::unique_ptr<IProtoEvent> PProtoEventToIProtoEventMapper::Map(const PProtoEvent& protoEvent,
                                                                 std::shared_ptr<const IProtoEventLocalData> localData)
{
    if (protoEvent.Data_case() == PProtoEvent::DATA_NOT_SET) {
        Logger::LogErrorStatic(fmt::format("failed create {0}, {1}='{2}', {3}={4}, {5}:\n{6}", "pData", "pTypeStr",
                                           "None", "protoEvent", ProtoTexts::ToMaskedString(protoEvent), "e",
                                           "the envelope names no event: its case is None"));
        return std::make_unique<EmptyProtoEvent>(PEmptyProtoEvent());
    }
    const Factory* factory = FindFactory(static_cast<int>(protoEvent.Data_case()));
    if (!factory) {
        throw KeyNotFoundException(fmt::format("No event class for case '{0}' ({1})",
                                               Protocol::CaseName(protoEvent, "Data"),
                                               static_cast<int>(protoEvent.Data_case())));
    }
    std::unique_ptr<IProtoEvent> event = (*factory)(protoEvent);
    event->InitLocalData(std::move(localData));
    return event;
}

const PProtoEventToIProtoEventMapper::Factory* PProtoEventToIProtoEventMapper::FindFactory(int dataCase)
{
    const auto& registry = Registry();
    const auto found = registry.find(dataCase);
    return found == registry.end() ? nullptr : &found->second;
}

std::vector<int> PProtoEventToIProtoEventMapper::RegisteredCases()
{
    std::vector<int> cases;
    for (const auto& [dataCase, factory] : Registry()) cases.push_back(dataCase);
    return cases;
}

PProtoEventToIProtoEventMapper::Factory PProtoEventToIProtoEventMapper::ReplaceFactory(int dataCase, Factory factory)
{
    auto& registry = Registry();
    Factory previous;
    if (auto found = registry.find(dataCase); found != registry.end()) {
        previous = std::move(found->second);
        registry.erase(found);
    }
    if (factory) registry.emplace(dataCase, std::move(factory));
    return previous;
}

} // namespace Game
