/*
 * Draws random but plausible data for the test dialogs. The three Make functions build on Happens
 * and Between, and since they share one generator, adding, removing or reordering a draw changes
 * the values that follow for a given seed.
 */
#include "Game/DebugPanel/DebugTestData.h"

#include <iterator>
#include <memory>

#include "Engine/Math/Random.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Game/Global/NamesCollections.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Game::DebugPanel {

bool DebugTestData::Happens()
{
    return Engine::Random::Value() > 0.5f;
}

int DebugTestData::Between(int from, int to)
{
    // Range leaves out its upper bound for integers, hence the + 1: Between(0, 4) asks for
    // Range(0, 5) and gets 0 to 4.
    return Engine::Random::Range(from, to + 1);
}

DebugTestData::BattleResult DebugTestData::MakeBattleResult()
{
    BattleResult result;
    const int extra = Between(0, 4);
    // The bound is inclusive, so an extra of 0 still makes one pet and 4 makes five.
    for (int i = 0; i <= extra; ++i) {
        const std::string kind = CharacterKindsCollection::GetRandomValue("un_", {"un_armadillo", "un_cat"});
        const int level = Between(1, 12);
        const int stars = Between(1, 12);
        // The first pet takes no draw here. Later ones may also get 0, which blacks them out
        // through the last constructor argument.
        const int current = i == 0 ? 0 : Between(0, 5);
        result.pets.emplace_back(PBaseCardType_Star, kind, kind, 0,
                                 GlobalUIConstants::GetCharacterAvatarName_Normal(kind),
                                 std::make_shared<Engine::ReactiveProperty<int>>(level),
                                 std::make_shared<Engine::ReactiveProperty<std::optional<int>>>(stars), nullptr,
                                 std::nullopt, SimpleProgressbarView::Model(current, 5, false, std::string()),
                                 std::nullopt, false, false, std::nullopt, nullptr, nullptr, current == 0);
    }
    // One pet that is not blacked out is enough to win: bars of 0, 3, 0 win, while 0, 0 lose.
    for (const CardView::Model& pet : result.pets) result.isWin = result.isWin || !pet.IsShowIconBlackout;
    if (Happens()) {
        result.battleType = PBattleType_ArenaPVP;
        result.arenaData = IBattleResultDialog::ArenaData{123, 9, 10};
    }
    result.duration = BattleDurations[Engine::Random::Range(0, static_cast<int>(std::size(BattleDurations)))];
    return result;
}

DebugTestData::ArenaRewards DebugTestData::MakeArenaRewards()
{
    ArenaRewards rewards;
    rewards.infoMode = Happens();
    rewards.position = Between(1, 10);
    if (Happens()) rewards.newLeague = Between(2, 10);
    return rewards;
}

DebugTestData::PetLevelUp DebugTestData::MakePetLevelUp()
{
    PetLevelUp alert;
    alert.level = Between(2, 14);
    alert.items = {
        {"strength", 17, 89}, {"health", 260, 1760}, {"endurance", 24, 74}, {"intelligence", 9, 72}, {"lucky", 1, 11}};
    // Drawing 2 leaves endurance, intelligence and lucky; drawing 5 erases all five and leaves an
    // empty list.
    alert.items.erase(alert.items.begin(), alert.items.begin() + Between(0, 5));
    return alert;
}

} // namespace Game::DebugPanel
