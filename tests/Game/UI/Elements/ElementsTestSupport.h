/*
 * Provides the fixture shared by the element tests: it starts a runtime with the element types
 * registered, builds object trees from JSON and steps frames by hand. Build returns the root of a
 * tree, Part and TextOf look up its children by path, and Frame or Frames let loads, animations
 * and updates proceed. The base class is a parameter, so the same harness runs over a plain test
 * or over the model fixture.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// A runtime over the small sprite fixture (atlases "icons" and "others" of bundle "ui") that knows the
// elements' component types and builds objects from JSON descriptions; over a plain test or the player model's.
template <class Base>
class ElementsHarness : public Base {
protected:
    // Singletons are cleared before the base and the runtime start, so nothing left by an earlier
    // test is picked up. The types must be registered before the first Build, which names
    // components by type.
    void SetUp() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        Base::SetUp();
        Engine::RuntimeSettings settings;
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        Game::Elements::ElementTypes::Register(runtime->Types());
    }
    // The runtime goes first, while the templates, the temporary folder and the resources root
    // still exist; the base, which was set up before it, goes last.
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
        Base::TearDown();
    }

    // An object tree built from one object node (the references resolve within it).
    Engine::GameObject& Build(const std::string& json)
    {
        auto made = std::make_shared<Engine::ObjectTemplate>(
            "test", Engine::ObjectDescription::Parse(nlohmann::json::parse(json)));
        // Held until the fixture is destroyed, so a template outlives the runtime that TearDown
        // resets.
        templates.push_back(made);
        return made->Instantiate();
    }
    static Engine::GameObject& Part(Engine::Component& owner, const char* path)
    {
        Engine::Transform* found = owner.GetGameObject().GetTransform().Find(path);
        // Throwing here names the missing path, where a null pointer would bring the whole test
        // program down.
        if (!found) throw std::runtime_error(std::string("no part ") + path);
        return found->GetGameObject();
    }
    static std::string TextOf(Engine::Component& owner, const char* path)
    {
        return Part(owner, path).GetComponent<Engine::Text>()->GetText();
    }

    static std::shared_ptr<const Engine::Sprite> Sprite(const char* fullName) { return Engine::Sprite::Find(fullName); }
    // Gives the sprite actually in effect, which is the override when one is set, or "none" so
    // that callers can compare strings without a null check.
    static std::string Shown(const Engine::Image& image)
    {
        const auto& sprite = image.ActiveSprite();
        return sprite ? sprite->FullName() : std::string("none");
    }
    // The cast is unchecked: it holds as long as the runtime is created with the headless backend.
    Engine::HeadlessBackend& Backend() { return static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()); }
    void Frame(float delta = 0.02f) { Backend().Step(delta); }
    void Frames(int count, float delta = 0.02f)
    {
        for (int i = 0; i < count; ++i) Frame(delta);
    }

    // Initialised with the fixture, hence before SetUp runs, and declared first, hence destroyed
    // after the other members here.
    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "ui-elements"};
    TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
};

using ElementsTest = ElementsHarness<::testing::Test>;
using ModelElementsTest = ElementsHarness<ModelTest>;

} // namespace TestSupport
