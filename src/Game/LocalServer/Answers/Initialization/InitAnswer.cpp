/*
 * Builds the answer of the local start: the init event first, then start events for a player who
 * has no quests at all. The design data is installed before anything reads it, a save or a new
 * player supplies the record, and patrol and quests are refreshed in that record before it goes
 * into the event.
 */
#include "Game/Net/Requests/Initialization/InitRequest.h"

#include "Game/DesignDocuments/Quests/ProtoEntitiesExtensions.Quests.h"
#include "Game/Global/GameConfig.h"
#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/LocalServer/Saves/GameLocalDataHelper.h"
#include "Game/LocalServer/State/LocalServerUser.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/Net/Events/Initialization/InitializationInitedProtoEvent.h"
#include "Game/Net/Events/Quests/StartQuestProtoEvent.h"
#include "Game/Net/RequestsPerformer/PResponseUtils.h"
#include "Game/Utils/Exceptions.h"
#include "Game/LocalServer/Answers/Initialization/InitializationAnswers.h"
#include "Game/LocalServer/Answers/LocalAnswerContext.h"
#include "Game/LocalServer/Events/LocalServerEventData.h"

namespace Game {

LocalNewUser::Pair Local_CreateNewUser(const GameDictionary* gameDictionary)
{
    if (!gameDictionary) throw ArgumentNullException("gameDictionary");
    return LocalNewUser::Local_CreateNewUser(*gameDictionary);
}

std::vector<PProtoEventArgs> Local_StartingQuests(const PGameDictionary& dictionary, int level)
{
    // A quest with a required level of 3 and no previous quests starts at level 3 or above, but
    // not at level 2.
    std::vector<PProtoEventArgs> events;
    for (const PQuestInfo& info : dictionary.quests())
        if (info.reqlevel() <= level && info.prevquests().empty())
            events.push_back(StartQuestProtoEvent::Local_CreateProtoEvent(ProtoEntitiesExtensions::Quest(info)));
    return events;
}

PProtoEventArgs Local_CreateEvent(const LocalAnswerContext& context)
{
    // Must come before Dictionary(), which by default reads what is held at the moment of the
    // call.
    LocalServerData::Init();
    const GameDictionary& dictionary = context.Dictionary();

    const auto loaded = GameLocalDataHelper::Singleton().LoadFromLocalData(
        [] { return GameLocalDataHelper::UserPair(UserHolder::SharedUser(), LocalServerUser::SharedSingleton()); },
        [&dictionary] { return Local_CreateNewUser(&dictionary); });
    // A load without a server user counts as no load: both halves are then taken from a new pair,
    // so a loaded player is never joined to a server user made for another.
    auto [user, serverUser] = loaded && loaded->ServerUser ? LocalNewUser::Pair(loaded->User, loaded->ServerUser)
                                                           : Local_CreateNewUser(&dictionary);

    const double now = context.DeviceNow();
    // The taken player only carries its record to the event: its patrol and quests are brought up to date here.
    PUser& record = user->ProtoData();
    // When no patrol is created, the one left in the record is cleared, so an old patrol does not
    // reach the event.
    if (auto patrol = GameControllers::Patrols().CreatePatrol(*user, nullptr, nullptr))
        *record.mutable_currentpatrol() = std::move(*patrol);
    else
        record.clear_currentpatrol();
    // The check runs before the list is cleared, because it is given the same user whose record is
    // rewritten below.
    const auto quests = GameControllers::Quests().CheckQuests_Local(*user, dictionary);
    record.mutable_quests()->Clear();
    for (const auto& quest : quests) *record.add_quests() = quest;

    // The server time is the device clock plus the stored offset: a clock of 1000 with an offset
    // of 60 gives 1060.
    return InitializationInitedProtoEvent::Local_CreateProtoEvent(
        dictionary.ProtoData(), record, now + static_cast<double>(serverUser->ServerTimeOffset()),
        std::make_shared<const InitializationInitedLocalServerData>(serverUser));
}

std::shared_ptr<const LocalResponse> HandleLocal(LocalAnswerContext& context, const InitRequest&)
{
    std::vector<PProtoEventArgs> events;
    events.push_back(Local_CreateEvent(context));
    const PUser& me = events.front().PProtoEvent.initializationinitedprotoevent().me();
    if (GameConfig::GameMode() == GameMode::Default && me.quests().empty() && me.closedquests().empty()) {
        // The level is read once, before the loop starts; `me` points into `events` and must not
        // be used after a push_back, which can move the elements.
        for (auto& start : Local_StartingQuests(context.Dictionary().ProtoData(), me.userbase().level()))
            events.push_back(std::move(start));
    }
    return PResponseUtils::Create(std::move(events));
}

} // namespace Game
