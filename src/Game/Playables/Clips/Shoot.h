#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Game/Playables/Args/ShootArgs.h"
#include "Game/Playables/Base/BaseBehaviour.h"
#include "Game/Playables/Base/BaseClip.h"
#include "Game/Playables/Base/BaseTrack.h"
#include "Game/Playables/Projectiles/Muzzle.h"

namespace Game::Playables {

class Projectile;

struct ShootClipData {
    Engine::Ref<Playables::Muzzle> Muzzle;
    int ShotsNumber = 1;

    ShootClipData() = default;
    // A missing muzzle fails with an argument-null error naming "muzzle".
    ShootClipData(Playables::Muzzle* muzzle, int shotsNumber);
};

// Fires the clip's shots from its muzzle, spread evenly over the clip: one at its start, then one each time the
// clip's time has passed the next slot (one per tick, catching up after a long frame); shots still owed when the
// clip stops are never fired. A shot releases the next set of the battle's projectiles, or, outside a battle,
// flies at a free stub target.
class ShootBehaviour final : public BaseBehaviour<NullTrackBinding, ShootClipData, ShootClipArgs> {
public:
    // Stub shots are fired (a scene may switch them off).
    static inline bool RunProjectiles = true;

    Playables::Muzzle* Muzzle() const { return ClipData().Muzzle.Get(); }
    int PassedPeriods() const { return passedPeriods; }

    // The stub targets that stub projectiles are flying to. Handles: a target or a projectile that is gone
    // reserves nothing.
    static std::vector<Engine::Ref<Engine::Transform>> ReservedStubTargets();

protected:
    void OnBehaviourStarted(Engine::TimelineNode& node, const Engine::FrameData& frame) override;
    void OnTick(Engine::TimelineNode& node, const Engine::FrameData& frame) override;

private:
    struct StubReservation {
        Engine::Ref<Engine::Transform> target;
        Engine::Ref<Projectile> projectile;
    };
    // Shared by every shoot behaviour, as stub targets are shared by the scene.
    static inline std::vector<StubReservation> stub_ReservedTargetsShared = [] {
        std::vector<StubReservation> reserved;
        reserved.reserve(10);
        return reserved;
    }();

    void DoShoot();
    void CreateAndRunProjectile(const std::shared_ptr<IBattleProjectile>& battleProjectile, Playables::Muzzle& muzzle);
    void StubShoot(Playables::Muzzle& muzzle);
    static void DropFreedStubTargets();

    int passedPeriods = 0;
    double periodLastTime = 0.0;
    int needPeriods = 0;
    double periodLength = 0.0;
};

class ShootClip final : public BaseClip<NullTrackBinding, ShootClipData, ShootBehaviour, ShootClipArgs> {
public:
    ShootClip() = default;
    ShootClip(const ShootClip& other) : BaseClip(other), muzzle(other.muzzle), shotsNumber(other.shotsNumber) {}

    Engine::ExposedReference<Playables::Muzzle> muzzle;
    int shotsNumber = 1;

    const Engine::ExposedReference<Playables::Muzzle>& Muzzle() const { return muzzle; }
    int ShootsNumber() const { return shotsNumber; }

    std::shared_ptr<Engine::ClipAsset> Clone() const override { return std::make_shared<ShootClip>(*this); }
    // {"muzzle": {"exposed": "gun"}, "shotsNumber": 3}; fewer than one shot fails the load.
    static std::shared_ptr<Engine::ClipAsset> Read(const Engine::ComponentSettings& settings);

protected:
    ShootClipData GetClipData(Engine::TimelineGraph& graph, Engine::GameObject& owner) override;
    // Reserves the clip's sets from the owner's shot arguments; none without them.
    std::optional<ShootClipArgs> GetArgs(Engine::GameObject& owner) override;
};

class ShootTrack final : public BaseTrack<ShootTrack, NullTrackBinding, ShootClip> {
public:
    using BaseTrack::BaseTrack;
    static constexpr std::string_view kind = "Shoot";
};

} // namespace Game::Playables
