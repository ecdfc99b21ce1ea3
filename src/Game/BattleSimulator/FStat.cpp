/*
 * Counts how often each value occurred per battle, using flat lists of value and count that are
 * searched from the front, and routes passive uses and lifetimes to their rows.
 */
#include "Game/BattleSimulator/FStat.h"

#include <cmath>
#include <string>

#include "Game/Utils/Exceptions.h"

namespace Game::BattleSimulator {

void Histogram::Add(int value)
{
    // Adding 3, 5, 3 leaves (3, 2), (5, 1): a repeat raises its count in place and keeps its
    // position.
    for (auto& entry : entries) {
        if (entry.first == value) {
            ++entry.second;
            return;
        }
    }
    entries.emplace_back(value, 1);
}

std::int64_t Histogram::Count(int value) const
{
    for (const auto& entry : entries)
        if (entry.first == value) return entry.second;
    return 0;
}

void FStat::AddPassiveUsages(int passiveNum, int usages)
{
    switch (passiveNum) {
    case 0:
        AddToRow(Passive1Usages, usages);
        break;
    case 1:
        AddToRow(Passive2Usages, usages);
        break;
    case 2:
        AddToRow(Passive3Usages, usages);
        break;
    default:
        // Throws for each number that gets here, so no usage is dropped silently.
        CheckPassiveSlot(passiveNum);
    }
}

void FStat::CheckPassiveSlot(int passiveNum)
{
    if (passiveNum < 0 || passiveNum > 2)
        throw ArgumentException("passiveNum " + std::to_string(passiveNum) + " is not a passive slot (0 to 2)");
}

void FStat::ReserveOneMore()
{
    // LifeTime gets room too, though a survivor adds nothing to it.
    for (Histogram* row : {&RestsCount, &DodgesCount, &CritsCount, &LifeTime, &DefaultUsages, &Ability1Usages,
                           &Ability2Usages, &Passive1Usages, &Passive2Usages, &Passive3Usages})
        row->ReserveOneMore();
}

void FStat::AddLifeTime(std::int64_t lifetime)
{
    if (lifetime <= 0) return;
    // 2500 ms counts under 2, 3500 ms under 4, and 400 ms under 0.
    const float seconds = static_cast<float>(lifetime) / 1000.0f;
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    AddToRow(LifeTime, static_cast<int>(std::nearbyint(seconds)));
}

} // namespace Game::BattleSimulator
