#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Global/GameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/RequestsPerformer/IRequestsPerformer.h"
#include "Game/Net/RequestsPerformer/RequestsPerformer.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Game/UI/Framework/Dialogs/DialogServices.h"
#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ResourcesSupport.h"

namespace TestSupport {

// Keeps every request and answers each when the test says so (an empty answer: the model does not change).
class HeldAnswersPerformer final : public Game::IRequestsPerformer {
public:
    void SetSid(const std::string&) override {}
    Engine::Task<Game::RequestResult> SendRequest(std::shared_ptr<Game::IRequest> request) override
    {
        requests.push_back(request);
        answers.emplace_back();
        return answers.back().GetTask();
    }
    void AnswerAll()
    {
        for (auto& answer : answers)
            answer.TrySetResult(Game::RequestResult::Answer(std::make_shared<Game::Response>(PResponse())));
    }

    std::vector<std::shared_ptr<Game::IRequest>> requests;
    std::deque<Engine::TaskCompletionSource<Game::RequestResult>> answers;
};

// A message window that keeps what it was asked to show.
class KeptInfoWindow final : public Game::SimpleInfoWindow::IBackend {
public:
    void Show(std::shared_ptr<const Game::SimpleInfoWindow::Model> model) override { models.push_back(model); }
    bool IsShown() const override { return false; }
    void CloseButton_Clicked() override {}
    std::vector<std::shared_ptr<const Game::SimpleInfoWindow::Model>> models;
};

// The model fixture's design data and player (un_cat, special cards as the test makes them), a runtime for
// the dialogs' objects, a Russian table of the dialogs' keys and a server whose answers the test holds.
class CardDialogsTest : public ModelTest {
protected:
    void SetUp() override
    {
        // A singleton an earlier test left (a translator of other texts) would outlive this one's set-up.
        Game::ObjectSingletonsContainer::ClearAll();
        {
            // The server client reads the build configuration; it is loaded once for the process.
            ScopedResourcesRoot shipped(ShippedResources());
            (void)Game::GameConfig::Singleton();
        }
        WriteFile(resources.Path() / "ColorsBank.asset", R"({"items": []})");
        WriteTexts();
        ModelTest::SetUp();
        Engine::RuntimeSettings settings;
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        Game::Translator::Singleton().Init("RU");
        camera = std::make_shared<Game::AbsentDialogCameraStates>();
        SetUpServer();
    }
    void WriteTexts()
    {
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"sec": "с", "ab_damage": "урон", "ab_radius": "радиус", "ab_endurance": "выносливость",
                      "ab_mana": "мана", "ab_cooldown": "перезарядка", "bite_desc": "Кусает на __EXP_0__",
                      "bite_new": "Укус станет __EXP_0__", "upgrade": "улучшить", "open": "открыть",
                      "health": "здоровье", "strength": "сила", "endurance": "выносливость",
                      "intelligence": "интеллект", "lucky": "удача", "upgrade_cost": "стоимость",
                      "fire_desc": "Огонь __EXP_0__"})");
    }
    void SetUpServer()
    {
        Game::DialogServices::SetCameraStates(camera);
        auto& server = Game::GameServer::Singleton();
        server.SimpleInfoWindow().SetBackend(window);
        server.SetGlobalBlockingUI(std::make_shared<Game::GlobalBlockingUI>());
        server.SetRequestsPerformer(std::make_shared<Game::RequestsPerformer>("http://127.0.0.1:1", performer));
        container = Engine::GameObject::Create("Dialogs");
    }
    void TearDown() override
    {
        runtime.reset();
        ModelTest::TearDown();
    }

    // The player with un_cat (stars, slots at `slotLevel`) and the given special cards.
    void MakePlayer(std::vector<PBaseCard> skills, int slotLevel = 1, int gold = 100)
    {
        PUser record = FixtureUserRecord();
        record.mutable_resources(0)->set_count(gold);
        PPet cat = FixturePetRecord("un_cat");
        for (auto& slot : *cat.mutable_slots()) slot.set_level(slotLevel);
        *record.add_pets() = cat;
        for (auto& skill : skills) *record.add_skills() = skill;
        user = MakeUser(record);
        Game::UserHolder::ReplaceUser(user);
    }

    static Game::AbilityUIDescription Description(const std::string& kind, bool hasDamage, std::string descriptionKey,
                                                  std::vector<std::string> expressions = {})
    {
        Game::AbilityUIDescription description;
        description.Kind = kind;
        description.HasDamage = hasDamage;
        description.Expressions = std::move(expressions);
        for (int level : {2, 1, 3}) description.Levels.push_back({level, descriptionKey, descriptionKey});
        return description;
    }

    void Frame() { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(0.02f); }

    TempFolder folder;
    TempFolder resources;
    ScopedResourcesRoot root{resources.Path()};
    std::unique_ptr<Engine::Runtime> runtime;
    std::shared_ptr<Game::User> user;
    std::shared_ptr<Game::AbsentDialogCameraStates> camera;
    std::shared_ptr<HeldAnswersPerformer> performer = std::make_shared<HeldAnswersPerformer>();
    std::shared_ptr<KeptInfoWindow> window = std::make_shared<KeptInfoWindow>();
    Engine::GameObject* container = nullptr;
    LogCapture log;
};

} // namespace TestSupport
