// The local server's builder of the experience event together with the events that go with it.
#include "Game/LocalServer/Events/ProfileRelatedEvents.h"

#include <string>
#include <vector>

#include "Game/Model/Characters/Pet.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Collection/BoosterAddedProtoEvent.h"
#include "Game/Net/Events/Collection/PetAddedProtoEvent.h"
#include "Game/Net/Events/Patrol/StartPatrolProtoEvent.h"
#include "Game/Net/Events/Profile/UserExpChangedProtoEvent.h"
#include "Game/Net/Events/Profile/UserLevelChangedProtoEvent.h"
#include "Game/Net/Events/Quests/CloseQuestProtoEvent.h"
#include "Game/Net/Events/Quests/ProgressQuestProtoEvent.h"
#include "Game/Net/Requests/Regeneration/TryRecoveryBottleRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Answers/Regeneration/RegenerationAnswers.h"
#include "Game/LocalServer/Events/CollectionRelatedEvents.h"
#include "Game/LocalServer/Events/QuestRelatedEvents.h"

namespace Game {

namespace {

// Expands one experience gain into everything it causes. It starts from the level and total kept
// in the LocalAnswerContext, walks the level table, and adds the rewards of each level reached;
// quests, quest starts and bottle refills follow once the final level is known. A quest closed on
// the way may give experience and so call this builder again from within. That nested call
// continues correctly because the new total and level are already in the context.
const Logger& ExpLogger()
{
    static const Logger& logger = Logger::Create("UserExpChangedProtoEvent");
    return logger;
}

// The list is taken by value, so a temporary passed in costs no copy, and its events keep their
// order at the end.
void Append(std::vector<PProtoEventArgs>& events, std::vector<PProtoEventArgs> more)
{
    for (auto& event : more) events.push_back(std::move(event));
}

} // namespace

std::vector<PProtoEventArgs>
RelatedEvents<UserExpChangedProtoEvent>::Local_CreateWithRelatedEvents(LocalAnswerContext& context,
                                                                       std::int64_t deltaExp)
{
    const GameDictionary* dictionary = &context.Dictionary();
    const User& user = context.User();

    // Continues from what earlier builders of this answer left: a second gain starts at the first's total and
    // level, so its level-ups are not granted again.
    const std::int32_t startLevel = context.Level();
    const std::int32_t newExp = context.AddExp(deltaExp);
    std::vector<PProtoEventArgs> events;
    events.push_back(UserExpChangedProtoEvent::Local_CreateProtoEvent(newExp));

    std::int32_t level = startLevel;
    const auto& levels = dictionary->UserPromotionLevelInfoItems();
    // The entry at index N describes the level after N, so the walk starts at the first level not
    // yet held. From level 3 with a total of 250 and entries asking 200, 240 and 300, two levels
    // are gained and the third stops the loop. This needs the table to be sorted by rising
    // experience. At the table's end the body does not run.
    for (int index = startLevel; index >= 0 && index < levels.size(); ++index) {
        const PUserPromotionLevelInfo& info = levels.Get(index);
        if (info.exp() > newExp) break;
        level = info.level();
        // Written back at each step and before the rewards, so whatever uses the context from here
        // on sees the level just reached.
        context.SetLevel(level);
        events.push_back(UserLevelChangedProtoEvent::Local_CreateProtoEvent(level));

        auto patrol = GameControllers::Patrols().CreatePatrol(user, nullptr, nullptr);
        // Noting the patrol makes this test fail for the next level, so a gain of several levels
        // starts one patrol at most.
        if (patrol && !context.HasPatrol()) {
            context.NotePatrolStarted();
            events.push_back(StartPatrolProtoEvent::Local_CreateProtoEvent(std::move(*patrol)));
        }

        // A level without a chest is logged as an error, but the level-up and its other rewards go
        // on.
        if (info.chest().empty())
            ExpLogger().LogError("No chestKind kind for add booster");
        else
            events.push_back(BoosterAddedProtoEvent::Local_CreateProtoEvent(
                context.CreateBooster(info.chest(), PBoosterSourceType_Levelup)));

        if (!info.pet().empty()) {
            const auto pet = PetUtils::Create(context.Now(), info.pet(), false);
            Append(events, RelatedEvents<PetAddedProtoEvent>::Local_CreateWithRelatedEvents(context, pet->ProtoData()));
        }
    }

    auto& quests = GameControllers::Quests();
    // Closings are collected apart so that the progress of every quest comes before the first
    // closing. Their builders still run inside the loop, so their changes to the context take
    // effect at once, although their events are appended later.
    std::vector<PProtoEventArgs> closings;
    for (const PQuest& quest : quests.LevelUp_Local(level)) {
        events.push_back(ProgressQuestProtoEvent::Local_CreateProtoEvent(quest));
        if (quest.state() == PQuestState_Closed)
            Append(closings, RelatedEvents<CloseQuestProtoEvent>::Local_CreateWithRelatedEvents(context, quest.kind()));
    }
    Append(events, std::move(closings));
    Append(events, quests.GetStartQuestsEvents(context, level));

    // The refill comes once per gain, not once per level: going from 3 to 5 refills each bottle
    // one time, with level 5. A gain within the same level refills nothing.
    if (level != startLevel) {
        for (const PBottleType type : {PBottleType_Elixir, PBottleType_EnergyCrystal}) {
            TryRecoveryBottleRequest refill(type, true, TryRecoveryBottleRequest::LocalData(level));
            Append(events, HandleLocal(context, refill)->CreateProtoEvents(refill));
        }
    }
    return events;
}

} // namespace Game
