#pragma once

#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/Task.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"

namespace Game::Rooms {

// A touchable object of a quest in a room. While blocked its touches are ignored. What it does is the quests'
// business; until they give it an action, running one only warns.
class QuestTouchObject : public MapTouchableObject {
public:
    Engine::Event<QuestTouchObject&>& OnTouchQuestObject() { return touchQuestObject; }
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value) { blocked = value; }
    virtual Engine::Task<void> ActivateAction();

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Event<QuestTouchObject&> touchQuestObject;
    Engine::Subscription ownTouch;
    bool blocked = false;
};

} // namespace Game::Rooms
