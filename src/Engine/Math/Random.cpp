#include "Engine/Math/Random.h"

#include <mutex>
#include <random>

namespace Engine {

namespace {

// The standard distributions differ between libraries; the reductions below keep one seed giving one
// sequence everywhere.
struct Source {
    std::mutex mutex;
    std::mt19937 engine{std::random_device{}()};
};

Source& Shared()
{
    static Source source;
    return source;
}

std::uint32_t Next()
{
    Source& source = Shared();
    const std::lock_guard lock(source.mutex);
    return static_cast<std::uint32_t>(source.engine());
}

} // namespace

void Random::InitState(std::uint32_t seed)
{
    Source& source = Shared();
    const std::lock_guard lock(source.mutex);
    source.engine.seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws from the top end that would favour the low values are thrown back.
    constexpr std::uint64_t outcomes = std::uint64_t{1} << 32;
    const std::uint64_t limit = outcomes - outcomes % span;
    std::uint64_t draw = Next();
    while (draw >= limit) draw = Next();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::Value()
{
    // 24 bits: every value is exactly representable, and the top one maps to 1.
    constexpr float top = 16777215.0f;
    return static_cast<float>(Next() >> 8) / top;
}

float Random::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace Engine
