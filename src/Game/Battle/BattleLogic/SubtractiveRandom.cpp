#include "Game/Battle/BattleLogic/SubtractiveRandom.h"

#include <climits>

#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic {

SubtractiveRandom::SubtractiveRandom(std::int32_t seed)
{
    // |INT_MIN| does not exist as an int: that seed is taken as INT_MAX.
    const std::int32_t subtraction = seed == INT_MIN ? INT_MAX : (seed < 0 ? -seed : seed);
    std::int32_t mj = MSEED - subtraction;
    seedArray[55] = mj;
    std::int32_t mk = 1;
    // Every battle seeds its own sequence: the indexes 21 * i % 55 and 1 + (i + 30) % 55 are stepped, not divided.
    int ii = 0;
    for (int i = 1; i < 55; ++i) {
        ii += 21;
        if (ii >= 55) ii -= 55;
        seedArray[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBIG);
        mj = seedArray[ii];
    }
    const auto mix = [this](int i, int from) {
        seedArray[i] = WrapSub(seedArray[i], seedArray[from]);
        if (seedArray[i] < 0) seedArray[i] = WrapAdd(seedArray[i], MBIG);
    };
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 25; ++i) mix(i, i + 31);
        for (int i = 25; i < 56; ++i) mix(i, i - 24);
    }
}

// One draw at a time stepped entry i with the entry 21 places on (wrapped from 55 to 1), which for the first 34
// entries is one the round has not stepped yet and for the rest one it has: the two loops read just those, and
// neither reads an entry it writes itself, so the compiler may take several entries at once.
void SubtractiveRandom::Refill()
{
    for (int i = 1; i <= 34; ++i) seedArray[i] = Step(seedArray[i], seedArray[i + 21]);
    for (int i = 35; i <= 55; ++i) seedArray[i] = Step(seedArray[i], seedArray[i - 34]);
    next = 1;
}

void SubtractiveRandom::ThrowNegativeMax()
{
    throw ArgumentOutOfRangeException("maxValue", "'maxValue' must be greater than or equal to zero.");
}

std::int32_t SubtractiveRandom::Next(std::int32_t minValue, std::int32_t maxValue)
{
    if (minValue > maxValue)
        throw ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    if (range <= INT_MAX) return static_cast<std::int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(LargeRangeSample() * static_cast<double>(range)) +
                                     minValue);
}

double SubtractiveRandom::LargeRangeSample()
{
    std::int32_t result = NextRaw();
    const bool negative = NextRaw() % 2 == 0;
    if (negative) result = -result;
    double d = result;
    d += INT_MAX - 1;
    d /= 2.0 * static_cast<std::uint32_t>(INT_MAX) - 1;
    return d;
}

} // namespace Game::BattleLogic
