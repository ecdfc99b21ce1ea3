#pragma once
// TEMPORARY local stand-in (never committed) until the row lands.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Objects/Component.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/Playables/CastEffects/SkillCard.h"

namespace Game::Playables {
class OnyraCardEffect;
}

namespace Game::Presentation {

namespace SkillCardsPanelTypes {
struct Model {
    Model(std::vector<Playables::SkillCardTypes::ModelPtr> cards,
          std::function<bool(Playables::OnyraCardEffect&)> onClickAction,
          std::function<BattleLogic::BattleResult()> calcBattleResult, bool disabled,
          std::function<bool()> isBattlePaused, bool isPrebattle)
        : Disabled(disabled), Cards(std::move(cards)), OnClickAction(std::move(onClickAction)),
          CalcBattleResult(std::move(calcBattleResult)), IsBattlePaused(std::move(isBattlePaused)),
          IsPrebattle(isPrebattle)
    {
    }
    bool Disabled;
    std::vector<Playables::SkillCardTypes::ModelPtr> Cards;
    std::function<bool(Playables::OnyraCardEffect&)> OnClickAction;
    std::function<BattleLogic::BattleResult()> CalcBattleResult;
    std::function<bool()> IsBattlePaused;
    bool IsPrebattle;
};
struct EventArgs {};
} // namespace SkillCardsPanelTypes

class SkillCardsPanel final : public Engine::Component {
public:
    using Model = SkillCardsPanelTypes::Model;
    Engine::Task<> InitAndDisplay(std::shared_ptr<const Model> m, bool isNew)
    {
        (void)isNew;
        model = std::move(m);
        GetGameObject().SetActive(true);
        co_return;
    }
    void CloseAndHide()
    {
        model.reset();
        GetGameObject().SetActive(false);
    }
    void Hide() { GetGameObject().SetActive(false); }
    void ResetScrollTo0(std::optional<float> f = std::nullopt)
    {
        (void)f;
        ++resets;
    }
    const std::shared_ptr<const Model>& CurModel() const { return model; }
    Engine::Event<SkillCardsPanel&, const SkillCardsPanelTypes::EventArgs&>& AllCardsDischarged() { return discharged; }
    int resets = 0;

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override
    {
        return target.AddComponent<SkillCardsPanel>();
    }

private:
    std::shared_ptr<const Model> model;
    Engine::Event<SkillCardsPanel&, const SkillCardsPanelTypes::EventArgs&> discharged;
};

} // namespace Game::Presentation
