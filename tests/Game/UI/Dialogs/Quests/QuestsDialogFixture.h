/*
 * Gives the quests dialog tests a player, quests, a map position and a travel recorder, all held
 * in memory. SetUp loads the English texts, installs the fakes behind the game's global access
 * points and then builds the dialog under a fresh canvas, so the dialog finds them from its first
 * call. Tests change the shared quests, rooms and world objects afterwards and read the effect
 * from the dialog's views.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Objects/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Global/Translator.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Controllers/GameControllers.h"
#include "Game/UI/Dev/FixtureQuests.h"
#include "Game/UI/Dialogs/Quests/QuestsDialog.h"
#include "Game/UI/Dialogs/Quests/QuestsDialogBuild.h"
#include "../../Elements/ElementsTestSupport.h"

namespace TestSupport {

using DialogQuests = Game::Dev::FixtureQuests;

// Puts the player on "loc1" until a test changes currentMap. The setters do nothing, so the dialog
// cannot move the player by calling them.
class MapRooms final : public Game::IRoomsController {
public:
    void SetRoom(const std::string&, const std::string&) override {}
    bool QuestIsFinish() const override { return false; }
    void SetQuestIsFinish(bool) override {}
    void TouchQuestGiver(const PQuestGiver&) override {}
    std::string CurrentMap() override { return currentMap; }
    std::string currentMap = "loc1";
};

class ReturnTargets final : public Game::QuestViews::IQuestsDialogWorld {
public:
    void SetReturnTarget(const std::string& location, const std::string& quest) override
    {
        // Targets are appended, not replaced, so a test can tell one request to travel from two.
        targets.emplace_back(location, quest);
    }
    std::vector<std::pair<std::string, std::string>> targets;
};

inline PQuestSubTask Kill(const std::string& enemy, int need, const std::string& location = "")
{
    return Game::Dev::FixtureQuests::Kill(enemy, need, location);
}

inline PQuestSubTask Conversation()
{
    return Game::Dev::FixtureQuests::Conversation();
}

// The player model, the quests above and the dialog built as the main UI holds it, over a canvas.
class QuestsDialogTest : public ElementsHarness<ModelTest> {
protected:
    void SetUp() override
    {
        ElementsHarness<ModelTest>::SetUp();
        {
            // The block limits the redirected resources root to the loading of the texts; whatever
            // SetUp builds afterwards runs under the root that was set before.
            const ScopedResourcesRoot texts(std::filesystem::path(HM_TEST_FIXTURES_DIR) / "quests-dialog");
            Game::Translator::Singleton().Init("EN");
        }
        user = MakeUser();
        Game::UserHolder::ReplaceUser(user);
        Game::GameControllers::SetQuests(quests);
        Game::GameControllers::SetRooms(rooms);
        Game::QuestViews::QuestsDialogWorld::Set(world);
        Engine::GameObject& canvas = *Engine::GameObject::Create("Canvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        dialog = &Game::QuestViews::QuestsDialogBuild::Build(canvas.GetTransform());
    }
    void TearDown() override
    {
        // The user goes before the base teardown, the reverse of SetUp, where the base comes
        // first.
        Game::UserHolder::ResetUser();
        ElementsHarness<ModelTest>::TearDown();
    }

    static std::string Text(const Engine::Ref<Engine::Text>& label) { return label ? label->GetText() : "<none>"; }
    static bool Shown(const Engine::Component* component)
    {
        // Looks at the object's own flag and not at its parents; a null component counts as not
        // shown.
        return component && component->GetGameObject().ActiveSelf();
    }

    std::shared_ptr<Game::User> user;
    std::shared_ptr<DialogQuests> quests = std::make_shared<DialogQuests>();
    std::shared_ptr<MapRooms> rooms = std::make_shared<MapRooms>();
    std::shared_ptr<ReturnTargets> world = std::make_shared<ReturnTargets>();
    Game::QuestViews::QuestsDialog* dialog = nullptr;
};

} // namespace TestSupport
