/*
 * Covers two small data holders: the settings that give the progress bars their skins, and the
 * stars model that pairs a count with a sprite name. The settings are read first from the shipped
 * resources, then through a local probe that has to fail, once for want of an asset and once on
 * malformed JSON. The error text matters in both failures, since it has to lead to the folder or
 * member at fault.
 */
#include <gmock/gmock.h>

#include "Game/UI/Framework/Skins/CharacterProgressbarsSettings.h"
#include "Game/UIBase/ViewModels/StarsModel.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

TEST(CharacterProgressbarsSettingsTest, TheShippedSkinsNameTheirSpritesPerSide)
{
    ScopedResourcesRoot shipped(ShippedResources());
    const auto& settings = Game::CharacterProgressbarsSettings::Singleton();
    EXPECT_EQ(settings.PlayerHealthProgressbarSkin().Bar(), "bar_health_player.battle.ui");
    EXPECT_EQ(settings.EnemyHealthProgressbarSkin().Bar(), "bar_health_enemy.battle.ui");
    EXPECT_NE(settings.PlayerHealthProgressbarSkin().Bar(), settings.EnemyHealthProgressbarSkin().Bar());
    for (const auto* skin : {&settings.PlayerHealthProgressbarSkin(), &settings.EnemyHealthProgressbarSkin(),
                             &settings.EnduranceProgressbarSkin(), &settings.ManaProgressbarSkin()}) {
        EXPECT_FALSE(skin->Background().empty());
        EXPECT_FALSE(skin->Bar().empty());
    }
}

TEST(CharacterProgressbarsSettingsTest, AMissingAssetNamesItsFolderAndABadSkinItsMember)
{
    // Declared before the root that points at it, so it is destroyed after that root.
    TempFolder folder;
    ScopedResourcesRoot empty(folder.Path());
    Game::CharacterProgressbarsSettings probe;
    try {
        (void)probe.GetSuitableObjects();
        ADD_FAILURE() << "no asset, no settings";
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("CharacterProgressbarsSettings/CharacterProgressbarsSettings"));
    }
    try {
        // A plain string stands where an object is expected, and the error must carry the JSON
        // member name.
        probe.Deserialize(nlohmann::json{{"manaProgressbarSkin", "bar_mana.battle.ui"}});
        ADD_FAILURE() << "a skin is an object";
    } catch (const Game::ArgumentException& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("manaProgressbarSkin"));
    }
}

TEST(StarsModelTest, KeepsTheCountAndTheSprite)
{
    const Game::StarsModel stars(3, "star_gold.common.ui");
    EXPECT_EQ(stars.Count, 3);
    EXPECT_EQ(stars.Sprite, "star_gold.common.ui");
}

} // namespace
} // namespace TestSupport
