#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Objects/GameObject.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scenes/ObjectTemplate.h"
#include "Engine/Scenes/SceneDescription.h"
#include "Engine/UI/Image.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/Elements/ElementTypes.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// A runtime over the small sprite fixture (atlases "icons" and "others" of bundle "ui") that knows the
// elements' component types and builds objects from JSON descriptions.
class ElementsTest : public RuntimeTest {
protected:
    void SetUp() override
    {
        RuntimeTest::SetUp();
        Game::ObjectSingletonsContainer::ClearAll();
        Game::Elements::ElementTypes::Register(runtime->Types());
    }
    void TearDown() override
    {
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
    }

    // An object tree built from one object node (the references resolve within it).
    Engine::GameObject& Build(const std::string& json)
    {
        auto made = std::make_shared<Engine::ObjectTemplate>(
            "test", Engine::ObjectDescription::Parse(nlohmann::json::parse(json)));
        templates.push_back(made);
        return made->Instantiate();
    }

    static std::shared_ptr<const Engine::Sprite> Sprite(const char* fullName) { return Engine::Sprite::Find(fullName); }
    static std::string Shown(const Engine::Image& image)
    {
        const auto& sprite = image.ActiveSprite();
        return sprite ? sprite->FullName() : std::string("none");
    }
    void Frames(int count, float delta = 0.02f)
    {
        for (int i = 0; i < count; ++i) Frame(delta);
    }

    ScopedResourcesRoot root{std::filesystem::path(HM_TEST_FIXTURES_DIR) / "ui-elements"};
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
};

} // namespace TestSupport
