#pragma once

#include <optional>
#include <vector>

#include "Game/Battle/BattleLogic/Debug/BattleDebugPerformer.h"
#include "Game/Presentation/Battle/BattlePerformer.h"

namespace Game {

namespace Detail {
// The presentation performer a logging performer wraps, made before it.
struct PresentationPerformerPart {
    PresentationPerformerPart(Presentation::Views::CharacterViewsContainer& viewsDataContainer, PBattleType battleType)
        : ownPerformer(viewsDataContainer, battleType)
    {
    }
    Presentation::BattlePerformer ownPerformer;
};
} // namespace Detail

// A battle played on the character views of a container and recorded: every performer call is logged, and the
// World group's frame steps are kept from the battle's start to its end, so the battle can be written as a dump
// and replayed.
class BattlePerformerWithLogs final : private Detail::PresentationPerformerPart,
                                      public BattleLogic::Debug::BattleDebugPerformer<Presentation::BattlePerformer>,
                                      public BattleLogic::Debug::IPerformerLogsHolder {
public:
    BattlePerformerWithLogs(Presentation::Views::CharacterViewsContainer& viewsDataContainer, PBattleType battleType);

    void StartBattle(BattleLogic::Battle& battle, bool debugMode) override;
    void EndBattle(BattleLogic::BattleResult battleResult) override;
    // The kept frame steps once the battle ended; while it runs, the group's live list; before it, none.
    const std::vector<float>* TicksLog() const override;

private:
    std::optional<std::vector<float>> ticksLog;
};

} // namespace Game
