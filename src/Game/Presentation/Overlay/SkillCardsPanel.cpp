/*
 * Fills a scrolling row with skill cards borrowed from a pool of effects and gives them back on
 * closing. InitAndDisplay is a coroutine that may wait for each effect, so id numbers the runs: a
 * run that wakes to a different id returns its effect and stops. Each Item ties a card to its
 * effect and its two subscriptions. CloseAndHide undoes this, and the order of its steps matters
 * because the cards belong to the effects, not to the row.
 */
#include "Game/Presentation/Overlay/SkillCardsPanel.h"

#include <algorithm>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Timeline/Director.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Playables/CastEffects/OnyraCardEffect.h"
#include "Game/Playables/CastEffects/OnyraCardEffectPool.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation {

namespace {

Logger& logger = Logger::Create("SkillCardsPanel");

} // namespace

namespace SkillCardsPanelTypes {

Model::Model(std::vector<Playables::SkillCard::ModelPtr> cards, OnClickFunc onClickAction,
             CalcBattleResultFunc calcBattleResult, bool disabled, IsBattlePausedFunc isBattlePaused, bool isPrebattle)
    : Disabled(disabled), Cards(std::move(cards)), OnClickAction(std::move(onClickAction)),
      CalcBattleResult(std::move(calcBattleResult)), IsBattlePaused(std::move(isBattlePaused)), IsPrebattle(isPrebattle)
{
    // The two callbacks are called without a test later and so must be set. IsBattlePaused may be
    // empty, which counts as not paused.
    if (!OnClickAction) throw ArgumentNullException("onClickAction");
    if (!CalcBattleResult) throw ArgumentNullException("calcBattleResult");
    if (std::ranges::any_of(Cards, [](const auto& card) { return !card; })) throw ArgumentNullException("cards");
}

} // namespace SkillCardsPanelTypes

Playables::OnyraCardEffectPool& SkillCardsPanel::OnyraCardEffectPool()
{
    return Playables::OnyraCardEffectPoolSingleton::Component();
}

// A card is discharged when its energy does not reach one charge: with a charge of 3, energy 2 is
// discharged and 3 is not. A charge of zero or less counts as discharged whatever the energy.
bool SkillCardsPanel::IsCardDischarged(const Playables::SkillCard::Model& cardModel)
{
    return cardModel.EnergyInCharge <= 0 || cardModel.EnergyProgress.Progress.Cur() < cardModel.EnergyInCharge;
}

// The model is taken by value, so the coroutine holds its own share and the loop over its cards
// stays valid across each wait. With isNew false, cards already in the row are kept and refreshed.
Engine::Task<> SkillCardsPanel::InitAndDisplay(ModelPtr newModel, bool isNew)
{
    if (!newModel) throw ArgumentNullException("model");
    ++id;
    if (isNew) CloseAndHide();
    // Taken after CloseAndHide, which raises id too; taken earlier, this run would find itself
    // outdated after its first wait.
    const int run = id;
    Engine::Ref<SkillCardsPanel> self(this);
    if (!createdItems) createdItems.emplace();
    model = newModel;
    for (const Playables::SkillCard::ModelPtr& cardModel : newModel->Cards) {
        SkillCardsPanel* panel = self.Get();
        if (!panel) co_return;
        // Matching is by ObjectKey, so keys must differ within one list: a second model with the
        // same key would take over the first one's card.
        Item* existing = panel->FindItem(cardModel->ObjectKey);
        Engine::Ref<Playables::OnyraCardEffect> effect;
        if (existing) {
            effect = existing->Effect;
        } else {
            effect = co_await OnyraCardEffectPool().Get(cardModel->Kind);
            // The panel may have been destroyed, closed or filled anew during the wait, so it is
            // looked up again. The effect just received is in no Item yet, and CloseAndHide can't
            // return it, so it is released here.
            panel = self.Get();
            if (!panel || panel->id != run) {
                logger.LogWarning("stop because diff id's");
                if (Playables::OnyraCardEffect* got = effect.Get()) OnyraCardEffectPool().Release(*got);
                co_return;
            }
        }
        Playables::OnyraCardEffect* cardEffect = effect.Get();
        if (!cardEffect) throw InvalidOperationException("The effect of " + cardModel->ObjectKey + " is gone");
        Playables::SkillCard* card = existing ? existing->Card.Get() : nullptr;
        if (!existing) card = cardEffect->MoveCardAndReturn(panel->NewCardContainer(*cardEffect));
        if (!card) throw InvalidOperationException("The effect of " + cardModel->ObjectKey + " has no card");
        card->Refresh(cardModel);
        // Drops the listeners of an earlier showing before this one adds its own.
        card->ClearEvents();
        Engine::Ref<Playables::SkillCard> cardRef(card);
        Engine::Subscription clicks =
            card->Clicked().Subscribe([self, cardRef, effect](Playables::SkillCard&, const auto&) {
                SkillCardsPanel* alive = self.Get();
                Playables::SkillCard* shown = cardRef.Get();
                Playables::OnyraCardEffect* owner = effect.Get();
                if (alive && shown && owner) alive->OnCardClicked(*shown, *owner);
            });
        Engine::Subscription uiEnds =
            card->UITimelineCompleted().Subscribe([self, cardRef](Playables::SkillCard&, const auto&) {
                SkillCardsPanel* alive = self.Get();
                Playables::SkillCard* shown = cardRef.Get();
                if (alive && shown) alive->OnCardUITimelineCompleted(*shown);
            });
        // A card joining the row starts from the model's state, whatever an earlier showing left on it; one
        // already in the row keeps what was done to it since (a tutorial's disable stays).
        if (newModel->Disabled)
            card->SetDisable();
        else if (!existing)
            card->SetEnable();
        if (existing) {
            existing->clicks = std::move(clicks);
            existing->uiEnds = std::move(uiEnds);
        } else {
            // The Item keeps the subscriptions, so they last as long as the card is in the row.
            // Holding it by pointer keeps its address steady while the vector grows.
            panel->createdItems->push_back(
                std::make_unique<Item>(Item{cardRef, effect, std::move(clicks), std::move(uiEnds)}));
        }
    }
    SkillCardsPanel* panel = self.Get();
    if (!panel) co_return;
    panel->Display(newModel);
    panel->ResetScrollTo0();
}

SkillCardsPanel::Item* SkillCardsPanel::FindItem(const std::string& objectKey)
{
    if (!createdItems) return nullptr;
    for (const std::unique_ptr<Item>& item : *createdItems) {
        const Playables::SkillCard* card = item->Card.Get();
        if (card && card->CurrentModel() && card->CurrentModel()->ObjectKey == objectKey) return item.get();
    }
    return nullptr;
}

// Makes an empty holder in the row for one card, as large as the card when its rectangle is known.
// The card is moved into it and later out again, while the holder itself is destroyed on closing.
Engine::Transform& SkillCardsPanel::NewCardContainer(const Playables::OnyraCardEffect& effect)
{
    Engine::Transform* parent = cardsContainer.Get();
    if (!parent) throw InvalidOperationException("SkillCardsPanel has no cardsContainer");
    Engine::GameObject* container = Engine::GameObject::Create(std::string(CardContainerName), *parent);
    auto* rect = container->AddComponent<Engine::RectTransform>();
    Engine::Transform& place = container->GetTransform();
    place.SetLocalScale({1.0f, 1.0f, 1.0f});
    if (const Engine::RectTransform* cardRect = effect.CardRectTransform())
        rect->SetSizeDelta(cardRect->GetRect().Size());
    place.SetLocalPosition({0.0f, 0.0f, 0.0f});
    return place;
}

void SkillCardsPanel::OnCardClicked(Playables::SkillCard& card, Playables::OnyraCardEffect& effect)
{
    if (!model) return;
    // During a pause a tap shows the item's hint instead of casting, unless ignoreBattlePaused is
    // set.
    if (!ignoreBattlePaused && model->IsBattlePaused && model->IsBattlePaused()) {
        const Playables::SkillCard::ModelPtr& cardModel = card.CurrentModel();
        if (cardModel)
            MainUISingleton::TryShowItemHint(cardModel->Kind,
                                             Engine::Ref<Engine::RectTransform>(card.CardRectTransform()), 0.0f, 0.5f,
                                             false, false);
        return;
    }
    // From here a cast needs an undecided battle, an effect that is not already playing and a
    // charged card; a tap that misses one of these is dropped.
    if (model->CalcBattleResult() != BattleLogic::BattleResult::None) return;
    if (effect.TotalPlayableDirector_State() == Engine::PlayState::Playing) return;
    const Playables::SkillCard::ModelPtr& cardModel = card.CurrentModel();
    if (!cardModel || IsCardDischarged(*cardModel)) return;
    // The cast decides on mana and tells the player what is missing; its answer changes nothing here.
    (void)model->OnClickAction(effect);
}

void SkillCardsPanel::OnCardUITimelineCompleted(Playables::SkillCard& card)
{
    const Playables::SkillCard::ModelPtr& cardModel = card.CurrentModel();
    // A card with a charge left stays in the row for another cast.
    if (!cardModel || !IsCardDischarged(*cardModel)) return;
    card.StopExecutable();
    if (Engine::Transform* container = card.GetTransform().Parent()) container->GetGameObject().SetActive(false);
    // Judged by the models, not by the holders on screen, so the event waits for the last charged
    // card in the list.
    if (model && std::ranges::all_of(model->Cards, [](const auto& each) { return IsCardDischarged(*each); }))
        allCardsDischarged.Raise(*this);
}

void SkillCardsPanel::CloseAndHide()
{
    ++id;
    Hide();
    if (createdItems) {
        for (const std::unique_ptr<Item>& item : *createdItems) {
            // The listeners go first, so that stopping the card can't call back into
            // OnCardUITimelineCompleted.
            item->clicks.Dispose();
            item->uiEnds.Dispose();
            if (Playables::SkillCard* card = item->Card.Get()) card->StopExecutable();
            if (Playables::OnyraCardEffect* effect = item->Effect.Get()) {
                // The card must return to its effect before the holders are destroyed below, or it
                // would be destroyed with its holder and the pool would get back an effect without
                // a card.
                effect->SetCardParentToOld();
                OnyraCardEffectPool().Release(*effect);
            }
        }
        createdItems.reset();
    }
    if (Engine::Transform* parent = cardsContainer.Get()) {
        // The holders are gathered first, so that destroying them can't disturb the walk over the
        // children.
        std::vector<Engine::GameObject*> containers;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            containers.push_back(&parent->GetChild(i)->GetGameObject());
        for (Engine::GameObject* container : containers) Engine::Object::Destroy(container);
    }
    model.reset();
    ignoreBattlePaused = false;
}

void SkillCardsPanel::ResetScrollTo0(std::optional<float> xFactorBattlePhase)
{
    if (!model) {
        logger.LogWarning("stop, null model");
        return;
    }
    Engine::ScrollRect* scroll = scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) {
        logger.LogWarning("stop, null or destroyed scrollRect");
        return;
    }
    // A given factor switches to the battle layout even for a prebattle model.
    const bool pre = !xFactorBattlePhase && model->IsPrebattle;
    const std::size_t n = model->Cards.size();
    const std::size_t fitting = pre ? 7 : 5;
    // A short row is centred and a long one starts at the left: before battle 6 cards are centred
    // and 7 are not, in battle 4 and 5.
    content->SetPivot({n < fitting ? 0.5f : 0.0f, content->Pivot().y});
    // Without a factor x is 0, except for a prebattle row of 7 or more, which starts at ScrolledX.
    // A factor of 0.25 gives three quarters of ScrolledX.
    const float x = pre && n > 6 ? ScrolledX : (1.0f - xFactorBattlePhase.value_or(1.0f)) * ScrolledX;
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

// If several cards share a kind, the first in the row is returned; null means there is none.
Playables::SkillCard* SkillCardsPanel::GetSkillCard(const std::string& kind) const
{
    for (Playables::SkillCard* card : SkillCards())
        if (card->CurrentModel() && card->CurrentModel()->Kind == kind) return card;
    return nullptr;
}

// The pointers are borrowed: the cards stay with their effects, and CloseAndHide gives them back,
// so the list should not be kept.
std::vector<Playables::SkillCard*> SkillCardsPanel::SkillCards() const
{
    std::vector<Playables::SkillCard*> cards;
    if (createdItems)
        for (const std::unique_ptr<Item>& item : *createdItems)
            if (Playables::SkillCard* card = item->Card.Get()) cards.push_back(card);
    return cards;
}

void SkillCardsPanel::OnDestroyInternal()
{
    // Whatever run is still waiting for an effect gives it back when it returns.
    ++id;
}

Engine::Component* SkillCardsPanel::CopyTo(Engine::GameObject& target) const
{
    // The model and the cards are left out, so a clone starts with an empty row.
    auto* copy = target.AddComponent<SkillCardsPanel>();
    copy->scrollRect = scrollRect;
    copy->cardsContainer = cardsContainer;
    return copy;
}

void SkillCardsPanel::RemapReferences(const Engine::CloneMap& map)
{
    scrollRect = map.Remap(scrollRect);
    cardsContainer = map.Remap(cardsContainer);
}

} // namespace Game::Presentation
