#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Vector3.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Game/Presentation/Status/CharacterStatus.h"
#include "Game/Presentation/Status/WorldCanvasStatusAligner.h"

// In `Game` itself: the hints below the presentation already name the panel as `Game::WorldCanvasCharacterStatus`.
namespace Game {

// The pooled status panel that floats over a character on a world-space canvas: it carries the status content,
// passes every status operation on to it, and keeps itself over its target with the aligner on its object.
class WorldCanvasCharacterStatus final : public Engine::Component, public Presentation::ICharacterStatus {
public:
    using Model = Presentation::CharacterStatusTypes::Model;
    using AlignerArgs = Presentation::WorldCanvasStatusAligner::InitArgs;

    Engine::Ref<Presentation::CharacterStatus> characterStatus;

    // Clears, scales the template's scale (remembered on the first call) by the factor, arms the aligner and
    // shows the model.
    void Init(Model model, std::shared_ptr<const AlignerArgs> statusAlignerInitArgs, float localScaleFactor = 1.0f);
    void Init(Model model) override;
    void Clear() override;
    void Display() override;
    void Hide() override;
    void UpdateAligner(std::shared_ptr<const AlignerArgs> statusAlignerInitArgs);

    void AddStateIcon(Presentation::CharacterStateIconTypes::State state) override;
    void RemoveStateIcon(const Presentation::CharacterStateIconTypes::StateBaseInfo& stateBaseInfo) override;
    void ClearStateIcons() override;
    void SetQuestIcon(const std::string& questIcon) override;
    void SetQuestCooldownIcon(DateTime finishTime) override;
    void DisplaySpeech(const std::string& text, std::optional<float> duration) override;
    void DisplayLevel(int level) override;
    void HideLevel() override;
    void SelectLevel() override;
    void UnselectLevel() override;

    // One event per tap on the quest mark, however often the panel was initialised; from the first request on.
    Engine::IObservable<Engine::Unit>& OnTouchedQuestIcon();

    Presentation::WorldCanvasStatusAligner& StatusAligner();

protected:
    void OnDestroy() override { questIconTaps.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Presentation::CharacterStatus& Content() const { return *characterStatus; }

    Engine::Ref<Presentation::WorldCanvasStatusAligner> statusAligner;
    std::optional<Engine::Vector3> startedLocalScale;
    std::unique_ptr<Engine::Subject<Engine::Unit>> touchedQuestIcon;
    Engine::Subscription questIconTaps;
};

} // namespace Game
