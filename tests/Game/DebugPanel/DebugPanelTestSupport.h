#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Input/Input.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/RectTransform.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/DebugPanel/DebugPanelBuild.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Global/GameConfig.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Protocol/MessageText.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/EngineTestSupport.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// The message of what a command throws; empty when it throws nothing.
inline std::string FailureOf(const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// The requests a panel sends, in order, each as "<class> <message text>"; each is answered at once with
// `answer` (a test sets the events it needs).
struct SentRequests {
    std::vector<std::string> sent;
    PResponse answer;
    bool fail = false;
};

// A headless development build (every device a debug device) over the model's fixture, with the developer panel
// built on a root object and its requests going to a recorder.
class DebugPanelTest : public ModelTest {
protected:
    void SetUp() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        ModelTest::SetUp();
        Engine::RuntimeSettings settings;
        settings.dataPath = folder.Path() / "data";
        settings.isDevelopmentBuild = true;
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        // The build configuration comes from the shipped settings assets.
        const ScopedResourcesRoot shipped(ShippedResources());
        Game::GameConfig::Singleton();
    }
    void TearDown() override
    {
        Game::DebugConfig::SetPanelInitializer({});
        runtime.reset();
        Game::ObjectSingletonsContainer::ClearAll();
        ModelTest::TearDown();
    }

    Game::DebugPanel::DebugMainPanel& BuildPanel()
    {
        Engine::GameObject& root = *Engine::GameObject::Create("UI");
        root.AddComponent<Engine::RectTransform>();
        auto& built = Game::DebugPanel::DebugPanelBuild::Build(root);
        Game::DebugPanel::DebugMainPanelServices services;
        auto requests = sent;
        services.sendRequest = [requests](std::shared_ptr<Game::IRequest> request) -> Engine::Task<PResponse> {
            requests->sent.push_back(request->ClassName() + " " + Game::Protocol::ToString(request->ProtoRequest()));
            if (requests->fail) throw std::runtime_error("refused");
            co_return requests->answer;
        };
        services.restartGame = [this] { ++gameRestarts; };
        services.restartApp = [this] { ++appRestarts; };
        built.SetServices(std::move(services));
        return built;
    }

    // The panel built and bound to the debug settings of this device, made now.
    Game::DebugPanel::DebugMainPanel& InitializedPanel()
    {
        auto& built = BuildPanel();
        Engine::Ref<Game::DebugPanel::DebugMainPanel> held(&built);
        Game::DebugConfig::SetPanelInitializer([held](Game::DebugConfig::Data& data) {
            if (auto* live = held.Get()) live->Initialize(data);
        });
        Game::DebugConfig::Singleton();
        return built;
    }

    Engine::HeadlessBackend& Frames() { return static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()); }
    void Frame(float delta = 0.02f) { Frames().Step(delta); }
    static Game::DebugConfig::Data& Settings() { return *Game::DebugConfig::Singleton().CData(); }
    std::vector<std::string> TakeSent() { return std::exchange(sent->sent, {}); }

    TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<SentRequests> sent = std::make_shared<SentRequests>();
    int gameRestarts = 0;
    int appRestarts = 0;
};

} // namespace TestSupport
