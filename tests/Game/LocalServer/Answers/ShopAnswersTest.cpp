/*
 * Checks buying by kind from the shop table, from the player's own supplies and from the daily
 * chest, as well as the daily requests in local mode. SetUp installs a small shop table and a
 * fixture player. Buy sends one purchase, compares the error and the exact event kinds, and keeps
 * the answer in last, where Resource and the tests read the amounts. Purchases change the
 * installed player, so within a test the order of the calls matters.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Runtime/Runtime.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.Shop.h"
#include "Game/LocalServer/Answers/AnswerTableSupport.h"
#include "Game/Net/Requests/Shop/BuyShopItemRequest.h"
#include "Game/Net/Requests/Shop/TakeDailyTaskRewardRequest.h"
#include "Game/Net/Requests/Shop/TryGetNewDailyEventsRequest.h"
#include "Support/EngineTestSupport.h"

// Buying supplies, the daily chest and the rows of the shop table.

namespace {

using namespace Game;
using TestSupport::Kinds;

const char* const RealMoneyKind = "com.example.hollowmere.crystals_100";

class ShopAnswersTest : public TestSupport::AnswerTableTest {
protected:
    void SetUp() override
    {
        // Price texts name real-money kinds by the application's identifier.
        Engine::RuntimeSettings settings;
        settings.dataPath = folder.Path() / "data";
        runtime = std::make_unique<Engine::Runtime>(settings);
        AnswerTableTest::SetUp();
        PGameDictionary data = designData;
        Row(data, "gold_pack", "credits", 2.9f, "2C");
        // The price has one step per earlier purchase: 100, 200, then 400 gold, and the last step
        // stays in force. The count is a factor here, so 0.5 means half the bottle's capacity, not
        // half a unit.
        Row(data, "elixir_small", "consumables", 0.5f, "100G;200G;400G", true);
        Row(data, "booster_charges_5", "consumables", 5, "1C");
        Row(data, "cb_shop", "containers", 1, "5C");
        Row(data, "crystals_big", "crystals", 50, "1G", false, 3);
        Row(data, RealMoneyKind, "crystals", 100, "");
        Row(data, "un_dog", "pets", 1, "free");
        InstallDesignData(data);
        InstallPlayer(TestSupport::FixtureUserRecord());
    }

    void TearDown() override
    {
        AnswerTableTest::TearDown();
        runtime.reset();
    }

    // With factor set, count is a share of a capacity instead of an amount. A minLevel of 0 leaves
    // the row open to players of any level.
    static void Row(PGameDictionary& data, const std::string& kind, const std::string& tab, float count,
                    const std::string& price, bool factor = false, int minLevel = 0)
    {
        auto* row = data.add_shopiteminfoitems();
        row->set_kind(kind);
        row->set_tab(tab);
        row->set_count(count);
        row->set_price(price);
        row->set_iscountasfactor(factor);
        row->set_minlevel(minLevel);
    }

    void Buy(const std::string& kind, const std::string& error, const Kinds& kinds)
    {
        SCOPED_TRACE(kind);
        BuyShopItemRequest request(kind);
        // The answer is replaced on each call, so checks on last belong directly after the
        // purchase they are about.
        last = Answer(request);
        EXPECT_EQ(last.error, error);
        EXPECT_EQ(last.kinds, kinds);
    }

    int Resource(int index) const
    {
        // The index counts all events of the answer, not just the resource ones. An event of
        // another type would read as a count of 0, so the kinds compared in Buy are what make an
        // expected 0 meaningful.
        return last.response.protoevents(index).userresourcechangedprotoevent().resource().count();
    }

    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    TestSupport::AnswerSummary last;
};

} // namespace

TEST_F(ShopAnswersTest, TableRowsSpendTheirPriceStepAndGrantTheGoodsCutTowardZero)
{
    // Every row buys on a new player of its own (100 gold, the crystals of the row, the elixir bottle at 50 of
    // 200), so a row that goes wrong leaves the others as they are.
    const std::string resource = "UserResourceChangedProtoEvent";
    const std::string bottle = "BottleChangedProtoEvent";
    const std::string purchases = "ConsumablePurchasesChangedProtoEvent";
    struct Case {
        std::string name;
        std::string kind;
        int purchasesMade; // of the kind, before this purchase: the price step
        int crystals;
        std::string error;
        Kinds kinds;
        std::vector<int> resources; // the counts of the leading resource events, in order
        // The value is compared only if a bottle event arrives; whether one must arrive is decided
        // by kinds.
        int bottleValue = -1;       // the bottle event's value, when there is one
    };
    // The gold pack costs 2 of 5 crystals and grants 2 gold: 3 and 102. The elixir takes all 100
    // gold and adds 0.5 * 200 to the 50 in the bottle: 150. With 1 earlier purchase the price is
    // 200, with 5 it is the last step, 400, and 100 gold pays neither. Booster charges leave 4
    // crystals and give 5 charges. The events come as price, goods, then the purchase counter,
    // which only the consumables have.
    const std::vector<Case> cases{
        {"credits for 2 crystals, 2.9 cut to 2", "gold_pack", 0, 5, "", {resource, resource}, {3, 102}},
        {"half the elixir capacity for the first step, 100 gold",
         "elixir_small",
         0,
         5,
         "",
         {resource, bottle, purchases},
         {0},
         150},
        {"the second elixir costs the second step", "elixir_small", 1, 5, "not enough, required=200 'rs_gold'", {}, {}},
        {"the sixth and later the last step", "elixir_small", 5, 5, "not enough, required=400 'rs_gold'", {}, {}},
        {"booster charges for a crystal", "booster_charges_5", 0, 5, "", {resource, resource, purchases}, {4, 5}},
        {"a row above the player's level", "crystals_big", 0, 5, "MinLevel=3, You=1", {}, {}},
        {"a container the crystals do not pay", "cb_shop", 0, 4, "not enough, required=5 'rs_crystal'", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PUser record = TestSupport::FixtureUserRecord();
        // The crystals are set in the record before it is installed, whereas the purchase count
        // below is set on the installed user and so has to follow InstallPlayer.
        for (auto& held : *record.mutable_resources())
            if (held.kind() == "rs_crystal") held.set_count(c.crystals);
        InstallPlayer(record);
        if (c.purchasesMade > 0) user->SetConsumablePurchasesCount(c.kind, c.purchasesMade);

        Buy(c.kind, c.error, c.kinds);
        // The loop also stops at the number of expected kinds, so a row listing more counts than
        // events does not index past them.
        for (std::size_t i = 0; i < c.resources.size() && i < c.kinds.size(); ++i)
            EXPECT_EQ(Resource(static_cast<int>(i)), c.resources[i]) << "resource event " << i;
        for (int i = 0; i < last.response.protoevents_size(); ++i) {
            const PProtoEvent& event = last.response.protoevents(i);
            if (event.has_bottlechangedprotoevent()) {
                EXPECT_EQ(event.bottlechangedprotoevent().bottle().currentvalue(), c.bottleValue);
            }
            if (event.has_consumablepurchaseschangedprotoevent()) {
                // The counter includes the purchase just made: 0 earlier ones give 1.
                EXPECT_EQ(event.consumablepurchaseschangedprotoevent().purchasescount(), c.purchasesMade + 1);
            }
        }
    }
}

TEST_F(ShopAnswersTest, ContainersPetsAndTheShopTutorialsFreePurchase)
{
    // The container costs 5 crystals, which is all the fixture player has, so 0 remain for the
    // purchases that follow.
    Buy("cb_shop", "", {"UserResourceChangedProtoEvent", "BoosterAddedProtoEvent"});
    EXPECT_EQ(Resource(0), 0);
    EXPECT_EQ(last.response.protoevents(1).boosteraddedprotoevent().booster().sourcetype(),
              PBoosterSourceType_ShopPurchased);
    Buy("un_dog", "", {"PetAddedProtoEvent", "HUDNotificationsChangedProtoEvent", "HUDNotificationsChangedProtoEvent"});
    BuyShopItemRequest again("un_dog");
    // Buying a pet the player already owns throws instead of answering with an error, so this call
    // cannot go through Buy.
    EXPECT_THROW(Answer(again), ArgumentException);

    // At the shop tutorial nothing is spent, whatever the price: not even real money is asked for.
    user->SetStage(PStage_ShopTutorial);
    Buy("cb_shop", "", {"BoosterAddedProtoEvent"});
    Buy(RealMoneyKind, "", {"UserResourceChangedProtoEvent"});
    // The count is the 0 crystals left by the first container plus the 100 granted. It also shows
    // that the container bought at the tutorial took nothing.
    EXPECT_EQ(Resource(0), 100);
}

TEST_F(ShopAnswersTest, RealMoneyIsNotTakenForFreeOutsideTheShopTutorial)
{
    // Outside the tutorial the same kind is refused with no events, so no crystals are granted.
    Buy(RealMoneyKind,
        "purchases for real money are not available in local mode, itemKind='" + std::string(RealMoneyKind) + "'", {});
}

TEST_F(ShopAnswersTest, SuppliesComeFirstThenTheDailyChest)
{
    PUser record = TestSupport::FixtureUserRecord();
    PPet cat = TestSupport::FixturePetRecord("un_cat");
    // The slot id is read from the fixture pet because it is part of the supply's kind, which must
    // name a slot the pet really has. The card count is kept to check the gain of 5.
    const int slotId = cat.slots(1).slotid().value();
    const int slotCards = cat.slots(1).cards();
    *record.add_pets() = cat;
    const std::string petSupply = "card:pet:un_cat:" + std::to_string(slotId);
    record.add_supplies()->CopyFrom(ProtoEntitiesExtensions::PSupply(petSupply, 5, "30G", false));
    record.add_supplies()->CopyFrom(ProtoEntitiesExtensions::PSupply("card:onyra:oc_ice", 3, "free", false));
    record.mutable_dailychest()->mutable_info()->set_kind("cb_daily");
    InstallPlayer(record);

    Buy(petSupply, "", {"UserResourceChangedProtoEvent", "SupplyPurchasedProtoEvent", "PetSlotCardsChangedProtoEvent"});
    // The supply costs 30 of the 100 gold, which leaves 70.
    EXPECT_EQ(Resource(0), 70);
    EXPECT_EQ(last.response.protoevents(2).petslotcardschangedprotoevent().cards(), slotCards + 5);

    // A card the player lacks arrives new, at level 1 without cards.
    Buy("card:onyra:oc_ice", "",
        {"SupplyPurchasedProtoEvent", "UserSkillAddedProtoEvent", "HUDNotificationsChangedProtoEvent",
         "HUDNotificationsChangedProtoEvent"});
    EXPECT_EQ(last.response.protoevents(1).userskilladdedprotoevent().skill().cards(), 0);
    EXPECT_EQ(last.response.protoevents(1).userskilladdedprotoevent().skill().level(), 1);

    Buy("cb_daily", "", {"DailyChestTakenProtoEvent", "BoosterAddedProtoEvent"});
    // The test marks the chest as taken itself before asking again. Only the start of the refusal
    // is compared, up to where the chest is named.
    user->SetDailyChestTaken();
    BuyShopItemRequest again("cb_daily");
    EXPECT_TRUE(Answer(again).error.starts_with("dailyChest already taken, dailyChest='"));
}

TEST_F(ShopAnswersTest, DailyTasksAreAnErrorAnswerAndNoDayChangeArrives)
{
    TakeDailyTaskRewardRequest reward("dt_any");
    EXPECT_EQ(Answer(reward).error, "not available in local mode: TakeDailyTaskRewardRequest");
    TryGetNewDailyEventsRequest daily("timer");
    // Unlike the task reward, this request succeeds with an empty answer: neither an error nor an
    // event.
    const auto answer = Answer(daily);
    EXPECT_EQ(answer.error, "");
    EXPECT_TRUE(answer.kinds.empty());
}
