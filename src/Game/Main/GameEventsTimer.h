#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "game_proto.pb.h"

namespace Game {

class IRequest;
class User;

// Watches the end times the server announces in the player model (the two bottles' recovery, the daily chest,
// the shop's prices and supplies, the arena day and competition, the daily tasks, the patrol) and, when model
// time reaches one, sends the matching request so that the server hands out the new state. Its answer's events
// move the end time, which arms the watch again. Rebuilt whenever model time is initialised again.
//
// Sending is one request at a time per watch: an end time reached while that watch's request is on its way is
// sent after the answer, if it is still due. A failed request is logged; the watch stays armed for the next
// change of its end time.
class GameEventsTimer final : public ObjectSingleton<GameEventsTimer> {
public:
    using Sender = std::function<Engine::Task<PResponse>(std::shared_ptr<IRequest>)>;
    using Condition = std::function<bool()>;

    class DisposablePair {
    public:
        Engine::Subscription MainDisposable;
        Engine::Subscription TimerDisposable;
        bool IsDisposed = false;

        void Dispose();

    private:
        friend class GameEventsTimer;
        bool sending = false;
        // Reached while the request before it was on its way.
        std::shared_ptr<IRequest> dueWhileSending;
        Condition dueCondition;
        std::string dueDebugInfo;
    };

    // What the patrol's watch asks before it sends: true while a battle runs in the rooms (the rooms
    // controller installs it; until then there is never a battle). Returns the one installed before.
    using BattleQuery = std::function<bool()>;
    static BattleQuery SetIsBattleRunning(BattleQuery query);
    // Where requests go: GameServer.SendRequest unless a tool or a test puts another. Returns the one before.
    static Sender SetSender(Sender sender);

    GameEventsTimer() = default;
    ~GameEventsTimer() override;

    // (Re)builds every watch from the current player model.
    void Init();
    // Ends every watch.
    void Clear();
    void ClearSingleton() override;

    // The pair of a watch (for tests and the developer panel); null before `Init`.
    const DisposablePair* ElixirBottleRecovery() const { return elixirBottleRecoveryDisposable.get(); }
    const DisposablePair* DailyChest() const { return dailyChestDisposable.get(); }
    const DisposablePair* Patrol() const { return patrolDisposable.get(); }

private:
    using PairPtr = std::shared_ptr<DisposablePair>;

    std::shared_ptr<DisposablePair> BottleWatch(Game::User& user, PBottleType bottleType);
    std::shared_ptr<DisposablePair> EndTimeWatch(const Engine::IReadOnlyReactiveProperty<double>& endTime,
                                                 std::string debugInfo, Condition condition);
    static void Arm(double endTime, std::shared_ptr<IRequest> request, const PairPtr& pair, std::string debugInfo,
                    Condition condition);
    static void SendReq(std::shared_ptr<IRequest> request, PairPtr pair, std::string debugInfo, Condition condition);
    static Engine::Task<> SendAndAwait(std::shared_ptr<IRequest> request, PairPtr pair, std::string debugInfo);
    static bool IsBattleRunning();

    Engine::Subscription timeInitializedDisposable;
    PairPtr elixirBottleRecoveryDisposable;
    PairPtr energyCrystalBottleRecoveryDisposable;
    PairPtr dailyChestDisposable;
    PairPtr shopPricesDisposable;
    PairPtr shopSuppliesDisposable;
    PairPtr arenaDayDisposable;
    PairPtr arenaCompetitionDisposable;
    PairPtr dailyTasksDisposable;
    PairPtr patrolDisposable;
};

} // namespace Game
