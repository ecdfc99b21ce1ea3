#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Battle/BattleLogic/Projectiles.h"
#include "Game/Presentation/Dev/Tests/TestCharacterAnimations.h"
#include "Game/Utils/Logger.h"

namespace Game::Tests {

namespace Detail {
// The scene's log, a name for an object that may be none, and a value that never changes as a stream.
inline Logger& Log()
{
    return Logger::Create("TestCharacterAnimations");
}
inline std::string NameOf(const Engine::GameObject* object)
{
    return object ? std::string(object->Name()) : std::string("null");
}
template <class T>
std::shared_ptr<const Engine::IReadOnlyReactiveProperty<T>> Constant(T value)
{
    return std::make_shared<Engine::ReactiveProperty<T>>(value);
}
} // namespace Detail

// A character as the scene's player: its animations forced over the running one, and walks on the Default group.
class TestCharacterAnimations::ObjectAnimationsPlayer final : public IPlayer {
public:
    static constexpr int WalkTickableGroupId = 0;
    static constexpr const char* MoveAnimation = "move";
    static constexpr const char* IdleAnimation = "idle";
    static constexpr const char* RangedAttackProbe = "atk_r1";

    // A missing component fails with an argument-null error naming "objectAnimations".
    explicit ObjectAnimationsPlayer(Playables::ObjectAnimations* objectAnimations);
    ~ObjectAnimationsPlayer() override;

    void Play(const std::string& name, std::shared_ptr<const Playables::AnimationPlayerArgs> args) override;
    Engine::Task<bool> PlayAsync(std::string name, std::shared_ptr<const Playables::AnimationPlayerArgs> args,
                                 Engine::CancellationToken token) override;
    void Stop() override;
    std::vector<std::string> AnimationNames() override;
    Engine::Transform* Transform() const override;
    float MoveSpeed() const override;
    // Melee when it has no ranged attack.
    bool IsMelee() override;
    // Cancels a walk under way, turns to the point and walks there at the move speed: true on arrival, false
    // when cancelled or when the character went meanwhile.
    Engine::Task<bool> Move(Engine::Vector3 toPosition) override;
    void StopMove();
    bool IsMoving() const { return walk != nullptr && !walk->done.IsCompleted(); }
    void SetCustomIdle(const std::string& name);
    Playables::ObjectAnimations* Animations() const { return animations.Get(); }

private:
    struct Walk {
        Engine::Subscription motion;
        Engine::TaskCompletionSource<bool> done;
    };

    Engine::Ref<Playables::ObjectAnimations> animations;
    std::unique_ptr<Walk> walk;
};

// A race effect as the scene's player: its timelines by name; it neither walks nor plays and waits.
class TestCharacterAnimations::RaceEffectPlayer final : public IPlayer {
public:
    // A missing effect fails with an argument-null error naming "raceEffect".
    explicit RaceEffectPlayer(Playables::RaceEffect* raceEffect);

    void Play(const std::string& name, std::shared_ptr<const Playables::AnimationPlayerArgs> args) override;
    // Fails with a not-implemented error: nothing tells when a timeline of the effect ends.
    Engine::Task<bool> PlayAsync(std::string name, std::shared_ptr<const Playables::AnimationPlayerArgs> args,
                                 Engine::CancellationToken token) override;
    void Stop() override;
    std::vector<std::string> AnimationNames() override;
    Engine::Transform* Transform() const override;
    float MoveSpeed() const override { return 1.0f; }
    bool IsMelee() override { return false; }
    Engine::Task<bool> Move(Engine::Vector3 toPosition) override;

private:
    Engine::Ref<Playables::RaceEffect> effect;
};

// A projectile aimed at a character that calls its action with the character when it lands.
class TestCharacterAnimations::TestProjectile final : public BattleLogic::Projectile {
public:
    using HitAction = std::function<void(Playables::ObjectAnimations&)>;

    TestProjectile(std::int64_t id, Playables::ObjectAnimations& target, HitAction onHit);
    void OnHit() override;
    BattleLogic::ProjectileTarget PTarget() const override { return {}; }

    Engine::Ref<Playables::ObjectAnimations> Target;

private:
    HitAction onHit;
};

// A projectile aimed at a scene object; its hit does nothing.
class TestCharacterAnimations::TransformProjectileStub final : public BattleLogic::Projectile {
public:
    TransformProjectileStub(std::int64_t id, Engine::Transform& target);
    void OnHit() override {}
    BattleLogic::ProjectileTarget PTarget() const override { return {}; }

    Engine::Ref<Engine::Transform> Target;
};

// One set of projectiles handed out for every shot index, so that an animation with any number of shots, played
// any number of times with the same arguments, always fires at the targets. It has no count to enumerate.
class TestCharacterAnimations::EndlessProjectiles final : public BattleLogic::IProjectiles {
public:
    explicit EndlessProjectiles(BattleLogic::ProjectileTrack projectiles) : projectiles(std::move(projectiles)) {}
    // Not implemented: the set never ends.
    int Count() const override;
    const BattleLogic::ProjectileTrack* Get(int) const override { return &projectiles; }
    const BattleLogic::ProjectileTrack& operator[](int) const override { return projectiles; }

private:
    BattleLogic::ProjectileTrack projectiles;
};

// An endless attack of a character on a target, each hit showing a rising "100" over the target. It stops when an
// attack does not run to its end (stopped, replaced, the scene gone).
class TestCharacterAnimations::AttackSimulator : public std::enable_shared_from_this<AttackSimulator> {
public:
    static constexpr const char* MeleeAttack = "atk_m";
    static constexpr const char* RangedAttack = "atk_r";
    static constexpr float TargetOffsetRaise = 0.3f;
    static constexpr const char* DamageText = "100";
    static constexpr int DamageTickableGroupId = 1;

    // The player must be a character: another one fails with an argument error naming "player".
    AttackSimulator(std::shared_ptr<IPlayer> player, Playables::ObjectAnimations& target);
    virtual ~AttackSimulator() = default;

    virtual Engine::Task<> Run(Engine::CancellationToken token) = 0;
    bool IsRunning() const { return running; }
    const std::string& AtkAnimation() const { return atkAnimation; }
    Engine::Vector3 TargetOffset() const { return targetOffset; }
    ObjectAnimationsPlayer& Player() const { return *player; }
    // The arguments of one attack: a new test projectile at the target, so that every attack fires it again.
    std::shared_ptr<const Playables::AnimationPlayerArgs> CreateAttackArgs();
    // The rising number over the hit target, on the World group, kept over the target's status anchor.
    void ShowDamage(Playables::ObjectAnimations& hitTarget) const;

    // Where a test projectile flies to (the status anchor of its target, else the target itself) and where it
    // ends (the target); any other projectile is an argument error "bad projectile".
    static Engine::Vector3 ResolveTargetPosition(const ShotSource& from, const BattleLogic::IProjectile& projectile);
    static Engine::Vector3 ResolveDeathPosition(const ShotSource& from, const BattleLogic::IProjectile& projectile);

protected:
    std::shared_ptr<ObjectAnimationsPlayer> player;
    Engine::Ref<Playables::ObjectAnimations> myTarget;
    Engine::Vector3 targetOffset;
    std::string atkAnimation;
    bool running = false;
};

// Attacks "1" (six times in ten) or "2" (else), one after another.
class TestCharacterAnimations::SimpleAttackSimulator final : public AttackSimulator {
public:
    static constexpr float FirstAttackProbability = 0.6f;
    using AttackSimulator::AttackSimulator;
    Engine::Task<> Run(Engine::CancellationToken token) override;
};

// The tired idle from the start on (kept after the end), then attack "1" and "tired" in turn.
class TestCharacterAnimations::TiredAttackSimulator final : public AttackSimulator {
public:
    static constexpr const char* TiredAnimation = "tired";
    using AttackSimulator::AttackSimulator;
    Engine::Task<> Run(Engine::CancellationToken token) override;
};

} // namespace Game::Tests
