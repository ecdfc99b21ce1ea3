#pragma once

#include <optional>
#include <string>

#include "Game/Presentation/Status/CharacterStateIconTypes.h"
#include "Game/UI/Elements/Progress/CharacterProgressbar.h"
#include "Game/Utils/UnixTimeUtils.h"

namespace Game::Presentation {

namespace CharacterStatusTypes {
// What a status panel shows: a bar for each present bar model (an absent one hides its bar) and whether the
// character is a mini-boss.
struct Model {
    Model() = default;
    Model(std::optional<Elements::CharacterProgressbar::Model> health,
          std::optional<Elements::CharacterProgressbar::Model> endurance,
          std::optional<Elements::CharacterProgressbar::Model> mana, bool isMiniBoss)
        : HealthProgressbarModel(std::move(health)), EnduranceProgressbarModel(std::move(endurance)),
          ManaProgressbarModel(std::move(mana)), IsMiniBoss(isMiniBoss)
    {
    }
    std::optional<Elements::CharacterProgressbar::Model> HealthProgressbarModel;
    std::optional<Elements::CharacterProgressbar::Model> EnduranceProgressbarModel;
    std::optional<Elements::CharacterProgressbar::Model> ManaProgressbarModel;
    bool IsMiniBoss = false;
};
} // namespace CharacterStatusTypes

// The status over a character, whoever holds it: the content itself or the pooled panel that carries it.
class ICharacterStatus {
public:
    virtual ~ICharacterStatus() = default;
    virtual void Init(CharacterStatusTypes::Model model) = 0;
    virtual void Clear() = 0;
    virtual void Display() = 0;
    virtual void Hide() = 0;
    virtual void AddStateIcon(CharacterStateIconTypes::State state) = 0;
    virtual void RemoveStateIcon(const CharacterStateIconTypes::StateBaseInfo& stateBaseInfo) = 0;
    virtual void ClearStateIcons() = 0;
    virtual void SetQuestIcon(const std::string& questIcon) = 0;
    virtual void SetQuestCooldownIcon(DateTime finishTime) = 0;
    virtual void DisplaySpeech(const std::string& text, std::optional<float> duration) = 0;
    virtual void DisplayLevel(int level) = 0;
    virtual void HideLevel() = 0;
    virtual void SelectLevel() = 0;
    virtual void UnselectLevel() = 0;
};

} // namespace Game::Presentation
