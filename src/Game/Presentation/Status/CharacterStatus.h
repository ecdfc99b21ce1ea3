#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Reactive/Unit.h"
#include "Game/Presentation/Status/CharacterStateIconsPanel.h"
#include "Game/Presentation/Status/ICharacterStatus.h"

namespace Engine {
class Text;
}

namespace Game::Elements {
class CharacterSpeechPanel;
class CharacterQuestIconPanel;
} // namespace Game::Elements

namespace Game::Presentation {

// The content of a character's status panel: health, endurance and mana bars, the state marks by kind, the
// quest mark or its countdown, a speech bubble and the level in the enemy's or the mini-boss's colour. Every
// part but the health bar may be left out of a template.
class CharacterStatus final : public Engine::Component, public ICharacterStatus {
public:
    using Model = CharacterStatusTypes::Model;
    using IconModel = CharacterStateIconTypes::Model;

    Engine::Ref<Elements::CharacterProgressbar> healthProgressbar;
    Engine::Ref<Elements::CharacterProgressbar> enduranceProgressbar;
    Engine::Ref<Elements::CharacterProgressbar> manaProgressbar;
    Engine::Ref<Engine::Transform> preManaProgressbarSpacer;
    Engine::Ref<CharacterStateIconsPanel> stateIconsPanel;
    Engine::Ref<Elements::CharacterSpeechPanel> speechPanel;
    Engine::Ref<Elements::CharacterQuestIconPanel> questIconPanel;
    Engine::Ref<Engine::Transform> miniBossBg;
    Engine::Ref<Engine::Transform> levelPanel;
    Engine::Ref<Engine::Text> levelValueText;
    Engine::Ref<Engine::Text> levelLabelText;
    Engine::Color enemyLevelColor = Engine::Color::White();
    Engine::Color miniBossLevelColor = Engine::Color::White();
    Engine::Color selectedLevelTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    float selectedLevelTextSizeFactor = 1.5f;

    // Clears, then shows the bars the model has; the label sizes now are the ones selection scales.
    void Init(Model newModel) override;
    // Empties the bars and the marks, hides the level and forgets the model and the label sizes.
    void Clear() override;
    void Display() override;
    void Hide() override;
    // A state joins the first mark of its kind, or opens a new mark at the end.
    void AddStateIcon(CharacterStateIconTypes::State state) override;
    // A mark left without states goes.
    void RemoveStateIcon(const CharacterStateIconTypes::StateBaseInfo& stateBaseInfo) override;
    void ClearStateIcons() override;
    // An empty name hides the mark.
    void SetQuestIcon(const std::string& questIcon) override;
    void SetQuestCooldownIcon(DateTime finishTime) override;
    void DisplaySpeech(const std::string& text, std::optional<float> duration) override;
    void DisplayLevel(int level) override;
    void HideLevel() override;
    void SelectLevel() override;
    void UnselectLevel() override;

    // One event per touch of the quest mark, from the first request on.
    Engine::IObservable<Engine::Unit>& OnTouchQuestIcon();

    const std::optional<Model>& CurrentModel() const { return model; }
    // The marks shown, in their order, and the offset each stands at.
    std::vector<IconModel> StateIcons() const;
    std::vector<int> StateIconOffsets() const;

protected:
    void OnDestroy() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void SetLevelLook(Engine::Color color, float sizeFactor);
    Engine::Color LevelColor() const;

    std::optional<Model> model;
    std::optional<float> startedLevelValueTextFontSize;
    std::optional<float> startedLevelLabelTextFontSize;
    std::unique_ptr<Engine::Subject<Engine::Unit>> touchedQuestIcon;
    Engine::Subscription questIconTouches;
};

} // namespace Game::Presentation
