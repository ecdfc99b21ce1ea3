#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Framework/GameDialogFixtures.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Model/CardEntities/Skill.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/UI/Dialogs/Characters/CardsCollectionDialog.h"
#include "Game/UI/Dialogs/Characters/PetDialogsServices.h"
#include "Game/UI/Elements/Cards/CardView.h"

namespace TestSupport {

// Records what the dialogs send; each request is answered by the test's answer (none: at once, changing nothing).
struct SentRequests {
    std::vector<std::string> names;
    std::function<Engine::Task<void>(Game::IRequest&)> answer;
};

// A pool of bare card tiles under a container of its own.
inline Game::Dialogs::CardViewPool& MakeCardPool(Engine::GameObject& parent, const std::string& name)
{
    Engine::GameObject& object = *Engine::GameObject::Create(name, parent.GetTransform());
    Engine::GameObject& prototype = *Engine::GameObject::Create("Prototype", object.GetTransform());
    prototype.SetActive(false);
    auto* tile = prototype.AddComponent<Game::Elements::CardView>();
    Engine::GameObject& container = *Engine::GameObject::Create("Items", object.GetTransform());
    auto* pool = object.AddComponent<Game::Dialogs::CardViewPool>();
    pool->Initialize(Engine::Ref<Game::Elements::CardView>(tile),
                     Engine::Ref<Engine::Transform>(&container.GetTransform()));
    return *pool;
}

// The dialogs' test: the model fixture's player and design data, a runtime, a Russian table, and the requests
// the dialogs send captured.
class PetDialogsTest : public GameDialogTest {
protected:
    void SetUp() override
    {
        GameDialogTest::SetUp();
        previousSender = Game::Dialogs::PetDialogsServices::SetRequestSender(
            [this](std::shared_ptr<Game::IRequest> request) -> Engine::Task<void> {
                sent.names.push_back(request->ClassName());
                if (sent.answer) return sent.answer(*request);
                return Engine::Task<void>::CompletedTask();
            });
    }
    void TearDown() override
    {
        Game::Dialogs::PetDialogsServices::SetRequestSender(nullptr);
        GameDialogTest::TearDown();
    }
    using GameDialogTest::Frame;
    void Frame(float delta) { static_cast<Engine::HeadlessBackend&>(runtime->GetBackend()).Step(delta); }

    // The player with the pets of these kinds (as the game makes new ones) and the special cards.
    void UsePlayer(const std::vector<std::string>& pets, const std::vector<std::string>& skills = {})
    {
        PUser record = FixtureUserRecord();
        for (const auto& kind : pets) *record.add_pets() = FixturePetRecord(kind);
        user = MakeUser(std::move(record));
        for (const auto& kind : skills)
            user->AddSkill(std::make_shared<Game::Skill>(FixtureSkillRecord(kind, 1, 0, 10)));
        Game::UserHolder::ReplaceUser(user);
    }

    SentRequests sent;
    Game::Dialogs::PetDialogsServices::RequestSender previousSender;
};

} // namespace TestSupport
