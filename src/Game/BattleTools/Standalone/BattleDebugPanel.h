#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Game/Common/Hexes/Position.h"

namespace Engine {
class Button;
class GameObject;
class TextField;
class Transform;
} // namespace Engine

namespace Game::Presentation::Views {
class CharacterView;
}

namespace Game::BattleTools {

class BattleDebugPerformer;
class FighterDebugPanel;

// The panel of a whole debug battle: pause, speed, the manual frame steps of a replay, every fighter manual or
// automatic, extra team mana, the end as won, the board's hex states, saving a dump, and the next action once
// the battle is over. A tap on a fighter's view opens the fighter's panel.
class BattleDebugPanel final : public Engine::Component {
public:
    static constexpr float DecreaseSpeedScale = 0.5f;
    static constexpr std::string_view decreasedSpeedText = "x0.5";
    static constexpr std::string_view normalSpeedText = "x1";
    static constexpr std::string_view increasedSpeedText = "x2";
    static constexpr std::string_view MarkersContainerName = "markers";

    struct Model {
        Model(BattleDebugPerformer* performer, std::function<void()> saveDumpCallback)
            : BattlePerformer(performer), SaveDumpCallback(std::move(saveDumpCallback))
        {
        }
        BattleDebugPerformer* const BattlePerformer;
        const std::function<void()> SaveDumpCallback;
    };

    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::Button> speedButton;
    Engine::Ref<Engine::Button> showBoardButton;
    Engine::Ref<Engine::Button> saveDumpButton;
    Engine::Ref<Engine::Button> ManualTickToButton;
    Engine::Ref<Engine::Button> manualTickButton;
    Engine::Ref<Engine::Button> finishBattleButton;
    Engine::Ref<Engine::Button> startAllButton;
    Engine::Ref<Engine::Button> stopAllButton;
    Engine::Ref<Engine::Button> addManaButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::TextField> manualTickInput;
    Engine::Ref<FighterDebugPanel> fighterDebugPanel;

    void Show(std::shared_ptr<const Model> model);
    void Hide();
    void ShowNextButton(std::function<void()> callback);
    void PauseBattle();
    const Model* CurrentModel() const { return model.get(); }
    bool BoardStatusDisplayed() const { return boardStatusDisplayed; }

    void PauseButton_Clicked();
    void SpeedButton_Clicked();
    void ShowBoardButton_Clicked();
    void SaveDumpButton_Clicked();
    void NextButton_Clicked();
    void startAllButton_Clicked();
    void stopAllButton_Clicked();
    void AddManaButton_Clicked();
    void FinishBattle_Clicked();
    void ManualTick_Clicked();
    void ManualTickTo_Clicked();
    void OnCharacterAdded(const std::shared_ptr<Presentation::Views::CharacterView>& view);
    void OnCharacterClick(const std::shared_ptr<Presentation::Views::CharacterView>& view);

    static std::string containerName(std::string_view name);
    // The location view's child of that container name, made when missing, emptied on `clear`; none without a
    // location view.
    Engine::Transform* ObjectsContainer(std::string_view name = MarkersContainerName, bool clear = false);
    void RemoveObjectsContainer(std::string_view name);
    static void ClearObjectsContainer(Engine::Transform& container);
    // A sphere at the local position in the container.
    static Engine::Transform& CreateNewMarker(Engine::Vector3 position, Engine::Transform& container,
                                              const std::optional<std::string>& name = std::nullopt, float scale = 0.5f,
                                              std::optional<Engine::Color> colour = std::nullopt);
    Engine::Transform* CreateNewMarker(Position hex, Engine::Transform& container,
                                       const std::optional<std::string>& name = std::nullopt, float scale = 0.5f,
                                       std::optional<Engine::Color> colour = std::nullopt);
    static std::optional<Engine::Vector3> GetPoint(Position hex);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshPauseLabel();
    void RefreshSpeedLabel();
    void RefreshManualTicks();
    void SwitchAll(bool toManual);
    Engine::GameObject* LocationView();

    Engine::CompositeDisposable battleDisposable;
    Engine::CompositeDisposable buttons;
    bool pauseButtonState = false;
    std::shared_ptr<const Model> model;
    Engine::Ref<Engine::GameObject> locationView;
    bool boardStatusDisplayed = false;
    // kept-name: nextButonAction, spelled so on purpose.
    std::function<void()> nextButonAction;
};

} // namespace Game::BattleTools
