/*
 * Turns a fighter's moves and attacks into calls on the battle performer. A move changes the board
 * first and then lets the performer walk the figure, whose reports bring the visual hex after the
 * logical one. A shot first becomes projectiles that carry their hit and miss handlers, and these
 * go to the performer either bare, when it keeps shot lists itself, or wrapped in a Projectiles
 * list. Follow-up shots skip the performer and are added to the list of a projectile already made.
 */
#include <memory>

#include <fmt/format.h>

#include "Engine/Tasks/PooledShared.h"
#include "Game/Battle/BattleLogic/Battle.h"
#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/CFighter.h"
#include "Game/Battle/BattleLogic/IBattlePerformer.h"
#include "Game/Common/Hexes/HexBoard.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleLogic {

namespace {

// Every shot of this file goes to the performer through this one line, inlined into each of them: some 110 shots a
// battle, and a call of its own (its parameters' moves and releases) cost more than the line.
[[gnu::always_inline]] inline Engine::Task<bool> HandOverShot(IBattlePerformer& performer, CFighter& shooter,
                                                              const std::string& animation,
                                                              std::shared_ptr<Projectiles>&& projectiles,
                                                              Engine::CancellationToken&& cancellationToken)
{
    return performer.ShootAsync(shooter, animation, std::move(projectiles), std::move(cancellationToken));
}

// A shot of one projectile and a shot of a projectile per track: the performer makes their list when it keeps one.
[[gnu::always_inline]] inline Engine::Task<bool> HandOverOne(IBattlePerformer& performer, CFighter& shooter,
                                                             const std::string& animation,
                                                             std::shared_ptr<IProjectile>&& projectile,
                                                             Engine::CancellationToken&& cancellationToken)
{
    // A performer that keeps its own lists gets the bare projectile, which spares making a
    // Projectiles object for the shot; any other gets a list of one.
    if (performer.KeepsShotLists())
        return performer.ShootOneAsync(shooter, animation, std::move(projectile), std::move(cancellationToken));
    return HandOverShot(performer, shooter, animation, Projectiles::OneShot(std::move(projectile)),
                        std::move(cancellationToken));
}

// The span is only borrowed: several callers point it at a local list that is gone when they
// return. The receiver has to take the projectiles out before it hands back the task.
[[gnu::always_inline]] inline Engine::Task<bool> HandOverTracks(IBattlePerformer& performer, CFighter& shooter,
                                                                const std::string& animation,
                                                                std::span<std::shared_ptr<IProjectile>> projectiles,
                                                                Engine::CancellationToken&& cancellationToken)
{
    if (performer.KeepsShotLists())
        return performer.ShootTracksAsync(shooter, animation, projectiles, std::move(cancellationToken));
    return HandOverShot(performer, shooter, animation, Projectiles::MultiTrackShot(projectiles),
                        std::move(cancellationToken));
}

} // namespace

// ---- the shots a performer may keep the list of ----

Engine::Task<bool> IBattlePerformer::ShootOneAsync(CFighter& fighter, const std::string& animation,
                                                   std::shared_ptr<IProjectile>&& projectile,
                                                   Engine::CancellationToken cancellationToken)
{
    // The default bodies here all end in ShootAsync: ShootAtAsync goes through ShootOneAsync, and
    // ShootAtTracksAsync through ShootTracksAsync. A performer that implements just ShootAsync
    // therefore still receives these shots, as ready lists.
    return ShootAsync(fighter, animation, Projectiles::OneShot(std::move(projectile)), std::move(cancellationToken));
}

Engine::Task<bool> IBattlePerformer::ShootTracksAsync(CFighter& fighter, const std::string& animation,
                                                      std::span<std::shared_ptr<IProjectile>> projectiles,
                                                      Engine::CancellationToken cancellationToken)
{
    return ShootAsync(fighter, animation, Projectiles::MultiTrackShot(projectiles), std::move(cancellationToken));
}

Engine::Task<bool> IBattlePerformer::ShootAtAsync(CFighter& fighter, const std::string& animation,
                                                  const FighterShot& shot, Engine::CancellationToken cancellationToken)
{
    // Making the projectile moves the handlers and the data out of the shot, so the same shot
    // cannot be fired again afterwards.
    return ShootOneAsync(fighter, animation, fighter.CreateProjectile(shot), std::move(cancellationToken));
}

Engine::Task<bool> IBattlePerformer::ShootAtTracksAsync(CFighter& fighter, const std::string& animation,
                                                        std::span<const FighterShot> shots,
                                                        Engine::CancellationToken cancellationToken)
{
    // The lambda borrows the token by reference and moves it on, so it is good for one call, made
    // before this function returns.
    return fighter.WithProjectiles(shots, [&](std::span<std::shared_ptr<IProjectile>> made) {
        return ShootTracksAsync(fighter, animation, made, std::move(cancellationToken));
    });
}

// ---- movement ----

void CFighter::LookTo(CFighter& target)
{
    // Turning towards a fighter is for the living; SetLookToHex below makes no such check.
    Logger::Assert(IsAlive());
    // The fighter turns to the target's logical hex, which for a walking target is already the hex
    // it is heading to.
    SetLookToHex(target.HexPosition());
}

void CFighter::SetLookToHex(Position hex)
{
    // The hex is stored before the performer is told, so a performer that reads it back during the
    // call sees the new direction.
    lookToHex = hex;
    Performer().LookTo(*this, hex);
}

void CFighter::PlaceToHex(Position hex)
{
    Board().MoveOccupant(*this, hex);
    // No walk runs here, so nothing would report the new hex through OnMoved; the visual hex is
    // set by hand, from the position as it stands after the board's move.
    hexPositionVisual = HexPosition();
    Performer().PlaceFighter(*this, hex);
}

Engine::Task<bool> CFighter::MoveToHex(Position hex, bool animated, bool lookTo,
                                       Engine::CancellationToken cancellationToken, std::optional<int> speed)
{
    // The frame uses the fighter again after the wait, so it holds a reference that keeps the
    // fighter alive until the walk has ended.
    auto self = shared_from_this();
    const bool moved = co_await StartMoveToHex(hex, animated, lookTo, std::move(cancellationToken), speed);
    co_return Arrived(moved);
}

// The part of a move that needs no routine of its own: a caller that awaits the returned task
// itself passes the answer through Arrived, as MoveToHex does.
Engine::Task<bool> CFighter::StartMoveToHex(Position hex, bool animated, bool lookTo,
                                            Engine::CancellationToken cancellationToken, std::optional<int> speed)
{
    // The board is changed before the walk starts, so other fighters find the new hex taken at
    // once. On a walk from [2:4] to [3:4], HexPosition is [3:4] from here on, while
    // hexPositionVisual stays [2:4] until the performer reports [3:4] to OnMoved. The callback
    // holds a bare this and relies on the shared pointer handed over beside it.
    Logger::Assert(Board().MoveOccupant(*this, hex));
    return Performer().MoveAsync(
        shared_from_this(), hex, std::move(cancellationToken), animated, lookTo, [this](Position p) { OnMoved(p); },
        speed);
}

bool CFighter::Arrived(bool moved) const
{
    // A finished walk must have reported its last hex. A walk answered false is not checked, since
    // it may have stopped before the figure reached the hex the board already gives it.
    if (moved) Logger::Assert(hexPositionVisual == HexPosition());
    return moved;
}

void CFighter::OnMoved(Position position)
{
    // A report of the hex already stored writes nothing.
    if (hexPositionVisual != position) hexPositionVisual = position;
}

// The fighter slides without the move animation and without turning, at the push-back speed of 30.
// The answer of the move is dropped, so the caller does not learn whether the slide was completed.
Engine::Task<> CFighter::PushBack(Position from, Engine::CancellationToken cancellationToken)
{
    const auto hex = Board().PushBackPosition(from, HexPosition());
    // With no hex to be pushed to, the fighter stays where it is and the task ends normally.
    if (!hex) co_return;
    co_await MoveToHex(*hex, false, false, std::move(cancellationToken), BattleSettings::PushBackSpeed);
}

// ---- shots ----

Engine::Task<bool> CFighter::Shot(const std::string& animation, std::shared_ptr<Projectiles> projectiles,
                                  Engine::CancellationToken cancellationToken)
{
    // The caller has already made the list, so there is nothing to save by asking KeepsShotLists.
    return HandOverShot(Performer(), *this, animation, std::move(projectiles), std::move(cancellationToken));
}

// The single place in this file where fighter projectiles are made. It takes the handlers and the
// data by rvalue and moves them in, so a caller that needs a handler for several targets passes a
// copy for each. The id is taken from the battle at every call, so the order of the calls decides
// the order in which projectiles draw their ids.
std::shared_ptr<FighterProjectile> CFighter::CreateProjectile(CFighter& target, bool isMelee, HitHandler&& onHit,
                                                              bool showDefaultMiss, ShotData&& data,
                                                              HitHandler&& onMiss,
                                                              std::shared_ptr<Projectiles>&& nextProjectiles)
{
    // Made here, not through the battle's CreateFighterProjectile: one hop and one move of every handler fewer
    // for every projectile of every attack.
    auto projectile =
        Engine::MakePooled<FighterProjectile>(GetBattle().NextProjectileId(), target, isMelee, std::move(onHit),
                                              std::move(data), std::move(onMiss), std::move(nextProjectiles));
    // Asks for the ordinary miss display in this fighter's name. Callers that show a miss in their
    // own way, or not at all, pass false.
    if (showDefaultMiss) projectile->ShowMissOf(*this);
    return projectile;
}

std::shared_ptr<FighterProjectile> CFighter::CreateProjectile(const FighterShot& shot)
{
    // The shot is const but holds pointers, and what they point to is emptied here: a FighterShot
    // serves for one projectile. Its target, handlers and data must all be set, as they are
    // dereferenced unchecked.
    return CreateProjectile(*shot.target, shot.isMelee, std::move(*shot.onHit), shot.showMiss, std::move(*shot.data),
                            std::move(*shot.onMiss));
}

// Makes a Projectiles list whatever KeepsShotLists says, for a shot that must travel as a list;
// OneShot lets the performer decide.
Engine::Task<bool> CFighter::OneShotInList(const std::string& animation, CFighter& target, bool isMelee,
                                           HitHandler&& whenHit, Engine::CancellationToken cancellationToken,
                                           ShotData&& data, HitHandler&& whenShotMiss)
{
    return HandOverShot(Performer(), *this, animation,
                        Projectiles::OneShot(CreateProjectile(target, isMelee, std::move(whenHit), true,
                                                              std::move(data), std::move(whenShotMiss))),
                        std::move(cancellationToken));
}

Engine::Task<bool> CFighter::OneShot(const std::string& animation, std::shared_ptr<Projectile> projectile,
                                     Engine::CancellationToken cancellationToken)
{
    // The projectile comes ready made, so its miss display is whatever its maker chose.
    return HandOverOne(Performer(), *this, animation, std::move(projectile), std::move(cancellationToken));
}

Engine::Task<bool> CFighter::ChainShot(const std::string& animation, CFighter& target, bool isMelee,
                                       HitHandler&& whenHit, Engine::CancellationToken cancellationToken,
                                       ShotData&& data, HitHandler&& whenShotMiss)
{
    // The projectile starts with an empty list of next projectiles, to which ChainShotNext,
    // OneShotNext or MultiShotNext can add once the next target is known.
    auto projectile = CreateProjectile(target, isMelee, std::move(whenHit), true, std::move(data),
                                       std::move(whenShotMiss), Engine::MakePooled<Projectiles>());
    return HandOverOne(Performer(), *this, animation, std::move(projectile), std::move(cancellationToken));
}

Engine::Task<bool> CFighter::ShotUltimate(const std::string& animation, CFighter& target, bool isMelee,
                                          HitHandler&& whenHit, Engine::CancellationToken cancellationToken,
                                          HitHandler&& whenShotMiss)
{
    auto projectile = CreateProjectile(target, isMelee, std::move(whenHit), true, {}, std::move(whenShotMiss));
    // An ultimate has its own entry in the performer, which takes the shooter as a shared pointer
    // and a finished list, so KeepsShotLists plays no part.
    return Performer().ShootUltimateAsync(shared_from_this(), animation, Projectiles::OneShot(std::move(projectile)),
                                          std::move(cancellationToken));
}

Engine::Task<bool> CFighter::SelfShot(const std::string& animation, std::function<void()> whenHit,
                                      Engine::CancellationToken cancellationToken)
{
    // A self shot has no target to miss: the battle makes its projectile from a callback that
    // takes no arguments, and no miss handler is passed.
    return HandOverOne(Performer(), *this, animation, GetBattle().CreateSelfProjectile(std::move(whenHit)),
                       std::move(cancellationToken));
}

// One projectile per target, each on its own track and each showing its own miss, unlike
// MultiShot, which shows one for the whole shot.
Engine::Task<bool> CFighter::MultiTrackShot(const std::string& animation, const std::vector<CFighter*>& targets,
                                            bool isMelee, HitHandler onHit, Engine::CancellationToken cancellationToken)
{
    ProjectileTrack projectiles;
    projectiles.reserve(targets.size());
    // The handler is copied for each target because CreateProjectile moves it away; moving the
    // original would leave the second target without one.
    for (CFighter* target : targets) projectiles.push_back(CreateProjectile(*target, isMelee, HitHandler(onHit), true));
    return HandOverTracks(Performer(), *this, animation, std::span(projectiles.data(), projectiles.size()),
                          std::move(cancellationToken));
}

// The same shot with a handler per target, for hits that differ from one target to the next. The
// handlers are copied, so the caller's list stays usable.
Engine::Task<bool> CFighter::MultiTrackShot(const std::string& animation,
                                            const std::vector<std::pair<CFighter*, HitHandler>>& targets, bool isMelee,
                                            Engine::CancellationToken cancellationToken)
{
    ProjectileTrack projectiles;
    projectiles.reserve(targets.size());
    for (const auto& [target, onHit] : targets)
        projectiles.push_back(CreateProjectile(*target, isMelee, HitHandler(onHit), true));
    return HandOverTracks(Performer(), *this, animation, std::span(projectiles.data(), projectiles.size()),
                          std::move(cancellationToken));
}

Engine::Task<bool> CFighter::MultiTrackShot(const std::string& animation, ProjectileTrack projectiles,
                                            Engine::CancellationToken cancellationToken)
{
    // The list is this function's own parameter, so the span into it ends with the call.
    return HandOverTracks(Performer(), *this, animation, std::span(projectiles.data(), projectiles.size()),
                          std::move(cancellationToken));
}

Engine::Task<bool> CFighter::MultiTrackShot(const std::string& animation,
                                            std::span<std::shared_ptr<IProjectile>> projectiles,
                                            Engine::CancellationToken cancellationToken)
{
    // The projectiles stay in the caller's storage, and the performer may move them out of it.
    return HandOverTracks(Performer(), *this, animation, projectiles, std::move(cancellationToken));
}

// The several-track counterpart of OneShotInList: a list is made even for a performer that keeps
// its own. The shots are used up by it.
Engine::Task<bool> CFighter::MultiTrackShotInList(const std::string& animation, std::span<const FighterShot> shots,
                                                  Engine::CancellationToken cancellationToken)
{
    IBattlePerformer& performer = Performer();
    return WithProjectiles(shots, [&](std::span<std::shared_ptr<IProjectile>> made) {
        return HandOverShot(performer, *this, animation, Projectiles::MultiTrackShot(made),
                            std::move(cancellationToken));
    });
}

Engine::Task<bool> CFighter::MultiShot(const std::string& animation, const std::vector<CFighter*>& targets,
                                       bool isMelee, HitHandler whenHit, Engine::CancellationToken cancellationToken,
                                       bool showMiss)
{
    ProjectileTrack projectiles;
    projectiles.reserve(targets.size());
    // Stays empty when showMiss is false, and then the projectiles get an empty miss handler.
    HitHandler onMiss;
    if (showMiss) {
        // One "miss" for the whole shot, however many of its projectiles miss.
        onMiss = [this, shown = std::make_shared<bool>(false)](FighterProjectile& p) {
            // The flag is shared by the copies of this handler, since each copy holds the same
            // pointer; a plain captured bool would be separate in each. With three targets of
            // which two are missed, the first miss finds false, sets true and shows the message,
            // and the second returns here.
            if (*shown) return;
            *shown = true;
            WhenShotMiss(p);
        };
    }
    // The default miss display is switched off for these projectiles, as it would come once per
    // projectile on top of the single message above.
    for (CFighter* target : targets)
        projectiles.push_back(CreateProjectile(*target, isMelee, HitHandler(whenHit), false, {}, HitHandler(onMiss)));
    // All projectiles go into one MultiShot list, not onto tracks of their own, so the performer
    // receives them as a single list.
    return HandOverShot(Performer(), *this, animation, Projectiles::MultiShot(std::move(projectiles)),
                        std::move(cancellationToken));
}

Engine::Task<bool> CFighter::MultiShot(const std::string& animation, ProjectileTrack projectiles,
                                       Engine::CancellationToken cancellationToken)
{
    return HandOverShot(Performer(), *this, animation, Projectiles::MultiShot(std::move(projectiles)),
                        std::move(cancellationToken));
}

void CFighter::ChainShotNext(Projectiles& nextProjectiles, CFighter& target, bool isMelee, HitHandler whenHit,
                             ShotData data)
{
    // The new projectile carries an empty list again, so the chain can go on from it. It has
    // neither the default miss display nor a miss handler: a missed follow-up shows nothing from
    // here.
    nextProjectiles.AddNextTrackProjectiles({CreateProjectile(
        target, isMelee, std::move(whenHit), false, std::move(data), nullptr, Engine::MakePooled<Projectiles>())});
}

void CFighter::OneShotNext(Projectiles& nextProjectiles, CFighter& target, bool isMelee, HitHandler whenHit,
                           ShotData data)
{
    // No next list is passed, so a chain continued with this projectile ends at it.
    nextProjectiles.AddNextTrackProjectiles(
        {CreateProjectile(target, isMelee, std::move(whenHit), false, std::move(data))});
}

void CFighter::MultiShotNext(Projectiles& nextProjectiles, const std::vector<CFighter*>& targets, bool isMelee,
                             HitHandler whenHit, bool showMiss)
{
    (void)showMiss; // follow-up projectiles carry no miss handler
    // The targets' projectiles are gathered first and added by one call, so they form one step of
    // the chain and not a step each.
    ProjectileTrack projectiles;
    for (CFighter* target : targets)
        projectiles.push_back(CreateProjectile(*target, isMelee, HitHandler(whenHit), false));
    nextProjectiles.AddNextTrackProjectiles(std::move(projectiles));
}

void CFighter::WhenShotMiss(FighterProjectile& projectile)
{
    // The message is shown by the shooter, but the side passed with it is that of the target that
    // was missed.
    ShowMessage("miss", projectile.GetTarget().IsPlayer());
}

void CFighter::ProcessProjectileError(FighterProjectile& projectile, std::exception_ptr exception)
{
    // The error is reported under the projectile's own text and not rethrown here, so it does not
    // reach the fighter's loop by this way unless the performer itself throws.
    Performer().ProcessError(projectile.ToString(), std::move(exception));
}

} // namespace Game::BattleLogic
