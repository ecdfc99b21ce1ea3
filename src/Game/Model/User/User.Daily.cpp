/*
 * Handles the player's daily chest, daily tasks, shop supplies and purchase counters, all kept in
 * the record with no copy beside it. Replacing the chest, the tasks or the supplies, or clearing
 * the counters, raises a change event once the record is written; marking a chest or a supply and
 * setting one counter do not. The last two methods turn a shop item's count into a whole number
 * and a factor.
 */
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Game/Model/User/ModelDictionary.h"
#include "Game/Model/User/ProtoUtils.h"
#include "Game/Model/User/User.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

// Null stands for no chest. The pointer leads into the record, so it must not outlive a change of
// the chest.
const PDailyChest* User::DailyChest() const
{
    return ProtoData().has_dailychest() ? &ProtoData().dailychest() : nullptr;
}

void User::SetNewDailyChest(const PDailyChest& dailyChest)
{
    *ProtoData().mutable_dailychest() = dailyChest;
    Events().DailyChestChangedSubject.OnNext(Engine::Unit{});
}

void User::SetDailyChestTaken()
{
    ProtoData().mutable_dailychest()->set_istaken(true);
}

void User::SetNewDailyTasks(std::vector<PDailyTask> items)
{
    ProtoUtils::RefillList(*ProtoData().mutable_dailytasks(), items);
    Events().DailyTasksChangedSubject.OnNext(Engine::Unit{});
}

int User::DailyTasksMinUserLevel() const
{
    return CurrentDictionary()->ReferencesInfo().dailyquestsminuserlevel();
}

// Returns copies, so the result stays valid when SetNewSupplies replaces the list.
std::vector<PSupply> User::ReadyToBuySupplies() const
{
    std::vector<PSupply> result;
    for (const auto& supply : ProtoData().supplies())
        if (!supply.ispurchased()) result.push_back(supply);
    return result;
}

// The purchased state is part of the search: a kind that is listed but in the other state counts
// as not found. The pointer leads into the record and ends with the next replacement of the
// supplies.
const PSupply* User::GetSupply(const std::string& kind, bool isPurchased, bool canReturnNull) const
{
    if (kind.empty()) throw ArgumentNullException("kind");
    for (const auto& supply : ProtoData().supplies())
        if (supply.kind() == kind && supply.ispurchased() == isPurchased) return &supply;
    if (!canReturnNull)
        throw KeyNotFoundException(
            fmt::format("Not found supply, kind='{}', isPurchased={}", kind, isPurchased ? "True" : "False"));
    return nullptr;
}

void User::SetNewSupplies(std::vector<PSupply> items)
{
    ProtoUtils::RefillList(*ProtoData().mutable_supplies(), items);
    Events().SuppliesChangedSubject.OnNext(Engine::Unit{});
}

void User::SetSupplyPurchased(const std::string& kind)
{
    if (kind.empty()) throw ArgumentNullException("kind");
    for (auto& supply : *ProtoData().mutable_supplies()) {
        // Skipping purchased entries lets one kind be listed more than once: with two of them, the
        // first call marks the first, the second call the other, and a third call throws.
        if (supply.kind() != kind || supply.ispurchased()) continue;
        supply.set_ispurchased(true);
        return;
    }
    GetSupply(kind, false, false); // fails with the lookup's error
}

int User::GetConsumablePurchasesCount(const std::string& kind) const
{
    const auto& purchases = ProtoData().consumablepurchases();
    // Uses find, so asking about a kind that was never bought adds no entry to the map.
    const auto found = purchases.find(kind);
    return found == purchases.end() ? 0 : found->second;
}

void User::SetConsumablePurchasesCount(const std::string& kind, int count)
{
    (*ProtoData().mutable_consumablepurchases())[kind] = count;
}

void User::ClearConsumablePurchasesCount()
{
    ProtoData().mutable_consumablepurchases()->clear();
    Events().ConsumablePurchasesClearedSubject.OnNext(Engine::Unit{});
}

// Cuts the fraction off toward zero, 2.9 to 2 and -2.9 to -2; the flag and the string have no
// effect. NaN and values outside int are settled before the cast, which would be undefined for
// them.
int User::Get_ShopItem_CountValue(bool, float count, const std::string&) const
{
    if (std::isnan(count)) return 0;
    if (count >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (count <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(count);
}

float User::Get_ShopItem_CountFactor(bool, float count, const std::string&) const
{
    return count;
}

} // namespace Game
