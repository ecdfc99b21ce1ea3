/*
 * Shows how a battle ended: outcome, duration, pets with their stat rows, arena points and places,
 * and rewards that can be tapped for a hint. The long Display packs its arguments into a new Model
 * and starts the base display; InternalRefresh then fills the parts from CurrentModel, so a model
 * has to be in place before any refresh. Lists are filled from pools that are emptied before each
 * filling. The stats area switches between rows and explanations by a flag kept in the model.
 * Listeners and the panel's scale animation are held as members and let go when the dialog stops
 * or is destroyed.
 */
#include "Game/UI/Dialogs/Battle/BattleResultDialog.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Global/GlobalGameConfig.h"
#include "Game/Global/Translator.h"
#include "Game/Model/Booster/RewardCard.h"
#include "Game/UI/Dialogs/Battle/BattleResultRules.h"
#include "Game/UI/Framework/Hints/Simple1ItemHint.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& ResultLogger()
{
    // Created at the first call and kept for the rest of the run.
    static const Logger& logger = Logger::Create<BattleResultDialog>();
    return logger;
}

// Show, Translated and Plain skip a reference whose object is gone or was never set, so a dialog
// without some of its parts still refreshes the others.
void Show(const Engine::Ref<Engine::Transform>& transform, bool value)
{
    if (auto* alive = transform.Get()) alive->GetGameObject().SetActive(value);
}

void Translated(const Engine::Ref<Engine::Text>& text, std::string_view key)
{
    if (auto* label = text.Get()) TextLabelExtension::SetTextFixedTranslated(*label, key);
}

// For values that are already final text, such as numbers and times, which must not be looked up
// as translation keys.
void Plain(const Engine::Ref<Engine::Text>& text, std::string_view value)
{
    if (auto* label = text.Get()) label->SetTextFixed(value);
}

} // namespace

namespace BattleResultDialogTypes {

Model::Model(PBattleType battleType, bool isWin, std::shared_ptr<const std::vector<Reward::Model>> rewards,
             std::vector<Game::CardView::Model> pets, std::optional<PBattleStats> stats, float battleDuration,
             std::optional<IBattleResultDialog::ArenaData> arenaData)
    : BattleType(battleType), IsWin(isWin), Rewards(std::move(rewards)), Pets(std::move(pets)), Stats(std::move(stats)),
      BattleDuration(battleDuration), ArenaData(arenaData)
{
    // An empty list is fine and means no rewards; only a missing list is refused, because
    // RefreshRewards dereferences it unchecked.
    if (!Rewards) throw ArgumentNullException("rewards");
}

} // namespace BattleResultDialogTypes

// The general way to open a view has no result to show, so it is closed off here. Use the overload
// that takes the battle's data.
void BattleResultDialog::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("BattleResultDialog opens only with its battle's result");
}

void BattleResultDialog::Display(PBattleType battleType, bool isWin, std::vector<Reward::Model> rewards,
                                 float battleDuration, std::vector<Game::CardView::Model> pets,
                                 std::optional<PBattleStats> stats, std::optional<ArenaData> arenaData)
{
    // The model goes in before the base display starts, since the refresh reads it unchecked.
    // Being new each time, it also starts with a fresh explanation flag.
    modelContainer.emplace(std::make_shared<Model>(
        battleType, isWin, std::make_shared<const std::vector<Reward::Model>>(std::move(rewards)), std::move(pets),
        std::move(stats), battleDuration, arenaData));
    // The qualified name calls the base version directly. A plain Display(true) would end in the
    // override above and throw.
    Base::AbstractViewBase::Display(true);
}

void BattleResultDialog::OnInitialization(bool fromCreation)
{
    Base::OnInitialization(fromCreation);
    // The listeners hold a reference that can be tested instead of a bare `this`, so a click that
    // arrives after the dialog is gone does nothing.
    Engine::Ref<BattleResultDialog> self(this);
    if (auto* button = parts.okButton.Get())
        okClick = button->AddListener([self] {
            if (self) self->OkButton_Clicked();
        });
    if (auto* button = parts.statsInfoButton.Get())
        infoClick = button->AddListener([self] {
            if (self) self->StatsInfoButton_Clicked();
        });
}

void BattleResultDialog::InternalRefresh()
{
    Base::InternalRefresh();
    const Model& model = *CurrentModel();
    RefreshPets();
    RefreshStats();
    RefreshRewards();
    Translated(parts.okButtonText, "ok");
    Plain(parts.battleDurationText, GlobalUIConstants::GetFormattedTime1(model.BattleDuration));
    Translated(parts.winText, "victory_text");
    Translated(parts.loseText, "defeat_text");
    Show(parts.winHead, model.IsWin);
    Show(parts.loseHead, !model.IsWin);
    Show(parts.loseSpacer, !model.IsWin);
    // Set only after a defeat, as the key depends on the battle type. After a victory the old text
    // may stay, because its container is hidden.
    if (!model.IsWin) Translated(parts.loseDescText, BattleResult::LoseDescKey(model.BattleType));
    Show(parts.arenaRewardContainer, model.ArenaData.has_value());
    // Without arena data the three texts keep their last values, unseen in the hidden container.
    if (model.ArenaData) {
        Plain(parts.arenaPointsText, BattleResult::ArenaPointsText(model.ArenaData->Points));
        Plain(parts.arenaOldPlaceText, std::to_string(model.ArenaData->OldPlace));
        Plain(parts.arenaNewPlaceText, std::to_string(model.ArenaData->NewPlace));
    }
}

void BattleResultDialog::RefreshPets()
{
    auto* pool = parts.petsPool.Get();
    if (!pool) return;
    // Tiles of the previous result go back first; otherwise the new pets would be added below
    // them.
    pool->ReleaseAll();
    for (const Game::CardView::Model& pet : CurrentModel()->Pets) {
        Engine::Ref<Elements::CardView> tile = pool->Get();
        // A tile from the pool may have served before, so its old handlers are removed before it
        // gets the new pet. An icon without a configured offset gets a zero one, which also clears
        // the offset of an earlier pet.
        tile->ClearEvents();
        tile->Refresh(pet);
        tile->SetIconOffset(GlobalGameConfig::Singleton().IconOffset(pet.Icon).value_or(Engine::Vector2{}));
        if (auto& panel = tile->DebugPetSlotPanel()) panel->Hide();
    }
}

void BattleResultDialog::RefreshStats()
{
    auto* pool = parts.statItemPool.Get();
    // Released before the check for stats, so a result without them shows an empty list and not
    // the rows of the last battle.
    if (pool) pool->ReleaseAll();
    const Model& model = *CurrentModel();
    if (!model.Stats) {
        ResultLogger().LogWarning("stop because null stats");
        return;
    }
    std::vector<std::string> kinds;
    for (const auto& pet : model.Pets) kinds.push_back(pet.Kind);
    if (pool) {
        for (const auto& row : BattleResult::BuildStatRows(kinds, *model.Stats)) pool->Get()->Refresh(row);
    }
    Translated(parts.stat1DescText, "bstat_fig_applied_damage");
    Translated(parts.stat2DescText, "bstat_fig_received_damage");
    Translated(parts.stat3DescText, "bstat_fig_applied_heal");
    Translated(parts.stat4DescText, "bstat_fig_applied_states");
    // Applied without animation: a refresh puts the area straight into the state the flag asks
    // for.
    RefreshStatsExtra(true);
}

void BattleResultDialog::RefreshStatsExtra(bool isZeroDuration)
{
    const bool descShown = CurrentModel()->IsStatsDescActive;
    Engine::Image* info = parts.statsInfoButton_Info.Get();
    Engine::Image* back = parts.statsInfoButton_Back.Get();
    if (info) info->GetGameObject().SetActive(!descShown);
    if (back) back->GetGameObject().SetActive(descShown);
    // The target graphic follows the visible face, so the button's reaction to a press is not
    // spent on the hidden one.
    if (auto* button = parts.statsInfoButton.Get()) button->SetTargetGraphic(descShown ? back : info);
    // Opening the explanations with d = 0.1: the rows shrink with delay 0 and the panel grows with
    // delay 0.1, so the swap takes 0.2 in all. Closing gives the delay to the rows instead. With d
    // = 0 both change at once.
    const float d = isZeroDuration ? 0.0f : 0.1f;
    // The rows fold first and the panel grows after them; closing runs the other way round.
    if (auto* pool = parts.statItemPool.Get()) {
        for (const auto& row : pool->InUse())
            if (row) row->RefreshScale(!descShown, descShown ? 0.0f : d, d);
    }
    if (auto* panel = parts.statsDescPanel.Get())
        Elements::StatItem::RefreshScale(*panel, descPanelScale, descShown, descShown ? d : 0.0f, d);
}

void BattleResultDialog::RefreshRewards()
{
    Translated(parts.rewardsTitleText, "reward_text");
    // The old subscriptions are let go before the views return to the pool, so that a reused view
    // does not report a click for an earlier refresh as well.
    rewardClicks.clear();
    auto* pool = parts.rewardsPool.Get();
    if (!pool) return;
    pool->ReleaseAll();
    for (const Reward::Model& reward : *CurrentModel()->Rewards) {
        Engine::Ref<Elements::RewardView> view = pool->Get();
        view->Refresh(reward);
        Engine::Ref<BattleResultDialog> self(this);
        rewardClicks.push_back(view->Clicked().Subscribe([self](const Elements::RewardEventArgs& e) {
            if (self && e.Sender) self->Reward_Clicked(*e.Sender);
        }));
    }
}

// The chest's own hint is tried first. Only when that call reports that nothing was shown are a
// title and a description put together by reward type.
void BattleResultDialog::Reward_Clicked(Elements::RewardView& view)
{
    const Reward::Model& reward = view.CurrentModel();
    Engine::Ref<Engine::RectTransform> rt(view.GetGameObject().GetComponent<Engine::RectTransform>());
    if (MainUISingleton::TryShowItemHint(reward.Chest, rt, 0.0f, 0.5f, false, false)) return;
    const Translator& translator = Translator::Singleton();
    std::string title;
    std::string description;
    // Type and content are both checked, so a reward whose content is missing lands in the error
    // branch. For a card of kind "abc" the keys are "abc" and "abc_desc"; quest items have their
    // own title but share one description.
    if (reward.RewardType == Reward::Model::RewardTypee::RewardCard && reward.RewardCard) {
        title = translator.Translate(reward.RewardCard->Kind());
        description = translator.Translate(reward.RewardCard->Kind() + "_desc");
    } else if (reward.RewardType == Reward::Model::RewardTypee::QuestItem && reward.QuestItem) {
        title = translator.Translate(reward.QuestItem->itemkind());
        description = translator.Translate("quest_item_desc");
    } else {
        ResultLogger().LogError(fmt::format("bad rewardModel.RewardType={0}", static_cast<int>(reward.RewardType)));
        return;
    }
    MainUISingleton::TryShowItemHint(
        reward.Chest, rt, 0.0f, 0.5f, false, false,
        Simple1ItemHint::CustomArgs(Simple1ItemHint::ElementsMode::_1, std::move(title), std::move(description)));
}

// A click without a model is ignored. The flag lives in the model, so a later refresh of the same
// result keeps the chosen side.
void BattleResultDialog::StatsInfoButton_Clicked()
{
    if (!CurrentModel()) return;
    CurrentModel()->IsStatsDescActive = !CurrentModel()->IsStatsDescActive;
    RefreshStatsExtra(false);
}

void BattleResultDialog::OkButton_Clicked()
{
    PlayHide();
}

void BattleResultDialog::StopExecutableInternal()
{
    Base::StopExecutableInternal();
    // Only the panel's animation is held by the dialog; the rows are animated through their own
    // RefreshScale.
    descPanelScale.Dispose();
}

void BattleResultDialog::OnDestroyInternal()
{
    Base::OnDestroyInternal();
    okClick.Dispose();
    infoClick.Dispose();
    rewardClicks.clear();
}

// Copies the references only, not the model, the listeners or a running animation. Until
// RemapReferences runs, the copy still points at the parts of the source.
Engine::Component* BattleResultDialog::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BattleResultDialog>();
    copy->parts = parts;
    return copy;
}

void BattleResultDialog::RemapReferences(const Engine::CloneMap& map)
{
    // Generic because the parts refer to different types. Every reference added to Parts needs a
    // line below, or a cloned dialog would go on changing the source's object.
    auto remap = [&](auto& ref) { ref = map.Remap(ref); };
    remap(parts.petsPool);
    remap(parts.statItemPool);
    remap(parts.rewardsPool);
    remap(parts.rewardsTitleText);
    remap(parts.okButton);
    remap(parts.okButtonText);
    remap(parts.battleDurationText);
    remap(parts.winText);
    remap(parts.loseText);
    remap(parts.winHead);
    remap(parts.loseHead);
    remap(parts.loseSpacer);
    remap(parts.loseDescText);
    remap(parts.arenaRewardContainer);
    remap(parts.arenaPointsText);
    remap(parts.arenaOldPlaceText);
    remap(parts.arenaNewPlaceText);
    remap(parts.statsInfoButton);
    remap(parts.statsInfoButton_Info);
    remap(parts.statsInfoButton_Back);
    remap(parts.statsDescPanel);
    remap(parts.stat1DescText);
    remap(parts.stat2DescText);
    remap(parts.stat3DescText);
    remap(parts.stat4DescText);
}

} // namespace Game::Dialogs
