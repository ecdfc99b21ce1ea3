/*
 * Shows a new level as a run of steps: the level number becomes an immutable model of track rows
 * and rewards, the dialog's queue holds it, and a refresh fills pooled rows from it and starts a
 * coroutine. That coroutine moves the filler from the previous level's row to the new one, then
 * lets the reward blocks grow in. Cancellation sources tie each running animation to its view, and
 * they must be cancelled before rows are released or a view goes away. Tapping a row opens a
 * second, simpler dialog that reuses the same rewards view without the animation.
 */
#include "Game/UI/Dialogs/Progression/LevelupDialogV1.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "Engine/Runtime/Time.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Tween/Ease.h"
#include "Game/Extensions/RectTransformExtension.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Dialogs/Boosters/BoosterActivationDialog.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIConstants.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs::v1 {

namespace {

const Logger& V1Logger()
{
    static const Logger& logger = Logger::Create("LevelupDialog.v1");
    return logger;
}

std::string Tr(std::string_view key)
{
    return GlobalUIConstants::Translate(key);
}

constexpr const char* ChestIcon = "sund2.common.ui";

// Like the two setters below, this skips a reference that is unset or whose object is gone, so
// refresh code can call it without checking each part.
void SetTranslated(const Engine::Ref<Engine::Text>& label, std::string_view key, std::string_view postfix = "")
{
    if (auto* text = label.Get()) TextLabelExtension::SetTextFixedTranslated(*text, key, postfix);
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& value)
{
    if (auto* text = label.Get()) text->SetTextFixed(value);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active)
{
    if (auto* alive = object.Get()) alive->SetActive(active);
}

// Throws instead of returning null, so CreateLevelModel fails before the dialog has been given
// anything to display.
const GameDictionary& Dictionary()
{
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("no game dictionary");
    return *dictionary;
}

void ScaleTo(Engine::GameObject& object, float scale)
{
    object.GetTransform().SetLocalScale({scale, scale, scale});
}

} // namespace

// ---- A row ----

float LevelItemView::HeightMark() const
{
    // A row with y 0.25 and height 0.1 gives 0.25 + 0.035 = 0.285, which SetFiller uses directly
    // as the bar's vertical scale. A row without a rect counts as the bottom, 0.
    const auto* rect = GetGameObject().GetComponent<Engine::RectTransform>();
    if (!rect) return 0.0f;
    try {
        const Engine::Rect normalized = RectTransformExtension::GetNormalizedLocalRect(*rect);
        return normalized.y + 0.35f * normalized.height;
    } catch (const std::exception&) {
        // Before the track's first layout its rows have no size yet: the bottom.
        return 0.0f;
    }
}

void LevelItemView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // The model is read at the moment of the tap, not when the listener is added, so a pooled row
    // that was given another level reports the level it shows now.
    if (auto* tapped = button.Get()) tap = tapped->AddListener([this] { clicked.Raise(CurrentModel()); });
}

void LevelItemView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    const std::string& levelSpriteName = model.IsActive ? activeLevelIconSprite : inactiveLevelIconSprite;
    // The two level sprites are optional settings. With an empty name the image set up on the row
    // stays as it is.
    if (!levelSpriteName.empty())
        levelSprite.Load(levelSpriteName, levelIcon,
                         [](Engine::Image& image, std::shared_ptr<const Engine::Sprite> sprite) {
                             // A sprite that could not be delivered leaves the old picture in
                             // place, and the native size is taken only after a real sprite has
                             // been set.
                             if (!sprite) return;
                             image.SetSprite(std::move(sprite));
                             image.SetNativeSize();
                         });
    SetText(levelText, std::to_string(model.Level));
    SetActive(markIcon, model.IsActive);
    // Reached rows have a different height from the others, so a change of IsActive moves the rows
    // around it and with them the values HeightMark returns.
    if (auto* element = layoutElement.Get())
        element->SetPreferredHeight(model.IsActive ? activeHeight : inactiveHeight);
    // An empty name stands for no special material. It is set for reached rows too, because a
    // reused row may still carry the disabled material from its last level.
    const std::string material = model.IsActive ? std::string() : rewardDisabledMaterial;
    if (auto* icon = mainRewardIcon.Get()) {
        icon->SetMaterial(material);
        if (!model.MainRewardIcon.empty()) mainSprite.Load(model.MainRewardIcon, mainRewardIcon);
    }
    if (auto* icon = extraRewardIcon.Get()) {
        // The second icon is switched both ways on every refresh, since a reused row may go from a
        // level with two rewards to one with a single reward.
        icon->GetGameObject().SetActive(!model.ExtraRewardIcon.empty());
        icon->SetMaterial(material);
        if (!model.ExtraRewardIcon.empty()) extraSprite.Load(model.ExtraRewardIcon, extraRewardIcon);
    }
    SetActive(rewardsBgBlackout, !model.IsActive);
}

void LevelItemView::OnDestroyInternal()
{
    tap.Dispose();
    clicked.Clear();
    AbstractView::OnDestroyInternal();
}

// Copies the references and settings only. The references still point at the source row's objects
// until RemapReferences passes them through the clone map, so a new reference field has to be
// added to both methods. The click event, the tap subscription and the sprite requests belong to
// each row and are left out.
Engine::Component* LevelItemView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<LevelItemView>();
    copy->layoutElement = layoutElement;
    copy->button = button;
    copy->levelIcon = levelIcon;
    copy->levelText = levelText;
    copy->rewardsBgBlackout = rewardsBgBlackout;
    copy->mainRewardIcon = mainRewardIcon;
    copy->extraRewardIcon = extraRewardIcon;
    copy->markIcon = markIcon;
    copy->rewardDisabledMaterial = rewardDisabledMaterial;
    copy->activeLevelIconSprite = activeLevelIconSprite;
    copy->inactiveLevelIconSprite = inactiveLevelIconSprite;
    copy->activeHeight = activeHeight;
    copy->inactiveHeight = inactiveHeight;
    return copy;
}

void LevelItemView::RemapReferences(const Engine::CloneMap& map)
{
    layoutElement = map.Remap(layoutElement);
    button = map.Remap(button);
    levelIcon = map.Remap(levelIcon);
    levelText = map.Remap(levelText);
    rewardsBgBlackout = map.Remap(rewardsBgBlackout);
    mainRewardIcon = map.Remap(mainRewardIcon);
    extraRewardIcon = map.Remap(extraRewardIcon);
    markIcon = map.Remap(markIcon);
}

// ---- The rewards ----

void RewardsContent::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // Rebuilt from scratch, so a repeated initialization does not list a block twice. Unset
    // containers are left out here, which is why the sort below can dereference every entry.
    rewardContainers.clear();
    for (const auto* container :
         {&chestRewardContainer, &elixirRestoredRewardContainer, &elixirCapacityRewardContainer, &petRewardContainer})
        if (container->Get()) rewardContainers.push_back(*container);
    // The pop-in order follows the layout order of the blocks, not the order of the list above. It
    // is fixed here, so moving a block among its siblings later does not change it.
    std::ranges::sort(rewardContainers, [](const auto& a, const auto& b) {
        return a->GetTransform().GetSiblingIndex() < b->GetTransform().GetSiblingIndex();
    });
    if (auto* tapped = chestRewardIcon.Get())
        chestTap = tapped->AddListener([this] {
            GameServer::Singleton().SimpleInfoWindow().Display("Chest Reward", CurrentModel().ChestKind, false);
        });
}

void RewardsContent::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    SetActive(chestRewardContainer, true);
    SetTranslated(chestRewardText, "container_with_cards");
    SetActive(elixirRestoredRewardContainer, model.IsElixirRestored);
    if (model.IsElixirRestored) SetTranslated(elixirRestoredRewardText, "elixir_restored", "!");
    // The block depends on whether a delta is present, not on its size: a delta of 5 reads "+5",
    // and a present 0 would still show as "+0".
    SetActive(elixirCapacityRewardContainer, model.ElixirCapacityDelta.has_value());
    if (model.ElixirCapacityDelta) {
        SetTranslated(elixirCapacityRewardLabelText, "max");
        SetText(elixirCapacityRewardValueText, fmt::format("+{0}", *model.ElixirCapacityDelta));
    }
    const bool hasPet = !model.PetKind.empty();
    SetActive(petRewardContainer, hasPet);
    if (hasPet) {
        SetTranslated(petRewardText, model.PetKind);
        SetTranslated(petRewardNewLabelText, "new", "!");
    }
    // The spacers are shown exactly when the pet block is hidden.
    SetActive(extraSpacer1, !hasPet);
    SetActive(extraSpacer2, !hasPet);
}

// The animation is stopped first, because a running one would scale its block up again on the next
// frame. Scaling leaves alone the active flags that InternalRefresh set for the level.
void RewardsContent::HideRewards()
{
    StopAnimation();
    for (const auto& container : rewardContainers)
        if (auto* alive = container.Get()) ScaleTo(*alive, 0.0f);
}

// Cancels the run before it, so two runs never scale the same blocks. The list, the duration and
// the token are handed over by value, and Appear is static, so the coroutine does not reach back
// into this view.
Engine::Task<> RewardsContent::PlayAppearanceAnimation()
{
    StopAnimation();
    animDisposables = std::make_unique<Engine::CancellationTokenSource>();
    return Appear(rewardContainers, rewardsAnimDuration, animDisposables->Token());
}

Engine::Task<> RewardsContent::Appear(std::vector<Engine::Ref<Engine::GameObject>> containers, float duration,
                                      Engine::CancellationToken token)
{
    for (const auto& container : containers) {
        if (!container.Get()) continue;
        ScaleTo(*container, 0.0f);
        // With a duration of 0.6 and frames of 0.25 s, the eased shares are about 0.42, 0.83 and
        // then 1.0, capped by the min. A duration of 0 skips the loop, so nothing is divided by
        // zero and the block goes straight to full size.
        for (float elapsed = 0.0f; elapsed < duration;) {
            co_await Engine::NextFrame(token);
            elapsed += Engine::Time::DeltaTime();
            // The reference is resolved again after each wait, since the object may have been
            // destroyed between frames. The elastic ease overshoots, so the scale passes 1 on its
            // way.
            if (auto* alive = container.Get())
                ScaleTo(*alive, Engine::EvaluateEase(Engine::Ease::OutElastic, std::min(1.0f, elapsed / duration)));
        }
        if (auto* alive = container.Get()) ScaleTo(*alive, 1.0f);
    }
}

void RewardsContent::StopAnimation()
{
    // The member is emptied before Cancel is called, so code that runs because of the cancellation
    // already finds no animation here. Calling this with nothing running does nothing.
    if (animDisposables) std::exchange(animDisposables, nullptr)->Cancel();
}

void RewardsContent::StopExecutableInternal()
{
    AbstractView::StopExecutableInternal();
    StopAnimation();
}

void RewardsContent::OnDestroyInternal()
{
    StopAnimation();
    chestTap.Dispose();
    AbstractView::OnDestroyInternal();
}

// The list of blocks is not copied, because OnInitialization builds it from these references. The
// running animation and the chest subscription also stay with the source.
Engine::Component* RewardsContent::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<RewardsContent>();
    copy->extraSpacer1 = extraSpacer1;
    copy->extraSpacer2 = extraSpacer2;
    copy->chestRewardContainer = chestRewardContainer;
    copy->chestRewardIcon = chestRewardIcon;
    copy->chestRewardText = chestRewardText;
    copy->elixirRestoredRewardContainer = elixirRestoredRewardContainer;
    copy->elixirRestoredRewardText = elixirRestoredRewardText;
    copy->elixirCapacityRewardContainer = elixirCapacityRewardContainer;
    copy->elixirCapacityRewardLabelText = elixirCapacityRewardLabelText;
    copy->elixirCapacityRewardValueText = elixirCapacityRewardValueText;
    copy->petRewardContainer = petRewardContainer;
    copy->petRewardNewLabelText = petRewardNewLabelText;
    copy->petRewardText = petRewardText;
    copy->rewardsAnimDuration = rewardsAnimDuration;
    return copy;
}

void RewardsContent::RemapReferences(const Engine::CloneMap& map)
{
    extraSpacer1 = map.Remap(extraSpacer1);
    extraSpacer2 = map.Remap(extraSpacer2);
    chestRewardContainer = map.Remap(chestRewardContainer);
    chestRewardIcon = map.Remap(chestRewardIcon);
    chestRewardText = map.Remap(chestRewardText);
    elixirRestoredRewardContainer = map.Remap(elixirRestoredRewardContainer);
    elixirRestoredRewardText = map.Remap(elixirRestoredRewardText);
    elixirCapacityRewardContainer = map.Remap(elixirCapacityRewardContainer);
    elixirCapacityRewardLabelText = map.Remap(elixirCapacityRewardLabelText);
    elixirCapacityRewardValueText = map.Remap(elixirCapacityRewardValueText);
    petRewardContainer = map.Remap(petRewardContainer);
    petRewardNewLabelText = map.Remap(petRewardNewLabelText);
    petRewardText = map.Remap(petRewardText);
}

// ---- The models ----

std::vector<LevelItemModel> CreateLevelItems(int curLevel, int maxLevel)
{
    // For curLevel 3 and maxLevel 5 this gives five rows in rising order, with 1 to 3 active and 4
    // and 5 not. A maxLevel below 1 gives an empty list.
    const GameDictionary& dictionary = Dictionary();
    std::vector<LevelItemModel> items;
    for (int level = 1; level <= maxLevel; ++level) {
        LevelItemModel item;
        item.Level = level;
        item.IsActive = level <= curLevel;
        // A level without promotion data still gets its row, with an empty reward kind and the
        // chest icon.
        const auto* promotion = dictionary.GetUserPromotionLevelInfo(level, true);
        const std::string chest = promotion ? promotion->chest() : std::string();
        const std::string pet = promotion ? promotion->pet() : std::string();
        // A pet takes the main place and pushes the chest to the extra one. Without a pet the
        // chest is the main reward and the extra fields stay empty, which hides the second icon.
        if (pet.empty()) {
            item.MainRewardKind = chest;
            item.MainRewardIcon = ChestIcon;
        } else {
            item.MainRewardKind = pet;
            item.MainRewardIcon = GlobalUIConstants::GetCharacterAvatarName_Normal(pet);
            item.ExtraRewardKind = chest;
            item.ExtraRewardIcon = ChestIcon;
        }
        items.push_back(std::move(item));
    }
    return items;
}

// The level is stored as given, even above MaxLevel. The rows end at MaxLevel, so
// RefreshLevelsProgress has to cope with a level that has no row.
std::shared_ptr<const LevelModel> CreateLevelModel(int level)
{
    auto model = std::make_shared<LevelModel>();
    model->Level = level;
    model->MaxLevel = Dictionary().GetUserMaxLevel();
    model->LevelItems = CreateLevelItems(level, model->MaxLevel);
    model->RewardsContent = LevelupTypes::RewardsContent::Create(level);
    return model;
}

// ---- The dialog ----

void LevelupDialog::Display(int level)
{
    // The whole model is built now, so a level that waits in the queue later shows the data from
    // the time of this call.
    InternalDisplay(CreateLevelModel(level), true);
}

// Null while nothing is shown. The pointer borrows from the queue's current entry, so it should
// not be kept once the queue can move on.
const LevelModel* LevelupDialog::ShownLevel() const
{
    return Queue().cur ? Queue().cur->get() : nullptr;
}

std::span<IAbstractView* const> LevelupDialog::NearestChilds() const
{
    // The returned span points into this member array, which each call rewrites, so it must not
    // outlive the dialog. Without a rewards view the span is empty and holds no null entry.
    children[0] = parts.rewardsContent.Get();
    if (!children[0]) return {};
    return children;
}

void LevelupDialog::OnInitialization(bool fromCreation)
{
    QueueGameDialog::OnInitialization(fromCreation);
    wiring.clear();
    if (auto* button = parts.closeButton.Get())
        wiring.push_back(button->AddListener([this] { CloseButton_Clicked(); }));
}

void LevelupDialog::InternalRefresh()
{
    QueueGameDialog::InternalRefresh();
    const LevelModel* model = ShownLevel();
    if (!model) return;
    SetTranslated(parts.closeButtonText, "ok");
    if (auto* header = parts.headerPanel.Get()) header->Display(DialogHeaderPanel::Model(Tr("received_new_level")));
    // This already starts RunTrack, but that waits a frame before its first step. The labels and
    // rewards below are therefore in place, and the HideRewards call at the end cannot cut off the
    // pop-in of this run.
    RefreshLevelsProgress(*model);
    SetTranslated(parts.levelTitleText, "level", ":");
    SetText(parts.levelValueText, std::to_string(model->Level));
    SetTranslated(parts.rewardTitleText, "reward");
    if (auto* rewards = parts.rewardsContent.Get()) {
        rewards->Display(model->RewardsContent);
        // The blocks wait, scaled to nothing, for the filler to reach the new level.
        rewards->HideRewards();
    }
}

// Reads the container's children instead of keeping a list of its own. Inactive children and those
// without a row component are skipped, so other objects may share the container.
std::vector<LevelItemView*> LevelupDialog::Rows() const
{
    std::vector<LevelItemView*> rows;
    LevelItemViewPool* pool = parts.levelItemViewPool.Get();
    Engine::Transform* container = pool ? pool->ItemsContainer() : nullptr;
    if (!container) return rows;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Engine::GameObject& child = container->GetChild(i)->GetGameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* row = child.GetComponent<LevelItemView>()) rows.push_back(row);
    }
    return rows;
}

// Returns null for a level without a row, such as level 0 when the new level is 1, or a level
// above the highest. Callers rely on this to detect both ends of the track.
LevelItemView* LevelupDialog::RowOf(int level) const
{
    for (LevelItemView* row : Rows())
        if (row->CurrentModel().Level == level) return row;
    return nullptr;
}

void LevelupDialog::SetFiller(float mark)
{
    if (auto* filler = parts.levelsProgressFiller.Get()) {
        Engine::Vector3 scale = filler->LocalScale();
        scale.y = mark;
        filler->SetLocalScale(scale);
    }
}

void LevelupDialog::RefreshLevelsProgress(const LevelModel& model)
{
    // This has to come before the rows are released: a running RunTrack holds plain pointers to
    // rows that the pool is about to hand out for other levels.
    StopTrack();
    LevelItemViewPool* pool = parts.levelItemViewPool.Get();
    if (!pool) return;
    pool->ReleaseAll();
    rowClicks.clear();
    for (const auto& item : model.LevelItems) {
        Engine::Ref<LevelItemView> row = pool->Get();
        if (!row) continue;
        row->Display(item);
        // A pooled row may still hold the handler from an earlier refresh. Clearing it first means
        // one tap opens the info dialog once.
        row->Clicked().Clear();
        rowClicks.push_back(row->Clicked().Subscribe(
            [](const LevelItemModel& clicked) { LevelupInfoDialogSingleton::Component().Display(clicked.Level); }));
    }
    if (auto* marker = parts.playerItemViewContainer.Get()) {
        // Higher levels stand first, so the index is the number of rows above the level's own:
        // with 50 levels and level 3 it is 47.
        int index = model.MaxLevel - model.Level;
        if (model.Level > model.MaxLevel || model.Level < 1) {
            V1Logger().LogWarning(fmt::format("level={0} outside the track of {1} levels: the marker is held on it",
                                              model.Level, model.MaxLevel));
            // With 50 levels, level 52 gives -2 and is held at 0, which also keeps the cast to an
            // unsigned index valid. The inner max keeps the upper bound from falling below the
            // lower one, which std::clamp requires.
            index = std::clamp(index, 0, std::max(0, model.MaxLevel));
        }
        marker->SetSiblingIndex(static_cast<std::size_t>(index));
    }
    LevelItemView* previous = RowOf(model.Level - 1);
    LevelItemView* current = RowOf(model.Level);
    // The bar starts at the level just left behind, or at 0 when there is no such row.
    SetFiller(previous ? previous->HeightMark() : 0.0f);
    // The row's own refresh has just shown the mark, because the new level counts as active. It is
    // hidden until RunTrack has brought the filler up to it.
    if (current) SetActive(current->markIcon, false);
    if (auto* scroll = parts.levelsProgressScrollView.Get()) scroll->SetVerticalNormalizedPosition(0.0f);
    if (auto* ensure = parts.levelsProgressScrollViewEx.Get(); ensure && previous)
        if (auto* rect = previous->GetGameObject().GetComponent<Engine::RectTransform>())
            ensure->CenterOnItem(*rect, 0.5f, 0.5f, 0.5f, 0.5f, true);
    levelsProgressDisposable = std::make_unique<Engine::CancellationTokenSource>();
    // Nobody awaits this task, so RunTrack has to catch and log its own failures.
    RunTrack(this, model.Level, levelsProgressDisposable->Token()).Forget();
}

// Works on a plain pointer to the dialog, so every wait must end by cancellation before the dialog
// is destroyed; OnDestroyInternal and StopExecutableInternal see to that. The row pointers last
// across the waits because RefreshLevelsProgress cancels this run before it releases them.
Engine::Task<> LevelupDialog::RunTrack(LevelupDialog* self, int level, Engine::CancellationToken token)
{
    try {
        co_await Engine::NextFrame(token);
        LevelItemView* previous = self->RowOf(level - 1);
        LevelItemView* current = self->RowOf(level);
        ScrollRectEnsureVisible* ensure = self->parts.levelsProgressScrollViewEx.Get();
        const float duration = self->parts.progressAnimDuration;
        auto rectOf = [](LevelItemView* row) { return row->GetGameObject().GetComponent<Engine::RectTransform>(); };
        // Repeats the centring from RefreshLevelsProgress, since the rows may have had no layout
        // when that ran.
        if (ensure && previous) ensure->CenterOnItem(*rectOf(previous), 0.5f, 0.5f, 0.5f, 0.5f, true);
        // The scroll is given the same duration as the filler loop below, so the view and the bar
        // move over the same span of time.
        if (ensure && current)
            ensure->CenterOnItem(*rectOf(current), 0.5f, 0.5f, 0.5f, 0.5f, previous == nullptr, duration);
        // Above the highest level there is no row to fill up to.
        if (current) {
            // The marks are read at every step: the track's layout may still settle while the filler runs.
            auto mark = [&](float share) {
                // A plain linear blend: from 0.2 to 0.3, a share of 0.5 puts the bar at 0.25. For
                // level 1 it rises from 0.
                const float from = previous ? previous->HeightMark() : 0.0f;
                self->SetFiller(from + (current->HeightMark() - from) * share);
            };
            SetActive(current->markIcon, false);
            for (float elapsed = 0.0f; elapsed < duration;) {
                co_await Engine::NextFrame(token);
                elapsed += Engine::Time::DeltaTime();
                mark(std::min(1.0f, elapsed / duration));
            }
            // Sets the exact end once more, which also covers a duration of 0, where the loop does
            // not run at all.
            mark(1.0f);
            SetActive(current->markIcon, true);
        }
        if (auto* rewards = self->parts.rewardsContent.Get()) co_await rewards->PlayAppearanceAnimation();
        // Dropping the source is what makes IsTrackRunning false, and that happens only after the
        // last reward block has finished.
        self->levelsProgressDisposable.reset();
    } catch (const Engine::OperationCanceledException&) {
        // When StopTrack cancels, it has already emptied the member, and a newer run may have put
        // its own source there by now. Resetting it here would drop the newer run's source.
        co_return;
    } catch (const std::exception&) {
        // An error raised after cancellation belongs to a run that has been given up, so it is not
        // logged, and the member is left alone for the same reason as above.
        if (token.IsCancellationRequested()) co_return;
        V1Logger().LogException(std::current_exception());
        self->levelsProgressDisposable.reset();
    }
}

// Puts the dialog back to the state before the animation: no run in progress and the blocks scaled
// to nothing. The stop and destroy handlers below cancel the run only.
void LevelupDialog::StopTrack()
{
    if (levelsProgressDisposable) std::exchange(levelsProgressDisposable, nullptr)->Cancel();
    if (auto* rewards = parts.rewardsContent.Get()) rewards->HideRewards();
}

void LevelupDialog::CloseButton_Clicked()
{
    // The booster attempt follows every press of the button, also when the queue brings up another
    // level.
    HideOrShowNext();
    BoosterActivationDialogSingleton::TryOpenUserBooster();
}

void LevelupDialog::StopExecutableInternal()
{
    QueueGameDialog::StopExecutableInternal();
    if (levelsProgressDisposable) std::exchange(levelsProgressDisposable, nullptr)->Cancel();
}

void LevelupDialog::OnDestroyInternal()
{
    // The run is cancelled first, while the parts and rows it uses still exist; the subscriptions
    // and the base class follow.
    if (levelsProgressDisposable) std::exchange(levelsProgressDisposable, nullptr)->Cancel();
    wiring.clear();
    rowClicks.clear();
    QueueGameDialog::OnDestroyInternal();
}

// ---- The info dialog ----

void LevelupInfoDialog::Display(int level)
{
    // Needs no track, so it builds only the level and its rewards and leaves out the rows that
    // CreateLevelModel makes.
    auto model = std::make_shared<InfoLevelModel>();
    model->Level = level;
    model->RewardsContent = LevelupTypes::RewardsContent::Create(level);
    InternalDisplay(std::move(model), true);
}

const InfoLevelModel* LevelupInfoDialog::ShownLevel() const
{
    return Queue().cur ? Queue().cur->get() : nullptr;
}

std::span<IAbstractView* const> LevelupInfoDialog::NearestChilds() const
{
    children[0] = parts.rewardsContent.Get();
    if (!children[0]) return {};
    return children;
}

void LevelupInfoDialog::OnInitialization(bool fromCreation)
{
    QueueGameDialog::OnInitialization(fromCreation);
    wiring.clear();
    // Closing only moves the queue on; unlike the level-up dialog, it makes no booster attempt.
    if (auto* button = parts.closeButton.Get()) wiring.push_back(button->AddListener([this] { HideOrShowNext(); }));
}

void LevelupInfoDialog::InternalRefresh()
{
    QueueGameDialog::InternalRefresh();
    const InfoLevelModel* model = ShownLevel();
    if (!model) return;
    if (auto* text = parts.titleText.Get()) {
        std::string title = Tr("will_open_at_level");
        const std::string placeholder = "__LEVEL__";
        // The translated title carries the placeholder wherever its language needs the number:
        // "Opens at __LEVEL__!" for level 7 becomes "Opens at 7!". Only the first occurrence is
        // replaced, and a title without one is shown unchanged.
        if (const auto at = title.find(placeholder); at != std::string::npos)
            title.replace(at, placeholder.size(), std::to_string(model->Level));
        text->SetTextFixed(title);
    }
    // No HideRewards follows here, because this dialog has no later step that would scale the
    // blocks up again.
    if (auto* rewards = parts.rewardsContent.Get()) rewards->Display(model->RewardsContent);
}

void LevelupInfoDialog::OnDestroyInternal()
{
    // The close listener captures this dialog, so it is dropped before the base class is torn
    // down.
    wiring.clear();
    QueueGameDialog::OnDestroyInternal();
}

} // namespace Game::Dialogs::v1
