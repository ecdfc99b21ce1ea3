#pragma once

#include "Engine/Objects/Ref.h"
#include "Game/Model/User/CurMaxProgress.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Game::Presentation {

namespace BattleTeamHealthProgressbarTypes {
struct Model {
    explicit Model(CurMaxProgress progress) : Progress(std::move(progress)) {}
    Model() : Progress(0, 0) {}
    CurMaxProgress Progress;
};
} // namespace BattleTeamHealthProgressbarTypes

// The summed health of the player's battle team as a percentage and a bar.
class BattleTeamHealthProgressbar final : public AbstractView<BattleTeamHealthProgressbarTypes::Model> {
public:
    using Model = BattleTeamHealthProgressbarTypes::Model;

    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::RectTransform> filler;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Presentation
