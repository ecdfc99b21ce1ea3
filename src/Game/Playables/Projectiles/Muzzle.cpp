/*
 * Holds the settings of a shot and fills them from content or from another muzzle. Read starts
 * from the values the muzzle already has, so a setting that is left out keeps its default. CopyTo
 * has to carry each field, or clones would fall back to the defaults.
 */
#include "Game/Playables/Projectiles/Muzzle.h"

#include <cmath>
#include <string>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"

namespace Game::Playables {

// By default the progress curve rises from 0 to 1 over the flight and both offset curves stay at
// 0, so the shot flies straight.
Muzzle::Muzzle()
    : curveZ(Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)),
      curveX(Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f)),
      curveY(Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f))
{
}

void Muzzle::SetCurves(Engine::AnimationCurve z, Engine::AnimationCurve x, Engine::AnimationCurve y)
{
    curveZ = std::move(z);
    curveX = std::move(x);
    curveY = std::move(y);
}

bool Muzzle::PrefabPlaysDeathOnFloor() const
{
    if (!projectilePrefab) return false;
    for (const Engine::ComponentDescription& component : projectilePrefab->Description().components) {
        if (component.type != "Projectile") continue;
        const auto found = component.settings.find("playDeathOnFloor");
        // A missing setting counts as false. The type is checked before the read because
        // nlohmann's get throws when a value that is not a boolean is read as bool.
        return found != component.settings.end() && found->is_boolean() && found->get<bool>();
    }
    return false;
}

void Muzzle::Read(Muzzle& muzzle, const Engine::ComponentSettings& s)
{
    muzzle.isInvisibleProjectile = s.Bool("isInvisibleProjectile", muzzle.isInvisibleProjectile);
    if (s.Has("projectilePrefab")) muzzle.projectilePrefab = s.AssetRef<Engine::ObjectTemplate>("projectilePrefab");
    muzzle.useMaxVelocity = s.Bool("useMaxVelocity", muzzle.useMaxVelocity);
    muzzle.velocity = s.Float("velocity", muzzle.velocity);
    // With useMaxVelocity false, a velocity of 0, -3, infinity or NaN fails; with it true,
    // velocity is not checked. The defaults, false and 1, pass.
    if (!muzzle.useMaxVelocity && !(std::isfinite(muzzle.velocity) && muzzle.velocity > 0.0f))
        s.Fail("velocity", "a flight without maximum velocity takes a positive velocity");
    for (auto [name, curve] : {std::pair{"curveZ", &muzzle.curveZ}, std::pair{"curveX", &muzzle.curveX},
                               std::pair{"curveY", &muzzle.curveY}}) {
        if (const nlohmann::json* node = s.Find(name))
            *curve = Engine::AnimationCurve::FromJson(*node, s.PlaceOf(name));
    }
}

Engine::Component* Muzzle::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<Muzzle>();
    copy->isInvisibleProjectile = isInvisibleProjectile;
    copy->projectilePrefab = projectilePrefab;
    copy->useMaxVelocity = useMaxVelocity;
    copy->velocity = velocity;
    copy->curveZ = curveZ;
    copy->curveX = curveX;
    copy->curveY = curveY;
    return copy;
}

} // namespace Game::Playables
