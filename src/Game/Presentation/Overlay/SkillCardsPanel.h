#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battle/BattleLogic/BattleResult.h"
#include "Game/Playables/CastEffects/SkillCard.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace Engine

namespace Game::Playables {
class OnyraCardEffect;
class OnyraCardEffectPool;
} // namespace Game::Playables

namespace Game::Presentation {

class SkillCardsPanel;

namespace SkillCardsPanelTypes {

using OnClickFunc = std::function<bool(Playables::OnyraCardEffect&)>;
using CalcBattleResultFunc = std::function<BattleLogic::BattleResult()>;
using IsBattlePausedFunc = std::function<bool()>;

// What the row shows and what a tap on a card does. The functions reach the battle; built by the `WhileAlive`
// helpers they hold it weakly, so a row outliving its battle casts nothing.
class Model {
public:
    // Missing cards, onClickAction or calcBattleResult is an ArgumentNullException naming it.
    Model(std::vector<Playables::SkillCard::ModelPtr> cards, OnClickFunc onClickAction,
          CalcBattleResultFunc calcBattleResult, bool disabled, IsBattlePausedFunc isBattlePaused, bool isPrebattle);

    bool Disabled = false;
    std::vector<Playables::SkillCard::ModelPtr> Cards;
    OnClickFunc OnClickAction;
    CalcBattleResultFunc CalcBattleResult;
    IsBattlePausedFunc IsBattlePaused;
    bool IsPrebattle = false;

    // A cast through `owner` while it lives; nothing (false) after.
    template <class Owner, class F>
    static OnClickFunc CastWhileAlive(std::weak_ptr<Owner> owner, F cast)
    {
        return [owner = std::move(owner), cast = std::move(cast)](Playables::OnyraCardEffect& effect) {
            const std::shared_ptr<Owner> alive = owner.lock();
            return alive ? static_cast<bool>(cast(*alive, effect)) : false;
        };
    }
    // The battle's result while `owner` lives; `None` after (the cast itself then does nothing).
    template <class Owner, class F>
    static CalcBattleResultFunc ResultWhileAlive(std::weak_ptr<Owner> owner, F result)
    {
        return [owner = std::move(owner), result = std::move(result)] {
            const std::shared_ptr<Owner> alive = owner.lock();
            return alive ? result(*alive) : BattleLogic::BattleResult::None;
        };
    }
    // The battle's pause while `owner` lives; not paused after.
    template <class Owner, class F>
    static IsBattlePausedFunc PausedWhileAlive(std::weak_ptr<Owner> owner, F paused)
    {
        return [owner = std::move(owner), paused = std::move(paused)] {
            const std::shared_ptr<Owner> alive = owner.lock();
            return alive ? static_cast<bool>(paused(*alive)) : false;
        };
    }
};

using ModelPtr = std::shared_ptr<const Model>;

// A shown card and the cast effect whose template it belongs to.
struct Item {
    Engine::Ref<Playables::SkillCard> Card;
    Engine::Ref<Playables::OnyraCardEffect> Effect;
    Engine::Subscription clicks;
    Engine::Subscription uiEnds;
};

} // namespace SkillCardsPanelTypes

// The row of special cards a player taps to cast. Each card is borrowed from its cast effect into a container of
// the row while shown and given back with the effect at the close. A display run waits for effects from the
// pool; a later run or a close overtakes it, and the overtaken run returns what it got.
class SkillCardsPanel final : public AbstractView<SkillCardsPanelTypes::ModelPtr> {
public:
    using Model = SkillCardsPanelTypes::Model;
    using ModelPtr = SkillCardsPanelTypes::ModelPtr;
    using Item = SkillCardsPanelTypes::Item;

    static constexpr std::string_view CardContainerName = "cardContainer";
    static constexpr float ScrolledX = -400.0f;

    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::Transform> cardsContainer;

    // Started and left running by its callers. `isNew` closes the previous content first.
    Engine::Task<> InitAndDisplay(ModelPtr newModel, bool isNew);
    void CloseAndHide();
    void ResetScrollTo0(std::optional<float> xFactorBattlePhase = std::nullopt);

    // Less energy than one charge; a card of no energy per charge has no charge at all.
    static bool IsCardDischarged(const Playables::SkillCard::Model& cardModel);
    Playables::SkillCard* GetSkillCard(const std::string& kind) const;
    std::vector<Playables::SkillCard*> SkillCards() const;
    const ModelPtr& CurModel() const { return model; }
    bool IsIgnoreBattlePaused() const { return ignoreBattlePaused; }
    void SetIsIgnoreBattlePaused(bool value) { ignoreBattlePaused = value; }
    static Playables::OnyraCardEffectPool& OnyraCardEffectPool();

    Engine::Event<SkillCardsPanel&>& AllCardsDischarged() { return allCardsDischarged; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override { AbstractView::InternalRefresh(); }
    void OnDestroyInternal() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void OnCardClicked(Playables::SkillCard& card, Playables::OnyraCardEffect& effect);
    void OnCardUITimelineCompleted(Playables::SkillCard& card);
    Item* FindItem(const std::string& objectKey);
    Engine::Transform& NewCardContainer(const Playables::OnyraCardEffect& effect);

    ModelPtr model;
    std::optional<std::vector<std::unique_ptr<Item>>> createdItems;
    bool ignoreBattlePaused = false;
    int id = 0;
    Engine::Event<SkillCardsPanel&> allCardsDischarged;
};

} // namespace Game::Presentation
