#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"

namespace Game::BattleLogic {
class State;
}

namespace Game::Presentation::CharacterStateIconTypes {

// Which state an icon stands for: its kind and the state instance itself. Equal when both kinds are equal and
// both objects are the same object, so two states of one kind from different battle states stay apart.
class StateBaseInfo {
public:
    StateBaseInfo() = default;
    StateBaseInfo(std::string kind, std::shared_ptr<const void> stateObject, std::string stateObjectText = {});

    std::string Kind;
    std::shared_ptr<const void> StateObject;

    // "[StateBaseInfo: Kind=..., StateObject=...]"
    std::string ToString() const;
    friend bool operator==(const StateBaseInfo& a, const StateBaseInfo& b)
    {
        return a.Kind == b.Kind && a.StateObject == b.StateObject;
    }

private:
    std::string stateObjectText;
};

using TurnsSource = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;

// One state shown on an icon, with an optional source of its remaining turns. Copies share the subscriptions
// made through them, which `Clear` ends.
class State {
public:
    State() = default;
    State(StateBaseInfo baseInfo, TurnsSource turnsCount);
    // A battle state: its kind's name, the state itself and the constant single turn every battle state has.
    explicit State(const std::shared_ptr<const BattleLogic::State>& battleState);

    StateBaseInfo BaseInfo;
    int TurnsCount() const { return turnsCount ? turnsCount->Value() : 0; }
    bool IsEmpty() const { return BaseInfo.Kind.empty() && !BaseInfo.StateObject; }

    void SubscribeToTurnsCount(std::function<void(int)> action);
    void Clear();
    // "[State: BaseInfo=..., TurnsCount=...]"
    std::string ToString() const;

private:
    TurnsSource turnsCount;
    std::shared_ptr<Engine::CompositeDisposable> disposables = std::make_shared<Engine::CompositeDisposable>();
};

// The states of one kind that share an icon.
class Model {
public:
    explicit Model(std::string stateKind);

    std::string StateKind;
    const std::vector<State>& States() const { return states; }
    std::size_t StatesCount() const { return states.size(); }
    bool IsEmpty() const { return states.empty(); }
    // The largest turns count of the states; 0 without states.
    int MaxTurnsCount() const;

    void AddState(State state) { states.push_back(std::move(state)); }
    // The first state of that info, taken out; an empty state when there is none.
    State RemoveState(const StateBaseInfo& info);
    bool ContainsStateBaseInfo(const StateBaseInfo& info) const;
    // The first state of that info, or an empty state.
    State FindState(const StateBaseInfo& info) const;
    void Clear() { states.clear(); }

private:
    std::vector<State> states;
};

// The marks' vertical offsets along a shallow arc: the middle ones (one, or two for an even count) sit at the
// table's first entry, each step outwards takes the next entry, and the last entry holds for the rest. An empty
// table gives 0.
std::vector<int> ArcOffsets(std::size_t count, const std::vector<int>& yOffsets);

} // namespace Game::Presentation::CharacterStateIconTypes
