/*
 * Checks how a reward tile names its prize and reports a tap. Quest items, chests and reward cards
 * are each turned into a common reward model, and one tile displays them in turn, so each Display
 * has to replace the text left by the one before. A tap goes through the Button on the tile's root
 * and comes out of Clicked with the tile as sender. The quest sprite name is tested alone, since
 * it needs no scene.
 */
#include <gmock/gmock.h>

#include "Engine/UI/Button.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Elements/Rewards/RewardView.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::IconForQuestItems;
using Game::Elements::RewardView;
using RewardModel = Game::Reward::Model;

TEST(QuestItemIconTest, TheFirstTwoPartsOfTheKindNameTheSprite)
{
    struct Case {
        const char* kind;
        const char* sprite;
    };
    // The kind is cut at its second underscore and ".quests.ui" is added: "qi_bone_big" keeps
    // "qi_bone". A kind with fewer parts is used whole, and an empty one gives the bare suffix
    // without failing.
    const Case cases[] = {{"qi_bone_big", "qi_bone.quests.ui"},
                          {"qi_bone", "qi_bone.quests.ui"},
                          {"qi_a_b_c", "qi_a.quests.ui"},
                          {"bone", "bone.quests.ui"},
                          {"", ".quests.ui"}};
    for (const Case& c : cases) EXPECT_EQ(IconForQuestItems(c.kind), c.sprite) << c.kind;
}

constexpr const char* tileJson = R"({"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "Image"},
    {"type": "Button"},
    {"type": "Reward", "settings": {"button": {"ref": ".", "component": "Button"},
        "icon": {"ref": "Icon", "component": "Image"}, "nameText": {"ref": "Name", "component": "Text"}}}],
  "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

class RewardViewTest : public ElementsTest {
protected:
    // Builds the expected label through the same translator the game uses, so the tests do not
    // depend on the wording of a translation. The first letter is raised and the count goes on a
    // second line, as in "x2" for two bones.
    static std::string Named(const std::string& key, int count)
    {
        return Engine::Text::FirstCharToUpper(Game::Translator::Singleton().Translate(key)) + "\nx" +
               std::to_string(count);
    }
};

TEST_F(RewardViewTest, EachPrizeShowsItsNameAndCount)
{
    auto& tile = *Build(tileJson).GetComponent<RewardView>();
    PQuestItem bone;
    bone.set_itemkind("qi_bone_big");
    bone.set_count(2);
    tile.Display(RewardModel::CreateQuestItemModel(bone));
    EXPECT_EQ(TextOf(tile, "Name"), Named("qi_bone_big", 2));

    tile.Display(RewardModel::CreateChestModel("ch_wood"));
    // The chest model is made without a count, and the tile shows it as one.
    EXPECT_EQ(TextOf(tile, "Name"), Named("ch_wood", 1));

    PRewardCard coins;
    coins.set_type(PRewardCard::Resource);
    coins.set_kind("rs_coins");
    coins.set_value(50);
    tile.Display(RewardModel::CreateRewardModel(coins));
    EXPECT_EQ(TextOf(tile, "Name"), Named("rs_coins", 50));
}

TEST_F(RewardViewTest, ATapTellsWhichTile)
{
    auto& tile = *Build(tileJson).GetComponent<RewardView>();
    tile.Display(RewardModel::CreateChestModel("ch_wood"));
    // Starting from null makes the test fail if the tap never reaches the subscriber.
    RewardView* sender = nullptr;
    auto watch = tile.Clicked().Subscribe([&sender](const Game::Elements::RewardEventArgs& e) { sender = e.Sender; });
    tile.GetGameObject().GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(sender, &tile);
}

} // namespace
} // namespace TestSupport
