/*
 * Checks where layout groups, grids, fitters and layout elements put their rectangles. A test
 * describes a canvas and its objects as JSON text, lets a frame run the layout pass, then reads
 * the children back as boxes and compares them with numbers worked out by hand. LoadPanel and
 * Boxes carry that path for a single panel, while the nested and size-change tests load trees of
 * their own. A preferred size changed after loading shows up after another Frame or an explicit
 * RebuildNow, so the order of those calls matters.
 */
#include <gmock/gmock.h>

#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SizeFitter.h"
#include "Engine/UI/UiTestSupport.h"

namespace TestSupport {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A child's box from its parent's top-left corner: left, top, width, height.
struct Box {
    float left;
    float top;
    float width;
    float height;
    friend bool operator==(Box, Box) = default;
    // GoogleTest picks this operator up, so a failed match prints readable boxes.
    friend std::ostream& operator<<(std::ostream& out, Box b)
    {
        return out << "(" << b.left << ", " << b.top << ", " << b.width << "x" << b.height << ")";
    }
};

// The child's rect is in its own space; adding its local position brings it into the parent's.
// There y grows upwards, so the top is the parent's upper edge less the child's. With a parent
// reaching up to 150 and a 100 tall child centred at y 40, the child's edge is at 90 and its top
// is 60. Rotation and scale are not taken into account.
Box BoxOf(const Engine::RectTransform& child)
{
    const Engine::Rect parent = child.ParentRect();
    const Engine::Rect own = child.GetRect();
    const Engine::Vector3 at = child.GetTransform().LocalPosition();
    // Box compares exactly, so thirds have to be cut to hundredths first: 166.6667 becomes 166.67
    // and equals the literal in the expectation.
    auto round = [](float v) { return std::round(v * 100.0f) / 100.0f; };
    return {round(at.x + own.x - parent.x), round(parent.Max().y - (at.y + own.Max().y)), round(own.width),
            round(own.height)};
}

// The settings are pasted in unescaped and must be a complete JSON object, braces included.
std::string Element(const std::string& name, const std::string& settings)
{
    return R"({"name": ")" + name + R"(", "components": [{"type": "LayoutElement", "settings": )" + settings + "}]}";
}

class LayoutTest : public UiTest {
protected:
    // A canvas with a `size` panel carrying `group` over the children.
    void LoadPanel(const std::string& group, const std::string& children, float width = 400, float height = 300)
    {
        // Both texts go in as raw JSON: one component object for the group, a comma-separated list
        // for the children. The fixed names make the panel's path "C/P".
        LoadUi(R"([{"name": "C", "components": ["Canvas"], "children": [{"name": "P", "components": [)" +
               RectAt(0, 0, width, height) + ", " + group + R"(], "children": [)" + children + "]}]}]");
        Frame();
    }
    // Boxes come in sibling order. Inactive children are skipped, which shifts the indices after
    // them, but children that ignore the layout are still listed. The parent must exist and each
    // active child must have a RectTransform, as both look-ups are dereferenced.
    static std::vector<Box> Boxes(const std::string& parent)
    {
        std::vector<Box> boxes;
        const Engine::Transform& transform = Engine::GameObject::Find(parent)->GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i)
            if (transform.GetChild(i)->GetGameObject().ActiveSelf())
                boxes.push_back(BoxOf(*transform.GetChild(i)->GetGameObject().GetComponent<Engine::RectTransform>()));
        return boxes;
    }
};

TEST_F(LayoutTest, AVerticalStackSizesAndSpacesItsChildren)
{
    // The preferred heights add up to 120, the figure the spare height is worked out from. For
    // widths, A has only a minimum, C a preferred value and B neither, hence 100, 120 and 0 where
    // width is not forced.
    const std::string children = Element("A", R"({"preferredHeight": 50, "minWidth": 100})") + "," +
                                 Element("B", R"({"preferredHeight": 30, "flexibleHeight": 1})") + "," +
                                 Element("C", R"({"minHeight": 20, "preferredHeight": 40, "preferredWidth": 120})");
    struct Case {
        const char* settings;
        std::vector<Box> boxes;
        // Three children of 100 fill 300 exactly and would leave the alignment nothing to shift,
        // so the case with uncontrolled heights asks for 400.
        float height = 300;
    };
    // In the second case 300 - 2 * 5 - 120 leaves 170, so B gets 30 + 170 = 200. The third has no
    // spacing, so B gets 30 + 180 = 210, and its zero width puts its left edge at 400. In the
    // fourth the children keep their height of 100 and start at (400 - 300) / 2 = 50.
    for (const Case& c : {
             // Forced expansion shares the spare 150 (300 - 10 - 10 - 2 * 5 - 120) over the three.
             Case{R"({"padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}, "spacing": 5})",
                  {{10, 10, 380, 100}, {10, 115, 380, 80}, {10, 200, 380, 90}}},
             // Without forced expansion the spare height goes to the flexible child only.
             Case{R"({"spacing": 5, "childForceExpandHeight": false, "childForceExpandWidth": false})",
                  {{0, 0, 100, 50}, {0, 55, 0, 200}, {0, 260, 120, 40}}},
             // Across the stack the children keep their own width at the aligned side.
             Case{
                 R"({"childForceExpandHeight": false, "childForceExpandWidth": false, "childAlignment": "lowerRight"})",
                 {{300, 0, 100, 50}, {400, 50, 0, 210}, {280, 260, 120, 40}}},
             // Nothing flexible: the content sits where the alignment says.
             Case{R"({"childForceExpandHeight": false, "childControlHeight": false, "childAlignment": "middleCenter"})",
                  {{0, 50, 400, 100}, {0, 150, 400, 100}, {0, 250, 400, 100}},
                  400},
             // From last to first.
             Case{R"({"childForceExpandHeight": false, "reverseArrangement": true})",
                  {{0, 250, 400, 50}, {0, 40, 400, 210}, {0, 0, 400, 40}}},
         }) {
        LoadPanel(std::string(R"({"type": "VerticalLayout", "settings": )") + c.settings + "}", children, 400,
                  c.height);
        // The settings text tells which case of the loop failed.
        EXPECT_THAT(Boxes("C/P"), ElementsAreArray(c.boxes)) << c.settings;
    }
}

TEST_F(LayoutTest, AHorizontalStackSqueezesFromPreferredTowardsMinimum)
{
    // A gets 100 + 200 / 3 = 166.67 and B gets 50 + 100 / 3 = 83.33, which together use up the
    // 250.
    LoadPanel(R"({"type": "HorizontalLayout", "settings": {"childForceExpandWidth": false}})",
              Element("A", R"({"minWidth": 100, "preferredWidth": 300})") + "," +
                  Element("B", R"({"minWidth": 50, "preferredWidth": 150})"),
              250, 100);
    // 250 of room between the minimum 150 and the preferred 450: each child gets a third of its way.
    EXPECT_THAT(Boxes("C/P"), ElementsAre(Box{0, 0, 166.67f, 100}, Box{166.67f, 0, 83.33f, 100}));
    // The group reports the sums over its children, 100 + 50 and 300 + 150, whatever width it was
    // actually given.
    auto* panel = Get<Engine::HorizontalLayout>("C/P");
    EXPECT_FLOAT_EQ(panel->MinWidth(), 150);
    EXPECT_FLOAT_EQ(panel->PreferredWidth(), 450);
}

TEST_F(LayoutTest, AGridFillsCellsFromItsCornerAlongItsAxis)
{
    // The cells can share one name because Boxes reads them by index.
    std::string cells;
    for (int i = 0; i < 5; ++i)
        cells += std::string(i ? "," : "") + R"({"name": "Cell", "components": ["RectTransform"]})";
    struct Case {
        const char* settings;
        std::vector<Box> boxes;
    };
    // Three columns need 3 * 100 + 2 * 10 = 320; a fourth would need 430. In the second case five
    // cells make three rows, filled from the lower right cell at (100, 200) leftwards, then
    // upwards. In the third, each column is filled downwards before the next one starts, and three
    // columns leave (350 - 300) / 2 = 25 on the left.
    for (const Case& c : {
             // As many 100-wide columns as fit 350 with spacing 10: three.
             Case{R"({"spacing": [10, 10]})",
                  {{0, 0, 100, 100}, {110, 0, 100, 100}, {220, 0, 100, 100}, {0, 110, 100, 100}, {110, 110, 100, 100}}},
             // The corner orders the cells; where the block sits is the alignment's matter.
             Case{R"({"constraint": "fixedColumnCount", "constraintCount": 2, "startCorner": "lowerRight"})",
                  {{100, 200, 100, 100},
                   {0, 200, 100, 100},
                   {100, 100, 100, 100},
                   {0, 100, 100, 100},
                   {100, 0, 100, 100}}},
             Case{R"({"constraint": "fixedRowCount", "constraintCount": 2, "startAxis": "vertical",
                      "childAlignment": "upperCenter"})",
                  {{25, 0, 100, 100},
                   {25, 100, 100, 100},
                   {125, 0, 100, 100},
                   {125, 100, 100, 100},
                   {225, 0, 100, 100}}},
         }) {
        LoadPanel(std::string(R"({"type": "GridLayout", "settings": )") + c.settings + "}", cells, 350, 300);
        EXPECT_THAT(Boxes("C/P"), ElementsAreArray(c.boxes)) << c.settings;
    }
}

TEST_F(LayoutTest, NestedGroupsUnderAFitterTakeTheSizeOfTheirContent)
{
    // A list that grows with its rows; each row is as tall as its tallest element.
    auto row = [](const std::string& name, int height) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "HorizontalLayout",
            "settings": {"spacing": 4, "childForceExpandWidth": false}}], "children": [)" +
               Element("Icon", R"({"preferredWidth": 40, "preferredHeight": )" + std::to_string(height) + "}") + "," +
               Element("Name", R"({"preferredWidth": 100, "preferredHeight": 20})") + "]}";
    };
    // Anchors and pivot sit in the upper left corner, so that corner stays put while the fitter
    // changes the size.
    LoadUi(R"([{"name": "C", "components": ["Canvas"], "children": [{"name": "List", "components": [
        {"type": "RectTransform", "settings": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]}},
        {"type": "VerticalLayout", "settings": {"padding": {"top": 8, "bottom": 8}, "spacing": 2,
                                                "childForceExpandHeight": false}},
        {"type": "SizeFitter", "settings": {"horizontalFit": "preferredSize", "verticalFit": "preferredSize"}}],
        "children": [)" +
           row("R1", 30) + "," + row("R2", 50) + "]}]}]");
    Frame();
    auto* list = Get<Engine::RectTransform>("C/List");
    // The width is a row's 40 + 4 + 100; the height adds the padding, both rows and one spacing to
    // 98.
    EXPECT_EQ(list->GetRect().Size(), (Engine::Vector2{144, 8 + 30 + 2 + 50 + 8}));
    EXPECT_THAT(Boxes("C/List"), ElementsAre(Box{0, 8, 144, 30}, Box{0, 40, 144, 50}));
    // Name asks for a height of 20 but fills the row's 50, as these rows leave forced height
    // expansion at its default.
    EXPECT_THAT(Boxes("C/List/R2"), ElementsAre(Box{0, 0, 40, 50}, Box{44, 0, 100, 50}));
    // The fitter drives the list's own size, whereas a row's anchors are driven by the group above
    // it.
    EXPECT_TRUE(Engine::Any(list->Driven() & Engine::DrivenProperty::SizeDeltaY));
    EXPECT_TRUE(Engine::Any(Get<Engine::RectTransform>("C/List/R1")->Driven() & Engine::DrivenProperty::AnchorMinY));

    // A change deep inside is laid out by the next frame's pass, not before.
    Get<Engine::LayoutElement>("C/List/R1/Icon")->SetPreferredHeight(70);
    // Still the old height; after the frame it is 8 + 70 + 2 + 50 + 8 = 138.
    EXPECT_FLOAT_EQ(list->GetRect().height, 98);
    Frame();
    EXPECT_FLOAT_EQ(list->GetRect().height, 138);

    // Hiding a row (or showing it) does as well; a rebuild on demand needs no frame.
    Engine::GameObject::Find("C/List/R1")->SetActive(false);
    Frame();
    // The hidden row takes its spacing with it: 8 + 50 + 8.
    EXPECT_FLOAT_EQ(list->GetRect().height, 66);
    Get<Engine::LayoutElement>("C/List/R2/Icon")->SetPreferredHeight(10);
    Engine::Layout::RebuildNow(*list);
    // With the icon down to 10 the name's 20 decides the row's height: 8 + 20 + 8.
    EXPECT_FLOAT_EQ(list->GetRect().height, 36);

    // Disabled, the fitter lets go of what it drove.
    Get<Engine::SizeFitter>("C/List")->SetEnabled(false);
    EXPECT_FALSE(Engine::Any(list->Driven()));
}

TEST_F(LayoutTest, LayoutElementsCanStandAsideAndImagesAskForTheirSpriteSize)
{
    LoadPanel(R"({"type": "VerticalLayout", "settings": {"childForceExpandHeight": false,
                                                         "childForceExpandWidth": false}})",
              R"({"name": "Coin", "components": [{"type": "Image", "settings": {"sprite": "coin.common.ui"}}]},)" +
                  Element("Aside", R"({"ignoreLayout": true, "preferredHeight": 500})") + "," +
                  Element("Last", R"({"preferredHeight": 10, "preferredWidth": 10})"));
    // Coin has no LayoutElement, so its 64 x 64 comes from the image. Last starts at 64, which
    // shows that Aside takes no room in the stack. Aside keeps its 100 x 100 in the middle of the
    // panel, at (400 - 100) / 2 and (300 - 100) / 2, and its preferred height of 500 has no
    // effect.
    const std::vector<Box> boxes = Boxes("C/P");
    EXPECT_EQ(boxes[0], (Box{0, 0, 64, 64}));
    EXPECT_EQ(boxes[1], (Box{150, 100, 100, 100}));
    EXPECT_EQ(boxes[2], (Box{0, 64, 10, 10}));
}

// Counts the calls, so that a test can tell one notification from none or several.
class SizeWatcher final : public Engine::Component, public Engine::IRectSizeChangeHandler {
public:
    int told = 0;
    void OnRectSizeChanged() override { ++told; }
};

TEST_F(LayoutTest, ElementsAreToldWhenTheirRectangleChangesSize)
{
    LoadUi(R"([{"name": "C", "components": ["Canvas"], "children": [{"name": "P", "components": [)" +
           RectAt(0, 0, 400, 300) + R"(], "children": [{"name": "Fill", "components": [)" + stretch +
           R"(]}, {"name": "Fixed", "components": [)" + RectAt(0, 0, 50, 50) + "]}]}]}]");
    // The watchers join after loading, so the building of the tree is not counted.
    auto* fill = Engine::GameObject::Find("C/P/Fill")->AddComponent<SizeWatcher>();
    auto* fixed = Engine::GameObject::Find("C/P/Fixed")->AddComponent<SizeWatcher>();
    auto* panel = Get<Engine::RectTransform>("C/P");
    // Only the first of these three calls changes a size: the second just moves the panel and the
    // third repeats the size it already has. Fill stretches with the panel and hears of it once;
    // Fixed keeps its 50 x 50 and hears nothing. No frame runs in between, so the call comes
    // during the setter.
    panel->SetSizeDelta({500, 300});
    panel->SetAnchoredPosition({10, 10});
    panel->SetSizeDelta({500, 300});
    EXPECT_EQ(fill->told, 1);
    EXPECT_EQ(fixed->told, 0);
    Get<Engine::RectTransform>("C/P/Fixed")->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, 70);
    EXPECT_EQ(fixed->told, 1);
}

} // namespace
} // namespace TestSupport
