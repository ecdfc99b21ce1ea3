/*
 * Turns end times in the player model into server requests. Init subscribes one watch per end
 * time; a new value goes to Arm, which waits on model time and calls SendReq when the time is
 * reached, and SendAndAwait performs the request. The state of a watch lives in its
 * DisposablePair, shared between the subscriptions and a request under way, so a request may
 * outlast the watch and checks IsDisposed when it returns. The sender and the battle query are
 * static and survive a rebuild of the watches.
 */
#include "Game/Main/GameEventsTimer.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Net/Requests/Regeneration/TryRecoveryBottleRequest.h"
#include "Game/Net/Requests/Shop/TryGetNewDailyEventsRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
Logger& logger = Logger::Create<GameEventsTimer>();

// Empty until SetSender installs one; SendAndAwait then falls back to the game server.
GameEventsTimer::Sender& InstalledSender()
{
    static GameEventsTimer::Sender sender;
    return sender;
}

GameEventsTimer::BattleQuery& InstalledBattleQuery()
{
    static GameEventsTimer::BattleQuery query;
    return query;
}

// The field is emptied before Dispose runs, so code reached from there already sees no watch. An
// empty field is left alone, which makes repeated clearing harmless.
void DisposeAndClear(std::shared_ptr<GameEventsTimer::DisposablePair>& pair)
{
    if (pair) std::exchange(pair, nullptr)->Dispose();
}
} // namespace

// The flag matters to a request still under way: it holds the pair alive and reads the flag after
// its answer. Dropping the queued request keeps it from being sent for an ended watch.
void GameEventsTimer::DisposablePair::Dispose()
{
    IsDisposed = true;
    MainDisposable.Dispose();
    TimerDisposable.Dispose();
    dueWhileSending.reset();
    dueCondition = nullptr;
}

GameEventsTimer::BattleQuery GameEventsTimer::SetIsBattleRunning(BattleQuery query)
{
    return std::exchange(InstalledBattleQuery(), std::move(query));
}

// Hands back the previous sender, so a caller can put it back afterwards.
GameEventsTimer::Sender GameEventsTimer::SetSender(Sender sender)
{
    return std::exchange(InstalledSender(), std::move(sender));
}

// With no query installed the answer is false, so the patrol's request is not held back.
bool GameEventsTimer::IsBattleRunning()
{
    const BattleQuery& query = InstalledBattleQuery();
    return query && query();
}

GameEventsTimer::~GameEventsTimer()
{
    Clear();
}

// Old watches are cleared first, so a repeated call never leaves two watches on one end time. If
// there is no player model it throws, and no watch remains.
void GameEventsTimer::Init()
{
    Clear();
    Game::User* user = UserHolder::User();
    if (!user) throw NullReferenceException("GameEventsTimer: no player model to watch");

    elixirBottleRecoveryDisposable = BottleWatch(*user, PBottleType_Elixir);
    energyCrystalBottleRecoveryDisposable = BottleWatch(*user, PBottleType_EnergyCrystal);

    dailyChestDisposable = EndTimeWatch(user->DailyChestEndTimeRP(), "DailyChest", nullptr);
    shopPricesDisposable = EndTimeWatch(user->ShopPricesEndTimeRP(), "ShopPrices", nullptr);
    shopSuppliesDisposable = EndTimeWatch(user->ShopSuppliesEndTimeRP(), "ShopSupplies", nullptr);
    arenaDayDisposable = EndTimeWatch(user->ArenaDayEndTimeRP(), "ArenaDay", nullptr);
    arenaCompetitionDisposable = EndTimeWatch(user->ArenaCompetitionEndTimeRP(), "ArenaCompetition", nullptr);
    dailyTasksDisposable = EndTimeWatch(user->DailyTasksEndTimeRP(), "DailyTasks", nullptr);
    // The one watch with a condition: its request is not sent while a battle runs.
    patrolDisposable = EndTimeWatch(user->PatrolEndTimeRP(), "PatrolEnd", [] { return !IsBattleRunning(); });

    timeInitializedDisposable = ModelTime::Singleton().Initialized().Subscribe([this](const Engine::Unit&) {
        logger.LogWarning("reinit ...");
        Init();
    });
}

// The model time subscription goes first, so nothing can rebuild the watches while they are being
// ended.
void GameEventsTimer::Clear()
{
    timeInitializedDisposable.Dispose();
    DisposeAndClear(elixirBottleRecoveryDisposable);
    DisposeAndClear(energyCrystalBottleRecoveryDisposable);
    DisposeAndClear(dailyChestDisposable);
    DisposeAndClear(shopPricesDisposable);
    DisposeAndClear(shopSuppliesDisposable);
    DisposeAndClear(arenaDayDisposable);
    DisposeAndClear(arenaCompetitionDisposable);
    DisposeAndClear(dailyTasksDisposable);
    DisposeAndClear(patrolDisposable);
}

void GameEventsTimer::ClearSingleton()
{
    Clear();
    ObjectSingleton::ClearSingleton();
}

// Watches one bottle's optional end time; only the two recovering kinds are accepted, and another
// kind throws before anything is subscribed.
std::shared_ptr<GameEventsTimer::DisposablePair> GameEventsTimer::BottleWatch(Game::User& user, PBottleType bottleType)
{
    if (bottleType != PBottleType_Elixir && bottleType != PBottleType_EnergyCrystal)
        throw ArgumentException("unexpected bottleType=" + ProtoEntitiesExtensions::EnumName(bottleType));
    auto pair = std::make_shared<DisposablePair>();
    const std::string typeName = ProtoEntitiesExtensions::EnumName(bottleType);
    // The pair owns the subscription, so a strong capture in its callback would be a cycle that
    // keeps both alive.
    std::weak_ptr<DisposablePair> weak = pair;
    // The model outlives the watch: a new player model comes with a new model time, which rebuilds the watches.
    Game::User* watched = &user;
    pair->MainDisposable =
        user.GetBottleRecoveryEndTimeRP(bottleType)
            .Subscribe([weak, watched, bottleType, typeName](const std::optional<double>& endTime) {
                const PairPtr held = weak.lock();
                if (!held || !endTime) return;
                const CurMaxProgress progress = watched->CalcBottleProgress(bottleType);
                // A full bottle should have no recovery end time. The mismatch is only logged, and
                // the watch is armed all the same.
                if (progress.Cur() >= progress.Max())
                    logger.LogError(fmt::format("bad logic: HasValue {0}={1} in full bottle ({2}/{3}), {4}={5}",
                                                "bottleRecoveryEndTime", *endTime, progress.Cur(), progress.Max(),
                                                "bottleType", typeName));
                Arm(*endTime, std::make_shared<TryRecoveryBottleRequest>(bottleType, false), held,
                    fmt::format("{0}={1}", "bottleType", typeName), nullptr);
            });
    return pair;
}

// The debug text is also the argument of the request, so it is more than a log label. Each new end
// time gets a request object of its own.
std::shared_ptr<GameEventsTimer::DisposablePair>
GameEventsTimer::EndTimeWatch(const Engine::IReadOnlyReactiveProperty<double>& endTime, std::string debugInfo,
                              Condition condition)
{
    auto pair = std::make_shared<DisposablePair>();
    std::weak_ptr<DisposablePair> weak = pair;
    pair->MainDisposable = endTime.Subscribe([weak, debugInfo, condition](const double& value) {
        const PairPtr held = weak.lock();
        if (!held) return;
        Arm(value, std::make_shared<TryGetNewDailyEventsRequest>(debugInfo), held, debugInfo, condition);
    });
    return pair;
}

// Replaces whatever the watch was waiting for with a single wait for this end time. The condition
// is asked when the time is reached, not now.
void GameEventsTimer::Arm(double endTime, std::shared_ptr<IRequest> request, const PairPtr& pair, std::string debugInfo,
                          Condition condition)
{
    pair->TimerDisposable.Dispose();
    // A new end time replaces one that was waiting for an answer.
    pair->dueWhileSending.reset();
    pair->dueCondition = nullptr;
    // A wait sends at most once; it may be reached inside the subscription itself (a time already past).
    auto fired = std::make_shared<bool>(false);
    std::weak_ptr<DisposablePair> weak = pair;
    Engine::Subscription wait = ModelTime::Singleton().Now().Subscribe(
        [weak, fired, endTime, request, debugInfo, condition](const double& now) {
            // With an end time of 100, a tick at 99.5 passes by, the tick at 100 fires, and later
            // ticks stop at the flag.
            if (*fired || now < endTime) return;
            *fired = true;
            const PairPtr held = weak.lock();
            if (!held) return;
            held->TimerDisposable.Dispose();
            // If the condition says no, nothing is sent and this wait is over; the next change of
            // the end time arms a new one.
            if (!condition || condition()) SendReq(request, held, debugInfo, condition);
        });
    // The wait fired while subscribing, before it could be stored. Storing it now could overwrite
    // a newer wait that the request's answer has armed in the meantime.
    if (*fired) {
        wait.Dispose();
    } else {
        pair->TimerDisposable = std::move(wait);
    }
}

// Sends at once, or parks the request when the watch already has one under way. There is a single
// parking place, so a later request replaces an earlier one.
void GameEventsTimer::SendReq(std::shared_ptr<IRequest> request, PairPtr pair, std::string debugInfo,
                              Condition condition)
{
    if (pair->IsDisposed) {
        logger.LogWarning(fmt::format(
            "ScheduleTimerRequest: SendReq: Stop before SendRequest, because IsCanceled, request={0}, debugInfo='{1}'",
            request->ToString(), debugInfo));
        return;
    }
    if (pair->sending) {
        // One request per watch at a time: this one goes after the answer, if still due then.
        pair->dueWhileSending = std::move(request);
        pair->dueCondition = std::move(condition);
        pair->dueDebugInfo = std::move(debugInfo);
        return;
    }
    SendAndAwait(std::move(request), std::move(pair), std::move(debugInfo)).Forget();
}

// The arguments are taken by value, so the request and the pair stay alive across the wait even if
// the watch is cleared.
Engine::Task<> GameEventsTimer::SendAndAwait(std::shared_ptr<IRequest> request, PairPtr pair, std::string debugInfo)
{
    pair->sending = true;
    try {
        const Sender& installed = InstalledSender();
        if (installed) {
            (void)co_await installed(request);
        } else {
            (void)co_await GameServer::Singleton().SendRequest(request);
        }
    } catch (...) {
        // A failure after the watch was ended is of no interest and is not logged as an error.
        if (!pair->IsDisposed)
            logger.LogError(fmt::format("ScheduleTimerRequest: SendReq: the request failed, request={0}, "
                                        "debugInfo='{1}', error='{2}'",
                                        request->ToString(), debugInfo,
                                        Engine::ExceptionMessage(std::current_exception())));
    }
    // Reached after success and failure alike. It must come before the parked request is sent, or
    // SendReq would only park it again.
    pair->sending = false;
    if (pair->IsDisposed) {
        logger.LogWarning(fmt::format(
            "ScheduleTimerRequest: SendReq: Stop after SendRequest, because IsCanceled, request={0}, debugInfo='{1}'",
            request->ToString(), debugInfo));
        co_return;
    }
    if (std::shared_ptr<IRequest> due = std::exchange(pair->dueWhileSending, nullptr)) {
        // Still due unless the condition now says no; a newer end time would have re-armed the watch instead.
        Condition condition = std::exchange(pair->dueCondition, nullptr);
        // Asked again because the answer may have changed during the wait, for example when a
        // battle has started since.
        if (!condition || condition())
            SendReq(std::move(due), pair, std::move(pair->dueDebugInfo), std::move(condition));
    }
}

} // namespace Game
