/*
 * Gives game dialog tests a player, a headless runtime, a small translation table and helpers that
 * build dialogs with their close panel. Set-up goes from the model to the runtime, then the
 * translator, the user and the dialogs' container, and teardown takes the runtime down before the
 * model. A test makes a dialog inactive, adjusts it, displays it and reads the calls back from the
 * shared journal.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Panels/DialogHeaderPanel.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Support/ResourcesSupport.h"
#include "ViewFixtures.h"

namespace TestSupport {

// A timeline the test stops by hand.
class ManualTimeline final : public Game::IDialogTimeline {
public:
    // Just counts; the timeline goes on until the test calls Stop, which lets a test look at the
    // dialog in mid-animation.
    void Play() override { ++plays; }
    Engine::Event<bool>& Stopped() override { return stopped; }
    void Stop(bool completed = true) { stopped.Raise(completed); }
    int plays = 0;

private:
    Engine::Event<bool> stopped;
};

class TestGameDialog final : public AnsweringDialog<Game::BaseGameDialog<std::shared_ptr<Score>>> {
public:
    using AnsweringDialog::AnsweringDialog;
    using BaseGameDialog::PlayHide;
    // Read through the override at each query, so a test can change it after the dialog is made.
    bool refreshOnLevel = false;

protected:
    bool RefreshOnUserLevelChanged() const override { return refreshOnLevel; }
};

// The model fixture's player (100 gold, 5 crystals) with a runtime for the dialogs' objects and a Russian table.
class GameDialogTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        Engine::RuntimeSettings settings;
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(std::move(settings));
        // Written before Init, which loads the table for the language it is given.
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"close": "закрыть", "hide": "скрыть", "alert_empty_team_title": "Пусто",
                      "alert_empty_team_message": "Нужен питомец"})");
        Game::Translator::Singleton().Init("RU");
        user = MakeUser();
        Game::UserHolder::ReplaceUser(user);
        camera = std::make_shared<Game::AbsentDialogCameraStates>();
        Game::DialogServices::SetCameraStates(camera);
        container = Engine::GameObject::Create("Dialogs");
    }
    void TearDown() override
    {
        // The runtime goes first, while the model that its dialogs use is still in place.
        runtime.reset();
        ModelTest::TearDown();
    }

    // One fixed step of 0.02 seconds; the cast relies on the runtime having been made with the
    // headless backend.
    void Frame() { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(0.02f); }
    Journal TakeJournal() { return std::exchange(journal, {}); }

    Game::ClosePanel& MakeClosePanel(Engine::Transform& parent)
    {
        auto* object = Engine::GameObject::Create("Close", parent);
        // Kept inactive so that the panel has its parts from Bind before it can be shown.
        object->SetActive(false);
        auto* button = object->AddComponent<Engine::Button>();
        auto* text = Engine::GameObject::Create("Text", object->GetTransform())->AddComponent<Engine::Text>();
        auto icon = [&](const char* name) {
            return Engine::GameObject::Create(name, object->GetTransform())->AddComponent<Engine::Image>();
        };
        auto* panel = object->AddComponent<Game::ClosePanel>();
        panel->Bind({button, text, icon("Cross"), icon("Up"), icon("Down")});
        return *panel;
    }

    // A dialog with a close panel; the settings are changed by the test before the first use.
    TestGameDialog& MakeDialog(const std::string& tag,
                               Game::BaseGameDialog<std::shared_ptr<Score>>::Settings settings = {})
    {
        auto* object = Engine::GameObject::Create(tag, container->GetTransform());
        object->SetActive(false);
        // A panel supplied by the test is kept; otherwise a new one is made under the dialog's own
        // object.
        if (!settings.closePanel) settings.closePanel = &MakeClosePanel(object->GetTransform());
        auto* dialog = object->AddComponent<TestGameDialog>(journal, tag);
        dialog->Configure(std::move(settings));
        return *dialog;
    }

    TempFolder folder;
    TempFolder resources;
    // Must stay below resources: members are built in order of declaration, and this one needs the
    // folder's path.
    ScopedResourcesRoot root{resources.Path()};
    std::unique_ptr<Engine::Runtime> runtime;
    Journal journal;
    std::shared_ptr<Game::User> user;
    std::shared_ptr<Game::AbsentDialogCameraStates> camera;
    Engine::GameObject* container = nullptr;
};

} // namespace TestSupport
