/*
 * Runs the life cycle shared by the passives: the public calls wrap the OnActivate and
 * OnDeactivate hooks of the derived class and record the phase in CurrentPState. Random source,
 * battle and board are all reached through the owner, which must therefore outlive the passive's
 * use of them.
 */
#include "Game/Battle/BattleLogic/Passives/PassiveState.h"

#include <fmt/format.h>

#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic::Passives {

namespace {
Logger& logger = Logger::Create("PassiveState");
}

PassiveState::PassiveState(std::shared_ptr<const IPassiveStateData> passiveData, CFighter& owner, int index)
    : Index(index), owner(&owner), data(std::move(passiveData))
{
    // Tests the member, because the parameter has already been moved from.
    if (!data) throw ArgumentNullException("data");
}

PassiveState::~PassiveState() = default;

std::string PassiveState::ToString() const
{
    return fmt::format("[PassiveState: Kind={0}, Level={1}]", Kind(), Level());
}

void PassiveState::Dispose()
{
    CurrentPState = PState::Disposing;
    OnDeactivate(true);
    CurrentPState = PState::Disposed;
}

// The phase changes only after the hook returns, so a hook that throws leaves the old one.
void PassiveState::Activate()
{
    OnActivate();
    CurrentPState = PState::Activated;
}

void PassiveState::Deactivate(bool force)
{
    OnDeactivate(force);
    CurrentPState = PState::Deactivated;
}

// The phase is not checked first, so OnDeactivate may run on a passive that is already deactivated
// or was never activated, and must allow for that.
void PassiveState::Finalise() noexcept
{
    CurrentPState = PState::Disposing;
    try {
        OnDeactivate(true);
    } catch (...) {
        logger.LogException(std::current_exception());
    }
    CurrentPState = PState::Disposed;
}

Engine::Observable<PassiveState*> PassiveState::OnExecute() const
{
    if (!onExecuteSubject) onExecuteSubject.emplace();
    return onExecuteSubject->AsObservable();
}

void PassiveState::Executed()
{
    // Without a subscriber there is no subject, and the call does nothing.
    if (onExecuteSubject) onExecuteSubject->OnNext(this);
}

BRandom& PassiveState::Random() const
{
    return owner->Random();
}

Battle& PassiveState::GetBattle() const
{
    return owner->GetBattle();
}

HexBoard& PassiveState::Board() const
{
    return owner->Board();
}

std::unique_ptr<PassiveState> PassiveState::Empty(std::shared_ptr<const IPassiveStateData> data, CFighter& owner,
                                                  int index)
{
    return std::make_unique<EmptyPassive>(std::move(data), owner, index);
}

} // namespace Game::BattleLogic::Passives
