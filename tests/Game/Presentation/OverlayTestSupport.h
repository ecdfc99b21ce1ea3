/*
 * Shared ground for tests of the battle overlay widgets. The fixture registers the component
 * types, loads a fixed English text table and then hands out instances of shipped templates
 * through Make. The static helpers reach into an instance by path to read its parts, and OnScreen
 * places a widget under a canvas.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/Presentation/Overlay/OverlayTypes.h"
#include "Game/Presentation/Status/StatusTypes.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// Puts the widget on a screen canvas of its own (a widget laid out by its anchors needs one above it).
inline void OnScreen(Engine::Component& widget)
{
    Engine::GameObject* screen = Engine::GameObject::Create("Screen");
    screen->AddComponent<Engine::RectTransform>();
    screen->AddComponent<Engine::Canvas>();
    screen->AddComponent<Engine::CanvasScaler>();
    widget.GetTransform().SetParent(&screen->GetTransform(), false);
}

// The shipped battle overlay templates, with the overlay's small text table.
class OverlayTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::Elements::ElementTypes::Register(Engine::Runtime::Current().Types());
        Game::Presentation::OverlayTypes::Register(Engine::Runtime::Current().Types());
        Game::Presentation::StatusTypes::Register(Engine::Runtime::Current().Types());
        // Lives only until SetUp returns, so Init has to run within this scope to find the fixture
        // texts. Templates loaded later by Make come from the shipped root below.
        const ScopedResourcesRoot texts(std::filesystem::path(HM_TEST_FIXTURES_DIR) / "battle-overlay");
        // The translator is a singleton that outlasts a test, so it is cleared before the texts
        // are loaded and again in TearDown.
        Game::Translator::Singleton().ClearAll();
        Game::Translator::Singleton().Init("EN");
    }
    void TearDown() override
    {
        Game::Translator::Singleton().ClearAll();
        RuntimeTest::TearDown();
    }
    // An instance of the template "UI/Battle/<name>".
    template <class T>
    T& Make(const char* name)
    {
        // The template is kept in prefabs until the fixture goes. Its top object must carry a T,
        // as the result is dereferenced at once.
        prefabs.push_back(Engine::ObjectTemplate::Load(std::string("UI/Battle/") + name));
        return *prefabs.back()->Instantiate().GetComponent<T>();
    }
    // The path is relative to the owner and may go down several levels, as in "Health/Text"; it
    // must lead to an existing part.
    static Engine::Transform& Part(const Engine::Component& owner, const char* path)
    {
        return *owner.GetTransform().Find(path);
    }
    template <class T>
    static T& PartOf(const Engine::Component& owner, const char* path)
    {
        return *Part(owner, path).GetGameObject().GetComponent<T>();
    }
    static std::string TextOf(const Engine::Component& owner, const char* path)
    {
        return PartOf<Engine::Text>(owner, path).GetText();
    }

    ScopedResourcesRoot root{ShippedResources()};
    std::vector<std::shared_ptr<const Engine::ObjectTemplate>> prefabs;
};

} // namespace TestSupport
