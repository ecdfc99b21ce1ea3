#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Cutscenes/SimpleCutscene/CutsceneServices.h"

namespace Game {

// The cutscenes' battle of their test start: the made-up team of the template's pet kinds against the enemies
// the cutscene placed (its bindings named "en_..."), on the room map's board, played by the battle performer on
// the cutscene's own character objects. The other services keep their warning defaults.
class CutsceneBattleTestMode final : public Cutscenes::SimpleCutsceneLogic::ICutsceneServices {
public:
    static constexpr std::string_view ViewsContainerObjectName = "=== TMP Views Data Container (created from code) ===";

    // No board, or an enemy kind without design data: fails before anything is shown.
    Engine::Task<> DoBattleTestMode(std::vector<Cutscenes::ObjectAnimationsBinding> bindings,
                                    std::vector<std::string> petKinds) override;

    // The monster a binding id names: the id itself, but for the one older kind that has no data of its own.
    static std::string EnemyKind(const std::string& bindingId);
};

} // namespace Game
