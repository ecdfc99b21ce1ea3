#pragma once

#include <array>
#include <cstdint>

namespace Game::BattleLogic {

// Knuth's subtractive generator with modulus 2^31 - 1 and seed constant 161803398, seeded and stepped
// exactly as the battle's replays require: one seed gives one sequence on every platform. The arithmetic is
// that of 32-bit two's-complement integers, wrapping where large seeds overflow.
class SubtractiveRandom {
public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;

    explicit SubtractiveRandom(std::int32_t seed);

    // The next raw value, in [0, MBIG). Inlined by force, as its samples are: a damage's checks draw up to three
    // times in one function, and the compiler left all but the first to a call that cost a third of the step.
    [[gnu::always_inline]] std::int32_t NextRaw()
    {
        if (++inext >= 56) inext = 1;
        if (++inextp >= 56) inextp = 1;
        std::int32_t result = WrapSub(seedArray[inext], seedArray[inextp]);
        if (result == MBIG) --result;
        // Adds MBIG to a negative result without a branch: the sign is a coin toss, which a branch mispredicts.
        result = WrapAdd(result, (result >> 31) & MBIG);
        seedArray[inext] = result;
        return result;
    }
    // NextRaw / MBIG, in [0, 1).
    [[gnu::always_inline]] double Sample() { return NextRaw() * (1.0 / MBIG); }
    [[gnu::always_inline]] double NextDouble() { return Sample(); }
    // [0, maxValue) for a non-negative maxValue (0 gives 0).
    std::int32_t Next(std::int32_t maxValue)
    {
        if (maxValue < 0) ThrowNegativeMax();
        return static_cast<std::int32_t>(Sample() * maxValue);
    }
    // [minValue, maxValue) for minValue <= maxValue; a range wider than 2^31 - 1 draws two raw values.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);

private:
    // 32-bit wrapping arithmetic (the conversion back from unsigned is modular since C++20).
    static std::int32_t WrapSub(std::int32_t a, std::int32_t b)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    }
    static std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
    [[noreturn]] static void ThrowNegativeMax();
    double LargeRangeSample();

    std::array<std::int32_t, 56> seedArray{};
    int inext = 0;
    int inextp = 21;
};

} // namespace Game::BattleLogic
