#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/Projectiles.h"

namespace Engine {
class Button;
class CanvasGroup;
class Dropdown;
class GameObject;
class Scene;
class SceneManager;
class Text;
class Toggle;
class Transform;
struct PointerEventData;
} // namespace Engine

namespace Game {
class WorldCanvasCharacterStatus;
}

namespace Game::Camera {
class HexGridObjectsAligner;
}

namespace Game::Playables {
class AnimationPlayerArgs;
class ObjectAnimations;
class RaceEffect;
class ShootArgs;
} // namespace Game::Playables

namespace Game::Presentation {
class BattleUI;
}

namespace Game::Tests {

// The developers' scene "Dev/CharacterAnimations": characters and a race effect stand on a floor; a left click
// picks the player, a right click the target. The player's animations play by name, once or in a loop; a click on
// the floor walks the player there; attacks of the player on the target are simulated endlessly with a test
// projectile and a rising "100" on every hit; any battle effect plays on the target; special cards fill the battle
// overlay's row and cast at random characters. Time can be scaled and paused, the camera stepped through its
// states and dragged, status bars and bubbles shown over the characters.
class TestCharacterAnimations final : public Engine::Component {
public:
    static constexpr const char* sceneName = "Dev/CharacterAnimations";
    static constexpr int NoneDropdownIndex = 0;
    static constexpr const char* NoneOption = "<none>";
    static constexpr int FloorLayerIndex = 10;
    // The mouse buttons as the pointer ids of their events.
    static constexpr int LeftButton = -1;
    static constexpr int RightButton = -2;
    static constexpr int MiddleButton = -3;
    static constexpr float TimeTextPeriod = 2.0f;
    static constexpr float CameraDragFactor = 0.01f;
    static constexpr const char* SimulateAttackLabel = "Simulate Attack";
    static constexpr const char* SimulateTiredAttackLabel = "Simulate Tired Attack";
    static constexpr const char* BattleEffectLabel = "battle_effect";
    static constexpr const char* OnyraCardEffectLabel = "onyra_card_effect";
    // The address prefixes cut from the listed keys: "BattleEffects/" and "OnyraCardEffects/".
    static constexpr std::size_t BattleEffectPrefixLength = 14;
    static constexpr std::size_t OnyraCardEffectPrefixLength = 17;
    static constexpr float SpeechSeconds = 1.5f;

    // What the scene does with the selected object, a character or a race effect.
    class IPlayer {
    public:
        virtual ~IPlayer() = default;
        virtual void Play(const std::string& name, std::shared_ptr<const Playables::AnimationPlayerArgs> args) = 0;
        // True when the animation ran to its end.
        virtual Engine::Task<bool> PlayAsync(std::string name,
                                             std::shared_ptr<const Playables::AnimationPlayerArgs> args,
                                             Engine::CancellationToken token) = 0;
        virtual void Stop() = 0;
        virtual std::vector<std::string> AnimationNames() = 0;
        virtual Engine::Transform* Transform() const = 0;
        virtual float MoveSpeed() const = 0;
        virtual bool IsMelee() = 0;
        virtual Engine::Task<bool> Move(Engine::Vector3 toPosition) = 0;
    };

    class ObjectAnimationsPlayer;
    class RaceEffectPlayer;
    class AttackSimulator;
    class SimpleAttackSimulator;
    class TiredAttackSimulator;
    class TestProjectile;
    class TransformProjectileStub;
    class EndlessProjectiles;

    // Where a shot leaves from: a scene object, named in the shot's text form.
    struct ShotSource {
        Engine::Ref<Engine::Transform> transform;
        std::string name;
        std::string ToString() const { return name; }
    };

    // The floor shadows belong to the rooms, above this layer: the scene's builder hands in their set-up.
    using FloorShadowsInit = std::function<void()>;
    static void Register(Engine::SceneManager& scenes, FloorShadowsInit initFloorShadows = {});
    static void Build(Engine::Scene& scene, const FloorShadowsInit& initFloorShadows);

    TestCharacterAnimations();
    ~TestCharacterAnimations() override;

    // ---- set in the scene ----
    Engine::Ref<Engine::Transform> objectsContainer;
    Engine::Ref<Engine::GameObject> floor;
    Engine::Ref<Camera::HexGridObjectsAligner> objectsAligner;
    Engine::Ref<Engine::CanvasGroup> uiPanel;
    Engine::Ref<Engine::Text> currentPlayerText;
    Engine::Ref<Engine::Dropdown> targetsDropdown;
    Engine::Ref<Engine::GameObject> buttonPrototype;
    // Its first child is the toggle of looped play.
    Engine::Ref<Engine::Transform> buttonsContainer;
    Engine::Ref<Engine::Button> stopButton;
    Engine::Ref<Engine::Button> alignButton;
    Engine::Ref<Engine::GameObject> highlightsContainer;
    Engine::Ref<Engine::Transform> playerHighlight;
    Engine::Ref<Engine::Transform> targetHighlight;
    Engine::Ref<Engine::Toggle> showHighlightsToggle;
    Engine::Ref<Engine::Button> releaseStatusesButton;
    Engine::Ref<Engine::Button> showStatusesButton;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Button> decTimeButton;
    Engine::Ref<Engine::Button> incTimeButton;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::Button> showSpeechButton;
    Engine::Ref<Engine::Button> cameraPrevModeButton;
    Engine::Ref<Engine::Button> cameraNextModeButton;
    Engine::Ref<Engine::Text> cameraCurModeText;
    Engine::Ref<Engine::Text> loadingText;
    Engine::Ref<Engine::Dropdown> effectsDropdown;
    Engine::Ref<Engine::Button> playEffectButton;
    Engine::Ref<Engine::Button> toggleOnyraCardsSelectionDialogButton;
    Engine::Ref<Engine::GameObject> onyraCardsSelectionDialog;
    Engine::Ref<Engine::Button> onyraCardsOkButton;
    Engine::Ref<Engine::Transform> onyraCardDropdownsContainer;
    Engine::Ref<Presentation::BattleUI> battleUI;
    FloorShadowsInit initFloorShadows;

    // ---- state ----
    const std::shared_ptr<IPlayer>& CurrentPlayer() const { return currentPlayer; }
    Engine::GameObject* CurrentPlayerObject() const { return currentPlayerObject.Get(); }
    Engine::GameObject* CurrentTarget() const { return currentTarget.Get(); }
    const std::vector<Engine::Ref<Engine::Dropdown>>& OnyraCardDropdowns() const { return onyraCardDropdowns; }
    bool IsStarted() const { return started; }
    // The simulations running now.
    std::size_t RunningSimulations() const;

    // ---- operations ----
    void Object_Clicked(Engine::GameObject& child, const Engine::PointerEventData& data);
    void Floor_Clicked(const Engine::PointerEventData& data);
    void Floor_BeginDrag(const Engine::PointerEventData& data);
    void Floor_Drag(const Engine::PointerEventData& data);
    void Floor_EndDrag(const Engine::PointerEventData& data);
    // False (the old player kept) for an object that is neither a character nor a race effect.
    bool SetCurrentPlayer(Engine::GameObject& object);
    void SetCurrentTarget(Engine::GameObject* object);
    void TargetsDropdown_OnValueChanged(int value);
    Engine::Task<> Play(std::string animationName);
    void SimulateAttack(int unused);
    void SimulateTiredAttack(int unused);
    void StopSimulations();
    void MultiplyTimeCoef(float factor);
    void SwitchPause();
    void ShowStatuses();
    void ReleaseStatuses();
    const std::vector<Engine::Ref<WorldCanvasCharacterStatus>>& Statuses() const { return statuses; }
    void ShowSpeechButton_Clicked();
    void DisplayMessage(const std::string& text);
    void RunComics(const std::string& name);
    void DisplayConsole();
    Engine::Task<> PlayEffectButton_Clicked();
    void ToggleOnyraCardsSelectionDialogButton_Clicked();
    void OnyraCardsOkButton_Clicked();

    // The test shot from one scene object at others: one stub projectile per target, fired at every shot.
    static std::shared_ptr<Playables::ShootArgs> CreateShootArgs(Engine::Transform& from,
                                                                 const std::vector<Engine::Transform*>& targets);
    // The keys of the locations, without their prefix, after "<none>". A key no longer than its prefix is listed
    // whole, with a warning.
    static std::vector<std::string> OptionsFromKeys(const std::vector<std::string>& keys, std::size_t prefixLength);
    // The kinds of the special-card dropdowns not on "<none>", in dropdown order.
    std::vector<std::string> ChosenOnyraCardKinds() const;
    // The speech bubbles' test texts; one is drawn at random.
    static const std::vector<std::string>& SpeechTexts();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    Engine::Task<> StartRoutine();
    void InitObjects();
    void RebuildTargetsDropdown();
    void RebuildButtons();
    void ApplyCameraState();
    void RefreshCameraModeText();
    void BindButtons();
    void Look();
    void RefreshHighlights();
    void RefreshTimeText();
    void ShowLoading(const std::string& text);
    Engine::Task<> LoadEffectNames();
    Engine::Task<> LoadOnyraCardNames();
    template <class TSimulator>
    void StartSimulation();
    void StartSimulation(std::shared_ptr<AttackSimulator> simulator);
    bool IsLoopOn() const;

    std::shared_ptr<IPlayer> currentPlayer;
    Engine::Ref<Engine::GameObject> currentPlayerObject;
    Engine::Ref<Engine::GameObject> currentTarget;
    std::vector<Engine::Ref<Engine::Dropdown>> onyraCardDropdowns;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<Engine::Subscription> buttonSubscriptions;
    std::optional<std::size_t> targetsDropdownListener;
    std::optional<std::size_t> highlightsToggleListener;
    std::vector<std::shared_ptr<AttackSimulator>> simulators;
    std::vector<Engine::Ref<WorldCanvasCharacterStatus>> statuses;
    Engine::CancellationTokenSource lifetime;
    std::optional<float> timeTextLeft;
    bool dragging = false;
    bool started = false;
};

} // namespace Game::Tests
