/*
 * Loads shipped templates from the real resources folder, instantiates each one and checks what
 * the battle code depends on. The first test gathers its paths from the effect dictionary and from
 * a directory listing, so newly shipped content is covered without editing the test. The second
 * goes through a fixed list of names instead. Both expect directors that do not play on awake.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Timeline/Director.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/Effects/EffectsManager.h"
#include "Game/Playables/Projectiles/Projectile.h"
#include "PlayablesFixture.h"
#include "Support/ResourcesSupport.h"

using namespace PlayablesTest;
using namespace Game::Playables;

namespace {

class PlayablesContentTest : public PlayablesFixture {
protected:
    // Being a member, the root is in place before SetUp runs and stays until after TearDown, so
    // templates resolve against shipped content throughout.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
};

// Every shipped effect, cast effect and projectile builds, and none of their directors plays by itself: the
// tick items play them.
TEST_F(PlayablesContentTest, ShippedEffectsCastsAndProjectilesBuildAndNoneOfTheirDirectorsPlaysOnAwake)
{
    std::vector<std::string> paths = {"Projectiles/dev_arrow"};
    for (const auto& [name, info] : EffectsManager::EffectInfoDict()) paths.push_back("BattleEffects/" + name);
    // The stem drops the extension, so a file "a.json" is loaded as "a". The iterator throws if
    // the folder is missing, which fails the test rather than leaving the cast effects out.
    for (const auto& entry : std::filesystem::directory_iterator(TestSupport::ShippedResources() /
                                                                 std::string(OnyraCardEffect::ResourcesSubfolder)))
        paths.push_back(OnyraCardEffect::Address(entry.path().stem().string()));
    // Opened before the first load, so errors from loading and from instantiating are both caught.
    TestSupport::LogCapture log;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        auto made = Engine::ObjectTemplate::Load(path);
        ASSERT_NE(made, nullptr);
        Engine::GameObject& object = made->Instantiate();
        const auto directors = object.GetComponentsInChildren<Engine::Director>(true);
        EXPECT_FALSE(directors.empty());
        for (Engine::Director* director : directors)
            EXPECT_FALSE(director->PlayOnAwake()) << director->GetGameObject().Name();
        // With a start position of 0, rfind can match only at index 0, so this is a prefix test.
        if (path.rfind("BattleEffects/", 0) == 0) {
            auto* effect = object.GetComponent<Effect>();
            ASSERT_NE(effect, nullptr);
            // The instance's name is the dictionary key here. A root object named otherwise than
            // its entry makes at() throw, so a renamed root fails too.
            EXPECT_EQ(effect->ExtrapolationMode(),
                      EffectsManager::EffectInfoDict().at(std::string(object.Name()))->ExtrapolationMode);
        }
    }
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ::testing::IsEmpty());
}

// The effects the battle plays by name over a fighter (states, passives, a resurrection): one not shipped leaves
// the fighter bare and warns at every play.
TEST_F(PlayablesContentTest, EveryEffectTheBattlePlaysByNameIsShipped)
{
    // Written out by hand rather than taken from EffectInfoDict, so an entry dropped from the
    // dictionary does not drop out of this check as well.
    for (const char* name : {"bleeding_fx", "debuff_fx", "electrified_fx", "electro_shield_fx", "fire_fx", "heal_fx",
                             "injury_fx", "poison_fx", "recovery_fx", "self_fire_fx", "stun_fx"}) {
        SCOPED_TRACE(name);
        auto made = Engine::ObjectTemplate::Load(std::string("BattleEffects/") + name);
        ASSERT_NE(made, nullptr);
        Engine::GameObject& object = made->Instantiate();
        EXPECT_NE(object.GetComponent<Effect>(), nullptr);
        for (Engine::Director* director : object.GetComponentsInChildren<Engine::Director>(true))
            EXPECT_FALSE(director->PlayOnAwake());
    }
}

} // namespace
