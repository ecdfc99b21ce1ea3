/*
 * Works out supply amounts in whole numbers. A tap is a single call of TapAmount. A hold goes
 * through Begin, then Frame with the animated values, then End, which turns the last value Frame
 * saw into the amount to pour. The running flag ties them together: after End or Cancel, Frame
 * reports an end and End returns 0.
 */
#include "Game/UI/Dialogs/Patrol/PatrolSupplyRules.h"

#include <algorithm>

#include <fmt/format.h>

namespace Game::Dialogs {

std::optional<int> PatrolSupplyRules::TapAmount(int energy, int energyInCharge, int maxCharges, int bottle,
                                                std::string* error)
{
    if (energyInCharge <= 0) {
        if (error) *error = fmt::format("stop because bad {0}={1}", "energyInCharge", energyInCharge);
        return std::nullopt;
    }
    // With 10 energy a charge and 3 charges, a card at 14 aims for 14 / 10 + 1 = 2 charges, so the
    // target is 20 and the tap takes 6. At 30 the 4 is clamped to 3, the target is 30 and the tap
    // takes 0.
    const int target = energyInCharge * std::clamp(energy / energyInCharge + 1, 0, maxCharges);
    const int amount = std::max(0, target - energy);
    if (bottle < amount) return std::nullopt;
    return amount;
}

bool SupplyPour::Begin(std::string newKind, int cur, int newMax, int newBottle, Limit newLimit, bool unheal)
{
    if (!unheal && newBottle < 1) return false;
    running = true;
    isUnheal = unheal;
    limit = newLimit;
    kind = std::move(newKind);
    startCur = cur;
    newCur = cur;
    max = newMax;
    bottle = newBottle;
    return true;
}

SupplyPour::Step SupplyPour::Frame(int animatedCur)
{
    if (!running) return {true, bottle};
    newCur = animatedCur;
    if (isUnheal) return {animatedCur < 1, bottle};
    if (animatedCur >= max) return {true, bottle};
    if (limit == Limit::FullBar) return {false, bottle};
    // From 40 with a bottle of 5, a bar at 44 shows 1 left and goes on; at 45 it shows 0 and the
    // hold ends.
    const int poured = std::clamp(animatedCur - startCur, 0, bottle);
    if (bottle - poured >= 1) return {false, bottle - poured};
    return {true, bottle - poured};
}

int SupplyPour::End(int cur, int cardMax)
{
    if (!running) return 0;
    running = false;
    // The cheat lowers the card by what the bar fell, never below empty.
    if (isUnheal) return std::clamp(newCur - startCur, -std::max(0, cur), 0);
    int amount = std::clamp(newCur - startCur, 0, bottle);
    // A card above its maximum (a stale value) takes nothing rather than giving back.
    amount = std::min(amount, std::max(0, cardMax - cur));
    return amount;
}

} // namespace Game::Dialogs
