/*
 * Collects the changes to one damage or heal value and applies them in a fixed order, so handlers
 * may add theirs in any order before Apply reads the sums.
 */
#include "Game/Battle/BattleLogic/ValueModifiers.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Game::BattleLogic {

namespace {

// Truncation toward zero that saturates instead of being undefined beyond the int range.
int Truncate(float value)
{
    if (std::isnan(value)) return 0;
    // INT_MAX becomes 2^31 as a float, so the test must be >=: the cast below would be undefined
    // for that value.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

void ValueModifiers::Reset()
{
    percent = 1;
    absolute = 0;
}

void ValueModifiers::IncreaseAbsolute(int val, std::optional<float> newMaxPct)
{
    absolute += val;
    if (newMaxPct) maxPct = maxPct ? std::max(*maxPct, *newMaxPct) : *newMaxPct;
}

void ValueModifiers::DecreaseAbsolute(int val, std::optional<float> newMinPct)
{
    absolute -= val;
    if (newMinPct) minPct = minPct ? std::min(*minPct, *newMinPct) : *newMinPct;
}

int ValueModifiers::Apply(int value) const
{
    const float a = static_cast<float>(value);
    // Halves round away from zero: 10 at 1.25 is 12.5 and becomes 13 before the absolute part is
    // added.
    const float r = static_cast<float>(std::round(static_cast<double>(percent * a)));
    float b = r + static_cast<float>(absolute);
    if (minPct && b < *minPct * a) b = *minPct * a;
    if (maxPct && b > *maxPct * a) b = *maxPct * a;
    if (b < static_cast<float>(minValue)) b = static_cast<float>(minValue);
    return Truncate(b);
}

} // namespace Game::BattleLogic
