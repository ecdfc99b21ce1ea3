/*
 * Drives a cubic curve component through drawing, point evaluation, rejected input and template
 * settings. The drawing test passes a painter that stores the triangles it receives, so the
 * ribbon's vertices can be checked without a renderer. The other direct tests make a curve on a
 * fresh object and read it back through its getters. The template tests build the same component
 * from JSON and check either the values that arrive or the place named in the error.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/UI/BezierCurve.h"
#include "Engine/UI/ObservablePointerClickTrigger.h"
#include "Engine/UI/RectTransform.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"

namespace {

// Keeps what a graphic draws.
class RecordingPainter final : public Engine::GraphicPainter {
public:
    // An empty rectangle is enough here, because the expected vertices follow from the control
    // points and the thickness alone.
    Engine::Rect ElementRect() const override { return {}; }
    void Triangles(const std::vector<Engine::DrawVertex>& v, const std::vector<std::uint32_t>& i,
                   std::shared_ptr<const Engine::Sprite>, const std::string&) override
    {
        // A second call would replace what the first one stored, so a test must look at the
        // painter after a single batch.
        vertices = v;
        indices = i;
    }
    void Glyphs(Engine::GlyphRun) override {}

    std::vector<Engine::DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
};

class BezierCurveTest : public TestSupport::RuntimeTest {
protected:
    Engine::BezierCurve& Make()
    {
        Engine::GameObject* object = Engine::GameObject::Create("Line");
        object->AddComponent<Engine::RectTransform>();
        return *object->AddComponent<Engine::BezierCurve>();
    }
};

TEST_F(BezierCurveTest, AStraightCurveDrawsAnEvenRibbonAlongItsPoints)
{
    Engine::BezierCurve& curve = Make();
    // Evenly spaced points on a line give x(t) = 3t, so three segments cut the curve at x = 0, 1,
    // 2 and 3.
    curve.SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    curve.SetThickness(2);
    curve.SetSegments(3);
    RecordingPainter painter;
    curve.Draw(painter);
    // Three segments have four cuts with two vertices at each, hence 8. Two triangles of three
    // indices per segment give 18.
    ASSERT_EQ(painter.vertices.size(), 8u);
    EXPECT_EQ(painter.indices.size(), 18u);
    for (std::size_t i = 0; i < painter.vertices.size(); ++i) {
        // Vertices come in pairs per cut and the integer division finds the cut: vertices 4 and 5
        // both lie at x = 2. Odd ones sit half the thickness above the line, even ones half below.
        EXPECT_NEAR(painter.vertices[i].position.x, static_cast<float>(i / 2), 1e-5f) << i;
        EXPECT_NEAR(painter.vertices[i].position.y, i % 2 ? 1.0f : -1.0f, 1e-5f) << i;
    }
    EXPECT_FLOAT_EQ(painter.vertices.back().uv.x, 1.0f);
}

TEST_F(BezierCurveTest, PointsMovedAtRunTimeBendTheCurve)
{
    Engine::BezierCurve& curve = Make();
    curve.SetControlPoints({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}});
    const Engine::Vector2 middle = curve.PointAt(0.5f);
    // At t = 0.5 the weights are 1, 3, 3, 1 over 8: (0 + 3 * 0 + 3 * 4 + 4) / 8 = 2.
    EXPECT_NEAR(middle.x, 2.0f, 1e-5f);
    EXPECT_NEAR(middle.y, 3.0f, 1e-5f); // (0 + 3 * 4 + 3 * 4 + 0) / 8
    EXPECT_NEAR(curve.PointAt(0).x, 0.0f, 1e-6f);
    EXPECT_NEAR(curve.PointAt(1).x, 4.0f, 1e-6f);
}

TEST_F(BezierCurveTest, AListOfAnotherLengthAndNoSegmentsAreRefused)
{
    TestSupport::LogCapture log;
    Engine::BezierCurve& curve = Make();
    // Kept as a copy, so the comparison below is with the points as they were before the refused
    // call.
    const auto before = curve.ControlPointsList();
    curve.SetControlPoints({{0, 0, 0}, {1, 1, 1}});
    EXPECT_EQ(curve.ControlPointsList().size(), 4u);
    EXPECT_EQ(curve.ControlPointsList()[1].x, before[1].x);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "takes 4 control points, not 2"));
    // Zero does not stick: the curve reports one segment afterwards.
    curve.SetSegments(0);
    EXPECT_EQ(curve.Segments(), 1);
}

// A curve (and a click stream) named in a template, as the game's ribbons are authored.
Engine::GameObject& BuildLine(std::vector<std::shared_ptr<Engine::ObjectTemplate>>& kept, const std::string& settings)
{
    // The caller's vector shares ownership of the template, which therefore outlives this call and
    // the object built from it here. The settings text is spliced in unquoted, so it must be a
    // complete JSON object.
    kept.push_back(std::make_shared<Engine::ObjectTemplate>(
        "test", Engine::ObjectDescription::Parse(
                    nlohmann::json::parse(R"({"name": "Line", "components": [{"type": "BezierCurve", "settings": )" +
                                          settings + R"(}, {"type": "ObservablePointerClickTrigger"}]})"))));
    return kept.back()->Instantiate();
}

TEST_F(BezierCurveTest, ATemplateSetsThePointsThicknessAndSegments)
{
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> kept;
    Engine::GameObject& line =
        BuildLine(kept, R"({"controlPoints": [[0, 0], [1, 2], [3, 2, 1], [4, 0]], "thickness": 6, "segments": 3})");
    auto* curve = line.GetComponent<Engine::BezierCurve>();
    ASSERT_NE(curve, nullptr);
    // Points may have two or three numbers. The third point gives z = 1, while the fourth leaves
    // it out and gets 0.
    EXPECT_FLOAT_EQ(curve->ControlPoints()[1].y, 2.0f);
    EXPECT_FLOAT_EQ(curve->ControlPoints()[2].z, 1.0f);
    EXPECT_FLOAT_EQ(curve->ControlPoints()[3].z, 0.0f);
    EXPECT_FLOAT_EQ(curve->Thickness(), 6.0f);
    EXPECT_EQ(curve->Segments(), 3);
    EXPECT_NE(line.GetComponent<Engine::ObservablePointerClickTrigger>(), nullptr);
}

TEST_F(BezierCurveTest, BadCurveSettingsFailNamingTheirPlace)
{
    // The second string says where the error must point. One that starts with a colon concerns the
    // settings object as a whole and not one of its members.
    for (const auto& [settings, member] : std::vector<std::pair<std::string, std::string>>{
             {R"({"controlPoints": [[0, 0], [1, 1], [2, 2]]})", "controlPoints"},
             {R"({"controlPoints": [[0, 0], [1, 1], [2, 2], ["x", 3]]})", "controlPoints"},
             {R"({"thickness": 0})", "thickness"},
             {R"({"segments": 0})", "segments"},
             {R"({"segment": 4})", ": unknown setting \"segment\""}}) {
        std::vector<std::shared_ptr<Engine::ObjectTemplate>> kept;
        try {
            BuildLine(kept, settings);
            // Reached only when the settings were accepted, since a refusal leaves the try block
            // by exception.
            ADD_FAILURE() << settings << " was taken";
        } catch (const std::exception& e) {
            // "thickness" becomes "settings.thickness", while the entry with the colon becomes
            // "settings: unknown setting ...".
            EXPECT_THAT(e.what(), ::testing::HasSubstr(member[0] == ':' ? "settings" + member : "settings." + member))
                << e.what();
        }
    }
}

} // namespace
