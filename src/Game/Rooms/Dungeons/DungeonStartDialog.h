#pragma once

#include <memory>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/Rooms/Dungeons/DungeonLevelButton.h"
#include "Game/Subsystems/Singletons/MonoSingleton.h"
#include "Game/UI/Framework/Dialogs/BaseGameDialog.h"
#include "game_proto.dungeon.pb.h"

namespace Engine {
class Text;
class Transform;
} // namespace Engine

namespace Game::Rooms::Dungeons {

namespace DungeonStartDialogTypes {
struct Model {
    PDungeonInfo Dungeon;
};
} // namespace DungeonStartDialogTypes

// The choice of a dungeon's difficulty: a button per difficulty of its record, in order. A difficulty with a
// visit left whose level the player has reached goes to whoever listens on `OnSelectDifficult`.
class DungeonStartDialog final : public BaseGameDialog<std::shared_ptr<DungeonStartDialogTypes::Model>> {
    using Base = BaseGameDialog<std::shared_ptr<DungeonStartDialogTypes::Model>>;

public:
    using Model = DungeonStartDialogTypes::Model;

    struct Parts {
        Engine::Ref<DungeonLevelButton> buttonTemplate;
        Engine::Ref<Engine::Transform> levelsBg;
        Engine::Ref<Engine::Text> nameLabel;
    };
    void Bind(Parts value) { parts = std::move(value); }
    const Parts& GetParts() const { return parts; }

    Engine::Observable<PDungeonDifficultInfo> OnSelectDifficult() const { return selectDifficultEvent.AsObservable(); }
    // The difficulty buttons of the last refresh, in order.
    const std::vector<Engine::Ref<DungeonLevelButton>>& Buttons() const { return buttons; }
    void SelectDifficult(const DungeonLevelButton::Model& buttonModel);

    bool IsOverlayable() const override { return false; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    void OnDestroyInternal() override { touches.clear(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
    Engine::Subject<PDungeonDifficultInfo> selectDifficultEvent;
    std::vector<Engine::Ref<DungeonLevelButton>> buttons;
    std::vector<Engine::Subscription> touches;
};

class DungeonStartDialogSingleton final
    : public ComponentMonoSingleton<DungeonStartDialogSingleton, DungeonStartDialog> {
public:
    bool IsAddComponentSupported() const override { return false; }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<DungeonStartDialogSingleton>();
    }
};

} // namespace Game::Rooms::Dungeons
