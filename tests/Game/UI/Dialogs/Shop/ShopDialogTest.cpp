/*
 * Drives the shop dialog by tapping items and tabs, and checks the requests, message windows and
 * item views that result. Each test starts from design data, texts and a player record made in
 * SetUp. A purchase goes from the tapped item to the request sender installed there, which notes
 * the request and returns the task chosen by the test. Tests can so finish a purchase at once,
 * keep it waiting or let it fail, and then look at the window, the log and the items left.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Runtime/Application.h"
#include "Engine/Tasks/TaskCompletionSource.h"
#include "Game/Net/Requests/IRequest.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UI/Dialogs/Shop/ShopDialog.h"
#include "Game/UI/Dialogs/Shop/ShopDialogBuild.h"
#include "Game/UI/Framework/Root/MainUIServices.h"
#include "Game/UI/Settings/UserSettingsManager.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"
#include "../../Framework/GameDialogFixtures.h"
#include "../../Framework/ViewFixtures.h"

namespace TestSupport {
namespace {

using Game::Dialogs::ShopDialog;
using Game::Dialogs::ShopItem;
using ::testing::ElementsAre;

// Makes a shop row open from level 1, with a view name formed from its kind: "potion_cheap" gets
// "sh_potion_cheap".
PShopItemInfo Row(const std::string& kind, const std::string& tab, const std::string& price, float count = 1)
{
    PShopItemInfo row;
    row.set_kind(kind);
    row.set_view("sh_" + kind);
    row.set_tab(tab);
    row.set_count(count);
    row.set_price(price);
    row.set_minlevel(1);
    return row;
}

// The shop as the game builds it over a player with 100 gold, 5 crystals and un_cat past the shop lesson, the
// purchases answered by the test (at once with an empty answer unless it says otherwise) and the message box
// recorded.
class ShopDialogTest : public GameDialogTest {
protected:
    void SetUp() override
    {
        GameDialogTest::SetUp();
        // Works on a copy, so the design data shared with the base fixture is not changed by the
        // shop's rows.
        PGameDictionary data = designData;
        for (const char* tab : {"supplies", "credits", "consumables"}) data.mutable_referencesinfo()->add_shoptabs(tab);
        // The default tab is the last of the three, so opening it without a name cannot be
        // confused with taking the first tab.
        data.mutable_referencesinfo()->set_shopdefaulttab("consumables");
        // Each price covers one way to pay. Against 100 gold and 5 crystals, 50G and 3C can be
        // paid and 500G cannot; 10PF asks for fragments the player lacks, "0" is free and "1$" is
        // a store price.
        for (const auto& [kind, price] :
             std::vector<std::pair<std::string, std::string>>{{"potion_cheap", "50G"},
                                                              {"potion_dear", "500G"},
                                                              {"potion_crystal", "3C"},
                                                              {"potion_frag", "10PF"},
                                                              {"potion_free", "0"},
                                                              {Engine::Application::Identifier() + ".pack", "1$"}})
            *data.add_shopiteminfoitems() = Row(kind, "consumables", price);
        *data.add_shopiteminfoitems() = Row("sh_gold_1", "credits", "10C", 2.9f);
        InstallDesignData(std::move(data));
        // The texts are lower case on purpose. Several expected values below begin with a capital,
        // which shows that the dialog raises the first letter itself.
        WriteFile(resources.Path() / "Localization" / "LangRU.json",
                  R"({"alert_spend_donated_currency_title": "spend crystals?", "buy": "buy",
                      "alert_shop_no_resources_title": "not enough", "alert_shop_no_rs_gold_message": "no gold",
                      "alert_shop_no_rs_pet_fragment_message": "no fragments", "free": "free",
                      "count_credits": "__COUNT__ coins", "black_market": "shop", "daily_chest": "daily",
                      "figway_melee": "close combat"})");
        // The file has just been written, so texts loaded earlier have to be dropped before the
        // table is read again.
        Game::Translator::Singleton().ClearAll();
        Game::Translator::Singleton().Init("RU");
        PUser record = FixtureUserRecord();
        record.set_stage(PStage_FinishShopTutorial);
        *record.add_pets() = FixturePetRecord("un_cat");
        // The supplies tab gets two items from the record, in this order: the daily chest at index
        // 0 and the supply at index 1. Later tests pick them by these positions.
        record.mutable_dailychest()->mutable_info()->set_kind("cb_basic");
        auto* supply = record.add_supplies();
        supply->set_kind("card:pet:un_cat:0");
        supply->set_count(1);
        supply->set_price("20G");
        user = MakeUser(std::move(record));
        Game::UserHolder::ReplaceUser(user);
        window = std::make_shared<InfoWindow>();
        // The window backend and the settings are installed before the dialog is built and replace
        // what the game would use to ask the player and to remember the choice.
        Game::GameServer::Singleton().SimpleInfoWindow().SetBackend(window);
        Game::MainUIServices::SetUserSettingsManager(std::make_shared<Game::HeldUserPurchaseSettings>());
        dialog = &Game::Dialogs::ShopDialogBuild::Build(container->GetTransform());
        dialog->SetRequestSender([this](std::shared_ptr<Game::IRequest> request) {
            // The request is noted before the answer is chosen, so a purchase that waits or fails
            // still counts as sent.
            sent.push_back(request->ClassName());
            if (answer) return answer();
            return Engine::Task<PResponse>::FromResult(PResponse{});
        });
    }
    void TearDown() override
    {
        // The settings manager is held globally, so it is taken out before the base teardown lest
        // it reach the next test.
        Game::MainUIServices::SetUserSettingsManager(nullptr);
        GameDialogTest::TearDown();
    }

    // Finds an item on the tab now shown. A miss is recorded as a failure without ending the test,
    // and null is returned.
    ShopItem* Item(const std::string& kind)
    {
        for (ShopItem* item : dialog->Items())
            if (item->CurrentModel()->Kind == kind) return item;
        ADD_FAILURE() << "no item " << kind;
        return nullptr;
    }
    void Buy(const std::string& kind)
    {
        // Taps the item and runs two frames, so that work begun by the tap can go on before the
        // test looks at the result. A missing item is skipped, as Item has already reported it.
        if (ShopItem* item = Item(kind)) item->BuyButton()->Click();
        Frame();
        Frame();
    }
    // Long enough for a purchase animation to play through.
    void Settle()
    {
        for (int i = 0; i < 40; ++i) Frame();
    }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> titles;
        for (const auto& model : window->models) titles.push_back(model->Title);
        return titles;
    }
    // The messages of the type that contain the text (sprite loads log their own).
    static std::size_t Count(const LogCapture& log, Engine::LogType type, const std::string& text)
    {
        std::size_t count = 0;
        // Counts messages and not occurrences: one that holds the text twice still adds 1.
        for (const auto& message : log.Messages(type)) count += message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // Two forms, as some parts are plain objects and others are components on one. Both treat an
    // unset part as hidden and ignore the state of the parents.
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
    template <class T>
    static bool Shown(const Engine::Ref<T>& part)
    {
        return part && part->GetGameObject().ActiveSelf();
    }

    ShopDialog* dialog = nullptr;
    std::shared_ptr<InfoWindow> window;
    std::vector<std::string> sent;
    std::function<Engine::Task<PResponse>()> answer;
};

// One purchase: the item, whether crystals must be confirmed, and the window titles expected. The
// two request counts are totals, so going from 0 to 1 means that the window's button sent the
// request.
struct BuyCase {
    std::string name;
    std::string kind;
    bool confirmPurchases;
    std::vector<std::string> windows;
    int sentAtOnce;
    // After the window's first button: what was sent and the tab shown.
    int sentAfterYes;
    std::string tabAfterYes;
};

class ShopDialogBuyTest : public ShopDialogTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopDialogBuyTest, ThePriceTheHoldingsAndTheSettingDecideWhatABuyDoes)
{
    const BuyCase& c = GetParam();
    Game::UserSettingsManager::Singleton().SetIsConfirmPurchases(c.confirmPurchases);
    dialog->Display("consumables", false);
    Buy(c.kind);
    EXPECT_THAT(Titles(), ::testing::ElementsAreArray(c.windows));
    EXPECT_EQ(sent.size(), static_cast<std::size_t>(c.sentAtOnce));
    // Rows without a window end here, as there is no button to press.
    if (c.windows.empty()) return;
    const auto& shown = window->models.back();
    // The callback is optional: a window may have a first button that does nothing but close it.
    if (shown->YesCallback) shown->YesCallback();
    Frame();
    EXPECT_EQ(sent.size(), static_cast<std::size_t>(c.sentAfterYes));
    EXPECT_EQ(dialog->CurrentTabKind(), c.tabAfterYes);
}

// Worked through: 3C can be paid from 5 crystals, but with the setting on it asks first, and the
// request leaves after yes. 500G against 100 gold also opens a window, yet its button sends
// nothing and moves to the credits tab. Missing fragments have no tab to move to, so the shop
// stays on consumables.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopDialogBuyTest,
    ::testing::Values(
        BuyCase{"FreeAtOnce", "potion_free", true, {}, 1, 1, "consumables"},
        BuyCase{"CoinsNeverAsk", "potion_cheap", true, {}, 1, 1, "consumables"},
        BuyCase{"CrystalsAskWithTheSettingOn", "potion_crystal", true, {"spend crystals?"}, 0, 1, "consumables"},
        BuyCase{"CrystalsAtOnceWithTheSettingOff", "potion_crystal", false, {}, 1, 1, "consumables"},
        BuyCase{"LackingGoldLeadsToCredits", "potion_dear", true, {"Not enough"}, 0, 0, "credits"},
        BuyCase{"LackingFragmentsOnlyCloses", "potion_frag", true, {"Not enough"}, 0, 0, "consumables"}),
    NamedCase{});

// At the shop lesson's stage a purchase costs nothing: too little of the price's resource sends it all the same,
// without a window; an item sold for real money still sends nothing.
TEST_F(ShopDialogTest, AtTheShopLessonsStageTooLittleOfTheResourceStillBuys)
{
    // Takes the record of the present player and changes the stage alone, so gold, crystals and
    // items stay as SetUp made them.
    PUser record = user->ProtoData();
    record.set_stage(PStage_ShopTutorial);
    user = MakeUser(std::move(record));
    Game::UserHolder::ReplaceUser(user);
    // Outside the lesson this setting makes potion_crystal ask, so the missing window is due to
    // the stage.
    Game::UserSettingsManager::Singleton().SetIsConfirmPurchases(true);
    dialog->Display("consumables", false);
    for (const char* kind : {"potion_dear", "potion_frag", "potion_crystal"}) {
        SCOPED_TRACE(kind);
        sent.clear();
        Buy(kind);
        // Lets the purchase and its animation end before the next item is bought.
        Settle();
        EXPECT_THAT(sent, ElementsAre("BuyShopItemRequest"));
        EXPECT_THAT(Titles(), ::testing::IsEmpty());
    }
    sent.clear();
    Buy(Engine::Application::Identifier() + ".pack");
    EXPECT_TRUE(sent.empty());
}

TEST_F(ShopDialogTest, TheMissingGoldWindowNamesTheResource)
{
    dialog->Display("consumables", false);
    Buy("potion_dear");
    ASSERT_EQ(window->models.size(), 1u);
    // The text names gold because the price is in gold; the fragment price has a message of its
    // own.
    EXPECT_EQ(window->models[0]->Message, "No gold");
    EXPECT_EQ(window->models[0]->YesText, "Buy");
    EXPECT_FALSE(window->models[0]->IsError);
}

TEST_F(ShopDialogTest, ChangesDuringAPurchaseWaitForItAndEveryEndOfItListensAgain)
{
    LogCapture log;
    dialog->Display("consumables", false);
    // Holds the purchase open: its task stays unfinished until the test sets a result. It is
    // captured by reference and has to outlive the dialog's wait.
    Engine::TaskCompletionSource<PResponse> pending;
    answer = [&pending] { return pending.GetTask(); };
    Buy("potion_cheap");
    ASSERT_TRUE(dialog->IsBuying());
    auto& events = user->Events();
    events.SuppliesChangedSubject.OnNext(Engine::Unit{});
    events.DailyChestChangedSubject.OnNext(Engine::Unit{});
    events.ConsumablePurchasesClearedSubject.OnNext(Engine::Unit{});
    // One warning for each of the three changes: they were noticed during the purchase, but none
    // refreshed the shop.
    EXPECT_EQ(Count(log, Engine::LogType::Warning, "stop because has curBuyShopItemRequest="), 3u);
    pending.TrySetResult(PResponse{});
    Frame();
    EXPECT_FALSE(dialog->IsBuying());
    // The request is over but its animation may still play; it has to finish before the same item
    // is bought again.
    Settle();

    // A refused purchase ends the wait too: the next change refreshes at once.
    Engine::TaskCompletionSource<PResponse> refused;
    // A new source is needed, as a completed one cannot be made to wait again.
    answer = [&refused] { return refused.GetTask(); };
    Buy("potion_cheap");
    ASSERT_TRUE(dialog->IsBuying());
    refused.TrySetException(std::make_exception_ptr(Game::InvalidOperationException("refused")));
    Frame();
    // The buying state must end on failure as well, otherwise each later change would be held back
    // for good.
    EXPECT_FALSE(dialog->IsBuying());
    EXPECT_EQ(Count(log, Engine::LogType::Warning, "the purchase of 'potion_cheap' failed"), 1u);
    events.SuppliesChangedSubject.OnNext(Engine::Unit{});
    // The count is still 3, so this last change was not put off.
    EXPECT_EQ(Count(log, Engine::LogType::Warning, "stop because has curBuyShopItemRequest="), 3u);
}

TEST_F(ShopDialogTest, AStorePriceSendsNothingAndAGoneBoosterOpensNothing)
{
    LogCapture log;
    dialog->Display("consumables", false);
    Buy(Engine::Application::Identifier() + ".pack");
    EXPECT_TRUE(sent.empty());
    // The store price opens one window in place of a request.
    ASSERT_EQ(window->models.size(), 1u);

    // The answer reports a booster that was never added to the player's model. Opening it must end
    // in a logged error and not in a crash.
    answer = [] {
        PResponse response;
        response.add_protoevents()->mutable_boosteraddedprotoevent()->mutable_booster()->set_kind("cb_basic");
        return Engine::Task<PResponse>::FromResult(response);
    };
    Buy("potion_cheap");
    Settle();
    // The total is 1, the cheap potion's request; the store item before it added none.
    EXPECT_EQ(sent.size(), 1u);
    // The shop's own clips call their finishing events.
    EXPECT_EQ(Count(log, Engine::LogType::Warning, "without its finishing event"), 0u);
    EXPECT_EQ(Count(log, Engine::LogType::Error, "the bought booster 'cb_basic' is no longer the player's"), 1u);
}

TEST_F(ShopDialogTest, ABoughtSupplyPlaysItsAnimationThroughHidesAndIsGoneAfterTheRefresh)
{
    LogCapture log;
    dialog->Display(PShopTabType_Supplies, false);
    ASSERT_EQ(dialog->Items().size(), 2u);
    ShopItem* bought = dialog->Items()[1];
    // Marks the supply as bought in the player's model before answering, as the refresh builds its
    // items from that model.
    answer = [this] {
        user->SetSupplyPurchased("card:pet:un_cat:0");
        return Engine::Task<PResponse>::FromResult(PResponse{});
    };
    // Clips without their finishing events: each wait ends when its state has played through.
    auto bare = std::make_shared<Engine::AnimatorController>();
    // Each state gets its own layer and a clip of 0.25 s. The clips carry no events, so the item
    // has to notice by itself that the state is over.
    for (const char* state : {ShopItem::purchaseState, ShopItem::hideState}) {
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->SetName(state);
        clip->SetLength(0.25f);
        bare->AddState(bare->AddLayer(state), state, clip, false);
    }
    bought->GetParts().animator->SetController(bare);
    bought->BuyButton()->Click();
    // Checked without running a frame: the flag must be set within the tap itself, or the second
    // tap below would get through.
    EXPECT_TRUE(bought->Is_PlayPurchaseAsync_Running());
    // A second tap while it plays buys nothing more.
    bought->BuyButton()->Click();
    Settle();
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(bought->Is_PlayPurchaseAsync_Running());
    // Two warnings, one for the purchase state and one for the hide state.
    EXPECT_EQ(Count(log, Engine::LogType::Warning, "without its finishing event"), 2u);
    // The bought item is gone and the daily chest is left as the single supply.
    ASSERT_EQ(dialog->Items().size(), 1u);
    EXPECT_EQ(dialog->Items()[0]->CurrentModel()->Kind, "cb_basic");
}

TEST_F(ShopDialogTest, OpeningPicksTheTabAndALockedShopSaysSoAndOpens)
{
    LogCapture log;
    // An unknown tab is refused before the dialog opens, so a wrong name does not leave it half
    // shown.
    EXPECT_THROW(dialog->Display("weapons", false), Game::ArgumentException);
    EXPECT_FALSE(dialog->IsVisibleState());
    // The form that takes no tab is not supported by the shop.
    EXPECT_THROW(dialog->Display(true), Game::NotSupportedException);

    dialog->Display("", false);
    // An empty name is not an error, unlike "weapons"; it stands for the default tab of the design
    // data.
    EXPECT_EQ(dialog->CurrentTabKind(), "consumables");
    EXPECT_TRUE(window->models.empty());
    ASSERT_NE(dialog->GetTab("credits"), nullptr);
    // Asking for a tab that does not exist gives null and does not throw, in contrast to Display.
    EXPECT_EQ(dialog->GetTab("weapons"), nullptr);
    // Every tab shows and switches the shop to its kind.
    for (const char* kind : {"supplies", "credits", "consumables"})
        EXPECT_TRUE(dialog->GetTab(kind)->GetGameObject().ActiveInHierarchy()) << kind;
    dialog->GetTab("credits")->button->Click();
    EXPECT_EQ(dialog->CurrentTabKind(), "credits");
    EXPECT_EQ(dialog->Items().size(), 1u);

    // A record without the shop stage set by SetUp, so the shop counts as locked for this player.
    PUser record = FixtureUserRecord();
    user = MakeUser(std::move(record));
    Game::UserHolder::ReplaceUser(user);
    dialog->Display(PShopTabType_Credits, false);
    EXPECT_THAT(Titles(), ElementsAre("bad logic"));
    // The message spells the two conditions as True and False, and the test compares it word for
    // word.
    EXPECT_EQ(window->models[0]->Message, "bad call Shop.Display, because isShopLocked=True, isFromCheat=False");
    EXPECT_TRUE(dialog->IsVisibleState());
    EXPECT_EQ(dialog->CurrentTabKind(), "credits");
    // The second argument marks a call from the cheats, which may open a locked shop silently: the
    // number of windows stays at 1.
    dialog->Display(PShopTabType_Credits, true);
    EXPECT_EQ(window->models.size(), 1u);
}

TEST_F(ShopDialogTest, EachItemShowsWhatItsTabAndPriceSay)
{
    dialog->Display(PShopTabType_Credits, false);
    const ShopItem::Parts& gold = Item("sh_gold_1")->GetParts();
    EXPECT_TRUE(Shown(gold.currencyContainer));
    EXPECT_FALSE(Shown(gold.defaultContainer));
    // The row's count is 2.9; the fraction is cut off and not rounded, so 2 is shown and not 3.
    EXPECT_EQ(gold.quantity->GetText(), "2");
    EXPECT_EQ(gold.currencyText->GetText(), "Coins");
    EXPECT_TRUE(Shown(gold.pricePanel));
    // The label holds the amount without the letter of the resource: "10C" becomes "10".
    EXPECT_EQ(gold.priceText->GetText(), "10");

    dialog->Display(PShopTabType_Supplies, false);
    ASSERT_EQ(dialog->Items().size(), 2u);
    const ShopItem::Parts& chest = dialog->Items()[0]->GetParts();
    // The daily chest costs nothing, so the free label takes the place of the price panel.
    EXPECT_TRUE(Shown(chest.freeText));
    EXPECT_FALSE(Shown(chest.pricePanel));
    EXPECT_TRUE(Shown(chest.supplyCountTextContainer));
    const ShopItem::Parts& star = dialog->Items()[1]->GetParts();
    // A star card has its own subtitle panel, which replaces the plain subtitle and the
    // description.
    EXPECT_TRUE(Shown(star.starSubtitlePanel));
    EXPECT_FALSE(Shown(star.subtitleText));
    EXPECT_FALSE(Shown(star.descriptionText));
    EXPECT_TRUE(Shown(star.supplyCountTextContainer));
    // A second display reuses the pooled views for the new items.
    dialog->Display(PShopTabType_Consumables, false);
    EXPECT_EQ(dialog->Items().size(), 6u);
    // A supply had its count panel switched on in this pooled view, so filling it with a
    // consumable has to switch it off.
    EXPECT_FALSE(Shown(dialog->Items()[0]->GetParts().supplyCountTextContainer));
}

TEST_F(ShopDialogTest, AStarCardShowsItsPetsFightingWayAndAPackItsRank)
{
    dialog->Display(PShopTabType_Supplies, false);
    ASSERT_EQ(dialog->Items().size(), 2u);
    // The daily chest cb_basic has the view "pack_gold:2".
    const ShopItem::Parts& chest = dialog->Items()[0]->GetParts();
    EXPECT_TRUE(Shown(chest.boosterRankPanel));
    // The rank is the part after the colon in the view name.
    EXPECT_EQ(chest.boosterRankValueText->GetText(), "2");
    EXPECT_FALSE(Shown(chest.fighterWayPanel));
    // un_cat's first ability is the melee bite.
    const ShopItem::Parts& star = dialog->Items()[1]->GetParts();
    EXPECT_TRUE(Shown(star.fighterWayPanel));
    // The melee way is looked up as "figway_melee" and its text "close combat" is shown with a
    // capital.
    EXPECT_EQ(star.fighterWayText->GetText(), "Close combat");
    EXPECT_FALSE(Shown(star.boosterRankPanel));
    // A consumable is neither a pet nor a pack; the pooled views lose both panels.
    dialog->Display(PShopTabType_Consumables, false);
    // Goes through all items and not just the first two, as the pool decides which views had the
    // panels before.
    for (const ShopItem* item : dialog->Items()) {
        EXPECT_FALSE(Shown(item->GetParts().fighterWayPanel));
        EXPECT_FALSE(Shown(item->GetParts().boosterRankPanel));
    }
}

} // namespace
} // namespace TestSupport
