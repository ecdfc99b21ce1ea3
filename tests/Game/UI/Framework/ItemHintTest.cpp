/*
 * Checks where an item popup lands beside its target, how it is mirrored to fit the screen and
 * when it goes away. A display places the content at once and leaves one more placement pending
 * for the next frame, because the texts may change the panel's size in between. The first fixture
 * builds a bare popup with a probe that records its callbacks, and the second uses the simple hint
 * with a translation table, reached through MainUISingleton. Both rely on Frame to step the
 * runtime, so the order of displays, size changes and frames is part of what is tested.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Framework/Hints/AbstractItemHint.h"
#include "Game/UI/Framework/Hints/ItemHintsContainer.h"
#include "Game/UI/Framework/Hints/Simple1ItemHint.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/ParamNames.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using Game::AbstractItemHintBase;
using Game::MainUISingleton;
using Game::Simple1ItemHint;

// The object owns the returned transform, so the pointer is valid as long as the object lives. The
// pivot defaults to the centre, which makes the anchored position the middle of the rectangle.
RectTransform* AddRect(GameObject& object, Vector2 size, Vector2 pivot = {0.5f, 0.5f})
{
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    return rect;
}

// A popup whose panel stands on the content's point, 400 wide and 200 high, and that notes what it is told.
class ProbeHint final : public Game::AbstractItemHint<std::string> {
public:
    std::vector<std::string> refreshed;
    // Receives one entry per placement, so its size also tells how many placements have run.
    std::vector<bool> invertedY;
    int inited = 0;

protected:
    void RefreshCustom(const std::string& args) override { refreshed.push_back(args); }
    void OnInited() override { ++inited; }
    void OnTransformsRefreshed(const TransformsRefreshedArgs& args) override { invertedY.push_back(args.IsInvertedY); }
};

// A 1080 x 1920 screen centred on the world's origin (x -540..540, y -960..960), the popup stretched over it.
class ItemHintTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        // The runtime has to be up before the first object is created.
        RuntimeTest::SetUp();
        GameObject* screenObject = GameObject::Create("Screen");
        screen = AddRect(*screenObject, {1080, 1920});
        GameObject* root = GameObject::Create("Hint", screenObject->GetTransform());
        auto* rootRect = root->AddComponent<RectTransform>();
        // Anchors at opposite corners with a zero size delta stretch the popup over the whole
        // screen, so the content's local position can be read as a point relative to the screen's
        // centre.
        rootRect->SetAnchorMin({0, 0});
        rootRect->SetAnchorMax({1, 1});
        rootRect->SetSizeDelta({0, 0});
        GameObject* contentObject = GameObject::Create("Content", root->GetTransform());
        content = AddRect(*contentObject, {0, 0});
        GameObject* panelObject = GameObject::Create("Panel", contentObject->GetTransform());
        // The pivot at the bottom centre puts the panel above the content's point: 200 to the
        // left, 200 to the right and 200 up. Mirroring the content in y therefore turns the panel
        // below the point.
        panel = AddRect(*panelObject, {400, 200}, {0.5f, 0.0f});
        // Kept as a part of its own because it is mirrored together with the content. Two factors
        // of -1 multiply to 1, so the texts stay readable in a mirrored popup.
        elements = AddRect(*GameObject::Create("Elements", panelObject->GetTransform()), {300, 100});
        GameObject* closeObject = GameObject::Create("Close", root->GetTransform());
        AddRect(*closeObject, {10, 10});
        close = closeObject->AddComponent<Engine::Button>();
        hint = root->AddComponent<ProbeHint>();
        // The first part, the animator, is left empty, so a hide takes effect at once.
        hint->BindParts({{}, close, content, panel, elements});
        // Starts inactive, so that an active popup in a test is the work of Display.
        root->SetActive(false);
    }

    // Makes a target of 100 x 100 with its centre at the given point. A factor of 0.5 thus means
    // an offset of 50, the distance from centre to edge.
    RectTransform* Target(Vector2 at)
    {
        RectTransform* target = AddRect(*GameObject::Create("Item", screen->GetTransform()), {100, 100});
        target->SetAnchoredPosition(at);
        return target;
    }
    Vector2 ContentAt() const
    {
        const Vector3 p = content->GetTransform().LocalPosition();
        return {p.x, p.y};
    }
    Vector2 ContentScale() const
    {
        const Vector3 s = content->GetTransform().LocalScale();
        return {s.x, s.y};
    }

    RectTransform* screen = nullptr;
    RectTransform* content = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* elements = nullptr;
    Engine::Button* close = nullptr;
    ProbeHint* hint = nullptr;
};

// The factors give the offset from the target's centre as a share of its size, and the flips
// choose the opposite side. The last three members are the expected position, scale and report of
// an inverted y.
struct PlacementCase {
    const char* name;
    Vector2 target;
    bool flipX;
    bool flipY;
    float widthFactor;
    float heightFactor;
    Vector2 contentAt;
    Vector2 scale;
    bool invertedY;
};

class ItemHintPlacementTest : public ItemHintTest, public ::testing::WithParamInterface<PlacementCase> {};

// Runs each case through both placements, the one in Display and the one in the next frame. The
// second starts from content that may already be mirrored and must come to the same result, not
// mirror it back.
TEST_P(ItemHintPlacementTest, PlacesTheContentBesideTheTargetMirroredToStayInside)
{
    const PlacementCase& c = GetParam();
    hint->Display(*Target(c.target), "args", c.flipX, c.flipY, c.widthFactor, c.heightFactor);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_NEAR(ContentAt().x, c.contentAt.x, 1e-3f);
    EXPECT_NEAR(ContentAt().y, c.contentAt.y, 1e-3f);
    EXPECT_EQ(ContentScale(), c.scale);
    const Vector3 elementsScale = elements->GetTransform().LocalScale();
    EXPECT_EQ((Vector2{elementsScale.x, elementsScale.y}), c.scale) << "the texts mirror with the content";
    // A fatal check, as back() on an empty vector is undefined.
    ASSERT_EQ(hint->invertedY.size(), 1u);
    EXPECT_EQ(hint->invertedY.back(), c.invertedY);

    // The placement of the next frame, with nothing changed, lands on the same place.
    Frame();
    EXPECT_NEAR(ContentAt().y, c.contentAt.y, 1e-3f);
    EXPECT_EQ(ContentScale(), c.scale);
    EXPECT_EQ(hint->invertedY.size(), 2u);
}

// A side is given up when the panel would cross the screen's edge. At the top, 850 + 50 = 900 and
// the panel would reach 1100, past 960, so it goes to 850 - 50 = 800 and hangs down. On the right,
// 450 + 50 = 500 plus half the panel is 700, past 540, so it goes to 400. With a factor of 0 the
// mirrored position is the same point and only the scale changes. Mirroring in x alone is not
// reported as an inverted y.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemHintPlacementTest,
    ::testing::Values(
        PlacementCase{"Centred", {0, 0}, false, false, 0, 0, {0, 0}, {1, 1}, false},
        PlacementCase{"Above", {0, 0}, false, false, 0, 0.5f, {0, 50}, {1, 1}, false},
        PlacementCase{"BelowFlipped", {0, 0}, false, true, 0, 0.5f, {0, -50}, {1, -1}, true},
        // Flipped below at the bottom edge: mirrored back above, the two inversions cancel.
        PlacementCase{"BelowAtTheBottomGoesAbove", {0, -900}, false, true, 0, 0.5f, {0, -850}, {1, 1}, false},
        PlacementCase{"AboveAtTheTopGoesBelow", {0, 850}, false, false, 0, 0.5f, {0, 800}, {1, -1}, true},
        PlacementCase{"CentredAtTheRightEdgeStaysCentred", {450, 0}, false, false, 0, 0, {450, 0}, {-1, 1}, false},
        PlacementCase{"BesideAtTheRightEdgeGoesLeft", {450, 0}, false, false, 0.5f, 0, {400, 0}, {-1, 1}, false},
        PlacementCase{
            "FlippedBesideAtTheLeftEdgeGoesRight", {-450, 0}, true, false, 0.5f, 0, {-400, 0}, {1, 1}, false}),
    NamedCase());

// The pending placement reads the panel's size anew but keeps the target's rectangle from the time
// of Display.
TEST_F(ItemHintTest, TheNextFramesPlacementUsesTheRectangleTakenAtTheDisplay)
{
    RectTransform* target = Target({0, 0});
    hint->Display(*target, "args", false, false, 0, 0.5f);
    EXPECT_EQ(ContentAt(), (Vector2{0, 50}));
    // The texts grew the panel past the top, and the item moved away since.
    panel->SetSizeDelta({400, 1000});
    target->SetAnchoredPosition({300, 300});
    Frame();
    // From 50 the panel of 1000 would reach 1050, past 960, so it is mirrored to -50. An x of 0
    // shows that the target's move to 300 was not followed.
    EXPECT_EQ(ContentAt(), (Vector2{0, -50}));
    EXPECT_EQ(ContentScale(), (Vector2{1, -1}));
    // Once only.
    Frame();
    // One placement from Display and one from the first frame. The second frame added none.
    EXPECT_EQ(hint->invertedY.size(), 2u);
    EXPECT_FALSE(hint->HasPendingPlacement());
}

// The pending placement belongs to one display. Hiding, disabling or displaying again each ends
// it, so an old target cannot move a popup that has since been closed or reused.
TEST_F(ItemHintTest, AHideOrADisableDropsThePendingPlacementAndANewerDisplayReplacesIt)
{
    hint->Display(*Target({0, 0}), "args", false, false, 0, 0.5f);
    hint->Hide(false);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hint->HasPendingPlacement());
    // Active again and with a panel too high for the space above, the popup would be mirrored if a
    // placement were still waiting. An unchanged scale shows there is none.
    hint->GetGameObject().SetActive(true);
    panel->SetSizeDelta({400, 1000});
    Frame();
    EXPECT_EQ(ContentScale(), (Vector2{1, 1})) << "no placement after the hide";

    panel->SetSizeDelta({400, 200});
    hint->Display(*Target({0, 0}), "args", false, false, 0, 0.5f);
    // Turning the object off directly, without Hide, has to drop the placement as well.
    hint->GetGameObject().SetActive(false);
    hint->GetGameObject().SetActive(true);
    EXPECT_FALSE(hint->HasPendingPlacement());

    hint->Display(*Target({0, 0}), "first", false, false, 0, 0.5f);
    // Both displays fall in one frame. Had the first placement survived, the content would end at
    // (0, 50) and not at (0, -300).
    hint->Display(*Target({0, -300}), "second", false, false, 0, 0);
    Frame();
    EXPECT_EQ(ContentAt(), (Vector2{0, -300}));
    EXPECT_EQ(hint->refreshed.back(), "second");
}

// The set-up hook runs at the first display alone, while the arguments are refreshed at each one.
TEST_F(ItemHintTest, InitialisesOnceAndTheCloseButtonHidesIt)
{
    // Must come before the first display, which takes the scale found there as the default. The
    // first display flips in y, so a default read again at the second would pick up the mirrored
    // scale.
    content->GetTransform().SetLocalScale({2, 2, 1});
    hint->Display(*Target({0, 0}), "a", false, true, 0, 0);
    hint->Display(*Target({0, 0}), "b", false, false, 0, 0);
    EXPECT_EQ(hint->inited, 1);
    EXPECT_EQ(hint->refreshed, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ContentScale(), (Vector2{2, 2})) << "the first scale seen is the default";
    close->Click();
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
}

// With an animator the hide has two steps: the close starts the "hide" state and the popup stays
// active until the clip's event calls Call_AnimCompleted. That call is honoured only while "hide"
// is the current state.
TEST_F(ItemHintTest, WithAnAnimatorItShowsAndHidesThroughItsStatesAndTheHidesEndEvent)
{
    // "hide" calls the popup back through its animation event before its end.
    auto* animator = hint->GetGameObject().AddComponent<Engine::Animator>();
    // The event sits at 0.25 s in a clip of 0.3 s, so it is reached before the clip runs out.
    // "show" is the default state and has no event.
    animator->SetController(Engine::AnimatorController::Read(nlohmann::json::parse(R"({"layers": [{"default": "show",
        "states": [{"name": "show", "clip": {"length": 0.2}},
                   {"name": "hide", "clip": {"length": 0.3, "events": [
                       {"time": 0.25, "method": "Call_AnimCompleted"}]}}]}]})"),
                                                             "Hints/Probe", runtime->Animation()));
    // Binds the parts again, this time with the animator that SetUp left out.
    hint->BindParts({animator, close, content, panel, elements});
    hint->Display(*Target({0, 0}), "args", false, false, 0, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("show"));
    // Out of "hide", the end call does nothing.
    hint->Call_AnimCompleted();
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());

    close->Click();
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf()) << "the hide plays first";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("hide"));
    // Two frames bring the clip to 0.2 s, short of the event at 0.25 s. The third passes it, and
    // the popup is turned off.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    Frame(0.1f);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
}

// The shipped simple hint over a translation table.
class SimpleItemHintTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // The table has to be on disk before Init, which loads the language from the resources
        // root.
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"rs_pet_fragment": "Осколок", "rs_pet_fragment_desc": "Соберите десять"})");
        Game::Translator::Singleton().Init("RU");
        GameObject* screenObject = GameObject::Create("Screen");
        screen = AddRect(*screenObject, {1080, 1920});
        // Creates the popups under the screen. The hint is taken from the container and lives only
        // as long as it does.
        container = &Game::BuildItemHints(*screenObject);
        hint = container->GetSimple1ItemHint();
        item = AddRect(*GameObject::Create("Item", screenObject->GetTransform()), {100, 100});
    }
    void TearDown() override
    {
        Game::Translator::Singleton().Init("RU");
        RuntimeTest::TearDown();
    }
    // Title and Description read the layout currently in use, so the tests call them after a hint
    // has been shown.
    std::string Title() const { return hint->CurElements()->TitleText()->GetText(); }
    std::string Description() const { return hint->CurElements()->DescriptionText()->GetText(); }

    TempFolder resources;
    // Declared after the folder because its initializer uses the folder's path. Members are
    // destroyed in reverse order, so the root is released before the folder goes.
    ScopedResourcesRoot root{resources.Path()};
    RectTransform* screen = nullptr;
    Game::ItemHintsContainer* container = nullptr;
    Simple1ItemHint* hint = nullptr;
    RectTransform* item = nullptr;
};

struct KindCase {
    const char* name;
    const char* kind;
    bool shown;
};

class TryShowItemHintTest : public SimpleItemHintTest, public ::testing::WithParamInterface<KindCase> {};

// The returned flag and the popup's active state must agree: a refused kind leaves the popup off
// and raises no error.
TEST_P(TryShowItemHintTest, ShowsTheSimpleHintOnlyForResourceKinds)
{
    const KindCase& c = GetParam();
    EXPECT_EQ(MainUISingleton::TryShowItemHint(c.kind, item, 0, 0, false, false), c.shown);
    EXPECT_EQ(hint->GetGameObject().ActiveSelf(), c.shown);
}

// The kind is judged by its prefix, and of these cases only "rs_" leads to the simple hint.
INSTANTIATE_TEST_SUITE_P(Cases, TryShowItemHintTest,
                         ::testing::Values(KindCase{"Resource", "rs_pet_fragment", true}, KindCase{"Empty", "", false},
                                           // Their popups come with their screens.
                                           KindCase{"Booster", "cb_basic", false},
                                           KindCase{"SpecialCard", "oc_fire", false},
                                           KindCase{"OtherPrefix", "pet_cat", false},
                                           // Prefixes are exact: the same letters in capitals are another kind.
                                           KindCase{"CapitalPrefix", "RS_gold", false}),
                         NamedCase());

// With no arguments given, the title is the translation of the kind itself and the description
// that of the kind with "_desc" added.
TEST_F(SimpleItemHintTest, AResourceIsTitledAndDescribedByItsTranslations)
{
    ASSERT_TRUE(MainUISingleton::TryShowItemHint("rs_pet_fragment", item, 0, 0.5f, false, true));
    EXPECT_EQ(Title(), "Осколок");
    EXPECT_EQ(Description(), "Соберите десять");
    EXPECT_TRUE(hint->CurElements()->GetGameObject().ActiveSelf());
    // Goes past the frame of the pending placement, which must not close the popup.
    Frame();
    Frame();
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
}

// The target is checked before the arguments, and the arguments come before the kind. "cb_basic"
// alone is refused, yet with arguments it is shown, while a missing target refuses even a valid
// kind.
TEST_F(SimpleItemHintTest, GivenArgumentsWinOverTheKindButNotOverAMissingTarget)
{
    const Simple1ItemHint::CustomArgs args(Simple1ItemHint::ElementsMode::_2, "Title", "Text");
    ASSERT_TRUE(MainUISingleton::TryShowItemHint("cb_basic", item, 0, 0, false, false, args));
    EXPECT_EQ(Title(), "Title");
    EXPECT_EQ(Description(), "Text");
    // Hides the first popup, otherwise the last check would find it still active.
    hint->Hide(false);

    EXPECT_FALSE(MainUISingleton::TryShowItemHint("rs_pet_fragment", nullptr, 0, 0, false, false, args));
    // The reference is taken while the item is alive. After the destruction it has to count as
    // missing, just like the null pointer above.
    const Engine::Ref<RectTransform> destroyed(item);
    Engine::Object::Destroy(&item->GetGameObject());
    Frame();
    EXPECT_FALSE(MainUISingleton::TryShowItemHint("rs_pet_fragment", destroyed, 0, 0, false, false, args));
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
}

// The mode is checked before the popup is turned on or a placement is scheduled, so the exception
// leaves nothing half shown.
TEST_F(SimpleItemHintTest, AnUnsetModeShowsNothing)
{
    const Simple1ItemHint::CustomArgs args(Simple1ItemHint::ElementsMode::Unset, "Title", "Text");
    try {
        MainUISingleton::TryShowItemHint("", item, 0, 0, false, false, args);
        FAIL() << "no error";
    } catch (const Game::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "unexpected value='Unset'");
    }
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hint->HasPendingPlacement());
}

// Below the item the layout is reversed, so the two spacers trade places among the children: first
// to the last index, last to 0. Showing the hint above again must restore the order.
TEST_F(SimpleItemHintTest, TheSpacerBetweenHintAndItemStaysOnTheItemsSide)
{
    const Simple1ItemHint::CustomArgs args(Simple1ItemHint::ElementsMode::_1, "Title", "Text");
    // Flipped below the item: upside down.
    ASSERT_TRUE(MainUISingleton::TryShowItemHint("", item, 0, 0.5f, false, true, args));
    Game::Simple1ItemHintElements* layout = hint->CurElements();
    const std::size_t lastIndex = layout->GetTransform().ChildCount() - 1;
    EXPECT_EQ(layout->FirstSpacer()->GetSiblingIndex(), lastIndex);
    EXPECT_EQ(layout->LastSpacer()->GetSiblingIndex(), 0u);

    // Shown again without a hide in between and with the same mode, so the layout taken earlier is
    // the one that gets reordered.
    ASSERT_TRUE(MainUISingleton::TryShowItemHint("", item, 0, 0.5f, false, false, args));
    EXPECT_EQ(layout->FirstSpacer()->GetSiblingIndex(), 0u);
    EXPECT_EQ(layout->LastSpacer()->GetSiblingIndex(), lastIndex);
}

TEST_F(SimpleItemHintTest, WithoutPopupsInTheSceneNothingIsShown)
{
    // The hint goes with its container, so both pointers are dead after the frame and the test
    // uses nothing but the static entry point.
    Engine::Object::Destroy(&container->GetGameObject());
    Frame();
    EXPECT_FALSE(MainUISingleton::TryShowItemHint("rs_pet_fragment", item, 0, 0, false, false));
}

} // namespace
} // namespace TestSupport
