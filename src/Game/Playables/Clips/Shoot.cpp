/*
 * Turns a clip's time into shots: the start fires the first, ticks fire the later ones, and both
 * go through DoShoot. In play mode with real arguments a shot takes a set of battle projectiles,
 * and each is told Start and, once its flight is over, OnMoveFinished. Otherwise a stub projectile
 * flies at a stub target, which stays reserved in a static list until the flight ends or either
 * object is gone.
 */
#include "Game/Playables/Clips/Shoot.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Timeline/Director.h"
#include "Game/Extensions/ApplicationExtension.h"
#include "Game/Extensions/MathUtils.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/Clips/ClipReading.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "Game/Playables/Projectiles/ProjectileTrajectory.h"
#include "Game/Playables/Projectiles/TargetStubSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Playables {

namespace {
Logger& ShootLogger()
{
    static Logger& logger = Logger::Create("ShootBehaviour");
    return logger;
}

// Used for the error text only; a muzzle without a prefab yields "null" so that logging the
// failure cannot itself fail on it.
std::string TemplateName(const Muzzle& muzzle)
{
    if (muzzle.IsInvisibleProjectile()) return "invisible";
    return muzzle.ProjectilePrefab() ? muzzle.ProjectilePrefab()->Name() : std::string("null");
}
} // namespace

ShootClipData::ShootClipData(Playables::Muzzle* muzzle, int shotsNumber) : Muzzle(muzzle), ShotsNumber(shotsNumber)
{
    if (!muzzle) throw ArgumentNullException("muzzle");
}

void ShootBehaviour::OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnBehaviourStarted(node, frame);
    // Counting restarts here so that a replayed clip fires from its first shot. needPeriods and
    // periodLength may keep old values for a single shot, as OnTick checks ShotsNumber before it
    // reads them.
    passedPeriods = 0;
    periodLastTime = 0.0;
    const int n = ClipData().ShotsNumber;
    if (n > 1) {
        // n shots have n - 1 gaps between them: 3 shots over 2 seconds give needPeriods 2 and
        // periodLength 1, so they fall at 0, 1 and 2 seconds.
        needPeriods = n - 1;
        // The node's duration holds the clip's time scale, so the last shot falls on the clip's end at any speed.
        periodLength = node.Duration() / needPeriods;
    }
    DoShoot();
}

void ShootBehaviour::OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame)
{
    BaseBehaviour::OnTick(node, frame);
    if (ClipData().ShotsNumber <= 1 || passedPeriods >= needPeriods) return;
    if (!MathUtils::IsGreaterOrEqual(static_cast<float>(LastPlayableTime() - periodLastTime),
                                     static_cast<float>(periodLength)))
        return;
    ++passedPeriods;
    // The slot's own time is stored, not the time of the tick, so delays do not pile up. With a
    // period of 1, a tick at 1.3 stores 1.0 and the next shot is due at 2.0, not 2.3.
    periodLastTime = periodLength * passedPeriods;
    DoShoot();
}

void ShootBehaviour::DoShoot()
{
    Playables::Muzzle* muzzle = Muzzle();
    if (!muzzle) {
        ShootLogger().LogWarning(fmt::format("stop because the muzzle is gone, {0}", ToString()));
        return;
    }
    if (!ApplicationExtension::IsPlayMode() || Args().IsStub()) {
        StubShoot(*muzzle);
        return;
    }
    std::optional<BattleProjectileSet> set = MutableArgs().GetProjectiles();
    // No set means no shot, yet the period OnTick has counted stays counted, so the later shots
    // keep their slots.
    if (!set) return;
    for (const std::shared_ptr<IBattleProjectile>& projectile : *set) CreateAndRunProjectile(projectile, *muzzle);
}

void ShootBehaviour::CreateAndRunProjectile(const std::shared_ptr<IBattleProjectile>& battleProjectile,
                                            Playables::Muzzle& muzzle)
{
    std::optional<BattleLogic::ShootPeriodInfo> period;
    // OnTick raises passedPeriods before it fires, so three shots report 0 of 2, 1 of 2 and 2 of
    // 2. A single shot carries no period.
    if (ClipData().ShotsNumber >= 2) period = BattleLogic::ShootPeriodInfo{passedPeriods, needPeriods};
    // With nothing to see and no flight time, the projectile starts and lands within this call: no
    // trajectory or object is made, and Start still comes before OnMoveFinished.
    if (muzzle.IsInvisibleProjectile() && muzzle.UseMaxVelocity()) {
        battleProjectile->Start(BattleLogic::ShootEventArgs{period, std::nullopt});
        battleProjectile->OnMoveFinished();
        return;
    }
    // Built before Start, because the event arguments carry its two end points and duration; the
    // same trajectory is later handed to Run.
    auto trajectory = std::make_shared<ProjectileTrajectory>(muzzle, *battleProjectile);
    const BattleLogic::ShootEventArgs eventArgs{
        period, BattleLogic::ShootTrajectoryInfo{trajectory->RawStartPosition(), trajectory->RawTargetPosition(),
                                                 trajectory->Duration()}};
    std::shared_ptr<IBattleArgs> followUps = battleProjectile->Start(eventArgs);
    // Without an object the hit would never come and the battle would wait for it: it lands at once instead.
    Projectile* projectile = nullptr;
    // Declared outside the try so that the text outlives the exception. A null result and a
    // ProjectileError both end in the branch below; other exceptions pass on to the caller.
    std::string failure;
    try {
        projectile = Projectile::Create(muzzle);
    } catch (const Projectile::ProjectileError& e) {
        failure = e.what();
    }
    if (!projectile) {
        ShootLogger().LogError(fmt::format("no projectile object, it lands at once, muzzle:{0}, template:{1}{2}{3}",
                                           muzzle.GetGameObject().Name(), TemplateName(muzzle),
                                           failure.empty() ? "" : ", ", failure));
        battleProjectile->OnMoveFinished();
        return;
    }
    auto next = followUps ? std::make_shared<ShootArgs>(std::move(followUps)) : nullptr;
    // The arrival holds the engine projectile, and with it the battle's arguments, until it lands.
    projectile->Run(muzzle, std::move(trajectory), std::move(next),
                    [battleProjectile] { battleProjectile->OnMoveFinished(); }, {});
}

void ShootBehaviour::StubShoot(Playables::Muzzle& muzzle)
{
    // The case that lands at once in a battle is skipped here, since no battle waits for a stub's
    // landing.
    if (!RunProjectiles || (muzzle.IsInvisibleProjectile() && muzzle.UseMaxVelocity())) return;
    Engine::Transform* target = TargetStubSingleton::Singleton().GetRandomTarget(ReservedStubTargets());
    if (!target) return;
    auto trajectory =
        std::make_shared<ProjectileTrajectory>(muzzle, muzzle.GetTransform().Position(), target->Position());
    Projectile* projectile = Projectile::Create(muzzle);
    if (!projectile) return;
    // Reserved only once the projectile exists, so a failed creation blocks no target, and before
    // Run, so the entry is already there whenever the end callback comes.
    stub_ReservedTargetsShared.push_back({Engine::Ref<Engine::Transform>(target), Engine::Ref<Projectile>(projectile)});
    Engine::Ref<Engine::Transform> reserved(target);
    // The callback captures a handle and not the behaviour, and the list is static, so it still
    // works after the behaviour is destroyed. If the target is gone, the null handles that match
    // are ones DropFreedStubTargets would remove too.
    projectile->Run(muzzle, std::move(trajectory), nullptr, {}, [reserved] {
        std::erase_if(stub_ReservedTargetsShared,
                      [&reserved](const StubReservation& r) { return r.target.Get() == reserved.Get(); });
        DropFreedStubTargets();
    });
}

void ShootBehaviour::DropFreedStubTargets()
{
    // Both handles must be alive for an entry to stay, which also frees a target whose projectile
    // was destroyed before its end callback ran.
    std::erase_if(stub_ReservedTargetsShared, [](const StubReservation& r) { return !r.target || !r.projectile; });
}

std::vector<Engine::Ref<Engine::Transform>> ShootBehaviour::ReservedStubTargets()
{
    DropFreedStubTargets();
    std::vector<Engine::Ref<Engine::Transform>> targets;
    targets.reserve(stub_ReservedTargetsShared.size());
    for (const StubReservation& r : stub_ReservedTargetsShared) targets.push_back(r.target);
    return targets;
}

std::shared_ptr<Engine::ClipAsset> ShootClip::Read(const Engine::ComponentSettings& settings)
{
    auto asset = std::make_shared<ShootClip>();
    asset->muzzle.exposedName = ReadExposedName(settings, "muzzle");
    asset->shotsNumber = settings.Int("shotsNumber", asset->shotsNumber);
    // OnBehaviourStarted fires without looking at the count, so a value of 0 would still give one
    // shot.
    if (asset->shotsNumber < 1)
        settings.Fail("shotsNumber", "a shoot clip fires at least one shot: its first one at its start");
    return asset;
}

ShootClipData ShootClip::GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner)
{
    (void)owner;
    // If the reference resolves to null, the ShootClipData constructor throws, so the clip fails
    // here and not at its first shot.
    return ShootClipData(graph.Resolver().Resolve(muzzle), shotsNumber);
}

std::optional<ShootClipArgs> ShootClip::GetArgs(Engine::GameObject& owner)
{
    const AnimationPlayerArgs* args = AnimationPlayerArgsComponent::Of(owner);
    if (!args || !args->HasShootArgs()) return std::nullopt;
    // The count is passed along because DoShoot asks for one set per shot.
    return args->ShootArgsValue->GetShootClipArgs(shotsNumber);
}

} // namespace Game::Playables
