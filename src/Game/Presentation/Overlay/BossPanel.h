#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Game/Presentation/Status/CharacterStateIconsPanel.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Game::Elements {
class SimpleProgressbarView;
}

namespace Game::Presentation {

namespace BossPanelTypes {
struct Model {
    Model(std::string kind, int level, Game::SimpleProgressbarView::Model healthProgressbar,
          Game::SimpleProgressbarView::Model enduranceProgressbar)
        : Kind(std::move(kind)), Level(level), HealthProgressbar(std::move(healthProgressbar)),
          EnduranceProgressbar(std::move(enduranceProgressbar))
    {
    }
    // Also the translation key of the boss's name.
    std::string Kind;
    int Level = 0;
    Game::SimpleProgressbarView::Model HealthProgressbar;
    Game::SimpleProgressbarView::Model EnduranceProgressbar;
};
} // namespace BossPanelTypes

// The status of a boss shown at the top of the battle screen instead of over its head: name and level, health
// and endurance, and its state icons, one icon a kind.
class BossPanel final : public Engine::Component {
public:
    using Model = BossPanelTypes::Model;
    using IconModel = CharacterStateIconTypes::Model;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Elements::SimpleProgressbarView> healthProgressbarView;
    Engine::Ref<Elements::SimpleProgressbarView> enduranceProgressbarView;
    Engine::Ref<CharacterStateIconsPanel> stateIconsPanel;

    // A second boss while the panel is up replaces the content without playing "show" again.
    void InitAndDisplay(Model newModel);
    void ClearAndHide();
    void TryClearAndHideIfVisibleAndEmpty();
    bool HasModel() const { return model.has_value(); }
    const std::optional<Model>& CurrentModel() const { return model; }

    void AddStateIcon(CharacterStateIconTypes::State state);
    void RemoveStateIcon(const CharacterStateIconTypes::StateBaseInfo& stateBaseInfo);
    void ClearStateIcons();
    // The marks shown, in their order.
    std::vector<IconModel> StateIcons() const;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Clear();
    void Refresh();

    std::optional<Model> model;
};

} // namespace Game::Presentation
