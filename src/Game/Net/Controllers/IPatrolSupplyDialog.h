#pragma once

#include <memory>
#include <utility>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "game_proto.pb.h"

namespace Game {

// The patrol supply dialog (subsystem 21) as the room views reach it: through `PatrolSupplyDialogs::Dialog()`,
// which is null until the dialog installs itself. A room view that finds none says so and opens nothing.
class IPatrolSupplyDialog {
public:
    virtual ~IPatrolSupplyDialog() = default;
    // Opens the dialog that hands the supply's amount out to the patrol's pets or special cards.
    virtual void Display(const PPatrolSupply& supply) = 0;
};

// The holder of the installed patrol supply dialog, of the `GameControllers` kind: the soft restart clears it
// with the other singletons, and the dialog installs itself anew.
class PatrolSupplyDialogs final : public ObjectSingleton<PatrolSupplyDialogs> {
public:
    static IPatrolSupplyDialog* Dialog() { return Singleton().dialog.get(); }
    // Installs the dialog and returns the one it replaces; null takes it away.
    static std::shared_ptr<IPatrolSupplyDialog> Set(std::shared_ptr<IPatrolSupplyDialog> value)
    {
        std::swap(Singleton().dialog, value);
        return value;
    }

private:
    std::shared_ptr<IPatrolSupplyDialog> dialog;
};

} // namespace Game
