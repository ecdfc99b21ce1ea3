/*
 * Checks that cloning an object tree yields components that work on their own. Each test builds a
 * small hierarchy, sets references and plain values on its components, clones the root and
 * compares the copy with the original. References to objects inside the tree must lead to their
 * counterparts in the copy, plain values must be equal, and state that belongs to a running play
 * must stay behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Playables/Args/AnimationPlayerArgs.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/Characters/ObjectAnimations.h"
#include "Game/Playables/Clips/CallAction.h"
#include "Game/Playables/Clips/ParticleSystemClip.h"
#include "Game/Playables/Effects/MoveFromOffsetToStartAnimation.h"
#include "Game/Playables/Helper/PlayableDirectorHelper.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "PlayablesFixture.h"

using namespace PlayablesTest;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ComponentCopyTest : public PlayablesFixture {};

// Views and pools clone these objects: every component comes along, its references pointing into the copy.
TEST_F(ComponentCopyTest, ClonesCarryTheComponentsWithTheirReferencesRemapped)
{
    Engine::GameObject* hero = Engine::GameObject::Create("Hero");
    Engine::GameObject* status = Engine::GameObject::Create("status", hero->GetTransform());
    auto* animations = hero->AddComponent<Game::Playables::ObjectAnimations>();
    // The target is a child of the cloned object, which is the case where a reference has to be
    // remapped. Were it copied as it is, the copy would follow the original's status anchor.
    animations->statusTarget = Engine::Ref<Engine::Transform>(&status->GetTransform());
    animations->statusTargetOffsetY = 0.3f;
    hero->AddComponent<Game::Playables::ParticleSystemEventTrigger>();
    auto timeline = std::make_shared<Engine::TimelineAsset>();
    timeline->CreateTrack<Game::Playables::CallActionTrack>("Show").CreateDefaultClip();
    auto* director = hero->AddComponent<Engine::Director>();
    director->SetPlayOnAwake(false);
    director->SetTimeline(timeline);
    // Added after the director has its timeline, since the helper prepares its playing version
    // from that one. The helper on the original has thus already had something to prepare when the
    // clone is made.
    hero->AddComponent<Game::Playables::PlayableDirectorHelper>();
    Game::Playables::AnimationPlayerArgsComponent::Init(*director,
                                                        std::make_shared<Game::Playables::AnimationPlayerArgs>());

    Engine::GameObject& copy = Engine::ObjectCloner::Clone(*hero);
    auto* copied = copy.GetComponent<Game::Playables::ObjectAnimations>();
    ASSERT_NE(copied, nullptr);
    // Compared with the copy's own child, found by name, so a reference still leading to the
    // original's child would fail.
    EXPECT_EQ(copied->statusTarget.Get(), copy.GetTransform().Find("status"));
    EXPECT_FLOAT_EQ(copied->statusTargetOffsetY, 0.3f);
    EXPECT_NE(copy.GetComponent<Game::Playables::ParticleSystemEventTrigger>(), nullptr);
    // The run arguments belong to one play of the original.
    ASSERT_NE(copy.GetComponent<Game::Playables::AnimationPlayerArgsComponent>(), nullptr);
    // The component itself is copied, but it holds no arguments, so the lookup gives null until
    // the copy is initialised for its own play.
    EXPECT_EQ(Game::Playables::AnimationPlayerArgsComponent::Of(copy), nullptr);
    // The copy's helper prepares from the authored timeline: one completion track, not two.
    auto* helper = copy.GetComponent<Game::Playables::PlayableDirectorHelper>();
    ASSERT_NE(helper, nullptr);
    // One track is the authored "Show" and the other the completion track the helper adds.
    // Preparing from the original's already prepared timeline would give 1 + 1 + 1 = 3.
    EXPECT_EQ(copy.GetComponent<Engine::Director>()->Timeline()->TrackCount(), 2u);
    EXPECT_EQ(copy.GetComponent<Engine::Director>()->Timeline()->Name(), " (playmode)");
}

// The projectile's animations, the cast effect's parts and card and the move's object stay inside the copy.
TEST_F(ComponentCopyTest, ProjectilesCastEffectsAndMovesPointIntoTheirCopies)
{
    using namespace Game::Playables;
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    // This director serves both as the projectile's birth animation and as the effect's UI part,
    // so two references on different components must end at the same copied child.
    auto* birth = Engine::GameObject::Create("Birth", root->GetTransform())->AddComponent<Engine::Director>();
    auto* projectile = root->AddComponent<Projectile>();
    projectile->birthAnimation = {true, Engine::Ref<Engine::Director>(birth)};
    projectile->playDeathOnFloor = true;
    Engine::GameObject* card = Engine::GameObject::Create("Card", root->GetTransform());
    auto* effect = root->AddComponent<OnyraCardEffect>();
    effect->card = Engine::Ref<SkillCard>(card->AddComponent<SkillCard>());
    effect->uiPlayableDirector = Engine::Ref<Engine::Director>(birth);
    // A new effect plays at factor 2, as the combined timeline test shows, so 3 proves that the
    // value was copied and not merely left at its default.
    effect->speedFactor = 3.0f;
    auto* move = root->AddComponent<MoveFromOffsetToStartAnimation>();
    move->customTransform = Engine::Ref<Engine::Transform>(&card->GetTransform());
    move->delay = 0.5f;

    Engine::GameObject& copy = Engine::ObjectCloner::Clone(*root);
    // Looking the children up by name under the copied root gives the objects the references are
    // compared with; the originals have the same names but other addresses.
    Engine::Transform* copiedBirth = copy.GetTransform().Find("Birth");
    Engine::Transform* copiedCard = copy.GetTransform().Find("Card");
    auto* copiedProjectile = copy.GetComponent<Projectile>();
    ASSERT_NE(copiedProjectile, nullptr);
    EXPECT_EQ(&copiedProjectile->birthAnimation.Value()->GetTransform(), copiedBirth);
    // No death animation was set on the original, so the copy must not gain one.
    EXPECT_FALSE(copiedProjectile->deathAnimation.HasValue());
    EXPECT_TRUE(copiedProjectile->PlayDeathOnFloor());
    auto* copiedEffect = copy.GetComponent<OnyraCardEffect>();
    ASSERT_NE(copiedEffect, nullptr);
    EXPECT_EQ(&copiedEffect->card->GetTransform(), copiedCard);
    EXPECT_EQ(&copiedEffect->uiPlayableDirector->GetTransform(), copiedBirth);
    EXPECT_FLOAT_EQ(copiedEffect->speedFactor, 3.0f);
    auto* copiedMove = copy.GetComponent<MoveFromOffsetToStartAnimation>();
    ASSERT_NE(copiedMove, nullptr);
    EXPECT_EQ(copiedMove->customTransform.Get(), copiedCard);
    EXPECT_FLOAT_EQ(copiedMove->delay, 0.5f);
}

} // namespace
