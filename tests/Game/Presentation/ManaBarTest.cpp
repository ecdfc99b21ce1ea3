/*
 * Drives two mana displays through reactive values and reads the results back from their UI parts.
 * The bar tests load the shipped template, change the shared cur and max streams and step frames,
 * because the bar refreshes and animates by frame. The panel tests build a small gauge by hand,
 * and there a changed value shows at once, without a frame. Both fixtures rely on the model
 * holding the same streams as the test, so a SetValue after Display reaches the widget.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/BezierCurve.h"
#include "Engine/UI/CurvedImage.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Presentation/Overlay/ManaProgressbar.h"
#include "Game/Presentation/Overlay/ManaProgressbarPanel.h"
#include "Game/Presentation/Overlay/OverlayTypes.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace {

using Game::Presentation::ManaProgressbar;
using Game::Presentation::ManaProgressbarPanel;

// The shipped mana bar over live mana.
class ManaBarTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        // Both type sets are registered before the template is loaded and built, since a template
        // refers to its components by type name.
        Game::Elements::ElementTypes::Register(Engine::Runtime::Current().Types());
        Game::Presentation::OverlayTypes::Register(Engine::Runtime::Current().Types());
        prefab = Engine::ObjectTemplate::Load("UI/Battle/ManaProgressbar");
        bar = prefab->Instantiate().GetComponent<ManaProgressbar>();
    }
    // Each call gives a new model over the same two streams. Display treats it as a first value,
    // while a later SetValue on cur or max counts as a change to the model already shown.
    std::shared_ptr<ManaProgressbar::Model> Live() { return std::make_shared<ManaProgressbar::Model>(cur, max); }
    // The filler's right anchor is the shown share of the bar's width, so 0.37 means 37 percent.
    float Shown(const char* filler) const
    {
        return bar->GetTransform().Find(filler)->GetGameObject().GetComponent<Engine::RectTransform>()->AnchorMax().x;
    }
    std::string Text(const char* part) const
    {
        return bar->GetTransform().Find(part)->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Set while the fixture is constructed, so it is in force before SetUp loads the template.
    TestSupport::ScopedResourcesRoot root{TestSupport::ShippedResources()};
    std::shared_ptr<const Engine::ObjectTemplate> prefab;
    ManaProgressbar* bar = nullptr;
    std::shared_ptr<Engine::ReactiveProperty<float>> cur = std::make_shared<Engine::ReactiveProperty<float>>(0.0f);
    std::shared_ptr<Engine::ReactiveProperty<int>> max = std::make_shared<Engine::ReactiveProperty<int>>(100);
};

TEST_F(ManaBarTest, TheWholeManaShowsOverItsMaximumAndAFirstValueAtOnce)
{
    struct Case {
        float cur;
        int max;
        const char* curText;
        const char* maxText;
        float shown;
    };
    // The fraction is dropped before the share is taken: 37.9 of 100 gives the text "37" and a
    // fill of 0.37, not 0.379. A maximum of 0 gives an empty bar instead of a division by zero.
    const Case cases[] = {
        {37.9f, 100, "37", "/100", 0.37f}, {100.0f, 100, "100", "/100", 1.0f}, {5.0f, 0, "5", "/0", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curText);
        cur->SetValue(c.cur);
        max->SetValue(c.max);
        // The same bar goes from 0.37 to 1 and then to 0, and each value must stand after a single
        // frame because the model is new.
        bar->Display(Live());
        Frame();
        EXPECT_EQ(Text("Cur"), c.curText);
        EXPECT_EQ(Text("Max"), c.maxText);
        EXPECT_FLOAT_EQ(Shown("Front"), c.shown) << "a new model does not animate";
        EXPECT_FLOAT_EQ(Shown("Back"), c.shown);
    }
}

TEST_F(ManaBarTest, AFallJumpsTheFrontFillerAndSlidesTheBackOneARiseMovesBoth)
{
    cur->SetValue(60.0f);
    bar->Display(Live());
    // This frame puts 0.6 on show, which gives the next change a value to fall from.
    Frame();
    cur->SetValue(40.0f);
    // Three frames are enough to start the slide but not to finish it, so the back filler is
    // caught between 0.4 and 0.6; the sixty frames that follow let it settle.
    Frames(3);
    EXPECT_FLOAT_EQ(Shown("Front"), 0.4f);
    EXPECT_GT(Shown("Back"), 0.4f);
    EXPECT_LT(Shown("Back"), 0.6f);
    Frames(60);
    EXPECT_FLOAT_EQ(Shown("Back"), 0.4f);

    // On a rise the front filler slides too: after three frames it is strictly between 0.4 and
    // 0.6, where a fall had put it on its target already.
    cur->SetValue(60.0f);
    Frames(3);
    EXPECT_GT(Shown("Front"), 0.4f);
    EXPECT_LT(Shown("Front"), 0.6f);
    EXPECT_LT(Shown("Back"), 0.6f);
    Frames(60);
    EXPECT_FLOAT_EQ(Shown("Front"), 0.6f);
    EXPECT_FLOAT_EQ(Shown("Back"), 0.6f);
}

TEST_F(ManaBarTest, ChangesWithinAFrameGiveOneRefresh)
{
    cur->SetValue(60.0f);
    bar->Display(Live());
    // Shows 0.6 first, so that the single refresh below compares 50 with 60 and takes it for a
    // fall.
    Frame();
    // Two refreshes would see a fall to 10 and then a slow rise to 50; one sees a fall to 50.
    cur->SetValue(10.0f);
    max->SetValue(100);
    cur->SetValue(50.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(Shown("Front"), 0.5f);
}

TEST_F(ManaBarTest, AModelLackingAStreamNamesIt)
{
    // Fails when make returns normally as well as when the exception names another parameter; an
    // exception of another type escapes to the test framework.
    const auto check = [](const std::function<void()>& make, const char* missing) {
        try {
            make();
            ADD_FAILURE() << missing;
        } catch (const Game::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), missing);
        }
    };
    check([&] { ManaProgressbar::Model(nullptr, max); }, "cur");
    check([&] { ManaProgressbar::Model(cur, nullptr); }, "max");
    // The panel's model takes its current mana as a whole-number stream, so max serves for either
    // argument here; the fixture's cur is a stream of floats.
    check([&] { ManaProgressbarPanel::Model(nullptr, max); }, "cur");
    check([&] { ManaProgressbarPanel::Model(max, nullptr); }, "max");
}

// A gauge of 200 in height whose curved surface follows the filler.
class ManaPanelTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("Gauge");
        // The gauge and its filler share the height of 200, so moving the filler down by 200 takes
        // it fully out of the gauge and 100 leaves it half full.
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta({60, 200});
        Engine::GameObject* fill = Engine::GameObject::Create("Filler", root->GetTransform());
        fill->AddComponent<Engine::RectTransform>()->SetSizeDelta({60, 200});
        auto* image = fill->AddComponent<Engine::Image>();
        Engine::GameObject* surface = Engine::GameObject::Create("Surface", root->GetTransform());
        surface->AddComponent<Engine::RectTransform>();
        curve = surface->AddComponent<Engine::BezierCurve>();
        auto* curved = surface->AddComponent<Engine::CurvedImage>();
        // The curved image gets both the curve it shapes and the filler it follows; the tests read
        // the outcome from the curve's control points.
        curved->curve = Engine::Ref<Engine::BezierCurve>(curve);
        curved->target = Engine::Ref<Engine::RectTransform>(image->GetRectTransform());
        Engine::GameObject* label = Engine::GameObject::Create("Amount", root->GetTransform());
        label->AddComponent<Engine::RectTransform>();
        panel = root->AddComponent<ManaProgressbarPanel>();
        panel->filler = Engine::Ref<Engine::Image>(image);
        panel->fillerCurvedImage = Engine::Ref<Engine::CurvedImage>(curved);
        panel->amountText = Engine::Ref<Engine::Text>(label->AddComponent<Engine::Text>());
        filler = image->GetRectTransform();
    }

    ManaProgressbarPanel* panel = nullptr;
    Engine::RectTransform* filler = nullptr;
    Engine::BezierCurve* curve = nullptr;
};

TEST_F(ManaPanelTest, TheFillerSlidesDownByTheEmptyFractionAndItsSurfaceFollows)
{
    struct Case {
        int cur;
        int max;
        const char* text;
        float y;
    };
    // The offset is minus 200 times the empty fraction, with the filled fraction held between 0
    // and 1: 50/100 gives -100, 150/100 gives 0 and -5/100 gives -200. A maximum of zero or less
    // counts as empty. The text keeps the raw numbers in each case.
    const Case cases[] = {{50, 100, "50/100", -100.0f},
                          {150, 100, "150/100", 0.0f},
                          {-5, 100, "-5/100", -200.0f},
                          {0, 0, "0/0", -200.0f},
                          {7, -3, "7/-3", -200.0f}};
    auto cur = std::make_shared<Engine::ReactiveProperty<int>>(0);
    auto max = std::make_shared<Engine::ReactiveProperty<int>>(1);
    panel->Display(ManaProgressbarPanel::Model(cur, max));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No frame is stepped before the checks, so the text, the filler and the curve must follow
        // the SetValue calls directly. The pair in between, a new cur with the old max, is not
        // checked.
        cur->SetValue(c.cur);
        max->SetValue(c.max);
        EXPECT_EQ(panel->amountText->GetText(), c.text);
        EXPECT_FLOAT_EQ(filler->AnchoredPosition().y, c.y);
        // The filler's top lies half its height, 100, above its position: at -100 the surface is
        // at 0, and at -200 it is at -100.
        EXPECT_NEAR(curve->ControlPoints()[0].y, 100.0f + c.y, 1e-3f) << "the surface at the filler's top";
    }
}

TEST_F(ManaPanelTest, TheSurfaceFollowsAFillerMovedBetweenChangesEachFrame)
{
    panel->Display(ManaProgressbarPanel::Model(100, 100));
    // Moves the filler without any change of mana, so only the per-frame update can bring the
    // surface along: 100 - 40 = 60.
    filler->SetAnchoredPosition({0, -40});
    Frame();
    EXPECT_NEAR(curve->ControlPoints()[3].y, 60.0f, 1e-3f);
}

} // namespace
