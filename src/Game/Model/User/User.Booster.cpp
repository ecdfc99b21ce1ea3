/*
 * Looks up, adds and removes the player's boosters, which are split into ordinary ones and board
 * chests. Each kind has two parallel stores, a list of Booster objects and a list of records, and
 * the same isBoardChest flag must pick both. A change goes to the records first through keeper,
 * then RefillBoostersList brings the object list into line, and the event comes last. Lookups read
 * the object lists alone.
 */
#include <algorithm>

#include <fmt/format.h>

#include "Game/Model/Booster/Booster.h"
#include "Game/Model/Booster/ProtoEntitiesExtensions.Booster.h"
#include "Game/Model/User/User.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

std::string Bool(bool value)
{
    return value ? "True" : "False";
}

} // namespace

// Decides which pair of lists a booster belongs to; AddBooster and RemoveBooster both rely on it,
// so a booster is removed from the side it was added to.
bool User::IsBoardChest(const Booster& booster)
{
    return ProtoEntitiesExtensions::IsBoardChest(booster);
}

std::vector<std::shared_ptr<Booster>>& User::GetBoostersList(bool isBoardChest)
{
    return isBoardChest ? boardChests : boosters;
}

const std::vector<std::shared_ptr<Booster>>& User::GetBoostersList(bool isBoardChest) const
{
    return isBoardChest ? boardChests : boosters;
}

// Must be picked with the same flag as GetBoostersList, or objects and records would come from
// different sides.
google::protobuf::RepeatedPtrField<PBooster>& User::GetBoostersProtoList(bool isBoardChest)
{
    return isBoardChest ? *ProtoData().mutable_boardchests() : *ProtoData().mutable_boosters();
}

// An empty kind throws even when canReturnNull is set; the flag covers just the case of no match.
// With several boosters of one kind the first in the list is returned.
std::shared_ptr<Booster> User::GetBooster(const std::string& kind, bool isBoardChest, bool canReturnNull) const
{
    if (kind.empty()) throw ArgumentNullException("kind");
    for (const auto& booster : GetBoostersList(isBoardChest))
        if (booster->Kind() == kind) return booster;
    if (!canReturnNull)
        throw KeyNotFoundException(fmt::format("not found booster, kind='{}', isBoardChest={}, canReturnNull={}", kind,
                                               Bool(isBoardChest), Bool(canReturnNull)));
    return nullptr;
}

std::shared_ptr<Booster> User::GetBooster(const PBooster* pBooster, bool isBoardChest, bool canReturnNull) const
{
    if (!pBooster) throw ArgumentNullException("pBooster");
    // Compares addresses, not content: an equal copy of the record does not match, the pointer has
    // to be the very record the booster holds.
    for (const auto& booster : GetBoostersList(isBoardChest))
        if (booster->Record().Get() == pBooster) return booster;
    if (!canReturnNull)
        throw KeyNotFoundException(fmt::format("not found booster, pBooster='{}', isBoardChest={}, canReturnNull={}",
                                               pBooster->ShortDebugString(), Bool(isBoardChest), Bool(canReturnNull)));
    return nullptr;
}

std::shared_ptr<Booster> User::GetBoardChest(const std::string& kind, bool canReturnNull) const
{
    return GetBooster(kind, true, canReturnNull);
}

// Ordinary boosters come before board chests, so a kind present in both gives the ordinary one.
// Both lookups may return null, which keeps a miss in the first from throwing before the second is
// tried.
std::shared_ptr<Booster> User::GetBoosterAnyType(const std::string& kind) const
{
    if (auto booster = GetBooster(kind, false, true)) return booster;
    if (auto chest = GetBooster(kind, true, true)) return chest;
    throw KeyNotFoundException("not found booster, kind='" + kind + "'");
}

std::shared_ptr<Booster> User::GetBoosterAnyType(const PBooster* pBooster) const
{
    if (auto booster = GetBooster(pBooster, false, true)) return booster;
    if (auto chest = GetBooster(pBooster, true, true)) return chest;
    throw KeyNotFoundException("not found booster, pBooster='" + pBooster->ShortDebugString() + "'");
}

// Tests for this very object; another booster of the same kind gives false.
bool User::ContainsBooster(const Booster* booster, bool isBoardChest) const
{
    if (!booster) throw ArgumentNullException("booster");
    const auto& list = GetBoostersList(isBoardChest);
    return std::any_of(list.begin(), list.end(), [booster](const auto& item) { return item.get() == booster; });
}

std::shared_ptr<Booster> User::GetFirstBoosterOrDefault(bool isBoardChest) const
{
    const auto& list = GetBoostersList(isBoardChest);
    return list.empty() ? nullptr : list.front();
}

void User::AddBooster(const std::shared_ptr<Booster>& booster)
{
    if (!booster) throw ArgumentNullException("booster");
    const bool isBoardChest = IsBoardChest(*booster);
    auto& records = GetBoostersProtoList(isBoardChest);
    // Appended at the end, which is what lets the catch block undo it by removing the last record.
    keeper->Append(records, booster->Record());
    try {
        RefillBoostersList(isBoardChest, booster);
    } catch (...) {
        keeper->RemoveAt(records, records.size() - 1);
        throw;
    }
    // Raised outside the try block, so an exception from a subscriber does not take the added
    // booster back.
    Events().OnBoosterAdded(BoosterEventArgs{booster});
}

// Returns false, with an error logged and no event, when no record matches.
bool User::RemoveBooster(const std::shared_ptr<Booster>& given)
{
    if (!given) throw ArgumentNullException("booster");
    // Held here: the argument may be an element of the list the removal rebuilds.
    const std::shared_ptr<Booster> booster = given;
    const bool isBoardChest = IsBoardChest(*booster);
    auto& records = GetBoostersProtoList(isBoardChest);
    bool removed = false;
    for (int i = 0; i < records.size(); ++i) {
        // Records are matched by content here, and the break limits the removal to the first equal
        // one, so a player with two identical boosters keeps one.
        if (!Protocol::Equals(records.Get(i), booster->ProtoData())) continue;
        keeper->RemoveAt(records, i);
        removed = true;
        break;
    }
    // The object list is rebuilt even when no record was removed, so it follows the records in
    // either case.
    RefillBoostersList(isBoardChest, nullptr);
    if (removed)
        Events().OnBoosterRemoved(BoosterEventArgs{booster});
    else
        logger().LogError("Not removed booster, " + booster->Kind());
    return removed;
}

// An empty kind means nothing to add and is passed over in silence, while a missing boosterCreator
// is logged. A creator that returns null makes AddBooster throw.
void User::AddBoosterByKind(const std::string& boosterKind, PBoosterSourceType sourceType)
{
    if (boosterKind.empty()) return;
    if (!boosterCreator) {
        logger().LogError("AddBoosterByKind: no booster generation is installed, kind='" + boosterKind + "'");
        return;
    }
    AddBooster(boosterCreator(boosterKind, sourceType));
}

} // namespace Game
