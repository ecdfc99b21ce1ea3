#pragma once

#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "game_proto.pb.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Game {
class IQuestsController;
}

namespace Game::Rooms::GlobalMap {

// One row of the global map's quest task list: the quest's small icon and the sub-tasks of its current task.
class QuestTask final : public Engine::Component {
public:
    struct Model {
        PQuest Quest;
        Engine::Color BgColor;
    };
    static constexpr const char* SubTaskSeparator = "; ";

    // The sub-tasks of the quest's current task with their progress, joined; none when the quest has no
    // definition or no progress for that task.
    static std::optional<std::string> TaskText(IQuestsController& quests, const PQuest& quest);

    const std::optional<Model>& CurrentModel() const { return currentModel; }
    void SetModel(Model newModel);
    void Refresh();
    Engine::Event<const Model&>& OnHelp() { return helpEvent; }
    // What a click on the row does.
    void Help();

    Engine::Ref<Engine::Text> caption;
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> icon;

protected:
    void Start() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::optional<Model> currentModel;
    Engine::Ref<Engine::Button> button;
    Engine::Subscription click;
    Engine::Event<const Model&> helpEvent;
    Elements::LatestSpriteRequest iconRequest;
};

} // namespace Game::Rooms::GlobalMap
