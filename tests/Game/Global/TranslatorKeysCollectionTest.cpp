/*
 * Checks the keys under which texts are looked up for translation: those chosen by an ability
 * enumeration, those built around a name, and plain constants. No language file is read, so the
 * tests compare key strings only and do not show whether a translation exists.
 */
#include <gmock/gmock.h>

#include "Game/Battle/BattleLogic/AbilityEnums.h"
#include "Game/Global/TranslatorKeysCollection.h"

namespace {

using Game::TranslatorKeysCollection;
using Game::BattleLogic::AbilityTargetType;
using Game::BattleLogic::AbilityType;

TEST(TranslatorKeysCollectionTest, AbilityKeysByEnumerationWithAMarkForUnknownValues)
{
    EXPECT_EQ(TranslatorKeysCollection::GetAbilityType(AbilityType::Range), "ab_type_range");
    EXPECT_EQ(TranslatorKeysCollection::GetAbilityType(AbilityType::Melee), "ab_type_melee");
    // The key for Self does not follow its name: it is the one for "any".
    EXPECT_EQ(TranslatorKeysCollection::GetAbilityType(AbilityType::Self), "ab_type_any");
    // A value outside the enumeration gives no error but a question mark and its number, so it
    // stands out on screen. The table below shows that the sign is kept: -2 becomes "?-2".
    EXPECT_EQ(TranslatorKeysCollection::GetAbilityType(static_cast<AbilityType>(3)), "?3");

    const std::pair<AbilityTargetType, const char*> targets[] = {
        {AbilityTargetType::None, "ab_target_none"},
        {AbilityTargetType::All, "ab_target_all"},
        {AbilityTargetType::Ally, "ab_target_ally"},
        {AbilityTargetType::Enemy, "ab_target_enemy"},
        {AbilityTargetType::Enemies, "ab_target_all_enemies"},
        {AbilityTargetType::Allies, "ab_target_all_allies"},
        {AbilityTargetType::EnemyOrAlly, "ab_target_enemy_or_ally"},
        {static_cast<AbilityTargetType>(-2), "?-2"},
    };
    for (const auto& [type, key] : targets) EXPECT_EQ(TranslatorKeysCollection::GetAbilityTargetType(type), key);
}

TEST(TranslatorKeysCollectionTest, CompositeKeys)
{
    using K = TranslatorKeysCollection;
    // The argument goes into the middle of the key, while the pet and Onyra keys further down
    // start with it and take no prefix.
    EXPECT_EQ(K::alert_shop_no_resources_message("crystals"), "alert_shop_no_crystals_message");
    EXPECT_EQ(K::GetPassiveAbilityDescription("whirl"), "passive_whirl_desc");
    EXPECT_EQ(K::GetPassiveAbilityWhatsNew("whirl"), "passive_whirl_whats_new");
    EXPECT_EQ(K::GetStateDescription("stun"), "state_stun_desc");
    EXPECT_EQ(K::GetPetDescription("un_bear"), "un_bear_desc");
    EXPECT_EQ(K::GetOnyraAbilityDescription("oc_heal"), "oc_heal_desc");
    EXPECT_EQ(K::GetPetDescription_HowGet("un_bear"), "un_bear_how_get");
}

TEST(TranslatorKeysCollectionTest, NamesThatCannotBeCppNamesKeepTheirValues)
{
    using K = TranslatorKeysCollection;
    // C++ reserves names with two underscores for the implementation, so the constant's name
    // differs from the mark it holds.
    EXPECT_EQ(K::VersionParam, "__VERSION__");
    EXPECT_EQ(K::PetNameParam, "__PET_NAME__");
    EXPECT_EQ(K::NParam, "__N__");
    // new is a C++ keyword, hence the underscore in the name but not in the value.
    EXPECT_EQ(K::new_, "new");
    // The same key that GetAbilityTargetType returns for Enemies.
    EXPECT_EQ(K::AbilityTargetTypeAllEnemies, "ab_target_all_enemies");
    EXPECT_EQ(K::server_auth, "server_auth");
}

} // namespace
