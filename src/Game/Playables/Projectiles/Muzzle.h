#pragma once

#include <memory>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Objects/Component.h"

namespace Engine {
class ComponentSettings;
class ObjectTemplate;
} // namespace Engine

namespace Game::Playables {

// Where a shooter's (or a projectile's) shots leave, with what they look like and how they fly: the speed and
// three curves over the normalised flight time (progress along the straight line, X and Y offsets).
class Muzzle final : public Engine::Component {
public:
    Muzzle();

    bool IsInvisibleProjectile() const { return isInvisibleProjectile; }
    // The projectile's object template; null without.
    const std::shared_ptr<const Engine::ObjectTemplate>& ProjectilePrefab() const { return projectilePrefab; }
    bool UseMaxVelocity() const { return useMaxVelocity; }
    float Velocity() const { return velocity; }
    const Engine::AnimationCurve& CurveZ() const { return curveZ; }
    const Engine::AnimationCurve& CurveX() const { return curveX; }
    const Engine::AnimationCurve& CurveY() const { return curveY; }
    // Read from the template's root projectile settings, so no instance is made to learn it.
    bool PrefabPlaysDeathOnFloor() const;

    void SetInvisibleProjectile(bool value) { isInvisibleProjectile = value; }
    void SetProjectilePrefab(std::shared_ptr<const Engine::ObjectTemplate> value)
    {
        projectilePrefab = std::move(value);
    }
    void SetUseMaxVelocity(bool value) { useMaxVelocity = value; }
    void SetVelocity(float value) { velocity = value; }
    void SetCurves(Engine::AnimationCurve z, Engine::AnimationCurve x, Engine::AnimationCurve y);

    // {"isInvisibleProjectile": false, "projectilePrefab": {"asset": "Projectiles/Arrow"}, "useMaxVelocity": false,
    //  "velocity": 12, "curveZ": {...}, "curveX": {...}, "curveY": {...}}; a flight that would never end (no
    // positive velocity without maximum velocity) fails the load.
    static void Read(Muzzle& muzzle, const Engine::ComponentSettings& settings);

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    // Its template is an asset, not a part of the copied tree: nothing to remap.
    void RemapReferences(const Engine::CloneMap& map) override { (void)map; }

private:
    bool isInvisibleProjectile = false;
    std::shared_ptr<const Engine::ObjectTemplate> projectilePrefab;
    bool useMaxVelocity = false;
    float velocity = 1.0f;
    Engine::AnimationCurve curveZ;
    Engine::AnimationCurve curveX;
    Engine::AnimationCurve curveY;
};

} // namespace Game::Playables
