#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IScheduler.h"
#include "Engine/Tasks/Awaitable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Time/TimeSpan.h"
#include "Game/Subsystems/Tickable/ITickable.h"
#include "Game/Subsystems/Tickable/ITimer.h"
#include "Game/Subsystems/Tickable/TimersQueue.h"

namespace Engine {
class Director;
}

namespace Game {

class DirectorTickableItem;

// A time coefficient as the scheduler accepts it: `value` when it is finite and at least 0, else
// ArgumentOutOfRangeException.
float CheckedTimeCoef(float value);

// The time base of all timed work: numbered tick groups, each with its own clock in whole milliseconds,
// time coefficient, pause flag, timers and tickable items. A scene component: groups are advanced from its
// frame callback or its fixed-step callback according to their id's run mode, or by hand (`Manual`).
class TickableManager : public Engine::Component {
public:
    enum class GroupRunMode : int { Update = 0, FixedUpdate = 1, Manual = 2 };

    struct GroupConfig {
        int groupId = 0;
        GroupRunMode runMode = GroupRunMode::Update;
    };

    class Group;

    // One container of items per priority per group. Started items lie below `lastItemIndex` (holes allowed);
    // items added and not started yet lie from `newItemStartIndex` on. A pass compacts the started items in place.
    class Tickables {
    public:
        class Item;
        class TickableItemProxy;

        Tickables();
        ~Tickables();
        Tickables(const Tickables&) = delete;
        Tickables& operator=(const Tickables&) = delete;

        void Add(Item& item);
        void Tick(float deltaTime);
        void ProcessNewItems();

        // Started, attached items.
        int Size() const { return size; }

        // Takes a started item over from another container without starting it again.
        void AdoptStarted(Item& item);
        bool IsStarted(const Item& item) const;
        bool Contains(const Item& item) const;

    private:
        friend class Item;
        void Remove(Item& item);
        void RequestSync(Item& item);
        void ForgetSync(Item& item);

        int runningBoundary = 0;
        std::vector<Item*> items;
        int size = 0;
        int runningTickedCount = 0;
        int newItemsCount = 0;
        int newItemStartIndex = 0;
        int lastItemIndex = 0;
        std::vector<Item*> afterTick;
    };

    // Groups created but not ticked yet, and groups in the order they were first ticked.
    struct GroupsHolder {
        std::deque<Group*> NewGroups;
        std::vector<Group*> Groups;

        bool Contains(const Group* group) const;
        void Remove(const Group* group);
        bool IsEmpty() const { return NewGroups.empty() && Groups.empty(); }
    };

    TickableManager();
    ~TickableManager() override;
    TickableManager(const TickableManager&) = delete;
    TickableManager& operator=(const TickableManager&) = delete;

    // The run-mode entries of group ids; ids without an entry tick from the frame callback.
    std::vector<GroupConfig> groups;

    Group& GetOrCreateGroup(int groupId);
    Group& GetOrCreateGroup(GlobalTickableGroupIds groupId) { return GetOrCreateGroup(static_cast<int>(groupId)); }
    GroupRunMode GetGroupRunMode(int groupId) const;

    void Add(int groupId, Tickables::Item& tickableItem);
    // Wraps a plain tickable item; the returned proxy ticks it until it is disposed or destroyed.
    [[nodiscard]] std::unique_ptr<Tickables::TickableItemProxy> Add(int groupId, ITickableItem& tickableItem);
    // Drives a timeline director from the group: a new director item (see DirectorTickableItem), added to the
    // group, for the caller to keep. A missing (absent or destroyed) director logs an error and gives null.
    // Callers include DirectorTickableItem.h, which defines the item.
    [[nodiscard]] std::unique_ptr<DirectorTickableItem> Add(int groupId, const Engine::Ref<Engine::Director>& director,
                                                            float timeCoef, bool isPaused,
                                                            const Engine::Ref<Engine::Component>& relatedAnimator,
                                                            std::string debugInfo);
    static std::unique_ptr<DirectorTickableItem>
    CreateTickableItem(const Engine::Ref<Engine::Director>& director, float timeCoef, bool isPaused,
                       const Engine::Ref<Engine::Component>& relatedAnimator, std::string debugInfo);

    float GlobalTimeCoef() const { return timeCoef; }
    // A coefficient is a finite number of at least 0 (0 stands time still); any other value fails with
    // ArgumentOutOfRangeException and changes nothing, so no clock can run backwards or lose its reading.
    void SetGlobalTimeCoef(float value);
    // A globally paused manager is a disabled component: it gets no frame callbacks, so no group ticks.
    bool IsGlobalPaused() const { return !IsActiveAndEnabled(); }
    void SetGlobalPaused(bool value) { SetEnabled(!value); }

    float GetGroupTimeCoef(int groupId);
    void SetGroupTimeCoef(int groupId, float value);
    bool GetGroupPaused(int groupId);
    void SetGroupPaused(int groupId, bool value);

    // Moves a started item from one group to another without starting it again; it ticks on the target
    // group's clock from then on (the ultimate's scene effect keeps its animation running on its own group
    // while the world stands paused). Missing arguments are refused.
    void MoveFromToGroup(Tickables::Item* obj, Group* from, Group* to);

    // Takes a group off the frame callbacks: from now on it ticks once per `ManualUpdate` call.
    void MoveGroupToManual(int groupId);
    // Ticks every manual group once with the given delta in seconds, as recorded: no global coefficient.
    void ManualUpdate(float deltaTime);
    // kept-empty: SubscribeToEditorUpdate and UnsubscribeFromEditorUpdate: there is no edit-mode host to tick.
    void SubscribeToEditorUpdate() {}
    void UnsubscribeFromEditorUpdate() {}

    // The frame drive: the frame delta (only while the engine is playing) and the fixed step.
    void OnUpdate(bool isPlaying, float frameDelta);
    void OnFixedUpdate(float fixedDelta);

    // The run-mode entries from a scene description: {"groups": [{"groupId": 1, "runMode": 1}, ...]}.
    void ReadSettings(const nlohmann::json& settings);

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    // Starts ticking the holder's new groups, then ticks each group that is not paused with the delta as given
    // (the frame drive applies the global coefficient first; manual ticks come as recorded).
    void TickGroups(GroupsHolder& holder, float deltaTime);

    float timeCoef = 1.0f;
    std::unordered_map<int, std::unique_ptr<Group>> groupsCache;
    GroupsHolder updateGroups;
    GroupsHolder fixedUpdateGroups;
    GroupsHolder manualGroups;
};

// Also the scheduler of reactive streams and the time source of eased animations: both follow the group's clock.
class TickableManager::Group final : public Engine::IScheduler, public Engine::IEaseScheduler {
public:
    enum class Priority : int { Normal = 0, High = 1 };
    enum class DebugMode : int { Disabled = 0, Enabled = 1, Play = 2, PlayWithFrameLength = 3 };

    class ScheduledItem;
    class ScheduledItemSimple;
    class ScheduledItemWithTime;
    class ScheduledPeriodicItem;
    class ScheduledItemAsync;
    class AsyncTimer;

    static constexpr int InitItemsSize = 32;
    static constexpr int TimersCapacity = 100;

    // The time coefficient as `SetTimeCoef` accepts it.
    explicit Group(int id, float timeCoef = 1.0f);
    ~Group() override;
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const int Id;

    // Adds by the item's priority. An item marked as started is taken in without being started again.
    void Add(Tickables::Item& tickableItem, bool alreadyStarted = false);

    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value) { isPaused = value; }
    float TimeCoef() const { return timeCoef; }
    // A finite number of at least 0, else ArgumentOutOfRangeException and the coefficient stays.
    void SetTimeCoef(float value);
    // The clock in whole milliseconds, and in seconds.
    std::int64_t CurrentTime() const { return elapsedTime; }
    float Now() const override { return static_cast<float>(elapsedTime) / 1000.0f; }
    // Expires with the group, so eased streams on it stop rather than read a group that is gone.
    std::weak_ptr<const void> Lifetime() const override { return lifetime; }
    std::int64_t Ticks() const { return ticks; }
    void SetTicks(std::int64_t value) { ticks = value; }

    // One tick of the group through its current handler: `SimpleTick`, or the recording and replaying forms.
    // A delta that is negative or not finite (a broken recording) is logged as an error and ticks as 0.
    // A member pointer, so a handler may switch the handler while it runs.
    using TickHandlerFn = void (Group::*)(float);
    void Tick(float deltaTime) { (this->*tickHandler)(deltaTime); }
    TickHandlerFn TickHandler() const { return tickHandler; }
    void SetTickHandler(TickHandlerFn handler) { tickHandler = handler; }

    // Timers. Due times are on this group's clock: the current time plus the whole milliseconds of the delay.
    std::shared_ptr<ScheduledItemSimple> Schedule(std::function<void()> action);
    std::shared_ptr<ScheduledItemSimple> Schedule(Engine::TimeSpan dueTime, std::function<void()> action);
    std::shared_ptr<ITimeDisposable> ScheduleWithTimeDisposable(Engine::TimeSpan dueTime, std::function<void()> action);
    // Runs every period, the next run one period after the clock at the previous run. A period below one
    // millisecond counts as one millisecond, so a tick's timer loop always ends.
    std::shared_ptr<ScheduledItemSimple> SchedulePeriodic(Engine::TimeSpan period, std::function<void()> action);
    // True when due, false when the token was cancelled (never an error).
    Engine::Awaitable<bool> ScheduleAsync(Engine::CancellationToken cancellationToken = {});
    Engine::Awaitable<bool> ScheduleAsync(Engine::TimeSpan dueTime, Engine::CancellationToken cancellationToken = {});
    std::shared_ptr<ITimer> StartTimer(Engine::TimeSpan dueTime, Engine::CancellationToken cancellationToken = {});

    int PendingTimersCount() const { return scheduledItems.Count(); }

    // The reactive scheduler: the clock as an instant after 1970-01-01 00:00:00 UTC, and the timers above.
    std::chrono::sys_time<std::chrono::milliseconds> SchedulerNow() const override;
    std::shared_ptr<Engine::IDisposable> ScheduleAction(std::function<void()> action) override;
    std::shared_ptr<Engine::IDisposable> ScheduleAction(Engine::TimeSpan dueTime,
                                                        std::function<void()> action) override;
    std::shared_ptr<Engine::IDisposable> SchedulePeriodicAction(Engine::TimeSpan period,
                                                                std::function<void()> action) override;

    // Recording and replay of tick deltas, for the battle debugging and replay tools.
    void EnableLogging();
    bool IsLoggingEnabled() const { return debugMode == DebugMode::Enabled; }
    const std::vector<float>& GetLogs() const { return tickLogs; }
    void DisableDebug();
    void PlayLogs(std::vector<float> logs);
    // kept-name: framLength, spelled so on purpose.
    void PlayLogsWithFrameLength(float framLength, std::vector<float> logs);
    DebugMode GetDebugMode() const { return debugMode; }

    void SimpleTick(float deltaTime);
    void LoggingTick(float deltaTime);
    void PlayTick(float deltaTime);
    void PlayTickWithFrameLength(float deltaTime);

    // The container of one priority, or null while the group has none of it.
    Tickables* ItemsOf(Priority priority) const;

private:
    // Queues a timer; a full queue grows instead of failing, so a busy battle never loses a wait.
    void Enqueue(ScheduledItem& item, std::int64_t dueTime);
    std::shared_ptr<ScheduledItem> RemoveFromQueue(ScheduledItem& item);
    bool IsQueued(const ScheduledItem& item) const;
    // The waits some coroutine is suspended on, queued or paused; the group drops those coroutines when it dies.
    void AddWaiting(ScheduledItemAsync& item);
    void RemoveWaiting(ScheduledItemAsync& item);
    std::int64_t DueAfter(Engine::TimeSpan delay) const { return elapsedTime + Engine::WholeMilliseconds(delay); }

    // Shared with the timers this group made; emptied when the group dies.
    std::shared_ptr<Group*> self;
    // Held by the group alone (timers share `self`), so it expires exactly when the group goes.
    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);
    TimersQueue<ScheduledItem> scheduledItems;
    // Each knows its slot here (`waitingIndex`).
    std::vector<ScheduledItemAsync*> waiting;
    bool isPaused = false;
    float timeCoef = 1.0f;
    std::int64_t elapsedTime = 0;
    std::int64_t ticks = 0;
    TickHandlerFn tickHandler = &Group::SimpleTick;
    std::vector<float> tickLogs;
    DebugMode debugMode = DebugMode::Disabled;
    float playTickFrameLength = 0;
    std::size_t playTickIndex = 0;
    float playTickDelta = 0;
    std::unique_ptr<Tickables> highPriorityTickables;
    std::unique_ptr<Tickables> normalTickables;
};

// Something a group ticks. Not owned by its container: whoever made it keeps it; destroying it detaches it,
// also from inside its own Start or Tick.
class TickableManager::Tickables::Item : public ITickable {
public:
    Item() = default;
    ~Item() override;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    // Detaches the item from its container; doing it again does nothing.
    virtual void Dispose();
    virtual bool IsPaused() const { return isPaused; }
    virtual void SetIsPaused(bool value);
    virtual float TimeScale() const { return timeScale; }
    virtual void SetTimeScale(float value);
    virtual void Start() = 0;
    virtual Group::Priority Priority() const { return Group::Priority::Normal; }
    virtual std::string DebugInfo() const = 0;

    bool Disposed() const { return parent == nullptr; }
    void TicksInit(Tickables* container, int index);
    // For an item that can be awaited: the coroutine awaiting it, taken out of its slot, when nothing but this
    // container's ticks would ever resume it (its container is going). None by default.
    virtual std::coroutine_handle<> TakeStrandedWaiter() { return {}; }
    // Takes the requested pause and scale into the copies the passes read.
    void Sync();

    int Index = -1;
    bool IsPausedInternal = false;
    float TimeScaleInternal = 1.0f;

private:
    friend class Tickables;
    Tickables* parent = nullptr;
    // The container whose after-tick list holds this item; always its parent, since detaching forgets it.
    Tickables* syncRequestedBy = nullptr;
    bool skipStart = false;
    bool isPaused = false;
    float timeScale = 1.0f;
};

// Ticks a plain `ITickableItem`. Its pause and time scale are the wrapped item's own: the scheduler always
// ticks it at scale 1 and never pauses it.
class TickableManager::Tickables::TickableItemProxy final : public Item {
public:
    explicit TickableItemProxy(ITickableItem& tickableItem) : tickableItem(tickableItem) {}

    void Start() override { tickableItem.Start(); }
    void Tick(float deltaTime) override { tickableItem.Tick(deltaTime); }
    std::string DebugInfo() const override { return tickableItem.DebugInfo(); }
    bool IsPaused() const override { return tickableItem.IsPaused(); }
    void SetIsPaused(bool value) override { tickableItem.SetIsPaused(value); }
    float TimeScale() const override { return tickableItem.TimeScale(); }
    void SetTimeScale(float value) override { tickableItem.SetTimeScale(value); }

private:
    ITickableItem& tickableItem;
};

} // namespace Game
