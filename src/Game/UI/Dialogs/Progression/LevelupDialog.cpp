/*
 * Shows a newly reached level with its rewards and a scrollable strip of level cells. A level
 * change puts the number in a static waiting list; a refresh of the dialog stack takes the first
 * level that can show, and the dialog builds its model and queues it. The dialog's refresh then
 * hands rewards and cells to their views, which load icons and answer taps. Scrolling calls back
 * into the dialog, which clamps the strip by widths measured from the last fill. The lists outlive
 * a holder but its subscriptions do not, so Init must run again for a new one.
 */
#include "Game/UI/Dialogs/Progression/LevelupDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Scenes/SceneManager.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Dialogs/Boosters/BoosterDialogsServices.h"
#include "Game/UI/Framework/Dialogs/DialogsManager.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UI/Framework/Root/MainUI.h"
#include "Game/UI/Widgets/Hints/CommonHint.h"
#include "Game/UI/Widgets/Hints/CommonHintBuild.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

const Logger& LevelupLogger()
{
    static const Logger& logger = Logger::Create("LevelupDialog");
    return logger;
}

// A label whose reference yields no object is skipped, so the rest of a refresh still goes
// through.
void SetTranslated(const Engine::Ref<Engine::Text>& label, std::string_view key)
{
    if (auto* text = label.Get()) TextLabelExtension::SetTextFixedTranslated(*text, key, "");
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (auto* alive = object.Get()) alive->SetActive(active);
}

Engine::Ref<Engine::RectTransform> RectOf(Engine::Component& view)
{
    return Engine::Ref<Engine::RectTransform>(view.GetGameObject().GetComponent<Engine::RectTransform>());
}

} // namespace

// ---- A level cell ----

void LevelupItem::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // The model is read at the tap, not here, so a pooled cell that was given another level shows
    // the hint of the level it holds now.
    if (auto* tapped = button.Get())
        tap = tapped->AddListener([this] {
            const auto& kind = CurrentModel().Kind;
            // A pet cell has no popup of its own: nothing shows.
            if (kind) MainUISingleton::TryShowItemHint(*kind, RectOf(*this), 0.0f, 0.5f, false, false);
        });
}

void LevelupItem::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const LevelupTypes::Item& model = CurrentModel();
    if (auto* text = levelText.Get()) text->SetTextFixed(std::to_string(model.Level));
    // A missing icon and an empty icon name count alike: both containers and the mark go off, and
    // nothing is loaded.
    const bool hasIcon = model.Icon.has_value() && !model.Icon->empty();
    SetActive(defaultIconContainer, hasIcon && !model.IsPetIcon);
    SetActive(petIconContainer, hasIcon && model.IsPetIcon);
    SetActive(markIcon, hasIcon);
    SetActive(markIconChild, hasIcon);
    if (hasIcon) sprite.Load(*model.Icon, model.IsPetIcon ? petIcon : defaultIcon);
    if (hasIcon && !model.IsPetIcon && defaultIconBlackoutMaskImage)
        mask.Load(MaskSpriteName(*model.Icon), defaultIconBlackoutMaskImage);
    // An inactive cell leaves its animation to OnEnableInternal, which plays the state of the
    // model held at that time.
    if (IsActiveInHierarchy()) PlayAnimatorState();
}

// For example "pack_gold_icon" gives "pack_gold_mask.shop.ui". A name without "_" is kept whole,
// since rfind then returns npos: "pack" gives "pack_mask.shop.ui".
std::string LevelupItem::MaskSpriteName(const std::string& iconName)
{
    return iconName.substr(0, iconName.rfind('_')) + "_mask.shop.ui";
}

void LevelupItem::OnEnableInternal()
{
    AbstractView::OnEnableInternal();
    PlayAnimatorState();
}

void LevelupItem::PlayAnimatorState()
{
    Engine::Animator* playing = animator.Get();
    if (!playing || !CurrentModel().IsPlayAnimator) return;
    // Starting at time 0 replays the state from its beginning, even when the animator is already
    // in it. The names must match the states of the cell's controller.
    playing->Play(CurrentModel().IsOpened ? openedState : closedState, 0, 0.0f);
}

void LevelupItem::OnDestroyInternal()
{
    // The tap listener holds a bare pointer to this cell, so it has to go before the cell does.
    tap.Dispose();
    AbstractView::OnDestroyInternal();
}

// The copied references still point at the source's objects until RemapReferences moves them to
// the clone's own. The sprite requests and the tap subscription are left out because they belong
// to one cell; the copy subscribes for itself in OnInitialization.
Engine::Component* LevelupItem::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<LevelupItem>();
    copy->animator = animator;
    copy->button = button;
    copy->levelText = levelText;
    copy->defaultIconContainer = defaultIconContainer;
    copy->defaultIconBlackoutMaskImage = defaultIconBlackoutMaskImage;
    copy->defaultIcon = defaultIcon;
    copy->petIconContainer = petIconContainer;
    copy->petIcon = petIcon;
    copy->markIcon = markIcon;
    copy->markIconChild = markIconChild;
    return copy;
}

// Each reference set in CopyTo needs its line here. One left out would keep pointing at the
// source, and a pooled cell would then write its level or icon into the prototype.
void LevelupItem::RemapReferences(const Engine::CloneMap& map)
{
    animator = map.Remap(animator);
    button = map.Remap(button);
    levelText = map.Remap(levelText);
    defaultIconContainer = map.Remap(defaultIconContainer);
    defaultIcon = map.Remap(defaultIcon);
    petIconContainer = map.Remap(petIconContainer);
    petIcon = map.Remap(petIcon);
    markIcon = map.Remap(markIcon);
    defaultIconBlackoutMaskImage = map.Remap(defaultIconBlackoutMaskImage);
    markIconChild = map.Remap(markIconChild);
}

// ---- A reward ----

void LevelupReward::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // Three answers are tried in turn: the item's own hint, the shared hint with the reward's name
    // and description, and a log line when there is no shared hint. A reward without a kind starts
    // at the second.
    if (auto* tapped = button.Get())
        tap = tapped->AddListener([this] {
            const LevelupTypes::Reward& model = CurrentModel();
            if (model.Kind && MainUISingleton::TryShowItemHint(*model.Kind, RectOf(*this), 0.0f, 0.5f, false, false))
                return;
            if (Widgets::CommonHint* hint = Widgets::CommonHintBuild::Shared()) {
                hint->Display(
                    std::make_shared<const Widgets::CommonHint::DefaultArgs>(model.HintArgs.Name, model.HintArgs.Desc),
                    GetTransform());
                return;
            }
            LevelupLogger().Log(
                fmt::format("the hint of the reward: {0}: {1}", model.HintArgs.Name, model.HintArgs.Desc));
        });
}

void LevelupReward::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const LevelupTypes::Reward& model = CurrentModel();
    if (auto* text = nameText.Get()) text->SetTextFixed(model.Name);
    // Unlike in a level cell, one of the two containers is on even when the icon name is empty;
    // the image then gets no new sprite.
    SetActive(petIconContainer, model.IsPetIcon);
    SetActive(defaultIconContainer, !model.IsPetIcon);
    if (!model.Icon.empty()) sprite.Load(model.Icon, model.IsPetIcon ? petIcon : defaultIcon);
    // Only a card pack whose view carries a rank shows one.
    const std::optional<int> rank = model.Kind ? BoosterActivationDialog::BoosterRank(*model.Kind) : std::nullopt;
    SetActive(boosterRankPanel, rank.has_value());
    if (auto* text = boosterRankValueText.Get(); text && rank) text->SetTextFixed(std::to_string(*rank));
}

void LevelupReward::OnDestroyInternal()
{
    tap.Dispose();
    AbstractView::OnDestroyInternal();
}

// ---- The dialog ----

void LevelupDialog::Display(int level)
{
    // The model is made first, so an exception from CreateLevelModel leaves before anything is
    // queued. TryShowLevelup relies on this to drop a level that cannot show.
    InternalDisplay(LevelupTypes::CreateLevelModel(level), true);
}

// Null while the queue has no current entry, so callers check it. The pointer is borrowed from the
// entry's shared pointer and must not be kept beyond it.
const LevelupTypes::LevelModel* LevelupDialog::ShownLevel() const
{
    return Queue().cur ? Queue().cur->get() : nullptr;
}

void LevelupDialog::OnInitialization(bool fromCreation)
{
    QueueGameDialog::OnInitialization(fromCreation);
    // Emptied first, so a second initialization does not list the views twice. The search includes
    // inactive objects because the reward views are built switched off. Reward i of the model goes
    // to view i of this list.
    rewards.clear();
    if (auto* container = parts.rewardsContainer.Get())
        for (auto* view : container->GetGameObject().GetComponentsInChildren<LevelupReward>(true))
            rewards.emplace_back(view);
    wiring.clear();
    if (auto* button = parts.closeButton.Get())
        wiring.push_back(button->AddListener([this] { CloseButton_Clicked(); }));
    if (auto* strip = parts.levelItemsScrollRect.Get()) {
        // The scroll rect sets no limits of its own in this mode; ClampStrip does it on each
        // change of position.
        strip->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        stripListener = strip->OnValueChanged().AddListener([this](Engine::Vector2) { ClampStrip(); });
    }
}

void LevelupDialog::InternalRefresh()
{
    QueueGameDialog::InternalRefresh();
    const LevelupTypes::LevelModel* model = ShownLevel();
    if (!model) return;
    SetTranslated(parts.closeButtonText, "pick_up");
    SetTranslated(parts.receivedText, "received");
    SetTranslated(parts.newLevelTitleText, "new_level");
    if (auto* text = parts.newLevelValueText.Get()) text->SetTextFixed(std::to_string(model->Level));
    SetTranslated(parts.rewardsTitleText, "reward");
    // Rewards beyond the number of views are logged and not shown: with 3 views and 4 rewards, the
    // first three appear.
    if (model->Rewards.size() > rewards.size())
        LevelupLogger().LogError(
            fmt::format("not enough reward views: {0} for {1} rewards", rewards.size(), model->Rewards.size()));
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        LevelupReward* view = rewards[i].Get();
        if (!view) continue;
        if (i < model->Rewards.size()) {
            view->GetGameObject().SetActive(true);
            view->Display(model->Rewards[i]);
        } else {
            // A view used by the level shown before would otherwise keep that level's reward on
            // screen.
            view->GetGameObject().SetActive(false);
        }
    }
    RefreshItems(*model);
}

// Splits the cells into four parts around the new level. For level 5 of 8, cells 1 to 3 go to the
// previous pool, 4 to the old cell, 5 to the new cell and 6 to 8 to the next pool.
void LevelupDialog::RefreshItems(const LevelupTypes::LevelModel& model)
{
    // Cleared before the pools take their cells back, so it does not keep a cell of the former
    // fill and the fallback below can tell that neither pool gave one.
    lastItem.Reset();
    // Relies on LevelItems being in order from level 1 without gaps: level n is at index n - 1. A
    // level outside the list gives null, and its cell is hidden.
    auto cellOf = [&model](int level) -> const LevelupTypes::Item* {
        if (level < 1 || level > static_cast<int>(model.LevelItems.size())) return nullptr;
        return &model.LevelItems[static_cast<std::size_t>(level - 1)];
    };
    auto show = [](const Engine::Ref<LevelupItem>& view, const LevelupTypes::Item* cell) {
        LevelupItem* shown = view.Get();
        if (!shown) return;
        // Level 1 has no level before it: its cell is hidden rather than shown with another's.
        shown->GetGameObject().SetActive(cell != nullptr);
        if (cell) shown->Display(*cell);
    };
    show(parts.oldLevelItem, cellOf(model.Level - 1));
    show(parts.newLevelItem, cellOf(model.Level));
    auto fill = [this](const Engine::Ref<LevelupItemPool>& pool, const std::vector<const LevelupTypes::Item*>& cells) {
        LevelupItemPool* alive = pool.Get();
        if (!alive) return;
        // The cells of the former level go back first; without this they would stay in the strip
        // beside the new ones.
        alive->ReleaseAll();
        for (const auto* cell : cells) {
            Engine::Ref<LevelupItem> item = alive->Get();
            if (!item) continue;
            item->Display(*cell);
            lastItem = item;
        }
    };
    // These point into the model, so they are good only as long as it lives and its list is not
    // changed.
    std::vector<const LevelupTypes::Item*> before;
    std::vector<const LevelupTypes::Item*> after;
    for (const auto& cell : model.LevelItems) {
        if (cell.Level < model.Level - 1) before.push_back(&cell);
        if (cell.Level > model.Level) after.push_back(&cell);
    }
    fill(parts.prevLevelItemPool, before);
    fill(parts.nextLevelItemPool, after);
    // Reached with nothing in either pool, as for level 2 of 2, where the old and new cells are
    // the whole strip.
    if (!lastItem) lastItem = parts.newLevelItem;
    // The row lays its children out in sibling order, so the earlier levels have to come first to
    // stand at the left.
    if (auto* progress = parts.prevLevelItemsProgressContainer.Get()) progress->SetAsFirstSibling();
    if (auto* strip = parts.levelItemsScrollRect.Get()) strip->SetHorizontalNormalizedPosition(0.0f);
}

// Runs on each scroll change. It gathers the widths of the last cell, the content and the previous
// pool, and lets ClampStripX decide the allowed x. A missing last cell is logged and counts as
// width 0; a missing previous pool counts as 0 without a log.
void LevelupDialog::ClampStrip()
{
    Engine::ScrollRect* strip = parts.levelItemsScrollRect.Get();
    Engine::RectTransform* content = strip ? strip->Content() : nullptr;
    if (!content) return;
    float last = 0.0f;
    if (LevelupItem* item = lastItem.Get())
        last = item->GetGameObject().GetComponent<Engine::RectTransform>()->GetRect().width;
    else
        LevelupLogger().LogError("no lastItem");
    float before = 0.0f;
    if (LevelupItemPool* pool = parts.prevLevelItemPool.Get(); pool && pool->ItemsContainer())
        if (auto* rect = pool->ItemsContainer()->GetGameObject().GetComponent<Engine::RectTransform>())
            before = rect->GetRect().width;
    Engine::Vector2 at = content->AnchoredPosition();
    const float clamped = LevelupTypes::ClampStripX(at.x, last, content->GetRect().width, before);
    // Nothing is written when x is already allowed, so the listener does not set off another move
    // by itself.
    if (clamped == at.x) return;
    at.x = clamped;
    content->SetAnchoredPosition(at);
}

void LevelupDialog::CloseButton_Clicked()
{
    const LevelupTypes::LevelModel* model = ShownLevel();
    // Noted before hiding, because the queue may have no current entry left when PostHide asks for
    // the level.
    hiddenLevel = model ? model->Level : 0;
    HideOrShowNext();
}

void LevelupDialog::PostHide()
{
    QueueGameDialog::PostHide();
    const LevelupTypes::LevelModel* model = ShownLevel();
    // The queue's current entry comes first; the number noted at the click serves when there is
    // none.
    const int level = model ? model->Level : hiddenLevel;
    if (level == 2) BoosterDialogsServices::World().SetTutorialStage(PStage_Level2Get);
}

void LevelupDialog::OnDestroyInternal()
{
    wiring.clear();
    // This listener is held by a plain id, so nothing removes it on its own. Left in place, the
    // strip would call into a destroyed dialog. The strip itself may already be gone.
    if (stripListener)
        if (auto* strip = parts.levelItemsScrollRect.Get()) strip->OnValueChanged().RemoveListener(*stripListener);
    QueueGameDialog::OnDestroyInternal();
}

// ---- The holder ----

bool LevelupDialogSingleton::IsBuilt()
{
    // The search includes disabled objects because the dialog's object is built inactive and its
    // holder sits on it.
    return HasComponent() ||
           !Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<LevelupDialogSingleton>().empty();
}

void LevelupDialogSingleton::Init()
{
    if (!IsBuilt()) {
        LevelupLogger().LogWarning("stop because no level-up dialog in the scenes");
        return;
    }
    LevelupDialogSingleton& holder = Singleton();
    holder.levelChanged.Dispose();
    holder.dialogsRefreshed.Dispose();
    // A level change only joins the list; the dialog opens at a later refresh of the dialogs.
    // Without a user no level changes are followed, but the refreshes still are.
    if (Game::User* user = UserHolder::User())
        holder.levelChanged = user->Events().LevelChanged().Subscribe([](const int& level) { AddLevel(level); });
    holder.dialogsRefreshed =
        DialogsManager::Singleton().DialogsRefreshed().Subscribe([](const Engine::Unit&) { TryShowLevelup(); });
}

void LevelupDialogSingleton::AddLevel(int level)
{
    // A level already shown can still be added here; TryShowLevelup drops it when its turn comes.
    if (std::ranges::find(needShowLevel, level) == needShowLevel.end()) needShowLevel.push_back(level);
}

// True means that some level opened, not necessarily this one. With 4 waiting and 5 passed in, 4
// shows and 5 stays in the list.
bool LevelupDialogSingleton::TryShowLevelup(int level)
{
    AddLevel(level);
    return TryShowLevelup();
}

bool LevelupDialogSingleton::TryShowLevelup()
{
    IBoosterDialogsWorld& world = BoosterDialogsServices::World();
    if (DialogsManager::Singleton().HasDisplayedDialogs() || world.HasRunningCutscene() ||
        world.IsQuestsConversationActive())
        return false;
    // Each pass either removes the front level or returns, so the loop ends. With 2 and 3 waiting
    // and 2 already shown, 2 is dropped, 3 opens and the list is empty.
    while (!needShowLevel.empty()) {
        const int level = needShowLevel.front();
        // A level already shown would hold every later one back: it leaves the list.
        if (std::ranges::find(showedLevels, level) != showedLevels.end()) {
            LevelupLogger().LogWarning(fmt::format("stop because already showed level={0}", level));
            needShowLevel.erase(needShowLevel.begin());
            continue;
        }
        if (!IsBuilt()) {
            LevelupLogger().LogWarning("stop because no level-up dialog in the scenes");
            // The level stays in the list, so a later call can show it once the dialog exists.
            return false;
        }
        try {
            Component().Display(level);
        } catch (const std::exception& error) {
            // Asked again at every refresh of the dialogs, it would fail each time: it leaves the list.
            LevelupLogger().LogError(fmt::format("the level-up of level {0} cannot show: {1}", level, error.what()));
            needShowLevel.erase(needShowLevel.begin());
            continue;
        }
        // Recorded only after Display has returned: a level that threw does not count as shown and
        // may be added again.
        showedLevels.push_back(level);
        needShowLevel.erase(needShowLevel.begin());
        return true;
    }
    return false;
}

// The subscriptions stay, so levels reached afterwards are still collected.
void LevelupDialogSingleton::Reset()
{
    needShowLevel.clear();
    showedLevels.clear();
}

} // namespace Game::Dialogs
