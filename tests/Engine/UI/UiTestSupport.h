/*
 * Gives UI tests a fixture whose runtime draws to a 1080x1920 screen, and helpers that write the
 * JSON its scenes are built from. A test passes object text, put together with RectAt and stretch,
 * to LoadUi, then looks components up by path with Get or reads the drawn result through Draw and
 * Dump.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/CanvasDrawing.h"
#include "Support/EngineTestSupport.h"

namespace TestSupport {

// A runtime on a 1080x1920 screen with UI scenes built from JSON.
class UiTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override
    {
        RuntimeTest::TearDown();
        // The resolution is set on Screen itself, not on the runtime, so it would carry over to
        // later tests unless put back.
        Engine::Screen::SetResolution(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight);
    }

    // Loads {"objects": [...]} as the only scene.
    Engine::Scene* LoadUi(const std::string& objects)
    {
        runtime->Scenes().RegisterDescription("Ui",
                                              Engine::SceneDescription::ParseText(R"({"objects": )" + objects + "}"));
        Engine::Scene* scene = runtime->Scenes().LoadScene("Ui");
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    Engine::DrawList Draw()
    {
        Engine::DrawList list;
        Engine::CanvasDrawing::Append(list, *runtime);
        return list;
    }
    std::string Dump() { return Draw().Dump(); }

    template <class T>
    static T* Get(const std::string& path)
    {
        // A wrong path fails the test but lets it run on, so the caller gets null and must not use
        // it. A missing component is not reported here.
        Engine::GameObject* object = Engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<T>() : nullptr;
    }
};

// A rectangle element: {"type": "RectTransform", "settings": {...}} with centre anchors, the given size and
// anchored position.
inline std::string RectAt(float x, float y, float width, float height)
{
    return R"({"type": "RectTransform", "settings": {"sizeDelta": [)" + std::to_string(width) + "," +
           std::to_string(height) + R"(], "anchoredPosition": [)" + std::to_string(x) + "," + std::to_string(y) + "]}}";
}
inline const char* stretch = R"({"type": "RectTransform", "settings": {"anchorMin": [0, 0], "anchorMax": [1, 1],
    "sizeDelta": [0, 0]}})";

} // namespace TestSupport
