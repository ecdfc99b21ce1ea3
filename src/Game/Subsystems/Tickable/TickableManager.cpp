/*
 * Sorts tick groups into three holders by run mode and advances each holder from its own drive:
 * the frame callback, the fixed-step callback or `ManualUpdate`. A group is made the first time
 * its id is used, even by a getter, and waits in its holder's `NewGroups` until that holder next
 * ticks. `groupsCache` owns the groups and the holders keep plain pointers to them. Settings have
 * to be read before an id is first used, since a cached group is not sorted again.
 */
#include "Game/Subsystems/Tickable/TickableManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Runtime/Application.h"
#include "Engine/Runtime/Time.h"
#include "Game/Subsystems/Tickable/TickableManagerTimers.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {
Logger& logger = Logger::Create("TickableManager");
} // namespace

// A group that has not ticked yet is only in `NewGroups`, so both lists have to be searched.
bool TickableManager::GroupsHolder::Contains(const Group* group) const
{
    return std::find(NewGroups.begin(), NewGroups.end(), group) != NewGroups.end() ||
           std::find(Groups.begin(), Groups.end(), group) != Groups.end();
}

void TickableManager::GroupsHolder::Remove(const Group* group)
{
    std::erase(Groups, group);
}

TickableManager::TickableManager()
{
    updateGroups.Groups.reserve(3);
    fixedUpdateGroups.Groups.reserve(2);
}

TickableManager::~TickableManager() = default;

TickableManager::GroupRunMode TickableManager::GetGroupRunMode(int groupId) const
{
    // The first entry wins when an id is listed twice.
    for (const auto& config : groups) {
        if (config.groupId == groupId) return config.runMode;
    }
    return GroupRunMode::Update;
}

TickableManager::Group& TickableManager::GetOrCreateGroup(int groupId)
{
    if (auto it = groupsCache.find(groupId); it != groupsCache.end()) return *it->second;
    const GroupRunMode mode = GetGroupRunMode(groupId);
    GroupsHolder* holder = nullptr;
    switch (mode) {
    case GroupRunMode::Update:
        holder = &updateGroups;
        break;
    case GroupRunMode::FixedUpdate:
        holder = &fixedUpdateGroups;
        break;
    case GroupRunMode::Manual:
        holder = &manualGroups;
        break;
    }
    if (!holder) {
        throw ArgumentException(fmt::format(
            "The value of argument 'runMode' ({}) is invalid for Enum type 'GroupRunMode'.", static_cast<int>(mode)));
    }
    // Made only after the run mode has picked a holder, so a mode outside the enum throws with
    // nothing cached. It joins `NewGroups` rather than `Groups` because a tick may be walking
    // `Groups` right now.
    auto group = std::make_unique<Group>(groupId);
    Group& result = *group;
    holder->NewGroups.push_back(&result);
    groupsCache.emplace(groupId, std::move(group));
    return result;
}

void TickableManager::Add(int groupId, Tickables::Item& tickableItem)
{
    GetOrCreateGroup(groupId).Add(tickableItem);
}

std::unique_ptr<TickableManager::Tickables::TickableItemProxy> TickableManager::Add(int groupId,
                                                                                    ITickableItem& tickableItem)
{
    auto proxy = std::make_unique<Tickables::TickableItemProxy>(tickableItem);
    Add(groupId, *proxy);
    return proxy;
}

void TickableManager::SetGlobalTimeCoef(float value)
{
    timeCoef = CheckedTimeCoef(value);
}

float TickableManager::GetGroupTimeCoef(int groupId)
{
    return GetOrCreateGroup(groupId).TimeCoef();
}
void TickableManager::SetGroupTimeCoef(int groupId, float value)
{
    GetOrCreateGroup(groupId).SetTimeCoef(value);
}
bool TickableManager::GetGroupPaused(int groupId)
{
    return GetOrCreateGroup(groupId).IsPaused();
}
void TickableManager::SetGroupPaused(int groupId, bool value)
{
    GetOrCreateGroup(groupId).SetIsPaused(value);
}

void TickableManager::MoveFromToGroup(Tickables::Item* obj, Group* from, Group* to)
{
    if (!obj) throw ArgumentNullException("obj");
    if (!from) throw ArgumentNullException("from");
    if (!to) throw ArgumentNullException("to");
    Tickables* source = from->ItemsOf(obj->Priority());
    if (!source || !source->Contains(*obj)) {
        logger.LogWarning(fmt::format("stop because the item is not in group {}", from->Id));
        return;
    }
    // Has to be asked before `Dispose`, which detaches the item from the container that knows the
    // answer.
    const bool started = source->IsStarted(*obj);
    obj->Dispose();
    // An item that has started once is taken over as it is; one still waiting to start starts on the target.
    to->Add(*obj, started);
}

void TickableManager::MoveGroupToManual(int groupId)
{
    Group& group = GetOrCreateGroup(groupId);
    // The group may sit in either holder, ticked or still new; an entry left behind would keep it
    // on the automatic drive as well.
    for (GroupsHolder* holder : {&updateGroups, &fixedUpdateGroups}) {
        holder->Remove(&group);
        std::erase(holder->NewGroups, &group);
    }
    // A repeated call, or a group configured as manual, finds it listed already; a second entry
    // would tick it twice per `ManualUpdate`.
    if (!manualGroups.Contains(&group)) manualGroups.Groups.push_back(&group);
}

void TickableManager::ManualUpdate(float deltaTime)
{
    TickGroups(manualGroups, deltaTime);
}

void TickableManager::Update()
{
    OnUpdate(Engine::Application::IsPlaying(), Engine::Time::DeltaTime());
}

void TickableManager::FixedUpdate()
{
    OnFixedUpdate(Engine::Time::DeltaTime());
}

void TickableManager::ReadSettings(const nlohmann::json& settings)
{
    groups.clear();
    for (const auto& entry : settings.value("groups", nlohmann::json::array())) {
        // A number outside the enum is kept here and refused when a group of that id is first
        // made.
        groups.push_back({entry.at("groupId").get<int>(), static_cast<GroupRunMode>(entry.at("runMode").get<int>())});
    }
}

void TickableManager::OnUpdate(bool isPlaying, float frameDelta)
{
    // Group coefficients multiply on top: a frame of 0.02 s at a global 0.5 hands each group 0.01
    // s, which a group at 2 turns back into 0.02 s.
    if (isPlaying && !updateGroups.IsEmpty()) TickGroups(updateGroups, timeCoef * frameDelta);
}

void TickableManager::OnFixedUpdate(float fixedDelta)
{
    if (!fixedUpdateGroups.IsEmpty()) TickGroups(fixedUpdateGroups, timeCoef * fixedDelta);
}

void TickableManager::TickGroups(GroupsHolder& holder, float deltaTime)
{
    while (!holder.NewGroups.empty()) {
        holder.Groups.push_back(holder.NewGroups.front());
        holder.NewGroups.pop_front();
    }
    // The count is taken once: a group created during the loop ticks from the next call.
    const std::size_t count = holder.Groups.size();
    // The size is checked again each round because a ticking item may call `MoveGroupToManual`,
    // which shortens `Groups` under the loop.
    for (std::size_t i = 0; i < count && i < holder.Groups.size(); ++i) {
        Group* group = holder.Groups[i];
        if (!group->IsPaused()) group->Tick(deltaTime);
    }
}

} // namespace Game
