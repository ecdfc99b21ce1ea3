#pragma once

#include <memory>

#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Game/Rooms/Touch/MapTouchableObject.h"
#include "game_proto.pb.h"

namespace Game::Presentation::Views {
class CharacterView;
}

namespace Game::Rooms {

// Put on a quest giver's character in a room: a touch on the character, or on the quest icon over its head,
// reports the giver it stands for. The giver and its view are set as soon as the behaviour is added.
class QuestGiverBehaviour final : public MapTouchableObject {
public:
    Engine::Event<const PQuestGiver&>& OnTouchQuestGiver() { return touchQuestGiver; }
    void QuestGiverTouch(const PQuestGiver& giver) { touchQuestGiver.Raise(giver); }
    const PQuestGiver& QuestGiver() const { return questGiver; }
    void SetQuestGiver(PQuestGiver value) { questGiver = std::move(value); }
    const std::shared_ptr<Presentation::Views::CharacterView>& QuestGiverView() const { return questGiverView; }
    void SetQuestGiverView(std::shared_ptr<Presentation::Views::CharacterView> value)
    {
        questGiverView = std::move(value);
    }

protected:
    void Start() override;
    void OnDestroy() override { disposables.Clear(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    void InitTouches();

    Engine::Event<const PQuestGiver&> touchQuestGiver;
    Engine::CompositeDisposable disposables;
    PQuestGiver questGiver;
    std::shared_ptr<Presentation::Views::CharacterView> questGiverView;
};

} // namespace Game::Rooms
