/*
 * Wires the buttons of three header widgets once at initialization, repaints them from the current
 * model on refresh and passes clicks on as events. A panel refresh builds a new value model for
 * both of its tabs, refreshes them, and then moves the background tail to the selected one. A
 * click travels the other way, from button to tab to panel to the panel's subscribers, and
 * repaints nothing itself. Callbacks hold a Ref and resolve it when they run, because the widget
 * may be gone by then.
 */
#include "Game/UI/Widgets/Tabs/Tabs.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Reactive/Disposable.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Layout.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Widgets/Common/ViewParts.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Widgets {

using ViewParts::SetActive;
using ViewParts::SetText;

// ---- TabView

void TabView::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    // The button is looked up on the tab's own object, which is why CopyTo and RemapReferences
    // leave it out: a copied tab finds its own here. Without a Button component the tab gets no
    // listener.
    button = Engine::Ref<Engine::Button>(GetGameObject().GetComponent<Engine::Button>());
    if (Engine::Button* pressed = button.Get()) {
        Engine::Ref<TabView> self(this);
        wiring.Add(pressed->AddListener([self] {
            // The arguments hold a copy of the model, so a handler that refreshes this tab still
            // reads the model that was clicked.
            if (TabView* alive = self.Get()) alive->clicked.Raise(*alive, EventArgs{alive->CurrentModel()});
        }));
    }
}

void TabView::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (Engine::Button* pressed = button.Get()) pressed->SetInteractable(model.IsEnabled);
    if (Engine::Image* lock = lockIcon.Get()) {
        lock->GetGameObject().SetActive(!model.IsEnabled);
        lock->SetColor(normalTitleTextColor);
    }
    // The subscription joins the per-display set, so handlers do not pile up over refreshes.
    // Without a flag the markers are settled once, here.
    if (model.ExistUpgradeItem) {
        Engine::Ref<TabView> self(this);
        currentDisplayDisposables.Add(model.ExistUpgradeItem->Subscribe([self](const bool& exists) {
            if (TabView* alive = self.Get()) alive->ShowUpgrade(exists);
        }));
    } else {
        ShowUpgrade(false);
    }
    SetActive(normalBg, !model.IsSelected);
    SetActive(selectedBg, model.IsSelected);
    SetActive(frame, !model.IsSelected);
    if (Engine::Text* title = titleText.Get()) {
        title->SetTextFixed(model.Title);
        title->SetColor(model.IsSelected ? selectedTitleTextColor : normalTitleTextColor);
        title->SetHorizontalAlignment(model.IsSelected ? selectedTitleTextAlignment : normalTitleTextAlignment);
        title->SetVerticalAlignment(model.IsSelected ? selectedTitleTextVerticalAlignment
                                                     : normalTitleTextVerticalAlignment);
        title->SetFontSize(model.IsSelected ? selectedTitleTextSize : normalTitleTextSize);
    }
}

// A supplied CalcUpgradeResult overrides the flag and runs again at each call, so the flag then
// only says when to ask. Without it, true counts as Success and shows upgradeIcon, while false
// gives Unset and hides both. At most one marker shows, since both test the same type; a result
// other than these two error and success values hides both.
void TabView::ShowUpgrade(bool exists)
{
    const Model& model = CurrentModel();
    const BaseCard::UpgradeResultType type =
        model.CalcUpgradeResult ? model.CalcUpgradeResult().Type()
                                : (exists ? BaseCard::UpgradeResultType::Success : BaseCard::UpgradeResultType::Unset);
    SetActive(upgradeIcon, type == BaseCard::UpgradeResultType::Success);
    SetActive(upgrade2Icon, type == BaseCard::UpgradeResultType::Err_NotEnoughResources);
}

// Copies settings but not the source's subscribers or listeners. The references still name the
// source's objects until RemapReferences swaps them, so a new Ref setting belongs in both methods.
Engine::Component* TabView::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TabView>();
    copy->normalBg = normalBg;
    copy->selectedBg = selectedBg;
    copy->titleText = titleText;
    copy->frame = frame;
    copy->lockIcon = lockIcon;
    copy->upgradeIcon = upgradeIcon;
    copy->upgrade2Icon = upgrade2Icon;
    copy->normalTitleTextColor = normalTitleTextColor;
    copy->selectedTitleTextColor = selectedTitleTextColor;
    copy->normalTitleTextSize = normalTitleTextSize;
    copy->selectedTitleTextSize = selectedTitleTextSize;
    copy->normalTitleTextAlignment = normalTitleTextAlignment;
    copy->normalTitleTextVerticalAlignment = normalTitleTextVerticalAlignment;
    copy->selectedTitleTextAlignment = selectedTitleTextAlignment;
    copy->selectedTitleTextVerticalAlignment = selectedTitleTextVerticalAlignment;
    return copy;
}

void TabView::RemapReferences(const Engine::CloneMap& map)
{
    normalBg = map.Remap(normalBg);
    selectedBg = map.Remap(selectedBg);
    titleText = map.Remap(titleText);
    frame = map.Remap(frame);
    lockIcon = map.Remap(lockIcon);
    upgradeIcon = map.Remap(upgradeIcon);
    upgrade2Icon = map.Remap(upgrade2Icon);
}

// ---- TabsPanel

TabsPanelTypes::ClickedEventArgs::ClickedEventArgs(std::shared_ptr<TabsPanelTypes::Model> model)
    : Model(std::move(model))
{
    // Tests the member, because the parameter was moved from in the initializer list and is null
    // by now.
    if (!Model) throw ArgumentNullException("model");
}

Engine::Transform* TabsPanel::TabsContainerTransform() const
{
    Engine::LayoutGroup* container = tabsContainer.Get();
    return container ? &container->GetTransform() : nullptr;
}

void TabsPanel::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    Engine::Ref<TabsPanel> self(this);
    if (TabView* pets = petsTabView.Get())
        wiring.Add(pets->Clicked().Subscribe([self](TabView&, const TabView::EventArgs&) {
            if (TabsPanel* alive = self.Get()) alive->Select(TabType::Pets);
        }));
    if (TabView* skills = skillsTabView.Get())
        wiring.Add(skills->Clicked().Subscribe([self](TabView&, const TabView::EventArgs&) {
            if (TabsPanel* alive = self.Get()) alive->Select(TabType::Skills);
        }));
}

// The type goes into the shared model before the event is raised, so a handler can pass the same
// model back to Refresh. The event also fires when the tab was already selected. The arguments own
// a shared_ptr, which keeps the model alive if a handler replaces the panel's.
void TabsPanel::Select(TabType type)
{
    const std::shared_ptr<Model>& model = CurrentModel();
    if (!model) return;
    model->CurrentType = type;
    tabClicked.Raise(*this, ClickedEventArgs(model));
}

void TabsPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const std::shared_ptr<Model>& model = CurrentModel();
    if (!model) throw ArgumentNullException("model");
    // The alignment moves the tabs, so the layout is rebuilt at once; otherwise PlaceTail below
    // could read a position from the earlier alignment.
    if (Engine::LayoutGroup* container = tabsContainer.Get()) {
        container->SetChildAlignment(model->CurrentType == TabType::Pets ? petsTabsAlignment : skillsTabsAlignment);
        if (auto* rect = container->GetGameObject().GetComponent<Engine::RectTransform>())
            Engine::Layout::RebuildNow(*rect);
    }
    const Translator& translator = Translator::Singleton();
    if (TabView* pets = petsTabView.Get())
        pets->Refresh(TabView::Model{translator.Translate("guards"), model->CurrentType == TabType::Pets, true,
                                     model->ExistUpgradePet, model->CalcUpgradeResultPet});
    // At CurrentStage 604 the comparison is false and the tab is locked; at 605 it is enabled.
    // Selection ignores the stage, so a model of type Skills selects the tab even while it is
    // locked.
    if (TabView* skills = skillsTabView.Get())
        skills->Refresh(TabView::Model{translator.Translate("spells"), model->CurrentType == TabType::Skills,
                                       model->CurrentStage > skillsLockedUpToStage, model->ExistUpgradeSkill,
                                       model->CalcUpgradeResultSkill});
    PlaceTail(model->CurrentType);
    // A hide, a disable, the next refresh or the destruction cancels the second placement.
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    currentDisplayDisposables.Add(Engine::Disposable::Create([source] { source->Cancel(); }));
    PlaceTailNextFrame(Engine::Ref<TabsPanel>(this), model->CurrentType, source->Token()).Forget();
}

// Sets x to the selected tab's x times xPosFactorBgTail and keeps y and z: a tab at 200 with a
// factor of 0.5 puts the tail at 100. An x scale of -1 mirrors the tail for skills. Values are
// set, not added, so the second run corrects the first instead of shifting further.
void TabsPanel::PlaceTail(TabType type)
{
    TabView* reference = nullptr;
    float scale = 1.0f;
    switch (type) {
    case TabType::Skills:
        reference = skillsTabView.Get();
        scale = -1.0f;
        break;
    case TabType::Pets:
        reference = petsTabView.Get();
        break;
    // Unset ends here, after the alignment and both tabs have already been updated.
    default:
        throw ArgumentOutOfRangeException("type", fmt::format("Unexpected type:{0}", static_cast<int>(type)));
    }
    Engine::RectTransform* tailRect = bgTail.Get();
    if (!tailRect || !reference) return;
    Engine::Transform& tail = tailRect->GetTransform();
    const Engine::Vector3 at = tail.Position();
    tail.SetPosition({reference->GetTransform().Position().x * xPosFactorBgTail, at.y, at.z});
    const Engine::Vector3 size = tail.LocalScale();
    tail.SetLocalScale({scale, size.y, size.z});
}

// Static and fed by value, so the waiting coroutine does not rely on the panel still existing; the
// Ref is resolved only after the wait. Cancellation ends it quietly and leaves the first placement
// standing.
Engine::Task<> TabsPanel::PlaceTailNextFrame(Engine::Ref<TabsPanel> self, TabType type, Engine::CancellationToken token)
{
    try {
        co_await Engine::NextFrame(token);
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    if (TabsPanel* alive = self.Get()) alive->PlaceTail(type);
}

Engine::Component* TabsPanel::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<TabsPanel>();
    copy->bg = bg;
    copy->bgTail = bgTail;
    copy->tabsContainer = tabsContainer;
    copy->petsTabView = petsTabView;
    copy->skillsTabView = skillsTabView;
    copy->petsTabsAlignment = petsTabsAlignment;
    copy->skillsTabsAlignment = skillsTabsAlignment;
    copy->xPosFactorBgTail = xPosFactorBgTail;
    return copy;
}

void TabsPanel::RemapReferences(const Engine::CloneMap& map)
{
    bg = map.Remap(bg);
    bgTail = map.Remap(bgTail);
    tabsContainer = map.Remap(tabsContainer);
    petsTabView = map.Remap(petsTabView);
    skillsTabView = map.Remap(skillsTabView);
}

// ---- ShopTab

ShopTabTypes::Model::Model(std::string kind, bool isActive, std::string icon)
    : Kind(std::move(kind)), IsActive(isActive), Icon(std::move(icon))
{
}

ShopTabTypes::EventArgs::EventArgs(ShopTab* sender) : sender(sender)
{
    if (!sender) throw ArgumentNullException("sender");
}

void ShopTab::OnInitialization(bool fromCreation)
{
    AbstractView::OnInitialization(fromCreation);
    if (Engine::Button* pressed = button.Get()) {
        Engine::Ref<ShopTab> self(this);
        wiring.Add(pressed->AddListener([self] {
            if (ShopTab* alive = self.Get()) alive->clicked.Raise(*alive, EventArgs(alive));
        }));
    }
}

void ShopTab::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const std::shared_ptr<Model>& model = CurrentModel();
    if (!model) throw ArgumentNullException("model");
    if (Engine::Image* image = icon.Get()) {
        image->SetColor(model->IsActive ? activeColor : defaultColor);
        // The height is absolute, 15 when active and 0 otherwise, so repeated refreshes do not
        // push the icon further up. Its x is kept.
        if (auto* rect = image->GetGameObject().GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, model->IsActive ? activeIconY : 0.0f});
        iconRequest.Load(model->Icon, icon);
    }
    if (Engine::Image* bgActive = bgImage.Get()) bgActive->GetGameObject().SetActive(model->IsActive);
    // The kind is part of the translation key: "gems" would look up "shop_tab_gems", so a new kind
    // needs a matching entry.
    if (Engine::Text* title = text.Get())
        title->SetTextFixed(Translator::Singleton().Translate("shop_tab_" + model->Kind));
}

// Unlike in TabView, the button is a configured reference here and has to be copied and remapped.
Engine::Component* ShopTab::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<ShopTab>();
    copy->button = button;
    copy->icon = icon;
    copy->bgImage = bgImage;
    copy->text = text;
    copy->defaultColor = defaultColor;
    copy->activeColor = activeColor;
    return copy;
}

void ShopTab::RemapReferences(const Engine::CloneMap& map)
{
    button = map.Remap(button);
    icon = map.Remap(icon);
    bgImage = map.Remap(bgImage);
    text = map.Remap(text);
}

} // namespace Game::Widgets
