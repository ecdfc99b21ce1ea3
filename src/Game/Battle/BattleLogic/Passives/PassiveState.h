#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Reactive/Subject.h"
#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleCommon/VariadicArgs.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/IFighterData.h"

namespace Game {
class HexBoard;
}

namespace Game::BattleLogic {
class BRandom;
}

namespace Game::BattleLogic::Passives {

// A rule a fighter carries through the battle: while active it hooks handlers into its owner's (or its
// team's) events and acts there. The fighter activates its passives when its loop starts and after a
// resurrection, and deactivates them (not for good) at its death, its rests and the end of its loop.
// Made anew with its fighter for each battle: from the thread's frame pool, as the fighter's abilities.
class PassiveState : public Engine::Detail::FramePooled {
public:
    enum class PState : int { Unset = 0, Activated = 1, Deactivated = 2, Disposing = 3, Disposed = 4 };

    // Fails with ArgumentNullException without data.
    PassiveState(std::shared_ptr<const IPassiveStateData> data, CFighter& owner, int index);
    PassiveState(const PassiveState&) = delete;
    PassiveState& operator=(const PassiveState&) = delete;
    virtual ~PassiveState();

    // "[PassiveState: Kind={0}, Level={1}]"
    virtual std::string ToString() const;
    virtual void Dispose();

    void Activate();
    void Deactivate(bool force);
    // What destruction does: Disposing, OnDeactivate(true), Disposed. It lets nothing out: an error of
    // OnDeactivate is logged. The owner calls it before the passive is destroyed, while the passive's own
    // class still stands.
    void Finalise() noexcept;
    void Executed();

    const int Index;
    CFighter& Owner() const { return *owner; }
    const IPassiveStateData& Data() const { return *data; }
    PState CurrentPState = PState::Unset;
    std::string Kind() const { return data->Kind(); }
    int Level() const { return data->Level(); }
    const BattleCommon::VariadicArgs& Args() const { return data->Args(); }
    BRandom& Random() const;
    BattleLogic::Battle& GetBattle() const;
    HexBoard& Board() const;
    Engine::Observable<PassiveState*> OnExecute() const;

    static std::unique_ptr<PassiveState> Empty(std::shared_ptr<const IPassiveStateData> data, CFighter& owner,
                                               int index);

protected:
    virtual void OnActivate() = 0;
    // force: for good (disposal, destruction) rather than a pause.
    virtual void OnDeactivate(bool force) = 0;

private:
    CFighter* owner;
    std::shared_ptr<const IPassiveStateData> data;
    // Made at the first subscription, as an ability's: a plain battle listens to none.
    mutable std::optional<Engine::Subject<PassiveState*>> onExecuteSubject;
};

inline bool IsDispose(PassiveState::PState state)
{
    return state == PassiveState::PState::Disposing || state == PassiveState::PState::Disposed;
}

// The passive of an unknown kind: its hooks do nothing.
class EmptyPassive final : public PassiveState {
public:
    using PassiveState::PassiveState;

protected:
    void OnActivate() override {}
    void OnDeactivate(bool) override {}
};

} // namespace Game::BattleLogic::Passives

namespace Game::BattleLogic {

// Builds a passive from its kind (compared exactly). An unknown kind, or one listed without a factory yet,
// logs "unknown passive <kind>" and gives the empty passive. To add a kind, fill its factory in the table in
// PassiveKinds.cpp.
class PassiveStateCreator {
public:
    using Factory = std::unique_ptr<Passives::PassiveState> (*)(std::shared_ptr<const IPassiveStateData>, CFighter&,
                                                                int index);
    struct PassiveKind {
        std::string_view Kind;
        Factory Create; // null: the class comes later
    };

    static std::unique_ptr<Passives::PassiveState> Create(std::shared_ptr<const IPassiveStateData> data,
                                                          CFighter& owner, int index);
    static std::span<const PassiveKind> Kinds();
};

} // namespace Game::BattleLogic
