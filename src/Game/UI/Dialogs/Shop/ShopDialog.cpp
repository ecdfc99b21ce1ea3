/*
 * Shows the shop for one tab and keeps it up to date. Display picks the tab and installs a factory
 * for the model; InternalRefresh then rebuilds tabs, items and the supplies countdown from that
 * model. SwitchTab and the player's events lead back to a refresh, the events only while no
 * purchase request is out. currentTabKind and scrollToTopPending carry the choice of tab and the
 * wish to scroll from one step to the next. ScrollTo works on the items of the last refresh, so it
 * has to follow a Display.
 */
#include "Game/UI/Dialogs/Shop/ShopDialog.h"

#include <fmt/format.h>

#include "Engine/Tasks/FrameQueue.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Model/User/User.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Profile/MarkHUDButtonAsViewedRequest.h"
#include "Game/Net/Requests/Shop/BuyShopItemRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Framework/Panels/TextLabelExtension.h"
#include "Game/UIBase/GlobalUIConstants/GlobalUIFormats.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

Logger& DialogLogger()
{
    static Logger& logger = Logger::Create("ShopDialog");
    return logger;
}

// A text shorter than the prefix does not match, and an empty prefix would match everything, which
// is why ScrollTo refuses one beforehand.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

// Settles the tab before the base class shows anything: an empty kind becomes the design data's
// default, and the kind is then looked up before currentTabKind is overwritten.
void ShopDialog::Display(std::string tabKind, bool isFromCheat)
{
    if (const Game::User* user = User(); user && user->IsShopLocked() && !isFromCheat) {
        const std::string message = fmt::format("bad call Shop.Display, because {0}={1}, {2}={3}", "isShopLocked",
                                                "True", "isFromCheat", "False");
        DialogLogger().LogError(message);
        InfoWindow().Display("bad logic", message, true);
    }
    if (tabKind.empty()) tabKind = DefaultTabKind();
    // An unknown kind fails here, before anything of the shop is shown.
    ShopDialogTypes::TabType(tabKind);
    currentTabKind = std::move(tabKind);
    scrollToTopPending = true;
    // The factory reads currentTabKind when it runs, not now, so SwitchTab needs only to change
    // the field and refresh.
    modelContainer.emplace([this] { return CreateModel(); });
    // Qualified with the base class on purpose: a plain call with a bool would reach this class's
    // own overload, which throws.
    AbstractViewBase::Display(true);
}

// Unset turns into an empty kind, which the other overload replaces with the default tab.
void ShopDialog::Display(PShopTabType tab, bool isFromCheat)
{
    Display(tab == PShopTabType_Unset ? std::string() : ShopDialogTypes::TabKind(tab), isFromCheat);
}

void ShopDialog::Display(bool refresh)
{
    (void)refresh;
    throw NotSupportedException("ShopDialog opens only on a tab: Display(tab, isFromCheat)");
}

std::string ShopDialog::DefaultTabKind() const
{
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!dictionary) throw InvalidOperationException("the shop needs the design data");
    return dictionary->ReferencesInfo().shopdefaulttab();
}

std::string ShopDialog::GetTabSettingsIcon(const std::string& tab) const
{
    return ShopDialogTypes::GetTabSettingsIcon(parts.tabSettingsArr, tab);
}

// Both the player and the design data must be loaded; otherwise it throws instead of returning an
// empty model.
std::shared_ptr<const ShopDialog::Model> ShopDialog::CreateModel() const
{
    const Game::User* user = User();
    const GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
    if (!user || !dictionary) throw InvalidOperationException("the shop needs the player and the design data");
    return std::make_shared<const Model>(
        ShopDialogTypes::CreateModel(currentTabKind, *user, *dictionary, parts.tabSettingsArr));
}

// Rebuilds the whole content from the current model. The old handlers are dropped before the
// pooled views are handed out again, so none of them can answer for a view's new content.
void ShopDialog::InternalRefresh()
{
    BaseGameDialog::InternalRefresh();
    const std::shared_ptr<const Model>& model = CurrentModel();
    if (!model) return;
    if (auto* title = parts.titleText.Get()) TextLabelExtension::SetTextFixedTranslated(*title, "black_market", "");
    // The handlers of the views of the last refresh go with them.
    viewHandlers.clear();
    RefreshTabs(*model);
    RefreshItems(*model);
    RefreshSupplies(*model);
    // An event that arrives during a purchase is dropped, not queued; after a successful one,
    // OnAfterBuy refreshes a visible shop itself.
    if (Game::User* user = User()) {
        auto& events = user->Events();
        currentDisplayDisposables.Add(events.SuppliesChanged().Subscribe(
            [this](const Engine::Unit&) { RefreshUnlessBuying("SuppliesChanged"); }));
        currentDisplayDisposables.Add(events.DailyChestChanged().Subscribe(
            [this](const Engine::Unit&) { RefreshUnlessBuying("DailyChestChanged"); }));
        currentDisplayDisposables.Add(events.ConsumablePurchasesCleared().Subscribe(
            [this](const Engine::Unit&) { RefreshUnlessBuying("ConsumablePurchasesCleared"); }));
        // The items offered depend on the level.
        currentDisplayDisposables.Add(
            events.LevelChanged().Subscribe([this](const int&) { RefreshUnlessBuying("LevelChanged"); }));
    }
}

void ShopDialog::RefreshUnlessBuying(const char* reason)
{
    // A rebuild now would hand the item under its purchase animation to another item; the purchase refreshes
    // the shop when it ends.
    if (curBuyShopItemRequest) {
        DialogLogger().LogWarning(
            fmt::format("stop because has {0}={1}", "curBuyShopItemRequest", curBuyShopItemRequest->ToString()));
        return;
    }
    DialogLogger().Log(fmt::format("Refresh dialog because '{0}', this={1}", reason, ToString()));
    Refresh();
}

// Returns every tab view to the pool and takes out one for each tab of the model; `tabs` then
// lists the views in model order for GetTab.
void ShopDialog::RefreshTabs(const Model& model)
{
    ShopTabPool* pool = parts.tabPool.Get();
    if (!pool) return;
    pool->ReleaseAll();
    tabs.clear();
    for (const auto& tabModel : model.Tabs) {
        Engine::Ref<Widgets::ShopTab> view = pool->Get();
        Widgets::ShopTab* tab = view.Get();
        if (!tab) continue;
        // The pool may hand views back in a different order than they were placed, so moving each
        // to the end in turn restores the model's order.
        tab->GetGameObject().GetTransform().SetAsLastSibling();
        tab->Refresh(tabModel);
        // A pooled view may still carry listeners from earlier use, so they are cleared before the
        // new one is added; otherwise one click could run several handlers.
        tab->ClearEvents();
        viewHandlers.push_back(tab->Clicked().Subscribe([this](Widgets::ShopTab& sender, const auto&) {
            // The kind is read from the sender at the click, so the handler follows the view's
            // current content.
            if (const auto& clicked = sender.CurrentModel()) SwitchTab(clicked->Kind);
        }));
        tabs.push_back(view);
    }
}

// Choosing the tab already open is not ignored: it refreshes and scrolls back to the top.
void ShopDialog::SwitchTab(const std::string& kind)
{
    currentTabKind = kind;
    scrollToTopPending = true;
    Refresh();
}

// Same pooling scheme as RefreshTabs. Each item gets its own shared copy of its model, which a
// running purchase can keep after the dialog's model is replaced.
void ShopDialog::RefreshItems(const Model& model)
{
    ShopItemPool* pool = parts.itemPool.Get();
    if (!pool) return;
    pool->ReleaseAll();
    items.clear();
    for (const ShopItemTypes::Model& itemModel : model.CurrentTabItems) {
        Engine::Ref<ShopItem> view = pool->Get();
        ShopItem* item = view.Get();
        if (!item) continue;
        item->GetGameObject().GetTransform().SetAsLastSibling();
        item->Refresh(std::make_shared<const ShopItemTypes::Model>(itemModel));
        item->ClearEvents();
        viewHandlers.push_back(item->BuyClicked().Subscribe(
            [this](ShopItem& sender, const auto&) { Item_BuyClicked(Engine::Ref<ShopItem>(&sender)).Forget(); }));
        viewHandlers.push_back(item->IconClicked().Subscribe(
            [this](ShopItem& sender, const auto&) { Item_IconClicked(Engine::Ref<ShopItem>(&sender)).Forget(); }));
        items.push_back(item);
    }
    // The request is used up once, so a refresh caused by an event leaves the player's scroll
    // position alone. Movement is stopped first, or a running scroll could carry the list away
    // from the top again.
    if (scrollToTopPending) {
        scrollToTopPending = false;
        if (auto* scroll = parts.itemsScroll.Get()) {
            scroll->StopMovement();
            scroll->SetVerticalNormalizedPosition(1.0f);
        }
    }
}

void ShopDialog::RefreshSupplies(const Model& model)
{
    // Comes before the early return, so leaving the supplies tab also ends its countdown, and a
    // repeated refresh does not stack subscriptions.
    suppliesDisposable.Clear();
    if (auto* debug = parts.debugText.Get())
        debug->GetGameObject().SetActive(DebugConfig::Singleton().IsShowDebugInDialogs());
    const bool onSupplies = ShopDialogTypes::TabType(currentTabKind) == PShopTabType_Supplies;
    if (auto* panel = parts.suppliesPanel.Get()) panel->SetActive(onSupplies);
    if (!onSupplies) return;
    if (auto* title = parts.suppliesTitleText.Get())
        TextLabelExtension::SetTextFixedTranslated(*title, "new_supplies_will_appear_through", ":");
    // Raw pointers that the subscriptions below keep using; what they point to must live until
    // suppliesDisposable is cleared.
    const auto* suppliesTime = model.NewSuppliesTime;
    const auto* chestTime = model.NewDailyChestTime;
    // Recomputes the countdown from the current values. With supplies due at 1000, a time of 940
    // shows the text for 60 seconds left, 1000 still shows zero, and 1001 gives -1, which hides
    // the text and shows the loading bar until a later supplies time arrives.
    auto update = [this, suppliesTime, chestTime] {
        const double now = ModelTime::Singleton().Now().Value();
        const double remaining = suppliesTime->Value() - now;
        if (auto* text = parts.suppliesTimeText.Get()) {
            text->SetText(GlobalUIConstants::GetFormattedTime1(remaining));
            text->GetGameObject().SetActive(remaining >= 0);
        }
        if (auto* bar = parts.suppliesTimeLoadingBar.Get()) bar->SetActive(remaining < 0);
        if (auto* debug = parts.debugText.Get(); debug && debug->GetGameObject().ActiveSelf())
            debug->SetText(fmt::format("Now: {0}, daily left: {1}", now,
                                       GlobalUIConstants::GetFormattedTime1(chestTime->Value() - now)));
    };
    // Run once directly so that the text is right at once, without relying on a first change of
    // the time or of either due date.
    update();
    suppliesDisposable.Add(ModelTime::Singleton().Now().Subscribe([update](const double&) { update(); }));
    suppliesDisposable.Add(suppliesTime->Subscribe([update](const double&) { update(); }));
    suppliesDisposable.Add(chestTime->Subscribe([update](const double&) { update(); }));
}

// Tells the server that the shop has been seen, only when something new was marked; the display
// does not wait for the answer.
void ShopDialog::PostDisplay(bool refresh)
{
    BaseGameDialog::PostDisplay(refresh);
    if (const Game::User* user = User(); user && user->HasNewInShop())
        GameServer::Singleton()
            .SendRequest(std::make_shared<MarkHUDButtonAsViewedRequest>(PHUDButtonType_Shop))
            .Forget();
}

// Looks through the open tab's items only and takes the first match in display order: with
// `pack_1` before `pack_2`, the prefix `pack` finds `pack_1`. An empty prefix or no match is
// logged and leaves the scroll as it is.
void ShopDialog::ScrollTo(const std::string& kindPrefix)
{
    if (kindPrefix.empty()) {
        DialogLogger().LogError("stop because IsNullOrEmpty kindPrefix");
        return;
    }
    ShopItem* found = nullptr;
    for (ShopItem* item : items)
        if (item && item->CurrentModel() && StartsWith(item->CurrentModel()->Kind, kindPrefix)) {
            found = item;
            break;
        }
    if (!found) {
        DialogLogger().LogError("stop because null item, kindPrefix='" + kindPrefix + "'");
        return;
    }
    // A newer request replaces a waiting one, so of two calls within a frame only the last moves
    // the list.
    if (scrollToSource) scrollToSource->Cancel();
    scrollToSource = std::make_unique<Engine::CancellationTokenSource>();
    const Engine::CancellationToken token = scrollToSource->Token();
    Engine::Ref<ShopItem> target(found);
    Engine::Ref<ShopDialog> self(this);
    // The lambda captures nothing and takes its data as parameters, which are copied into the
    // coroutine. Captures would live in the temporary lambda, which is destroyed at the end of
    // this statement while the coroutine still waits for its frame.
    [](Engine::Ref<ShopDialog> dialog, Engine::Ref<ShopItem> item, Engine::CancellationToken cancel) -> Engine::Task<> {
        co_await Engine::NextFrame(cancel);
        // Both are resolved again after the frame, since either may have been destroyed meanwhile.
        ShopDialog* alive = dialog.Get();
        ShopItem* shown = item.Get();
        if (!alive || !shown || cancel.IsCancellationRequested()) co_return;
        auto* rect = shown->GetGameObject().GetComponent<Engine::RectTransform>();
        if (auto* centre = alive->parts.itemsScrollRectEnsureVisible.Get(); centre && rect)
            centre->CenterOnItem(*rect, 0.5f, 1.0f, 0.5f, 1.0f);
    }(self, target, token)
                                                                                                            .Forget();
}

// Searches the tabs of the last refresh by exact kind and returns null when none is shown under
// it; the pool may reuse the view at the next refresh.
Widgets::ShopTab* ShopDialog::GetTab(const std::string& tabName) const
{
    for (const auto& each : tabs)
        if (auto* tab = each.Get(); tab && tab->CurrentModel() && tab->CurrentModel()->Kind == tabName) return tab;
    return nullptr;
}

// Stops the countdown and a waiting scroll. The subscriptions are cleared rather than disposed,
// because the next display adds to the same holder.
void ShopDialog::StopExecutableInternal()
{
    BaseGameDialog::StopExecutableInternal();
    suppliesDisposable.Clear();
    if (scrollToSource) scrollToSource->Cancel();
}

// Final counterpart of StopExecutableInternal: the holder is disposed for good here, and the view
// handlers, which capture `this`, are released with it.
void ShopDialog::OnDestroyInternal()
{
    BaseGameDialog::OnDestroyInternal();
    viewHandlers.clear();
    suppliesDisposable.Dispose();
    if (scrollToSource) scrollToSource->Cancel();
}

namespace {

// Turns a failed singleton lookup into a logged error and null, so a caller of the opener gets no
// exception from the lookup; errors from Display itself still pass through.
ShopDialog* SceneShop()
{
    try {
        return &ShopDialogSingleton::Component();
    } catch (const std::exception& e) {
        DialogLogger().LogError(fmt::format("the scene has no shop to open: {0}", e.what()));
        return nullptr;
    }
}

} // namespace

void ShopDialogOpener::Display(PShopTabType tab, bool isFromCheat)
{
    if (ShopDialog* shop = SceneShop()) shop->Display(tab, isFromCheat);
}

// The order is fixed: Display fills the items that ScrollTo searches.
void ShopDialogOpener::DisplayAndScrollTo(PShopTabType tab, const std::string& kindPrefix)
{
    ShopDialog* shop = SceneShop();
    if (!shop) return;
    shop->Display(tab, false);
    shop->ScrollTo(kindPrefix);
}

} // namespace Game::Dialogs
