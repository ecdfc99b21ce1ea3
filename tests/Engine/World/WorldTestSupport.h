#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/World/WorldDrawing.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {

// A runtime on a 1000 x 500 screen with world scenes built from JSON. A camera with a field of view of 90 sees,
// at depth 10, y from -10 to 10 and x from -20 to 20: a world unit there is 25 pixels.
class WorldTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::Screen::SetResolution(1000, 500);
    }
    void TearDown() override
    {
        RuntimeTest::TearDown();
        Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
    }

    // Loads {"objects": [...]} as the only scene.
    Engine::Scene* LoadWorld(const std::string& objects)
    {
        runtime->Scenes().RegisterDescription("World",
                                              Engine::SceneDescription::ParseText(R"({"objects": )" + objects + "}"));
        Engine::Scene* scene = runtime->Scenes().LoadScene("World");
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    Engine::DrawList Draw()
    {
        Engine::DrawList list;
        Engine::WorldDrawing::AppendFrame(list, *runtime);
        return list;
    }

    template <class T>
    static T* Get(const std::string& path)
    {
        Engine::GameObject* object = Engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
};

// A camera object at the origin looking along +z, field of view 90, clearing nothing unless told.
inline std::string EyeAt(const std::string& name, float depth = 0.0f, const std::string& extra = "",
                         const std::string& clear = "nothing")
{
    return R"({"name": ")" + name + R"(", "components": [{"type": "Camera", "settings": {"fieldOfView": 90,
        "clearFlags": ")" +
           clear + R"(", "depth": )" + std::to_string(depth) + extra + "}}]}";
}

// The smallest box around a command's points.
inline Engine::Rect CommandBounds(const Engine::DrawList& list, std::size_t command)
{
    const auto& c = list.Commands().at(command);
    Engine::Vector2 min{1e30f, 1e30f};
    Engine::Vector2 max{-1e30f, -1e30f};
    auto include = [&](Engine::Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    };
    if (c.kind == Engine::DrawList::CommandKind::Glyphs) {
        for (const auto& glyph : list.GlyphRuns().at(c.glyphRun).glyphs) {
            include(glyph.min);
            include(glyph.max);
        }
    } else {
        for (std::uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i)
            include(list.Vertices()[list.Indices()[i]].position);
    }
    return Engine::Rect::MinMaxRect(min, max);
}

} // namespace TestSupport
