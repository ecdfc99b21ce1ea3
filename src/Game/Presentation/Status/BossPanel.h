#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Engine/Objects/Component.h"
#include "Game/Presentation/Status/CharacterStateIconTypes.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Game::Presentation {

// The overlay's panel of the boss fighting now: whom it shows and the boss's state marks. A character view
// sends its states here only while the panel has a boss.
class BossPanel final : public Engine::Component {
public:
    class Model {
    public:
        Model(std::string kind, int level, SimpleProgressbarView::Model healthProgressbar,
              SimpleProgressbarView::Model enduranceProgressbar)
            : Kind(std::move(kind)), Level(level), HealthProgressbar(std::move(healthProgressbar)),
              EnduranceProgressbar(std::move(enduranceProgressbar))
        {
        }
        std::string Kind;
        int Level;
        SimpleProgressbarView::Model HealthProgressbar;
        SimpleProgressbarView::Model EnduranceProgressbar;
    };

    void InitAndDisplay(Model newModel);
    // Hidden first, then emptied.
    void ClearAndHide();
    void TryClearAndHideIfVisibleAndEmpty();
    bool HasModel() const { return model.has_value(); }
    const std::optional<Model>& CurrentModel() const { return model; }

    void AddStateIcon(CharacterStateIconTypes::State state) { stateIcons.Add(std::move(state)); }
    void RemoveStateIcon(const CharacterStateIconTypes::StateBaseInfo& stateBaseInfo)
    {
        stateIcons.Remove(stateBaseInfo);
    }
    void ClearStateIcons() { stateIcons.Clear(); }
    const std::vector<CharacterStateIconTypes::Model>& StateIcons() const { return stateIcons.All(); }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::optional<Model> model;
    CharacterStateIconTypes::Icons stateIcons;
};

} // namespace Game::Presentation
