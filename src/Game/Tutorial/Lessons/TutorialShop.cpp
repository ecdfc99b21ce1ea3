/*
 * Walks the player through the shop by lighting one control at a time and suspending until that
 * control's click event arrives, while the shop's own handlers do the opening and buying. Steps
 * runs the parts strictly in order, since each one expects the screen that the previous tap left
 * behind. The one branch is the free item, whose booster wait runs only if ShowGetDailyButton
 * found one. The container purchase goes through the same AwaitOpenBooster, which lets the lesson
 * go on when a purchase brings no booster.
 */
#include "Game/Tutorial/Lessons/TutorialShop.h"

#include <utility>

#include "Game/Tutorial/Lessons/LessonTargets.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::Tutorial {

namespace {

const Logger& log()
{
    static Logger& logger = Logger::Create("Game/Tutorial/TutorialShop");
    return logger;
}

} // namespace

TutorialShop::TutorialShop(std::shared_ptr<Stage> stage) : TutorialScript("TutorialShop"), stage(std::move(stage)) {}

Engine::Task<bool> TutorialShop::Steps()
{
    co_await ShowShopButton();
    const bool daily = co_await ShowGetDailyButton();
    // A free item's booster has to be dealt with before the containers tab is lit; without a free
    // item the lesson goes straight from the shop button to the tab.
    if (daily) {
        co_await AwaitOpenBooster();
        co_await Delay(1000);
    }
    co_await ShowContainerTab();
    co_await ShowContainerItem();
    co_await AwaitOpenBooster();
    co_await ShowExit();
    OnDestroy();
    co_return true;
}

// Steps also calls this at its normal end, so the overlay is down before it reports true.
void TutorialShop::OnDestroy()
{
    stage->HidePanel();
}

Engine::Task<void> TutorialShop::ShowShopButton()
{
    stage->BlockTouches();
    co_await WaitFrames(1);
    co_await WaitUntil([this] { return stage->IsHudShowed(); });
    Engine::Transform& button = Required(stage->HudButton(HudButtonKind::Shop), "HUD shop button");
    stage->DisplayPanel(TutorialPanelModel("", false, TutorialTypeBlock::Selection, &button, TutorialAlignMessage::Top,
                                           200.0f, -45.0f, true));
    // The same tap opens the shop through the HUD's own handler.
    co_await WaitFor(
        [this](LessonHandler handler) { return stage->OnHudButtonClicked(HudButtonKind::Shop, std::move(handler)); });
}

Engine::Task<bool> TutorialShop::ShowGetDailyButton()
{
    stage->HidePanel();
    stage->BlockTouches();
    co_await WaitFrames(1);
    co_await Delay(400);
    // The blocker held off taps during the pause; it comes down before the scan, so the early
    // false return leaves no panel up.
    stage->HidePanel();
    int free = -1;
    // Stops at the first free item: with items 0 and 1 priced and item 2 free, i = 2 sets free to
    // 2 and the loop condition ends the scan. It stays -1 when none is free or the shop has no
    // items.
    for (int i = 0, count = stage->ShopItemCount(); i < count && free < 0; ++i)
        if (stage->IsItemFree(i)) free = i;
    if (free < 0) co_return false;
    Engine::Transform& buy = Required(stage->ItemBuyButton(free), "buy button of the free shop item");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(GetDailyKey), false, TutorialTypeBlock::Selection, &buy,
                                           TutorialAlignMessage::Bottom, 220.0f, 135.0f, true));
    co_await WaitFor([this, free](LessonHandler handler) { return stage->OnItemBuyClicked(free, std::move(handler)); });
    // Keeps the player from tapping elsewhere while AwaitShowBooster waits for the dialog.
    stage->BlockTouches();
    co_return true;
}

Engine::Task<bool> TutorialShop::AwaitShowBooster()
{
    bool enabled = false;
    // Subscribed before the first suspension, so a dialog that opens during the one-frame wait is
    // still noted. The handler writes to a local of this coroutine, and the subscription, declared
    // after the flag, is destroyed before it.
    Engine::Subscription shown = stage->OnBoosterDialogEnabled([&enabled] { enabled = true; });
    // The shop's buy handling starts on the same tap; from the next frame on a purchase that settled without a
    // booster (none given, refused) would leave this wait behind the blocker for good.
    co_await WaitFrames(1);
    co_await WaitUntil([this, &enabled] { return enabled || stage->IsPurchaseSettled(); });
    if (!enabled) log().LogWarning("the purchase opened no booster dialog, the lesson goes on");
    co_return enabled;
}

Engine::Task<void> TutorialShop::AwaitOpenBooster()
{
    const bool shown = co_await AwaitShowBooster();
    // Without a booster there is no dialog to come back from, so the wait below for the shop to be
    // enabled might never end.
    if (!shown) co_return;
    // The player opens the booster freely.
    stage->HidePanel();
    co_await WaitFor([this](LessonHandler handler) { return stage->OnShopEnabled(std::move(handler)); });
}

Engine::Task<void> TutorialShop::ShowContainerTab()
{
    Engine::Transform& tab = Required(stage->ShopTab(ContainersTab), "shop tab containers");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(TabContainerKey), false, TutorialTypeBlock::Selection, &tab,
                                           TutorialAlignMessage::Top, 200.0f, -45.0f, true));
    co_await WaitFor(
        [this](LessonHandler handler) { return stage->OnShopTabClicked(ContainersTab, std::move(handler)); });
}

Engine::Task<void> TutorialShop::ShowContainerItem()
{
    stage->HidePanel();
    co_await WaitFrames(1);
    // The button and the click below both use index 0, so an empty tab ends in an exception here
    // instead of a request for an item that does not exist.
    if (stage->ShopItemCount() == 0) throw NullReferenceException("Not found shop item of the containers tab");
    Engine::Transform& buy = Required(stage->ItemBuyButton(0), "buy button of the first shop item");
    stage->DisplayPanel(TutorialPanelModel(stage->Translate(FirstContainerBuyKey), false, TutorialTypeBlock::Selection,
                                           &buy, TutorialAlignMessage::Bottom, 200.0f, 135.0f, true));
    co_await WaitFor([this](LessonHandler handler) { return stage->OnItemBuyClicked(0, std::move(handler)); });
    // The server learns of the lesson's end now; the client's stages rise when the dispatcher finishes it.
    stage->SendStageRequest(PStage_FinishShopTutorial);
}

Engine::Task<void> TutorialShop::ShowExit()
{
    co_await WaitFrames(1);
    Engine::Transform& close = Required(stage->ShopClosePanel(), "close panel of the shop");
    stage->DisplayPanel(TutorialPanelModel("", false, TutorialTypeBlock::Selection, &close, TutorialAlignMessage::Top,
                                           500.0f, 45.0f, true));
    co_await WaitFor([this](LessonHandler handler) { return stage->OnShopClosePanelClicked(std::move(handler)); });
}

} // namespace Game::Tutorial
