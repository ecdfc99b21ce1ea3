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

    // The next raw value, in [0, MBIG). The steps are taken 55 at a time (`Refill`), each giving the value its
    // draw would have made one at a time: a draw only reads the next entry. Inlined by force, as its samples are:
    // a damage's checks draw up to three times in one function.
    [[gnu::always_inline]] std::int32_t NextRaw()
    {
        if (next == static_cast<int>(seedArray.size())) [[unlikely]]
            Refill();
        return seedArray[next++];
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
    // The generator's step, entry i less entry i + 21 (1 to 55, wrapped), taken for every entry in order.
    [[gnu::always_inline]] static std::int32_t Step(std::int32_t entry, std::int32_t subtrahend)
    {
        std::int32_t result = WrapSub(entry, subtrahend);
        if (result == MBIG) --result;
        // Adds MBIG to a negative result without a branch: the sign is a coin toss, which a branch mispredicts.
        return WrapAdd(result, (result >> 31) & MBIG);
    }
    // The next 55 steps, as the draws one at a time would take them.
    void Refill();
    [[noreturn]] static void ThrowNegativeMax();
    double LargeRangeSample();

    // Entries 1 to 55; once refilled, entry i is the i-th draw's value of the round.
    std::array<std::int32_t, 56> seedArray{};
    // The entry the next draw reads; at the end of the array the next round is stepped.
    int next = 56;
};

} // namespace Game::BattleLogic
