/*
 * Gives access to the player's two bottles, elixir and energy crystal, and computes their capacity
 * figures. Internal_GetBottle maps a type to its bottle, and the accessors, the setter and both
 * calculations go through it. Capacities come from the dictionary's rows per level, while current
 * values come from the bottle itself.
 */
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Game/Model/User/ModelDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

// Truncated toward zero, held at the int range; NaN gives 0.
int TruncSaturated(float value)
{
    // The checks come before the cast because converting NaN or an out-of-range float to int is
    // undefined. The upper bound is 2^31, as the int maximum itself has no exact float form.
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

// Any type but these two throws, and so do the methods that pass their type through here.
User::Bottle& User::Internal_GetBottle(PBottleType bottleType) const
{
    if (bottleType == PBottleType_Elixir) return *elixirBottle;
    if (bottleType == PBottleType_EnergyCrystal) return *energyCrystalBottle;
    throw ArgumentException("unexpected bottleType=" + ProtoEntitiesExtensions::EnumName(bottleType));
}

const Engine::IReadOnlyReactiveProperty<int>& User::GetBottleCurrentValueRP(PBottleType bottleType) const
{
    return Internal_GetBottle(bottleType).CurrentValueRP();
}

const Engine::IReadOnlyReactiveProperty<std::optional<double>>&
User::GetBottleRecoveryEndTimeRP(PBottleType bottleType) const
{
    return Internal_GetBottle(bottleType).RecoveryEndTimeRP();
}

void User::SetBottle(const PBottle* protoBottle)
{
    if (!protoBottle) throw ArgumentNullException("protoBottle");
    // The record names its own bottle through its type, so the caller cannot put it into the wrong
    // one.
    Internal_GetBottle(protoBottle->type()).SetBottle(protoBottle);
}

// The overrides let a caller ask about another level or value; what is not given comes from the
// player. An override value is taken as it is, even above the capacity.
CurMaxProgress User::CalcBottleProgress(PBottleType bottleType, std::optional<int> overrideLevel,
                                        std::optional<int> overrideValue) const
{
    const int level = overrideLevel.value_or(Level());
    const int value = overrideValue.value_or(Internal_GetBottle(bottleType).CurrentValue());
    const auto dictionary = CurrentDictionary();
    // Needs a row for exactly this level. Without one the miss is logged and the progress has a
    // maximum of 0, unlike Get_ShopItem_Info, which falls back to a lower level.
    for (const auto& row : dictionary->GetBottleInfoItems(bottleType))
        if (row.level() == level) return CurMaxProgress(value, row.capacity());
    logger().LogError(fmt::format("CalcBottleProgress: no bottle info, bottleType={}, level={}",
                                  ProtoEntitiesExtensions::EnumName(bottleType), level));
    return CurMaxProgress(value, 0);
}

// Example: with a capacity of 50, a factor of 0.5 and 30 in the bottle, deltaCount is 25 and
// totalCount 55. The total is not held to the capacity.
void User::Get_ShopItem_Info(PBottleType bottleType, float countFactor, int& currentCount, int& deltaCount,
                             int& totalCount) const
{
    const auto dictionary = CurrentDictionary();
    const PBottleInfo* best = nullptr;
    // Takes the highest row not above the player's level: with rows for 1, 5 and 10, level 7 uses
    // row 5. The rows need not be sorted.
    for (const auto& row : dictionary->GetBottleInfoItems(bottleType))
        if (row.level() <= Level() && (!best || row.level() >= best->level())) best = &row;
    const int capacity = best ? best->capacity() : 0;
    if (!best)
        logger().LogError(fmt::format("Get_ShopItem_Info: no bottle info, bottleType={}, level={}",
                                      ProtoEntitiesExtensions::EnumName(bottleType), Level()));
    currentCount = Internal_GetBottle(bottleType).CurrentValue();
    deltaCount = TruncSaturated(static_cast<float>(capacity) * countFactor);
    // Added in 64 bits and then clamped, since deltaCount may already be at the int maximum and a
    // plain int sum would overflow.
    totalCount =
        static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(deltaCount) + currentCount,
                                                  std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Game
