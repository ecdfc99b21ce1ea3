#pragma once

#include <optional>
#include <vector>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Unit.h"
#include "Game/UIBase/ViewModels/CardViewModel.h"
#include "Game/UIBase/ViewModels/RewardModel.h"
#include "game_proto.battle.pb.h"

namespace Game {

// The battle result dialog (subsystem 21) as the rest of the client opens it: through
// `GameControllers::BattleResultDialog()`. Until the dialog exists a default stands in that logs what it was
// asked to show.
class IBattleResultDialog {
public:
    // The arena's part of the result: points gained, the place before and after.
    struct ArenaData {
        int Points = 0;
        int OldPlace = 0;
        int NewPlace = 0;
        friend bool operator==(const ArenaData&, const ArenaData&) = default;
    };

    virtual ~IBattleResultDialog() = default;
    virtual void Display(PBattleType battleType, bool isWin, std::vector<Reward::Model> rewards, float durationSeconds,
                         std::vector<CardView::Model> pets, std::optional<PBattleStats> stats,
                         std::optional<ArenaData> arenaData) = 0;
    // Whether the dialog is on screen (the stand-in never is).
    virtual bool IsShown() { return false; }
    // Raised when the dialog shown goes; none: never.
    virtual Engine::Observable<Engine::Unit> OnHidden() { return {}; }
};

} // namespace Game
