/*
 * Checks how a resource tile follows its model. Display takes a shared model holding an amount
 * property and optional icon and text, fills the Icon and Amount children, and listens to the
 * property until the next Display. The adapter test covers the same data read from a protocol
 * message, and the click test checks that the view hands out the model it was given.
 */
#include <gmock/gmock.h>

#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/UI/PointerEventData.h"
#include "Game/UI/Elements/Rewards/ResourceView.h"
#include "../ElementsTestSupport.h"

namespace TestSupport {
namespace {

using Game::Elements::ResourceView;
namespace Types = Game::Elements::ResourceViewTypes;

constexpr const char* viewJson = R"({"name": "Resource", "components": [{"type": "RectTransform"},
    {"type": "ResourceView", "settings": {"icon": {"ref": "Icon", "component": "Image"},
        "amount": {"ref": "Amount", "component": "Text"}}}],
  "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
               {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

class ResourceViewTest : public ElementsTest {};

TEST_F(ResourceViewTest, TheAmountFollowsItsPropertyAndTheIconItsName)
{
    auto& view = *Build(viewJson).GetComponent<ResourceView>();
    // The test keeps its own pointer to the property, so it can change the amount after the model
    // has gone to the view.
    auto gold = std::make_shared<Engine::ReactiveProperty<int>>(12);
    view.Display(std::make_shared<Types::Model>("rs_gold", gold, "first.icons.ui"));
    Frames(3);
    EXPECT_EQ(TextOf(view, "Amount"), "12");
    EXPECT_TRUE(Part(view, "Icon").ActiveSelf());
    EXPECT_EQ(Shown(*Part(view, "Icon").GetComponent<Engine::Image>()), "first.icons.ui");
    gold->SetValue(40);
    // No frame runs between the change and this check, so the text has to be updated within
    // SetValue itself.
    EXPECT_EQ(TextOf(view, "Amount"), "40");

    // A later display ends the earlier one's subscription.
    auto other = std::make_shared<Engine::ReactiveProperty<int>>(3);
    // This model has no icon name but does have its own text. The text wins over the amount, so
    // the label reads "Three" with a capital and not "3", and the missing name hides the whole
    // Icon object.
    view.Display(std::make_shared<Types::Model>("rs_other", other, std::nullopt, "three"));
    gold->SetValue(99);
    EXPECT_EQ(TextOf(view, "Amount"), "Three");
    EXPECT_FALSE(Part(view, "Icon").ActiveSelf());
}

TEST_F(ResourceViewTest, AProtocolResourceReadsWithGroupSeparatorsAndIsItsOwnIcon)
{
    PResource coins;
    coins.set_kind("rs_coins");
    coins.set_count(1234567);
    const Types::ResourceAdapter adapter(coins);
    EXPECT_EQ(adapter.Kind(), "rs_coins");
    // The kind doubles as the icon name, so both getters return "rs_coins".
    EXPECT_EQ(adapter.Icon(), "rs_coins");
    EXPECT_EQ(adapter.GetAmount()->Value(), 1234567);
    EXPECT_EQ(adapter.CustomAmountText(), "1,234,567");
    // A model needs an amount property; a null one is refused in the constructor, before any view
    // sees it.
    EXPECT_THROW(Types::Model("rs_gold", nullptr), Game::ArgumentNullException);
}

TEST_F(ResourceViewTest, AClickTellsTheModel)
{
    auto& view = *Build(viewJson).GetComponent<ResourceView>();
    const auto model = std::make_shared<Types::Model>("rs_gold", std::make_shared<Engine::ReactiveProperty<int>>(1));
    view.Display(model);
    Types::ModelPtr told;
    auto watch =
        view.Clicked().Subscribe([&told](ResourceView&, const ResourceView::ClickedEventArgs& e) { told = e.Model; });
    Engine::PointerEventData data;
    view.OnPointerClick(data);
    // This compares shared pointers, so the event has to carry the very model that was displayed,
    // not an equal copy.
    EXPECT_EQ(told, model);
}

} // namespace
} // namespace TestSupport
