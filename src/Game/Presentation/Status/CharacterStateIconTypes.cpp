/*
 * Holds the data behind the marks: states matched by kind and object identity, models that group
 * the states of a kind, and the arc the marks are laid on. A state carries its subscriptions in a
 * shared holder, so any copy can end them, whereas dropping a state from a model does not by
 * itself call Clear.
 */
#include "Game/Presentation/Status/CharacterStateIconTypes.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Battle/BattleLogic/StateKind.h"
#include "Game/Battle/BattleLogic/States/State.h"

namespace Game::Presentation::CharacterStateIconTypes {

StateBaseInfo::StateBaseInfo(std::string kind, std::shared_ptr<const void> stateObject, std::string stateObjectText)
    : Kind(std::move(kind)), StateObject(std::move(stateObject)), stateObjectText(std::move(stateObjectText))
{
}

std::string StateBaseInfo::ToString() const
{
    return fmt::format("[StateBaseInfo: Kind={}, StateObject={}]", Kind,
                       StateObject ? stateObjectText : std::string("null"));
}

State::State(StateBaseInfo baseInfo, TurnsSource turnsCount)
    : BaseInfo(std::move(baseInfo)), turnsCount(std::move(turnsCount))
{
}

// The pointer must not be null, as it is read at once. The text is taken now because StateObject
// keeps no type to print it by later.
State::State(const std::shared_ptr<const BattleLogic::State>& battleState)
    : BaseInfo(std::string(BattleLogic::StateKindName(battleState->Kind)), battleState, battleState->ToString()),
      turnsCount(std::make_shared<Engine::ReactiveProperty<int>>(BattleLogic::State::Turns()))
{
}

void State::SubscribeToTurnsCount(std::function<void(int)> action)
{
    if (turnsCount) disposables->Add(turnsCount->Subscribe(std::move(action)));
}

void State::Clear()
{
    // A moved-from state has given its holder away, hence the test.
    if (disposables) disposables->Clear();
}

std::string State::ToString() const
{
    return fmt::format("[State: BaseInfo={}, TurnsCount={}]", BaseInfo.ToString(), TurnsCount());
}

Model::Model(std::string stateKind) : StateKind(std::move(stateKind))
{
    states.reserve(5);
}

int Model::MaxTurnsCount() const
{
    int most = 0;
    for (const State& state : states) most = std::max(most, state.TurnsCount());
    return most;
}

State Model::RemoveState(const StateBaseInfo& info)
{
    auto found = std::ranges::find(states, info, &State::BaseInfo);
    if (found == states.end()) return {};
    // Moved out before erase destroys the element. Only the first match goes, so a state added
    // twice is still held once.
    State removed = std::move(*found);
    states.erase(found);
    return removed;
}

bool Model::ContainsStateBaseInfo(const StateBaseInfo& info) const
{
    return std::ranges::find(states, info, &State::BaseInfo) != states.end();
}

State Model::FindState(const StateBaseInfo& info) const
{
    auto found = std::ranges::find(states, info, &State::BaseInfo);
    return found == states.end() ? State{} : *found;
}

std::vector<int> ArcOffsets(std::size_t count, const std::vector<int>& yOffsets)
{
    std::vector<int> offsets;
    offsets.reserve(count);
    const auto icons = static_cast<long long>(count);
    const auto last = static_cast<long long>(yOffsets.size()) - 1;
    // v walks from the left end to the right. With offsets 0, -25, -100, five marks give v = 2, 1,
    // 0, -1, -2 and so -100, -25, 0, -25, -100. Four give v = 2, 1, 0, -1, measured from middles
    // 1, 1, 0, 0, and so -25, 0, 0, -25.
    for (long long v = icons / 2; static_cast<long long>(offsets.size()) < icons; --v) {
        const long long middle = icons % 2 == 1 ? 0 : std::clamp(v, 0LL, 1LL);
        // For an empty table `last` is -1; raising it to 0 keeps the clamp's upper bound from
        // falling below its lower one.
        const long long distance = std::clamp(v > middle ? v - middle : middle - v, 0LL, std::max(last, 0LL));
        offsets.push_back(yOffsets.empty() ? 0 : yOffsets[static_cast<std::size_t>(distance)]);
    }
    return offsets;
}

} // namespace Game::Presentation::CharacterStateIconTypes
