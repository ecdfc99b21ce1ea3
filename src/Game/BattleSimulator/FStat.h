#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Game::BattleSimulator {

// How many battles gave each value, in the order the values were first seen: ties of the mode go to the
// value seen first, so the order is part of the result.
class Histogram {
public:
    using Entry = std::pair<int, std::int64_t>;

    void Add(int value);
    bool Empty() const { return entries.empty(); }
    // Room for one more value, so that the next Add cannot fail (growing as the vector would).
    void ReserveOneMore()
    {
        if (entries.size() == entries.capacity()) entries.reserve(std::max<std::size_t>(8, 2 * entries.size()));
    }
    const std::vector<Entry>& Entries() const { return entries; }
    // Absent values count 0.
    std::int64_t Count(int value) const;

private:
    std::vector<Entry> entries;
};

// One kind's statistics over a series: battles fought, won and died, damage dealt, and per-battle histograms.
struct FStat {
    int Wins = 0;
    int Dies = 0;
    Histogram RestsCount;
    Histogram DodgesCount;
    Histogram CritsCount;
    // Keyed by the second of death.
    Histogram LifeTime;
    Histogram DefaultUsages;
    Histogram Ability1Usages;
    Histogram Ability2Usages;
    Histogram Passive1Usages;
    Histogram Passive2Usages;
    Histogram Passive3Usages;
    std::int64_t DamageApplied = 0;
    int CountBattles = 0;

    static void AddToRow(Histogram& row, int value) { row.Add(value); }
    void AddDefaultAbilityUsages(int usages) { AddToRow(DefaultUsages, usages); }
    void AddAbility1Usages(int usages) { AddToRow(Ability1Usages, usages); }
    void AddAbility2Usages(int usages) { AddToRow(Ability2Usages, usages); }
    void AddCritCount(int count) { AddToRow(CritsCount, count); }
    void AddDodgesCount(int count) { AddToRow(DodgesCount, count); }
    void AddRestCount(int count) { AddToRow(RestsCount, count); }
    // Passive 0, 1 or 2; any other number is an ArgumentException (a fighter with a fourth passive).
    void AddPassiveUsages(int passiveNum, int usages);
    // The same check alone.
    static void CheckPassiveSlot(int passiveNum);
    // Room in every row for one more value: one battle's credit of the kind then cannot fail half way.
    void ReserveOneMore();
    void AddDamageApplied(std::int64_t damage) { DamageApplied += damage; }
    // Milliseconds of life; 0 or less (survived) adds nothing, else the nearest second, halves to even.
    void AddLifeTime(std::int64_t lifetime);
};

} // namespace Game::BattleSimulator
