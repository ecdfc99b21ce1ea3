#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Tasks/FramePool.h"
#include "Game/Battle/BattleLogic/BattleForward.h"
#include "Game/Battle/BattleLogic/ProjectileHandler.h"
#include "Game/Battle/BattleLogic/ShotData.h"
#include "Game/Common/Hexes/Position.h"

namespace Game::BattleLogic {

class FighterProjectile;
class IProjectile;

// How far a periodic shot had got when a projectile left.
struct ShootPeriodInfo {
    int PassedPeriods = 0;
    int NeedPeriods = 0;
    std::string ToString() const;
};

struct ShootTrajectoryInfo {
    Engine::Vector3 startPosition;
    Engine::Vector3 targetPosition;
    float duration = 0; // seconds of flight
};

// What a performer tells a projectile when it is fired.
struct ShootEventArgs {
    std::optional<ShootPeriodInfo> PeriodInfoAtStart;
    std::optional<ShootTrajectoryInfo> TrajectoryInfo;
};

// A projectile's target as the performer sees it: none, a fighter, a hex, or a point of the scene.
using ProjectileTarget = std::variant<std::monostate, CFighter*, Position, Engine::Vector3>;

// The projectiles one shot of an animation fires together, in their order. Tracks come and go with every shot,
// and nearly every one holds a single projectile: that one is kept in place, and only a second one moves them to
// an array from the thread's frame pool. A list in every other respect (what a caller reads of it is a vector's).
class ProjectileTrack {
public:
    using value_type = std::shared_ptr<IProjectile>;
    using size_type = std::size_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using iterator = value_type*;
    using const_iterator = const value_type*;

    ProjectileTrack() noexcept : items(InPlace()) {}
    // A track of this one projectile.
    explicit ProjectileTrack(value_type&& projectile) noexcept : items(InPlace())
    {
        ::new (static_cast<void*>(items)) value_type(std::move(projectile));
        count = 1;
    }
    ProjectileTrack(std::initializer_list<value_type> projectiles);
    ProjectileTrack(const ProjectileTrack& other);
    ProjectileTrack(ProjectileTrack&& other) noexcept : items(InPlace()) { TakeFrom(other); }
    ProjectileTrack& operator=(const ProjectileTrack& other);
    ProjectileTrack& operator=(ProjectileTrack&& other) noexcept
    {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    [[gnu::always_inline]] ~ProjectileTrack() { Release(); }

    size_type size() const noexcept { return count; }
    bool empty() const noexcept { return count == 0; }
    size_type capacity() const noexcept { return room; }
    value_type* data() noexcept { return items; }
    const value_type* data() const noexcept { return items; }
    iterator begin() noexcept { return items; }
    iterator end() noexcept { return items + count; }
    const_iterator begin() const noexcept { return items; }
    const_iterator end() const noexcept { return items + count; }
    reference operator[](size_type i) noexcept { return items[i]; }
    const_reference operator[](size_type i) const noexcept { return items[i]; }
    reference front() noexcept { return *items; }
    const_reference front() const noexcept { return *items; }
    reference back() noexcept { return items[count - 1]; }
    const_reference back() const noexcept { return items[count - 1]; }

    void reserve(size_type wanted)
    {
        if (wanted > room) MoveTo(wanted);
    }
    void push_back(const value_type& projectile) { emplace_back(projectile); }
    void push_back(value_type&& projectile) { emplace_back(std::move(projectile)); }
    // Inline, forced so, as the list's release is: a shot's few projectiles go in and out at every shot, and
    // the compiler left them out of line in the larger makers of a shot.
    template <class... Args>
    [[gnu::always_inline]] reference emplace_back(Args&&... args)
    {
        // Made before the room grows, so that an argument read from this track itself still stands.
        if (count == room) return GrowAndAppend(value_type(std::forward<Args>(args)...));
        value_type* made = ::new (static_cast<void*>(items + count)) value_type(std::forward<Args>(args)...);
        ++count;
        return *made;
    }
    [[gnu::always_inline]] void clear() noexcept
    {
        std::destroy_n(items, count);
        count = 0;
    }

private:
    value_type* InPlace() noexcept { return std::launder(reinterpret_cast<value_type*>(place)); }
    bool Spilled() const noexcept { return items != reinterpret_cast<const value_type*>(place); }
    // Moves the projectiles to an array of `wanted` from the pool.
    void MoveTo(size_type wanted);
    reference GrowAndAppend(value_type&& projectile);
    // Takes the other's projectiles, leaving it empty; this one is empty in place.
    void TakeFrom(ProjectileTrack& other) noexcept
    {
        count = std::exchange(other.count, 0);
        if (other.Spilled()) {
            items = std::exchange(other.items, other.InPlace());
            room = std::exchange(other.room, 1);
        } else if (count != 0) {
            ::new (static_cast<void*>(items)) value_type(std::move(*other.items));
            std::destroy_at(other.items);
        }
    }
    // Ends the projectiles and gives back the array, leaving the track empty in place.
    [[gnu::always_inline]] void Release() noexcept
    {
        clear();
        if (Spilled()) GiveBack();
    }
    void GiveBack() noexcept;

    // The one projectile in place; `items` points here until a second one comes.
    alignas(value_type) unsigned char place[sizeof(value_type)];
    value_type* items;
    std::uint32_t count = 0;
    std::uint32_t room = 1;
};

// A shot: tracks flown one after another, each a set of projectiles flown together.
class IProjectiles {
public:
    virtual ~IProjectiles() = default;
    virtual int Count() const = 0;
    // Track i, or null when there is no such track.
    virtual const ProjectileTrack* Get(int i) const = 0;
    // Track index; an index past the end is an ArgumentOutOfRangeException.
    virtual const ProjectileTrack& operator[](int index) const = 0;
    // The battle's own list, which a performer that keeps it may make anew for the next shot; null for a wrapper.
    virtual Projectiles* AsBattleList() { return nullptr; }
};

// One projectile of a shot. The performer starts it when it is fired and calls OnHit when it lands; the
// projectile then runs the effect its creator attached, and its follow-up shot (if any) flies on from there.
class IProjectile {
public:
    virtual ~IProjectile() = default;
    virtual std::int64_t Id() const = 0;
    virtual void Start(const ShootEventArgs& eventArgs) = 0;
    virtual void OnHit() = 0;
    virtual std::shared_ptr<IProjectiles> NextProjectiles() const = 0;
    // Whether it has a follow-up shot, asked of every projectile as it starts: a plain test where the list
    // itself is at hand.
    virtual bool HasNextProjectiles() const { return NextProjectiles() != nullptr; }
    virtual ProjectileTarget PTarget() const = 0;
    // What a record of a shot tells apart without a cast per projectile: the fighter that one aimed at a
    // fighter flies to (null when it has none), none for every other projectile; and whether it lands on its
    // shooter.
    virtual std::optional<CFighter*> AimedFighter() const { return std::nullopt; }
    virtual bool LandsOnShooter() const { return false; }
    // The projectile a fighter's next shot may renew in place (see `Projectiles::SetOne`), null for every other.
    virtual FighterProjectile* AsFighterProjectile() { return nullptr; }
    // Fired and landed at once, as a blow of no flight lands (Start without a trajectory, then OnHit), unless it has
    // a follow-up shot: then nothing is done, and false. One call for what nearly every hit asks of its projectile.
    virtual bool LandAtOnce()
    {
        if (HasNextProjectiles()) return false;
        Start({});
        OnHit();
        return true;
    }
};

class Projectile : public IProjectile {
public:
    explicit Projectile(std::int64_t id, std::shared_ptr<BattleLogic::Projectiles> next = nullptr)
        : nextProjectiles(std::move(next)), id(id)
    {
    }

    std::int64_t Id() const override { return id; }
    std::shared_ptr<IProjectiles> NextProjectiles() const override;
    bool HasNextProjectiles() const override { return nextProjectiles != nullptr; }
    void Start(const ShootEventArgs& eventArgs) override;
    bool Started() const { return started; }

    // The follow-up shot fired from the point of impact; may be null.
    std::shared_ptr<BattleLogic::Projectiles> nextProjectiles;

protected:
    // Made anew under another id: not yet fired, without follow-ups.
    void Renew(std::int64_t newId) noexcept
    {
        nextProjectiles = nullptr;
        id = newId;
        started = false;
    }

private:
    std::int64_t id;
    bool started = false;
};

template <class T>
class TargetProjectile : public Projectile {
public:
    TargetProjectile(std::int64_t id, T target, std::shared_ptr<BattleLogic::Projectiles> next = nullptr)
        : Projectile(id, std::move(next)), Target(std::move(target))
    {
    }
    ProjectileTarget PTarget() const override { return ProjectileTarget(Target); }
    std::optional<CFighter*> AimedFighter() const override
    {
        if constexpr (std::is_same_v<T, CFighter*>)
            return Target;
        else
            return std::nullopt;
    }
    T Target;
};

// Aimed at a fighter: it hits when the fighter still stands on the hex it was aimed at, and misses otherwise.
// A melee projectile aims at the target's hex when it is made, a ranged one when it is fired.
class FighterProjectile final : public TargetProjectile<CFighter*> {
public:
    using Handler = ProjectileHandler<FighterProjectile>;

    // Made by the battle alone, which hands its own copies over: taken by reference, so that the handlers and
    // the data of every projectile are moved once more, not twice.
    // Inline, forced so: a battle makes some 180, and a call of their own cost more than the moves it makes.
    [[gnu::always_inline]] FighterProjectile(std::int64_t id, CFighter& target, bool isMelee, Handler&& onHit,
                                             ShotData&& data, Handler&& onMiss,
                                             std::shared_ptr<BattleLogic::Projectiles>&& nextProjectiles)
        : TargetProjectile(id, &target, std::move(nextProjectiles)), IsMelee(isMelee), Data(std::move(data)),
          onHit(std::move(onHit)), onMiss(std::move(onMiss))
    {
        if (isMelee) targetPosition = HexOf(target);
    }

    // Made anew in place, as the constructor makes it, for a shooter's next shot: the old handlers and data go
    // here, as they would have gone with the projectile when that shot replaced it.
    [[gnu::always_inline]] void Renew(std::int64_t newId, CFighter& target, bool isMelee, Handler&& hit,
                                      ShotData&& data, Handler&& miss, CFighter* shooter)
    {
        Projectile::Renew(newId);
        Target = &target;
        IsMelee = isMelee;
        if (isMelee)
            targetPosition = HexOf(target);
        else
            targetPosition.reset();
        onMiss = std::move(miss);
        onHit = std::move(hit);
        Data = std::move(data);
        missShower = shooter;
    }

    void Start(const ShootEventArgs& eventArgs) override;
    // A failing handler (or a ranged projectile landing before it was fired) is reported to the target's
    // projectile-error handling and does not propagate.
    void OnHit() override;
    FighterProjectile* AsFighterProjectile() override { return this; }
    bool LandAtOnce() override;

    // After the miss handler, the shooter shows its own "miss" (CFighter::WhenShotMiss): a plain call, where a
    // second handler wrapped around the first would cost a callback per projectile.
    void ShowMissOf(CFighter& shooter) { missShower = &shooter; }

    CFighter& GetTarget() const { return *Target; }
    const std::optional<Position>& TargetPosition() const { return targetPosition; }
    // Set again only when the projectile is renewed.
    bool IsMelee;
    ShotData Data;
    std::string ToString() const;

private:
    // Out of line: a fighter is only declared here.
    static Position HexOf(const CFighter& target);
    // What OnHit does.
    void Land();

    std::optional<Position> targetPosition;
    Handler onHit;
    Handler onMiss;
    CFighter* missShower = nullptr;
};

// A projectile of a shot at a fighter as its shooter describes it, for a performer that makes the projectile itself
// (`IBattlePerformer::ShootAtAsync`, `ShootAtTracksAsync`): the handlers and the data are moved from where the
// shooter holds them, and the shooter shows its miss unless `showMiss` is false.
struct FighterShot {
    CFighter* target = nullptr;
    bool isMelee = false;
    FighterProjectile::Handler* onHit = nullptr;
    ShotData* data = nullptr;
    FighterProjectile::Handler* onMiss = nullptr;
    bool showMiss = true;
};

// Aiming and display only: it hits nothing.
class TargetingToFighterProjectile final : public TargetProjectile<CFighter*> {
public:
    TargetingToFighterProjectile(std::int64_t id, CFighter& target) : TargetProjectile(id, &target) {}
    void OnHit() override {}
};

class HexProjectile final : public TargetProjectile<Position> {
public:
    using Handler = std::function<void(HexProjectile&)>;
    HexProjectile(std::int64_t id, Position target, Handler onHit, std::any data = {},
                  std::shared_ptr<BattleLogic::Projectiles> nextProjectiles = nullptr);
    void OnHit() override;
    std::any Data;

private:
    Handler onHit;
};

// Lands on the shooter itself.
class SelfProjectile final : public Projectile {
public:
    SelfProjectile(std::int64_t id, std::function<void()> onHit);
    void OnHit() override;
    ProjectileTarget PTarget() const override { return {}; }
    bool LandsOnShooter() const override { return true; }

private:
    std::function<void()> onHit;
};

// A point of the scene or any other target, for shot effects played outside the battle logic; its hit does
// nothing.
template <class T>
class TargetProjectileStub final : public TargetProjectile<T> {
public:
    TargetProjectileStub(std::int64_t id, T target, std::function<void()> onHit = nullptr,
                         std::shared_ptr<BattleLogic::Projectiles> nextProjectiles = nullptr)
        : TargetProjectile<T>(id, std::move(target))
    {
        (void)onHit;
        this->nextProjectiles = std::move(nextProjectiles);
    }
    void OnHit() override {}
};

// The battle's list of tracks.
class Projectiles final : public IProjectiles {
public:
    // The most tracks of a described shot (`FighterShot`) made without a list of their projectiles from the pool.
    static constexpr std::size_t MostDescribedTracks = 8;

    Projectiles() = default;
    explicit Projectiles(ProjectileTrack track);

    // The first array as track 0, then each further array as a track.
    static std::shared_ptr<Projectiles> Create(ProjectileTrack projectiles, std::vector<ProjectileTrack> others = {});
    static std::shared_ptr<Projectiles> OneShot(std::shared_ptr<IProjectile> projectile);
    static std::shared_ptr<Projectiles> MultiShot(ProjectileTrack projectiles);
    // Each projectile a track of its own, moved into it.
    static std::shared_ptr<Projectiles> MultiTrackShot(ProjectileTrack projectiles);
    // The same of projectiles moved from where their maker holds them (a fixed few, with no track of their own).
    static std::shared_ptr<Projectiles> MultiTrackShot(std::span<std::shared_ptr<IProjectile>> projectiles);

    // Appends a track (an empty one too).
    void AddNextTrackProjectiles(ProjectileTrack projectiles);

    // This list made anew as OneShot and MultiTrackShot make one, for a performer that keeps it from one shot to
    // the next: the tracks it held go first, in the order its destructor lets them go, and its room stays.
    void SetOne(std::shared_ptr<IProjectile>&& projectile);
    // The same for the shooter's projectile of `shot`: the one it held is renewed in place when nothing else holds
    // it (it landed, and its shot is over), else the shooter makes one.
    void SetOne(CFighter& shooter, const FighterShot& shot);
    // The projectile such a SetOne renews in place (the one track's lone fighter projectile, landed, that nothing
    // else holds), else null: inline, so that a performer renews it without a call (`CFighter::RenewProjectile`).
    FighterProjectile* RenewableOne() const { return count == 1 ? Renewable(first) : nullptr; }
    void SetTracks(std::span<std::shared_ptr<IProjectile>> projectiles);
    // The same for the shooter's projectiles of `shots`, a track each: each track's projectile renewed in place when
    // nothing else holds it, else made by the shooter.
    void SetTracks(CFighter& shooter, std::span<const FighterShot> shots);

    Projectiles* AsBattleList() override { return this; }

    int Count() const override { return count; }
    const ProjectileTrack* Get(int i) const override;
    const ProjectileTrack& operator[](int index) const override;

    // The tracks in their order.
    class TrackIterator {
    public:
        TrackIterator(const Projectiles& shot, int index) : shot(&shot), index(index) {}
        const ProjectileTrack& operator*() const { return *shot->Get(index); }
        TrackIterator& operator++()
        {
            ++index;
            return *this;
        }
        bool operator==(const TrackIterator&) const = default;

    private:
        const Projectiles* shot;
        int index;
    };
    TrackIterator begin() const { return {*this, 0}; }
    TrackIterator end() const { return {*this, count}; }

private:
    // Lets the tracks go as the destructor does: the first, then the further ones in their order.
    void ClearTracks() noexcept
    {
        first.clear();
        further.clear();
        count = 0;
    }
    void FillTracks(std::span<std::shared_ptr<IProjectile>> projectiles);
    // The track's one projectile when it is a fighter projectile nothing else holds, else null.
    static FighterProjectile* Renewable(const ProjectileTrack& track)
    {
        return track.size() == 1 && track.front().use_count() == 1 ? track.front()->AsFighterProjectile() : nullptr;
    }

    // Nearly every shot has a single track: it is held in place, and only the further tracks take a list
    // (declared before it, so that the tracks still go in their order, the first one first).
    std::vector<ProjectileTrack, Engine::Detail::FramePoolAllocator<ProjectileTrack>> further;
    ProjectileTrack first;
    int count = 0;
};

} // namespace Game::BattleLogic
