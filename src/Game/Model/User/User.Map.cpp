/*
 * Holds the player's place in the world: rooms per map, the current battle, dungeon visits, the
 * patrol and free-form parameters. Most of it is read from and written to the record directly. The
 * parameters are the exception: they are served from userParams, a cache filled on first use, and
 * changes to them have to pass through the methods here to keep cache and record equal.
 */
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/ProtoUtils.h"
#include "Game/Model/User/User.h"

namespace Game {

// A map never visited gives an empty string, and the lookup adds no entry for it.
std::string User::GetRoom(const std::string& map) const
{
    const auto& rooms = ProtoData().currentroom();
    const auto found = rooms.find(map);
    return found == rooms.end() ? std::string() : found->second;
}

void User::SetRoom(const std::string& map, const std::string& roomKind)
{
    (*ProtoData().mutable_currentroom())[map] = roomKind;
}

const PCurrentBattleData* User::CurrentBattleData() const
{
    return ProtoData().has_currentbattledata() ? &ProtoData().currentbattledata() : nullptr;
}

// No value removes the battle from the record, after which CurrentBattleData returns null.
void User::SetCurrentBattleData(std::optional<PCurrentBattleData> value)
{
    if (value)
        *ProtoData().mutable_currentbattledata() = std::move(*value);
    else
        ProtoData().clear_currentbattledata();
}

// Not a plain read: a missing visit is created with zero counters and stored. The reference leads
// into the record, and a later SetDungeonInfo for the same dungeon and difficulty deletes the
// visit it points to.
PDungeonVisitsInfo& User::GetDungeonVisitInfo(const std::string& dungeonKind, PDungeonDifficult difficult)
{
    auto& visits = *ProtoData().mutable_dungeonsvisists();
    const auto found = visits.find(dungeonKind);
    if (found != visits.end())
        for (auto& visit : *found->second.mutable_dungeonvisit())
            if (visit.difficult() == difficult) return *visit.mutable_visitinfo();
    PDungeonVisit fresh;
    fresh.set_difficult(difficult);
    auto* info = fresh.mutable_visitinfo();
    info->set_lasttimeenter(0);
    info->set_currentcountvisit(0);
    info->set_local_countgetprize(0);
    SetDungeonInfo(dungeonKind, difficult, fresh);
    // Searched again because SetDungeonInfo stored a copy; returning the info of fresh would give
    // a reference to a local.
    for (auto& visit : *visits[dungeonKind].mutable_dungeonvisit())
        if (visit.difficult() == difficult) return *visit.mutable_visitinfo();
    return *visits[dungeonKind].mutable_dungeonvisit()->rbegin()->mutable_visitinfo();
}

// Replaces the visit of the given difficulty or adds it; visits of other difficulties stay. The
// replaced visit moves to the end of the list, so nothing may rely on the order.
void User::SetDungeonInfo(const std::string& dungeonKind, PDungeonDifficult difficult, const PDungeonVisit& dungeonInfo)
{
    const PDungeonVisit copy = dungeonInfo; // it may be one of the entry's own visits
    auto& visits = *ProtoData().mutable_dungeonsvisists();
    const auto found = visits.find(dungeonKind);
    if (found == visits.end()) {
        *visits[dungeonKind].add_dungeonvisit() = copy;
        return;
    }
    auto& list = *found->second.mutable_dungeonvisit();
    for (int i = 0; i < list.size(); ++i) {
        if (list.Get(i).difficult() != difficult) continue;
        list.DeleteSubrange(i, 1);
        break;
    }
    *list.Add() = copy;
}

void User::StartDungeon(const std::string& dungeonKind, PDungeonDifficult difficult)
{
    // Taken by value, because SetDungeonInfo below deletes the visit that the returned reference
    // belongs to.
    const PDungeonVisitsInfo old = GetDungeonVisitInfo(dungeonKind, difficult);
    PDungeonVisit visit;
    visit.set_difficult(difficult);
    auto* info = visit.mutable_visitinfo();
    info->set_lasttimeenter(ModelTime::CalcNowUnixTime());
    // Both counters are carried over and only the entry time is new: a count of 2 is still 2 after
    // the start.
    info->set_currentcountvisit(old.currentcountvisit());
    info->set_local_countgetprize(old.local_countgetprize());
    SetDungeonInfo(dungeonKind, difficult, visit);
}

const PPatrol* User::CurrentPatrol() const
{
    return ProtoData().has_currentpatrol() ? &ProtoData().currentpatrol() : nullptr;
}

void User::SetCurrentPatrol(std::optional<PPatrol> patrol)
{
    if (!patrol) {
        ProtoData().clear_currentpatrol();
        return;
    }
    // Read before the move, which may leave the patrol without its content.
    const double end = patrol->finihedtime();
    *ProtoData().mutable_currentpatrol() = std::move(*patrol);
    // Has to follow the assignment: the time is written into the stored patrol and its subscribers
    // are notified, so they must find the new patrol there.
    SetPatrolEndTime(end);
}

bool User::PatrolTimeIsFinihed() const
{
    const PPatrol* patrol = CurrentPatrol();
    // The end moment itself counts as finished, and so does having no patrol.
    return !patrol || ModelTime::CalcNowUnixTime() >= patrol->finihedtime();
}

// The first boss room decides: the patrol is won when none of its enemies has health left, which
// also holds for a boss room with no enemies. No patrol or no boss room gives false.
bool User::WinInPatrol() const
{
    const PPatrol* patrol = CurrentPatrol();
    if (!patrol) return false;
    for (const auto& room : patrol->rooms()) {
        if (room.typeroom() != PPatrolRoomType_Boss) continue;
        for (const auto& enemy : room.enemies())
            if (enemy.health() > 0) return false;
        return true;
    }
    return false;
}

// The map is copied from the record on the first call and reused afterwards, so parameters written
// straight into the record would not be seen. The reference lasts until RefillParams drops the
// cache.
const std::map<std::string, std::string>& User::UserParams()
{
    if (!userParams) userParams.emplace(ProtoData().params().begin(), ProtoData().params().end());
    return *userParams;
}

void User::RefillParams(const std::map<std::string, std::string>& newParams)
{
    userParams.reset();
    ProtoUtils::Refill(*ProtoData().mutable_params(), newParams);
}

void User::RefillParamsFromCache()
{
    // Needs a filled cache, which AddParam ensures by calling UserParams first.
    ProtoUtils::Refill(*ProtoData().mutable_params(), *userParams);
}

void User::AddParam(const std::string& key, const std::string& value)
{
    UserParams();
    (*userParams)[key] = value;
    RefillParamsFromCache();
}

std::string User::GetParamString(const std::string& key, const std::string& defValue)
{
    const auto& params = UserParams();
    const auto found = params.find(key);
    return found == params.end() ? defValue : found->second;
}

// The default applies to a missing key alone. A stored value outside the accepted words is false
// even when the default is true: "Yes" gives true, while "on" and an empty string give false.
bool User::GetParamBool(const std::string& key, bool defValue)
{
    const auto& params = UserParams();
    const auto found = params.find(key);
    if (found == params.end()) return defValue;
    std::string lower = found->second;
    // Lowers ASCII letters by hand, so the result does not depend on the locale. It is what lets
    // the "True" written by SetParamBool read back as true.
    for (auto& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y";
}

void User::SetParamBool(const std::string& key, bool newValue)
{
    AddParam(key, newValue ? "True" : "False");
}

} // namespace Game
