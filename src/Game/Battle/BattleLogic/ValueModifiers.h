#pragma once

#include <optional>

namespace Game::BattleLogic {

// The changes that one damage or heal calculation collects from its handlers: a percent of the base value,
// an absolute amount added after rounding, optional bounds as fractions of the base, and a floor.
class ValueModifiers {
public:
    explicit ValueModifiers(int minValue = 1) : minValue(minValue) {}

    // Percent back to 1 and absolute back to 0; the bounds and the floor stay.
    void Reset();
    void IncreasePercent(float pct) { percent += pct; }
    void DecreasePercent(float pct) { percent -= pct; }
    // Adds to the absolute part; a given upper bound widens the stored one.
    void IncreaseAbsolute(int val, std::optional<float> newMaxPct = std::nullopt);
    // Subtracts from the absolute part; a given lower bound lowers the stored one.
    void DecreaseAbsolute(int val, std::optional<float> newMinPct = std::nullopt);

    // The modified value, in single precision: round(percent * value) + absolute, held within the bounds
    // (the upper one wins), at least minValue, truncated toward zero.
    int Apply(int value) const;

    int MinValue() const { return minValue; }
    float Percent() const { return percent; }
    int Absolute() const { return absolute; }
    std::optional<float> MinPct() const { return minPct; }
    std::optional<float> MaxPct() const { return maxPct; }

private:
    int minValue;
    float percent = 1;
    int absolute = 0;
    std::optional<float> minPct;
    std::optional<float> maxPct;
};

} // namespace Game::BattleLogic
