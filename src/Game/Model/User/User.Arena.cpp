/*
 * Keeps the player's arena state and alerts. The setters for league, division, counters and points
 * write the record first and then the reactive property, so a subscriber who reads the record
 * finds the new value there. The division info and the opponents container are shared messages
 * that go into properties and not into the record, and the lookups by user id search them in a
 * linear pass. Alerts live in the record's own list, and adding or deleting one raises its event
 * after the list has changed.
 */
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "Game/Model/User/ProtoEntitiesExtensions.User.h"
#include "Game/Model/User/ModelDictionary.h"
#include "Game/Model/User/User.h"
#include "Game/Protocol/MessageEqual.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

void User::SetArenaLeague(int value)
{
    ProtoData().set_arenaleague(value);
    arenaLeagueRP.SetValue(value);
}

void User::SetArenaDivision(std::string value)
{
    // The record takes a copy, so this has to come before the move on the next line, which leaves
    // value without its text.
    ProtoData().set_arenadivision(value);
    arenaDivisionRP.SetValue(std::move(value));
}

// A null info replaces the stored one but leaves the league and division as they were.
void User::SetArenaDivisionInfo(std::shared_ptr<const PArenaDivisionInfo> value)
{
    if (value) {
        SetArenaLeague(value->league());
        SetArenaDivision(value->divisionid());
    }
    // Comes last, so a subscriber to the info finds the league and division already matching it,
    // and because the move empties the pointer read above.
    arenaDivisionInfoRP.SetValueAndForceNotify(std::move(value));
}

void User::SetArenaOpponentsContainer(std::shared_ptr<const PArenaUsersContainer> value)
{
    arenaOpponentsContainerRP.SetValueAndForceNotify(std::move(value));
}

std::uint32_t User::ArenaTotalAttacks() const
{
    return CurrentDictionary()->ReferencesInfo().arenabattleattacksperday();
}

PResource User::ArenaUpdateOpponentsPrice() const
{
    return CurrentDictionary()->ReferencesInfo().arenarefreshprice();
}

void User::SetArenaPassedAttacks(std::uint32_t value)
{
    const std::uint32_t total = ArenaTotalAttacks();
    // Too high a value is only logged; it is still stored, so ArenaRemainingAttacks can go below
    // zero.
    if (value > total)
        logger().LogError(fmt::format("value > ArenaTotalAttacks, value={}, ArenaTotalAttacks={}", value, total));
    ProtoData().set_arenapassedattacks(value);
    arenaPassedAttacksRP.SetValue(value);
}

void User::SetArenaPassedDefenses(std::uint32_t value)
{
    ProtoData().set_arenapasseddefenses(value);
    arenaPassedDefensesRP.SetValue(value);
}

void User::SetArenaGlobalPoints(int value)
{
    ProtoData().set_arenaglobalpoints(value);
    arenaGlobalPointsRP.SetValue(value);
}

// The stored division info is not touched, so after a change of division HasArenaDivisionInfo
// gives false until the info of the new one is set.
void User::ArenaNewDayReceived(int arenaLeague, std::string arenaDivision)
{
    SetArenaLeague(arenaLeague);
    SetArenaDivision(std::move(arenaDivision));
}

bool User::HasArenaDivisionInfo() const
{
    const auto& info = ArenaDivisionInfo();
    // An info left over from an earlier division does not count.
    return info && info->divisionid() == ArenaDivision();
}

std::int64_t User::ArenaRemainingAttacks() const
{
    // Widened to signed 64 bits before subtracting: with 5 attacks in total and 6 passed this
    // gives -1, where unsigned arithmetic would wrap to 4294967295.
    return static_cast<std::int64_t>(ArenaTotalAttacks()) - static_cast<std::int64_t>(ArenaPassedAttacks());
}

// Searches the division first and then the opponents, so a user found in both comes from the
// division. The reference points into the shared message and must not be kept after that message
// is replaced.
const PArenaUser& User::GetArenaUser(const std::string& userId) const
{
    if (userId.empty()) throw ArgumentNullException("userId");
    if (const auto& info = ArenaDivisionInfo())
        for (const auto& user : info->users())
            if (user.id() == userId) return user;
    if (const auto& container = ArenaOpponentsContainer())
        for (const auto& user : container->users())
            if (user.id() == userId) return user;
    throw KeyNotFoundException(
        fmt::format("null {}, isMyUser={}, userId={}", "arenaUser", userId == Id() ? "True" : "False", userId));
}

// A result of 0 can be a real score, a missing info or a player not listed in it; the last two are
// logged.
int User::ArenaPoints() const
{
    const auto& info = ArenaDivisionInfo();
    if (!info) {
        logger().LogError("ArenaPoints: failed, null ArenaDivisionInfo");
        return 0;
    }
    for (const auto& user : info->users())
        if (user.id() == Id()) return user.points();
    logger().LogError("ArenaPoints: failed, null myUserInDivision");
    return 0;
}

// Real places start at 1, so 0 always means that there is no place to show.
int User::ArenaPosition() const
{
    const auto& info = ArenaDivisionInfo();
    if (!info) {
        logger().LogError("ArenaPosition: failed, null ArenaDivisionInfo");
        return 0;
    }
    return ProtoEntitiesExtensions::GetPositionInDivision(*info, *this);
}

void User::AddAlert(const PUserAlert& alert)
{
    *ProtoData().add_alerts() = alert;
    Events().AlertAddedSubject.OnNext(alert);
}

void User::DeleteAlert(int id)
{
    // Matches are copied first, because erasing shifts the list and the event needs the alert
    // after it has left the record. If several alerts share the id, they go one by one, with an
    // event for each.
    std::vector<PUserAlert> taken;
    for (const auto& alert : ProtoData().alerts())
        if (alert.id() == id) taken.push_back(alert);
    for (const auto& alert : taken) {
        auto& alerts = *ProtoData().mutable_alerts();
        for (int i = 0; i < alerts.size(); ++i) {
            if (!Protocol::Equals(alerts.Get(i), alert)) continue;
            alerts.DeleteSubrange(i, 1);
            break;
        }
        Events().AlertDeletedSubject.OnNext(alert);
    }
}

std::vector<std::pair<PUserAlert, PArenaAlert>> User::GetArenaAlerts() const
{
    std::vector<std::pair<PUserAlert, PArenaAlert>> result;
    for (const auto& alert : ProtoData().alerts())
        if (alert.Data_case() == PUserAlert::kArenaAlert) result.emplace_back(alert, alert.arenaalert());
    return result;
}

// Adds the counts to the first arena alert with a defense part, so 2 wins and then 3 more show as
// 5 in one alert. False means there was none and nothing changed; the caller then has to add an
// alert itself.
bool User::AddToArenaDefenseAlert(const PArenaAlertDefense& defense)
{
    for (auto& alert : *ProtoData().mutable_alerts()) {
        if (alert.Data_case() != PUserAlert::kArenaAlert || !alert.arenaalert().has_defense()) continue;
        PArenaAlertDefense& record = *alert.mutable_arenaalert()->mutable_defense();
        record.set_passedmywins(record.passedmywins() + defense.passedmywins());
        record.set_passedmylosses(record.passedmylosses() + defense.passedmylosses());
        record.set_passedmydraw(record.passedmydraw() + defense.passedmydraw());
        record.set_earnedpoints(record.earnedpoints() + defense.earnedpoints());
        return true;
    }
    return false;
}

// With equal ids the earlier alert wins, as the comparison is strict. The pointer leads into the
// record's list and must not be kept across a change of the alerts.
const PUserAlert* User::GetMaxAlertOrDefault() const
{
    const PUserAlert* max = nullptr;
    for (const auto& alert : ProtoData().alerts())
        if (!max || alert.id() > max->id()) max = &alert;
    return max;
}

int User::GetMaxAlertIdOrMinus1() const
{
    const PUserAlert* max = GetMaxAlertOrDefault();
    return max ? max->id() : -1;
}

// One above the highest id in use: ids 3 and 7 give 8, and an empty list gives -1 + 1 = 0. At the
// int maximum it stays there instead of overflowing.
int User::GetNewAlertId() const
{
    const int max = GetMaxAlertIdOrMinus1();
    return max == std::numeric_limits<int>::max() ? max : max + 1;
}

const PUserAlert* User::GetAlertOrDefault(int id) const
{
    for (const auto& alert : ProtoData().alerts())
        if (alert.id() == id) return &alert;
    return nullptr;
}

} // namespace Game
