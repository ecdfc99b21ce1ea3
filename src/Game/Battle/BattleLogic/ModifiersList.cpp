/*
 * Computes the two kinds of stat from the modifier sum, the integer one by scaling and the float
 * one by adding.
 */
#include "Game/Battle/BattleLogic/ModifiersList.h"

#include <algorithm>

#include "Game/Battle/BattleCommon/Utils.h"

namespace Game::BattleLogic {

IntModifiersList::IntModifiersList(int defaultValue, int minValue) : ModifiersList(defaultValue), minValue(minValue)
{
    // The base constructor cannot call the pure virtual Update, so the first value is set here,
    // once minValue is initialised.
    Update();
}

void IntModifiersList::Update()
{
    // Modifiers add up before scaling: 0.5 and 0.25 on 100 give 175, not 187.5.
    const float scaled = (1.0f + Sum()) * static_cast<float>(DefaultValue());
    SetValue(std::max(BattleCommon::Utils::Round(scaled), minValue));
}

FloatModifiersList::FloatModifiersList(float defaultValue, float minValue)
    : ModifiersList(defaultValue), minValue(minValue)
{
    Update();
}

void FloatModifiersList::Update()
{
    SetValue(std::max(Sum() + DefaultValue(), minValue));
}

} // namespace Game::BattleLogic
