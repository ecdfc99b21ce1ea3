#include "Game/Battle/BattleLogic/Projectiles.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleLogic {

std::string ShootPeriodInfo::ToString() const
{
    return fmt::format("[ShootPeriodInfo: PassedPeriods={0}, NeedPeriods={1}]", PassedPeriods, NeedPeriods);
}

ProjectileTrack::ProjectileTrack(std::initializer_list<value_type> projectiles) : items(InPlace())
{
    reserve(projectiles.size());
    for (const auto& projectile : projectiles) emplace_back(projectile);
}

ProjectileTrack::ProjectileTrack(const ProjectileTrack& other) : items(InPlace())
{
    reserve(other.count);
    for (const auto& projectile : other) emplace_back(projectile);
}

ProjectileTrack& ProjectileTrack::operator=(const ProjectileTrack& other)
{
    if (this != &other) {
        ProjectileTrack copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void ProjectileTrack::MoveTo(size_type wanted)
{
    Engine::Detail::FramePoolAllocator<value_type> allocator;
    value_type* moved = allocator.allocate(wanted);
    std::uninitialized_move_n(items, count, moved);
    std::destroy_n(items, count);
    if (Spilled()) allocator.deallocate(items, room);
    items = moved;
    room = static_cast<std::uint32_t>(wanted);
}

ProjectileTrack::reference ProjectileTrack::GrowAndAppend(value_type&& projectile)
{
    MoveTo(std::size_t{room} * 2);
    return emplace_back(std::move(projectile));
}

void ProjectileTrack::GiveBack() noexcept
{
    Engine::Detail::FramePoolAllocator<value_type>().deallocate(std::exchange(items, InPlace()), room);
    room = 1;
}

std::shared_ptr<IProjectiles> Projectile::NextProjectiles() const
{
    return nextProjectiles;
}

void Projectile::Start(const ShootEventArgs&)
{
    started = true;
}

Position FighterProjectile::HexOf(const CFighter& target)
{
    return target.HexPosition();
}

void FighterProjectile::Start(const BattleLogic::ShootEventArgs& eventArgs)
{
    if (!IsMelee) targetPosition = Target->HexPosition();
    Projectile::Start(eventArgs);
}

// Inline, forced so, into both ways a fighter projectile lands (a flight's end and a blow's LandAtOnce).
[[gnu::always_inline]] inline void FighterProjectile::Land()
{
    try {
        if (!targetPosition) throw InvalidOperationException("projectile hit before it was fired");
        if (*targetPosition != Target->HexPosition()) {
            if (onMiss) onMiss(*this);
            if (missShower) missShower->WhenShotMiss(*this);
        } else if (onHit) {
            onHit(*this);
        }
    } catch (...) {
        Target->ProcessProjectileError(*this, std::current_exception());
    }
}

void FighterProjectile::OnHit()
{
    Land();
}

bool FighterProjectile::LandAtOnce()
{
    // Its own start and hit, inline here: a melee blow lands so at every attack.
    if (nextProjectiles) return false;
    FighterProjectile::Start({});
    Land();
    return true;
}

std::string FighterProjectile::ToString() const
{
    return fmt::format("[FighterProjectile: Id={0}, Target={1}, IsMelee={2}]", Id(), Target->ToString(), IsMelee);
}

HexProjectile::HexProjectile(std::int64_t id, Position target, Handler onHit, std::any data,
                             std::shared_ptr<BattleLogic::Projectiles> next)
    : TargetProjectile(id, target), Data(std::move(data)), onHit(std::move(onHit))
{
    if (!this->onHit) throw ArgumentNullException("onHit");
    nextProjectiles = std::move(next);
}

void HexProjectile::OnHit()
{
    onHit(*this);
}

SelfProjectile::SelfProjectile(std::int64_t id, std::function<void()> onHit) : Projectile(id), onHit(std::move(onHit))
{
    if (!this->onHit) throw ArgumentNullException("onHit");
}

void SelfProjectile::OnHit()
{
    onHit();
}

Projectiles::Projectiles(ProjectileTrack track) : first(std::move(track)), count(1) {}

std::shared_ptr<Projectiles> Projectiles::Create(ProjectileTrack projectiles, std::vector<ProjectileTrack> others)
{
    auto result = Engine::MakePooled<Projectiles>(std::move(projectiles));
    for (auto& track : others) result->AddNextTrackProjectiles(std::move(track));
    return result;
}

std::shared_ptr<Projectiles> Projectiles::OneShot(std::shared_ptr<IProjectile> projectile)
{
    // Moved into its track in place: a track made from a list would copy the handle and drop the list's.
    auto result = Engine::MakePooled<Projectiles>();
    result->first.push_back(std::move(projectile));
    result->count = 1;
    return result;
}

std::shared_ptr<Projectiles> Projectiles::MultiShot(ProjectileTrack projectiles)
{
    return Engine::MakePooled<Projectiles>(std::move(projectiles));
}

// Inline into both of its callers, as it was inside MultiTrackShot.
[[gnu::always_inline]] inline void Projectiles::FillTracks(std::span<std::shared_ptr<IProjectile>> projectiles)
{
    if (projectiles.empty()) return;
    // Each track is made in its place, the first one inside the shot.
    count = static_cast<int>(projectiles.size());
    // Two tracks, the common case, take the list's room with its first track.
    if (projectiles.size() > 2) further.reserve(projectiles.size() - 1);
    first.push_back(std::move(projectiles.front()));
    for (auto projectile = projectiles.begin() + 1; projectile != projectiles.end(); ++projectile)
        further.emplace_back(std::move(*projectile));
}

std::shared_ptr<Projectiles> Projectiles::MultiTrackShot(ProjectileTrack projectiles)
{
    return MultiTrackShot(std::span(projectiles.data(), projectiles.size()));
}

std::shared_ptr<Projectiles> Projectiles::MultiTrackShot(std::span<std::shared_ptr<IProjectile>> projectiles)
{
    auto result = Engine::MakePooled<Projectiles>();
    result->FillTracks(projectiles);
    return result;
}

void Projectiles::SetOne(std::shared_ptr<IProjectile>&& projectile)
{
    // Nearly always the last shot was of the same shape: its projectile is replaced in place.
    if (count == 1 && first.size() == 1) {
        first.front() = std::move(projectile);
        return;
    }
    ClearTracks();
    first.push_back(std::move(projectile));
    count = 1;
}

void Projectiles::SetOne(CFighter& shooter, const FighterShot& shot)
{
    // Nearly always the last shot was the shooter's own of one projectile, landed: that projectile is made anew.
    if (count == 1) {
        if (FighterProjectile* kept = Renewable(first)) {
            shooter.RenewProjectile(*kept, shot);
            return;
        }
    }
    SetTracks(shooter, std::span(&shot, 1));
}

void Projectiles::SetTracks(CFighter& shooter, std::span<const FighterShot> shots)
{
    // Track by track, in order: a landed projectile of a fighter that nothing else holds is renewed, any other track
    // takes the shooter's new projectile in the place of what it held; the tracks past the shot go after it.
    const std::size_t tracks = shots.size();
    const auto held = static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < tracks; ++i) {
        if (i >= held) {
            if (i == 0)
                first.push_back(shooter.CreateProjectile(shots[i]));
            else
                further.emplace_back(shooter.CreateProjectile(shots[i]));
            continue;
        }
        ProjectileTrack& track = i == 0 ? first : further[i - 1];
        if (FighterProjectile* kept = Renewable(track)) {
            shooter.RenewProjectile(*kept, shots[i]);
            continue;
        }
        auto made = shooter.CreateProjectile(shots[i]);
        track.clear();
        track.push_back(std::move(made));
    }
    if (held > tracks) {
        if (tracks == 0) first.clear();
        further.erase(further.begin() + static_cast<std::ptrdiff_t>(tracks == 0 ? 0 : tracks - 1), further.end());
    }
    count = static_cast<int>(tracks);
}

void Projectiles::SetTracks(std::span<std::shared_ptr<IProjectile>> projectiles)
{
    // The same shape again, a projectile per track: each replaced in place, the first track's first.
    const std::size_t tracks = projectiles.size();
    bool same = tracks != 0 && static_cast<std::size_t>(count) == tracks && first.size() == 1;
    for (std::size_t i = 1; same && i < tracks; ++i) same = further[i - 1].size() == 1;
    if (same) {
        first.front() = std::move(projectiles.front());
        for (std::size_t i = 1; i < tracks; ++i) further[i - 1].front() = std::move(projectiles[i]);
        return;
    }
    ClearTracks();
    FillTracks(projectiles);
}

void Projectiles::AddNextTrackProjectiles(ProjectileTrack projectiles)
{
    if (count == 0)
        first = std::move(projectiles);
    else
        further.push_back(std::move(projectiles));
    ++count;
}

const ProjectileTrack* Projectiles::Get(int i) const
{
    if (i < 0 || i >= count) return nullptr;
    return i == 0 ? &first : &further[static_cast<std::size_t>(i - 1)];
}

const ProjectileTrack& Projectiles::operator[](int index) const
{
    if (const ProjectileTrack* track = Get(index)) return *track;
    throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the "
                                               "size of the collection.");
}

} // namespace Game::BattleLogic
