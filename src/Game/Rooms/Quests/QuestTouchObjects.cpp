#include "Engine/Objects/GameObject.h"
#include "Game/Rooms/Quests/QuestGiverBehaviour.h"
#include "Game/Rooms/Quests/QuestTouchObject.h"
#include "Game/Utils/Logger.h"

namespace Game::Rooms {

Engine::Task<void> QuestTouchObject::ActivateAction()
{
    static Logger& log = Logger::Create("Game/GamePlay/Quests/QuestTouchObject");
    log.LogWarning("The quest object " + std::string(GetGameObject().Name()) + " has no action to run");
    co_return;
}

void QuestTouchObject::Start()
{
    MapTouchableObject::Start();
    ownTouch = OnTouch().Subscribe([this](Position) {
        if (!blocked) touchQuestObject.Raise(*this);
    });
}

Engine::Component* QuestTouchObject::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<QuestTouchObject>();
    CopyTouchableTo(*copy);
    copy->blocked = blocked;
    return copy;
}

void QuestGiverBehaviour::Start()
{
    MapTouchableObject::Start();
    ownTouch = OnTouch().Subscribe([this](Position) { touchQuestGiver.Raise(questGiver); });
}

Engine::Component* QuestGiverBehaviour::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<QuestGiverBehaviour>();
    CopyTouchableTo(*copy);
    copy->questGiver = questGiver;
    return copy;
}

} // namespace Game::Rooms
