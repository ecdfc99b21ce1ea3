/*
 * Holds the shipped design data, the description banks and the Russian texts against each other,
 * so a card that is present in one but lacks its entry in another fails here. Both tests install
 * the parsed design data first, then walk its pets and special cards and look up keys built from
 * their kinds. Most checks carry the kind or key in their message and do not stop the test, so one
 * run can list many gaps.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Resources/Resources.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

// Points resource loading at the shipped content for the whole test, so the manager and LoadText
// read the real files.
class ShippedDescriptionsTest : public ModelTest {
protected:
    ScopedResourcesRoot root{ShippedResources()};
};

// Every ability and passive of a shipped pet and every shipped special card has a description, and every key a
// description names has a Russian text.
TEST_F(ShippedDescriptionsTest, EveryShippedKindHasADescriptionWithTranslatedKeys)
{
    InstallParsedDesignData();
    auto& manager = Game::UIDescriptionsManager::Singleton();
    manager.Init();
    // A malformed description file leaves the manager uninitialized, so the test stops here
    // instead of reporting that file's kinds as missing one by one.
    ASSERT_TRUE(manager.IsInitialized());
    const auto lang = nlohmann::json::parse(*Engine::Resources::LoadText("Localization/LangRU"));

    // Abilities and passives share one set because they are looked up in the same bank; a kind
    // that several pets use is checked once.
    std::set<std::string> petKinds;
    for (const auto& pet : designData.petclassinfoitems()) {
        // Pets without this prefix are passed over, so their cards may lack a description or a
        // name without failing the test.
        if (!pet.kind().starts_with("un_")) continue;
        for (const auto& ability : pet.abilities()) petKinds.insert(ability.abilitykind());
        for (const auto& passive : pet.passives()) petKinds.insert(passive.abilitykind());
    }
    // An empty set would make the loops below pass without checking anything.
    ASSERT_GT(petKinds.size(), 40u);
    std::set<std::string> skillKinds;
    for (const auto& card : designData.onyraskillconfigs()) skillKinds.insert(card.kind());
    // An exact count, unlike the lower bound for pets: adding or removing a special card means
    // changing this number.
    ASSERT_EQ(skillKinds.size(), 12u);

    auto check = [&lang](const Game::AbilityUIDescriptionBank& bank, const std::string& kind) {
        // TryGet gives null for a missing kind where Get would throw, so the failure is noted and
        // the remaining kinds are still checked.
        const auto description = bank.TryGet(kind);
        if (!description) {
            ADD_FAILURE() << "no description of " << kind;
            return;
        }
        EXPECT_FALSE(description->Levels.empty()) << kind;
        for (const auto& level : description->Levels) {
            // Description and WhatsNew hold translation keys, not the text to show.
            EXPECT_TRUE(lang.contains(level.Description)) << kind << ": " << level.Description;
            EXPECT_TRUE(lang.contains(level.WhatsNew)) << kind << ": " << level.WhatsNew;
        }
    };
    for (const auto& kind : petKinds) {
        check(manager.PetAbilityUIDescriptionBank(), kind);
        // The set no longer tells abilities from passives, so a name under either prefix is enough
        // here.
        const bool isAbility = lang.contains("ab_" + kind);
        EXPECT_TRUE(isAbility || lang.contains("passive_" + kind)) << "no name of " << kind;
    }
    for (const auto& kind : skillKinds) {
        check(manager.OnyraSkillUIDescriptionBank(), kind);
        EXPECT_TRUE(lang.contains(kind)) << "no name of " << kind;
    }
    // Keys that do not follow from a kind, so they have to be listed by hand.
    for (const char* key : {"level",
                            "now",
                            "at_the_next_level",
                            "upgrade_cost",
                            "upgrade",
                            "open",
                            "sec",
                            "onyra_card_dialog_locked_description",
                            "ab_damage",
                            "ab_radius",
                            "ab_endurance",
                            "ab_mana",
                            "ab_cooldown",
                            "level_pet_stats_mode",
                            "stars_pet_stats_mode",
                            "level_upgrade_pet_stats_mode_desc",
                            "stars_upgrade_pet_stats_mode_desc",
                            "health",
                            "strength",
                            "endurance",
                            "intelligence",
                            "lucky"})
        EXPECT_TRUE(lang.contains(key)) << key;
}

// A card tile reads its name from the card's own kind, the pet dialog's panel and the battle from "ab_" or
// "passive_" + kind: every card of a shipped pet has both, and both say the same, so a card keeps one name
// wherever it shows. Pets and special cards are named by their kinds.
TEST_F(ShippedDescriptionsTest, EveryShippedCardHasOneNameOnItsTileAndInItsPanel)
{
    InstallParsedDesignData();
    const auto lang = nlohmann::json::parse(*Engine::Resources::LoadText("Localization/LangRU"));
    auto name = [&lang](const std::string& key) {
        return lang.contains(key) ? lang[key].get<std::string>() : std::string("<none>");
    };
    int cards = 0;
    for (const auto& pet : designData.petclassinfoitems()) {
        if (!pet.kind().starts_with("un_")) continue;
        EXPECT_TRUE(lang.contains(pet.kind())) << "no name of " << pet.kind();
        for (const auto& ability : pet.abilities()) {
            EXPECT_EQ(name(ability.abilitykind()), name("ab_" + ability.abilitykind())) << ability.abilitykind();
            EXPECT_NE(name(ability.abilitykind()), "<none>") << ability.abilitykind();
            ++cards;
        }
        for (const auto& passive : pet.passives()) {
            EXPECT_EQ(name(passive.abilitykind()), name("passive_" + passive.abilitykind())) << passive.abilitykind();
            EXPECT_NE(name(passive.abilitykind()), "<none>") << passive.abilitykind();
            ++cards;
        }
    }
    // Counts cards pet by pet, so a card that two pets share counts twice here.
    EXPECT_GT(cards, 40);
    for (const auto& card : designData.onyraskillconfigs())
        EXPECT_TRUE(lang.contains(card.kind())) << "no name of " << card.kind();
}

} // namespace
} // namespace TestSupport
