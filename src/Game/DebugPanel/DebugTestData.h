#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Net/Controllers/IBattleResultDialog.h"
#include "Game/UI/Dialogs/Characters/PetLevelUpAlert.h"
#include "Game/UIBase/ViewModels/CardViewModel.h"
#include "game_proto.pb.h"

namespace Game::DebugPanel {

// The made-up data of the developer panel's test displays, drawn with the engine's generator in a fixed order, so
// that a seeded generator always makes the same dialog. An event of probability one half happens when the drawn
// value is above 0.5; an integer drawn "from a to b" may be either bound.
class DebugTestData {
public:
    struct BattleResult {
        PBattleType battleType = PBattleType_None;
        bool isWin = false;
        float duration = 0.0f;
        std::vector<CardView::Model> pets;
        std::optional<IBattleResultDialog::ArenaData> arenaData;
    };
    // One to five star cards of random unit kinds; the first card's bar is empty (blacked out), so a battle
    // without further cards is lost. Half of the results are arena battles.
    static BattleResult MakeBattleResult();
    static constexpr float BattleDurations[] = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};

    struct ArenaRewards {
        bool infoMode = false;
        int position = 1;
        std::optional<int> newLeague;
    };
    static ArenaRewards MakeArenaRewards();

    struct PetLevelUp {
        int level = 2;
        std::vector<Dialogs::PetLevelUpAlert::StatItem::Model> items;
    };
    // A level from 2 to 14 and the test characteristics less the first 0 to 5 of them.
    static PetLevelUp MakePetLevelUp();

    static bool Happens();
    static int Between(int from, int to);
};

} // namespace Game::DebugPanel
