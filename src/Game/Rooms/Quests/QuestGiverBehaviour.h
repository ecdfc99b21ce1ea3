#pragma once

#include <memory>

#include "Engine/Reactive/Event.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "game_proto.pb.h"

namespace Game::Presentation::Views {
class CharacterView;
}

namespace Game::Rooms {

// Put on a quest giver's character in a room: a touch reports the giver it stands for.
class QuestGiverBehaviour final : public MapTouchableObject {
public:
    Engine::Event<const PQuestGiver&>& OnTouchQuestGiver() { return touchQuestGiver; }
    const PQuestGiver& QuestGiver() const { return questGiver; }
    void SetQuestGiver(PQuestGiver value) { questGiver = std::move(value); }
    const std::shared_ptr<Presentation::Views::CharacterView>& QuestGiverView() const { return questGiverView; }
    void SetQuestGiverView(std::shared_ptr<Presentation::Views::CharacterView> value)
    {
        questGiverView = std::move(value);
    }

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Event<const PQuestGiver&> touchQuestGiver;
    Engine::Subscription ownTouch;
    PQuestGiver questGiver;
    std::shared_ptr<Presentation::Views::CharacterView> questGiverView;
};

} // namespace Game::Rooms
