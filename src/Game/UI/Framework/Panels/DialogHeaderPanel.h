/*
 * Declares a view that drives a title label and a nested values panel from one model. Bind hands
 * over the references, and a refresh passes the inner model on to the nested panel.
 */
#pragma once

#include <string>

#include "Engine/Objects/Ref.h"
#include "Game/UI/Framework/Panels/Values1Panel.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Text;
}

namespace Game::DialogHeaderPanelTypes {

struct Model {
    // Without a second argument the three values are empty, and the values panel then hides its
    // container.
    explicit Model(std::string title, Values1Panel::Model values1Panel = {})
        : Title(std::move(title)), Values1Panel(std::move(values1Panel))
    {
    }
    Model() = default;
    std::string Title;
    Game::Values1Panel::Model Values1Panel;
};

} // namespace Game::DialogHeaderPanelTypes

namespace Game {

// A dialog's title with a values panel beside it.
class DialogHeaderPanel final : public AbstractView<DialogHeaderPanelTypes::Model> {
public:
    using Model = DialogHeaderPanelTypes::Model;

    void Bind(Engine::Ref<Engine::Text> title, Engine::Ref<Values1Panel> values)
    {
        titleText = std::move(title);
        values1Panel = std::move(values);
    }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    std::span<IAbstractView* const> NearestChilds() const override;

private:
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Values1Panel> values1Panel;
    // Mutable because the const NearestChilds fills it in; the span returned there points at this
    // array and must not outlive the panel.
    mutable IAbstractView* children[1] = {nullptr};
};

} // namespace Game
