#pragma once

#include <optional>
#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "game_proto.pb.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Game::Rooms::Dungeons {

// One difficulty of a dungeon in the dungeon start dialog: its name, the valuable prizes and visits left, and
// the time until a used visit comes back.
class DungeonLevelButton final : public Engine::Component {
public:
    struct Model {
        PDungeonDifficultInfo Difficult;
        PDungeonVisit DungeonVisit;
    };

    Engine::Ref<Engine::Text> caption;
    Engine::Ref<Engine::Text> prize;
    Engine::Ref<Engine::Text> visited;
    Engine::Ref<Engine::Text> cooldownText;
    Engine::Ref<Engine::Button> button;

    void SetModel(Model newModel);
    const std::optional<Model>& CurrentModel() const { return currentModel; }
    Engine::Observable<Model> OnTouch() const { return difficultTouchEvent.AsObservable(); }
    void TouchButton();

    // The texts, as written. Counts never go below 0, and a visit already due shows "0:0:0".
    static std::string CaptionText(PDungeonDifficult difficult);
    static std::string NeedLevelText(int needLevel);
    static std::string PrizeText(const Model& model);
    static std::string VisitedText(const Model& model);
    // Empty while no visit is used; else the time until the next comes back at `now` (unix seconds).
    static std::string CooldownText(const Model& model, double now);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::optional<Model> currentModel;
    Engine::Subject<Model> difficultTouchEvent;
    Engine::Subscription click;
};

} // namespace Game::Rooms::Dungeons
