/*
 * Checks how BoosterUtils turns booster definitions into cards and cards into rewards: picks by
 * position, by weight, by the player's level, by pet and by schedule, then the slot a pet card
 * goes to. Most tests fill tables, call InstallTables and build a user before they create cards.
 * Where a pick is random, the test either reads the coming draws with PeekInts, or repeats the
 * calculation from the same seed, and so depends on how many draws the code takes and in which
 * order. Other tests count outcomes over many rounds, and the failing inputs are checked by
 * exception type and often by message.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Math/Random.h"
#include "Game/LocalServer/Boosters/BoosterFixture.h"
#include "Game/Model/Characters/Pet.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/LogCapture.h"

namespace {

using Game::BoosterInfoInternalItem;
using Game::BoosterUtils;
using TestSupport::FixturePetRecord;
using TestSupport::FixtureUserRecord;
using Type = Game::BoosterInfoInternalData::BoosterType;

class BoosterUtilsTest : public TestSupport::BoosterTest {
protected:
    // Kinds in card order, so a comparison checks the positions as well as the contents.
    std::vector<std::string> Kinds(const std::vector<std::shared_ptr<Game::BoosterCard>>& cards)
    {
        std::vector<std::string> kinds;
        for (const auto& card : cards) kinds.push_back(card->Kind());
        return kinds;
    }
};

TEST_F(BoosterUtilsTest, WeightedPickFollowsTheTableOfR)
{
    // An item without a prefix weighs 1 and "3&b" weighs 3, which makes a total of 4 and draws
    // from 1 to 4.
    const std::vector<BoosterInfoInternalItem> items{BoosterInfoInternalItem("a"), BoosterInfoInternalItem("3&b")};
    // r = 1 gives the first item; r = 2, 3, 4 the second.
    const std::map<int, std::string> byR{{1, "a"}, {2, "b"}, {3, "b"}, {4, "b"}};
    // The upper bound is exclusive, so 5 stands for a total weight of 4. Each pick below must use
    // exactly one draw, or the later rounds would be compared with the wrong r.
    const auto draws = PeekInts(11, 40, 1, 5);
    std::map<std::string, int> seen;
    for (const int r : draws) {
        const auto& picked = BoosterUtils::GetRandomInternalItem_Weight(items);
        EXPECT_EQ(picked.Kind(), byR.at(r)) << "r=" << r;
        ++seen[picked.Kind()];
    }
    // A quarter of the draws should fall on "a". The fixed seed makes these loose bounds give the
    // same result on every run.
    EXPECT_GT(seen["a"], 0);
    EXPECT_GT(seen["b"], seen["a"]);

    // The draw is 1 while the weights add up to 0, so no item is ever reached. The test catches
    // the exception by hand because it also compares the message; FAIL covers the case that
    // nothing is thrown.
    const std::vector<BoosterInfoInternalItem> weightless{BoosterInfoInternalItem("0&a")};
    try {
        BoosterUtils::GetRandomInternalItem_Weight(weightless);
        FAIL();
    } catch (const Game::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Fail GetRandomInternalItem, randomWeight:1, sum w:0, accumulatedWeight:0");
    }
    // Weights add up in 64 bits: two of the largest would wrap around in 32.
    const std::vector<BoosterInfoInternalItem> huge{BoosterInfoInternalItem("2147483647&a"),
                                                    BoosterInfoInternalItem("2147483647&b")};
    // The sum is 4294967294, which a signed 32-bit number would hold as -2. The pick has to refuse
    // such a total.
    EXPECT_THROW(BoosterUtils::GetRandomInternalItem_Weight(huge), Game::OverflowException);
}

TEST_F(BoosterUtilsTest, FixedBoosterTakesItsItemsByPosition)
{
    // An item may have a weight before "&" and a count after "@". Only the last "@" splits off the
    // count, so "x@5@2" is two of kind "x@5". A fixed booster ignores the weight: "2&b@4" still
    // fills position 1 once, with a count of 4.
    AddBooster(Booster("cb_fixed", Type::Fixed, 3, 3, {"a", "2&b@4", "x@5@2"}));
    // Three cards but two items: position 2 has nothing to take, which is the out-of-range case
    // below.
    AddBooster(Booster("cb_short", Type::Fixed, 3, 3, {"a", "b"}));
    InstallTables();
    const auto user = MakeUser();

    const auto booster =
        BoosterUtils::CreateConcreteOrRandomBooster(tables, *user, "cb_fixed", PBoosterSourceType_Quest);
    EXPECT_EQ(booster->Kind(), "cb_fixed");
    EXPECT_EQ(booster->ProtoData().sourcetype(), PBoosterSourceType_Quest);
    ASSERT_EQ(booster->Cards().size(), 3u);
    const std::vector<std::pair<std::string, int>> expected{{"a", 1}, {"b", 4}, {"x@5", 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& card = *booster->Cards()[i];
        EXPECT_EQ(card.Id(), static_cast<int>(i));
        EXPECT_EQ(card.Kind(), expected[i].first);
        EXPECT_EQ(card.Count(), expected[i].second);
        // A card made from a plain item has no reward yet; it is worked out from the card's
        // definition at opening.
        EXPECT_EQ(card.RewardCard(), nullptr);
        EXPECT_EQ(card.CustomShirt(), "");
    }

    EXPECT_THROW(BoosterUtils::CreateConcreteOrRandomBooster(tables, *user, "cb_short", PBoosterSourceType_Quest),
                 Game::IndexOutOfRangeException);
    try {
        BoosterUtils::CreateConcreteOrRandomBooster(tables, *user, "cb_none", PBoosterSourceType_Quest);
        FAIL();
    } catch (const Game::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Not found boosterInfo, kind='cb_none'");
    }
    // With true as the last argument an unknown kind gives null instead of the exception above.
    EXPECT_EQ(BoosterUtils::GetBoosterInfo(tables, "cb_none", true), nullptr);
    EXPECT_THROW(BoosterUtils::GetBoosterInfo(tables, "", true), Game::ArgumentNullException);
}

TEST_F(BoosterUtilsTest, EmptyKindDrawsADefinitionUniformly)
{
    AddBooster(Booster("cb_one", Type::Fixed, 1, 1, {"a"}));
    AddBooster(Booster("cb_two", Type::Fixed, 1, 1, {"b"}));
    AddBooster(Booster("cb_three", Type::Fixed, 1, 1, {"c"}));
    InstallTables();
    const auto user = MakeUser();
    // Must list the kinds in the order they were added, since the draw is an index into that list.
    const std::vector<std::string> kinds{"cb_one", "cb_two", "cb_three"};
    // The twelve draws are read and rewound once, before the first booster is made. A fixed
    // booster takes no draw for its cards, so each round uses just the one that chooses the
    // definition and the rounds stay in step.
    for (const int index : PeekInts(5, 12, 0, 3))
        EXPECT_EQ(
            BoosterUtils::CreateConcreteOrRandomBooster(tables, *user, "", PBoosterSourceType_ShopPurchased)->Kind(),
            kinds[static_cast<std::size_t>(index)]);
}

TEST_F(BoosterUtilsTest, WeightsBoosterDrawsEveryCardOnItsOwn)
{
    // Two items serve five cards, since a weighted pick does not use its item up. The total weight
    // is 4: a draw of 1 gives "a", and 2 to 4 give two of "b".
    AddBooster(Booster("cb_w", Type::Weights, 5, 5, {"a", "3&b@2"}));
    InstallTables();
    const auto user = MakeUser();
    // Read after the user is built, so that nothing else draws between the rewind and the card
    // creation.
    const auto draws = PeekInts(23, 5, 1, 5);
    const auto cards = BoosterUtils::CreateBoosterCards(tables, *user, tables.BoosterInfoItems[0]);
    ASSERT_EQ(cards.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(cards[i]->Kind(), draws[i] == 1 ? "a" : "b");
        EXPECT_EQ(cards[i]->Count(), draws[i] == 1 ? 1 : 2);
    }
}

TEST_F(BoosterUtilsTest, FunctionKindsOfLevelAndUnknownOnes)
{
    // The three boosters are used below by their index, in the order they are added here.
    AddBooster(Booster("cb_level", Type::Fixed, 1, 1, {"fn_cards_resources_by_level@3"}));
    AddBooster(Booster("cb_bad", Type::Fixed, 1, 1, {"fn_cards_unknown"}));
    AddBooster(Booster("cb_pets", Type::Fixed, 1, 1, {"fn_cards_pets"}));
    InstallTables();
    PUser record = FixtureUserRecord();
    record.mutable_userbase()->set_level(7);
    const auto user = MakeUser(record);

    // The player's level 7 becomes the end of the card's kind, and the count behind "@" is carried
    // over unchanged.
    const auto cards = BoosterUtils::CreateBoosterCards(tables, *user, tables.BoosterInfoItems[0]);
    EXPECT_EQ(Kinds(cards), std::vector<std::string>{"cards_resources_level_7"});
    EXPECT_EQ(cards[0]->Count(), 3);
    try {
        BoosterUtils::CreateBoosterCards(tables, *user, tables.BoosterInfoItems[1]);
        FAIL();
    } catch (const Game::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Unexpected internalItemKind:'fn_cards_unknown'");
    }
    // A pet card for a player without pets.
    EXPECT_THROW(BoosterUtils::CreateBoosterCards(tables, *user, tables.BoosterInfoItems[2]),
                 Game::IndexOutOfRangeException);
}

TEST_F(BoosterUtilsTest, APetDrawnOnceWeighsHalfForTheNextPetCard)
{
    // Both cards must belong to one booster: the halved weight applies to the later cards of the
    // same booster only.
    AddBooster(Booster("cb_pets", Type::Fixed, 2, 2, {"fn_cards_pets", "fn_cards_pets"}));
    InstallTables();
    const auto user = MakeUser(UserWithPets({FixturePetRecord("un_cat"), FixturePetRecord("un_dog")}));

    // By hand: the first draw r in [0, 2] gives the cat up to 1; the second r in [0, 1.5] gives the first pet
    // up to its new weight.
    Engine::Random::InitState(3);
    // Counts the boosters whose two cards should show different pets, worked out without
    // BoosterUtils.
    int otherSecond = 0;
    constexpr int boosters = 3000;
    for (int n = 0; n < boosters; ++n) {
        // Two draws per booster in this order, as the code under test takes them; a third draw on
        // either side would shift all later rounds. For example, r1 = 0.8 gives the cat, whose
        // weight falls to 0.5, and r2 = 0.7 then lies beyond it and gives the dog.
        const float r1 = Engine::Random::Range(0.0f, 2.0f);
        const float r2 = Engine::Random::Range(0.0f, 1.5f);
        const bool catFirst = r1 <= 1.0f;
        // The cat comes first in the list, so its weight alone is the limit: 0.5 if it was just
        // drawn, else still 1 with the dog's 0.5 behind it.
        const bool catSecond = r2 <= (catFirst ? 0.5f : 1.0f);
        otherSecond += catFirst != catSecond ? 1 : 0;
    }
    // Back to the same seed, so the real boosters meet the very draws that the calculation used.
    Engine::Random::InitState(3);
    int counted = 0;
    for (int n = 0; n < boosters; ++n) {
        // Each call starts with full weights again. If the halving lasted from one booster to the
        // next, the sum would no longer be 2 for the first card and the counts would part.
        const auto cards = BoosterUtils::CreateBoosterCards(tables, *user, tables.BoosterInfoItems[0]);
        ASSERT_EQ(cards.size(), 2u);
        counted += cards[0]->Kind() != cards[1]->Kind() ? 1 : 0;
    }
    EXPECT_EQ(counted, otherSecond);
    // The other pet twice as likely as the drawn one: two thirds.
    EXPECT_NEAR(static_cast<double>(counted) / boosters, 2.0 / 3.0, 0.03);
}

TEST_F(BoosterUtilsTest, ScheduleServesTheEarliestOwedLevelAndCountsThisBoostersCards)
{
    // Level 5 before level 3 in the table: levels are only an order, and the player is at level 1.
    using Item = Game::FnPetsCardsInfo::Item;
    // An Item is pet number, slot id and the cards the slot should reach. The entry for pet 3 is
    // passed over because the player has no such pet, and the cat's entry of level 3 is already
    // met.
    tables.FnPetsCardsInfo = Game::FnPetsCardsInfo({
        Game::FnPetsCardsInfo::LevelItems(5, {Item(1, 1, 2)}),
        Game::FnPetsCardsInfo::LevelItems(3, {Item(3, 0, 4), Item(2, 0, 1), Item(1, 0, 1)}),
    });
    // One list serves both boosters: cb_table uses the first three items, cb_table4 all four.
    const std::vector<std::string> byTable(4, "fn_cards_pets_by_table");
    AddBooster(Booster("cb_table", Type::Fixed, 3, 3, byTable));
    AddBooster(Booster("cb_table4", Type::Fixed, 4, 4, byTable));
    InstallTables();
    // Pet 1 (cat) holds the one star card of level 3, pet 2 (dog) holds none, pet 3 does not exist.
    const auto user = MakeUser(UserWithPets({PetWithCards("un_cat", {{0, 1}}), PetWithCards("un_dog", {})}));

    // Card 0: level 3 owes the dog's star card (1 - 0 - 0). Card 1: level 3 owes nothing more (1 - 0 - 1), level 5
    // owes the cat's slot 1 two cards (2 - 0 - 0). Card 2: one more (2 - 0 - 1).
    const auto cards = BoosterUtils::CreateBoosterCards(tables, *user, tables.BoosterInfoItems[0]);
    // The cards_ number in a kind is the amount the table asks for, not what this card gives. Both
    // cat cards therefore say cards_2, although each of them pays one.
    EXPECT_EQ(Kinds(cards), (std::vector<std::string>{"fn_:pet_2:slot_0:cards_1", "fn_:pet_1:slot_1:cards_2",
                                                      "fn_:pet_1:slot_1:cards_2"}));
    // Unlike plain items, scheduled cards carry their reward from the moment they are created. For
    // a pet slot, value is the slot id and extravalue the number of cards.
    ASSERT_NE(cards[0]->RewardCard(), nullptr);
    const auto& reward = *cards[0]->RewardCard();
    EXPECT_EQ(reward.type(), PRewardCard::PetSlot);
    EXPECT_EQ(reward.kind(), "un_dog");
    EXPECT_EQ(reward.value(), 0);
    EXPECT_EQ(reward.extravalue(), 1);
    EXPECT_FALSE(reward.iscollected());
    // The card wears the pet's own kind as its shirt, where a plain item leaves the shirt empty.
    EXPECT_EQ(cards[0]->CustomShirt(), "un_dog");
    EXPECT_EQ(cards[1]->RewardCard()->kind(), "un_cat");
    EXPECT_EQ(cards[1]->RewardCard()->value(), 1);

    // A fourth card finds nothing owed: the generation fails with the reason. The local server opens no window of
    // its own: the client shows the failed answer in its message window, as it shows every failed answer.
    TestSupport::LogCapture log;
    // The table owes three cards in all, one to the dog and two to the cat, so the fourth card
    // (i=3) is the first without a target. One failing card fails the whole booster.
    try {
        BoosterUtils::CreateBoosterCards(tables, *user, tables.BoosterInfoItems[1]);
        FAIL();
    } catch (const Game::InvalidOperationException& error) {
        EXPECT_FALSE(log.Contains(Engine::LogType::Warning, "SimpleInfoWindow"));
        EXPECT_STREQ(error.what(),
                     "Fail generate card, i=3, booster kind='cb_table4', "
                     "internalItemKind='fn_cards_pets_by_table', internalItem=[BoosterInfoInternalItem: "
                     "RawData='fn_cards_pets_by_table', Kind='fn_cards_pets_by_table', Count=1, Weight=1]");
    }
}

TEST_F(BoosterUtilsTest, ScheduleDrawsAmongTheOwedSlotsOfOneLevel)
{
    using Item = Game::FnPetsCardsInfo::Item;
    // Two slots of one level are owed one card each, so their order is left to the draw.
    tables.FnPetsCardsInfo =
        Game::FnPetsCardsInfo({Game::FnPetsCardsInfo::LevelItems(1, {Item(1, 4, 1), Item(2, 6, 1)})});
    AddBooster(Booster("cb_table", Type::Fixed, 2, 2, {"fn_cards_pets_by_table", "fn_cards_pets_by_table"}));
    InstallTables();
    const auto user = MakeUser(UserWithPets({PetWithCards("un_cat", {}), PetWithCards("un_dog", {})}));
    const std::vector<std::string> owed{"fn_:pet_1:slot_4:cards_1", "fn_:pet_2:slot_6:cards_1"};
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // The first card draws an index among the two owed slots. It then counts as given, so only
        // the other slot is left for the second card, which is why that one is 1 - first.
        const int first = PeekInts(seed, 1, 0, 2)[0];
        // Creating cards leaves the player's pets as they are, so both slots are owed again for
        // the next seed.
        const auto cards = BoosterUtils::CreateBoosterCards(tables, *user, tables.BoosterInfoItems[0]);
        EXPECT_EQ(Kinds(cards), (std::vector<std::string>{owed[static_cast<std::size_t>(first)],
                                                          owed[static_cast<std::size_t>(1 - first)]}));
    }
}

// One reward text with its two counts, and the reward expected from it.
struct RewardCase {
    std::string item;
    // Multiplied by cardCount: two of "resource 50G" on a card of three give 50 * 2 * 3 = 300
    // gold.
    int itemCount;
    int cardCount;
    PRewardCard::PType type;
    std::string kind;
    // The amount for most types, but the slot id for a PetSlot reward.
    int value;
    // The number of cards for a PetSlot reward, 0 for the other types.
    int extraValue;
};

TEST_F(BoosterUtilsTest, RewardItemsByTheirFirstPrefix)
{
    // The order sets the pet numbers used by the texts: the cat is 1 and the dog 2.
    const auto user = MakeUser(UserWithPets({FixturePetRecord("un_cat"), FixturePetRecord("un_dog")}));
    const std::vector<RewardCase> cases{
        {"resource 50G", 2, 3, PRewardCard::Resource, "rs_gold", 300, 0},
        {"resource 1C", 1, 1, PRewardCard::Resource, "rs_crystal", 1, 0},
        {"onyra_card oc_fire", 2, 1, PRewardCard::OnyraCard, "oc_fire", 2, 0},
        {"elixir bottle", 25, 1, PRewardCard::Elixir, "", 25, 0},
        {"energy crystal", 20, 2, PRewardCard::Energy, "", 40, 0},
        {"pet_fragment fragments", 3, 1, PRewardCard::Resource, "rs_pet_fragment", 3, 0},
        {"pet_card un_bear", 2, 1, PRewardCard::PetSlot, "un_bear", 0, 2},
        {"pet_slot un_dog 1", 2, 3, PRewardCard::PetSlot, "un_dog", 1, 6},
        {"pet_num 2", 2, 1, PRewardCard::PetSlot, "un_dog", 0, 2},
        {"pet_num_slot 2 4", 1, 1, PRewardCard::PetSlot, "un_dog", 4, 1},
        {"pet_num_slot 1 5", 1, 2, PRewardCard::PetSlot, "un_cat", 5, 2},
    };
    // The first word alone decides the type: "energy crystal" gives energy, not crystals. A pet
    // named by kind need not belong to the player, as un_bear shows, and without a slot in the
    // text the cards go to slot 0.
    for (const auto& c : cases) {
        const auto reward = BoosterUtils::CreateRewardCard(*user, c.item, c.itemCount, c.cardCount).ProtoData();
        EXPECT_EQ(reward.type(), c.type) << c.item;
        EXPECT_EQ(reward.kind(), c.kind) << c.item;
        EXPECT_EQ(reward.value(), c.value) << c.item;
        EXPECT_EQ(reward.extravalue(), c.extraValue) << c.item;
        EXPECT_FALSE(reward.iscollected()) << c.item;
    }

    try {
        BoosterUtils::CreateRewardCard(*user, "gold 50", 1, 1);
        FAIL();
    } catch (const Game::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Unexpected internalItemKind:'gold 50'");
    }
    // A pet number the player lacks fails the lookup; a slot id that is no number is a format error.
    EXPECT_ANY_THROW(BoosterUtils::CreateRewardCard(*user, "pet_num 3", 1, 1));
    EXPECT_THROW(BoosterUtils::CreateRewardCard(*user, "pet_slot un_dog", 1, 1), Game::FormatException);
    // Amounts beyond 32 bits fail instead of wrapping around.
    EXPECT_THROW(BoosterUtils::CreateRewardCard(*user, "elixir x", 100000, 100000), Game::OverflowException);
    // 50000 * 1000 still fits into 32 bits, but times 100 it is 5000000000, above the limit of
    // 2147483647. The check has to cover the whole product.
    EXPECT_THROW(BoosterUtils::CreateRewardCard(*user, "resource 50000G", 1000, 100), Game::OverflowException);
}

TEST_F(BoosterUtilsTest, CardRewardsFromTheirDefinitionAtOpening)
{
    // Weights 3 and 1 give draws from 1 to 4, of which 1 to 3 mean gold.
    AddCard(Card("cards_resources_level_1", "", {"3&resource 50G", "1&resource 1C"}));
    // The pet is named by the card's own kind after "cards_", so these definitions need no items.
    AddCard(Card("cards_un_cat", "fn_cards_pet", {}));
    AddCard(Card("cards_un_wolf", "fn_cards_pet", {}));
    AddCard(Card("card_odd", "fn_other", {}));
    InstallTables();
    // Read from tables directly, so it can be set after InstallTables. A set has seven numbers,
    // one for each slot id from 0 to 6.
    tables.PetStartCards = {{1, 0, 0, 0, 0, 0, 0}};
    const auto user = MakeUser(UserWithPets({PetWithCards("un_cat", {})}));
    const auto card = [](const std::string& kind, int count) {
        auto record = std::make_shared<PBoosterCard>();
        record->set_kind(kind);
        record->set_count(count);
        return Game::BoosterCard(record);
    };

    const auto resources = card("cards_resources_level_1", 2);
    // The card's count of 2 multiplies the item: 50 gold become 100 and 1 crystal becomes 2. Each
    // reward takes one draw, so the sixteen calls follow the peeked list.
    for (const int r : PeekInts(9, 16, 1, 5)) {
        const auto reward = BoosterUtils::CreateRewardCard(tables, *user, &resources).ProtoData();
        EXPECT_EQ(reward.kind(), r <= 3 ? "rs_gold" : "rs_crystal");
        EXPECT_EQ(reward.value(), r <= 3 ? 100 : 2);
    }

    // A card of the cat: the first start set wants one star card.
    const auto cat = card("cards_un_cat", 3);
    // The cat has 0 star cards and the set asks for 1, so slot 0 is chosen. All 3 cards of the
    // count go to that one slot, even beyond what the set asks for.
    const auto petReward = BoosterUtils::CreateRewardCard(tables, *user, &cat).ProtoData();
    EXPECT_EQ(petReward.type(), PRewardCard::PetSlot);
    EXPECT_EQ(petReward.kind(), "un_cat");
    EXPECT_EQ(petReward.value(), 0);
    EXPECT_EQ(petReward.extravalue(), 3);

    // The player has no wolf. Here the pet must be owned, unlike with a "pet_card" text, and the
    // lack of it is an assertion failure rather than a failed lookup.
    const auto wolf = card("cards_un_wolf", 1);
    EXPECT_THROW(BoosterUtils::CreateRewardCard(tables, *user, &wolf), Game::Logger::AssertException);
    const auto odd = card("card_odd", 1);
    try {
        BoosterUtils::CreateRewardCard(tables, *user, &odd);
        FAIL();
    } catch (const Game::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Invalid card fun: 'fn_other'");
    }
    const auto missing = card("card_missing", 1);
    try {
        BoosterUtils::CreateRewardCard(tables, *user, &missing);
        FAIL();
    } catch (const Game::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "Not found boosterCardInfo 'card_missing'");
    }
    EXPECT_THROW(BoosterUtils::CreateRewardCard(tables, *user, nullptr), Game::ArgumentNullException);
}

TEST_F(BoosterUtilsTest, StartSetsFillSlotsStageByStage)
{
    // Each number is the total a slot should reach by that stage, not an amount on top of the set
    // before.
    tables.PetStartCards = {{2, 1, 0, 0, 1, 0, 0}, {3, 2, 1, 0, 1, 0, 0}};
    struct Case {
        // Pairs of slot id and cards held; a slot that is left out holds 0.
        std::vector<std::pair<int, int>> cards;
        int slot;
    };
    // The first slot below its number in the first set, else in the second set.
    const std::vector<Case> cases{
        {{}, 0},
        {{{0, 2}}, 1},
        {{{0, 2}, {1, 1}}, 4},
        {{{0, 2}, {1, 1}, {4, 1}}, 0},
        {{{0, 3}, {1, 1}, {4, 1}}, 1},
        {{{0, 3}, {1, 2}, {4, 1}}, 2},
        {{{0, 9}, {1, 0}, {2, 5}, {4, 1}}, 1},
    };
    // With 2, 1 and 1 cards in slots 0, 1 and 4 the first set is met, and the second asks for 3 in
    // slot 0, so slot 0 comes up again. In the last case 9 cards in slot 0 do not make up for the
    // empty slot 1, since each slot is compared on its own.
    for (const auto& c : cases) {
        const auto user = MakeUser(UserWithPets({PetWithCards("un_cat", c.cards)}));
        EXPECT_EQ(BoosterUtils::ChoosePetSlot(tables, *user->Pets()[0])->Id(), c.slot);
    }
    // Having no start set at all is an error, not the same as having reached them all.
    tables.PetStartCards.clear();
    const auto user = MakeUser(UserWithPets({PetWithCards("un_cat", {})}));
    try {
        BoosterUtils::ChoosePetSlot(tables, *user->Pets()[0]);
        FAIL();
    } catch (const Game::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Incorrect petStartCards data usage");
    }
}

TEST_F(BoosterUtilsTest, GroupWeightsFavourTheGroupsBelowTheirShare)
{
    // Cards held by the star, the abilities and the passives, with the weight each group should
    // get.
    struct Case {
        std::int64_t t0, t1, t2;
        float w0, w1, w2;
    };
    const std::vector<Case> cases{
        // No card yet: shares 0, never 0/0.
        {0, 0, 0, 1.8f, 1.2f, 0.3f},
        {10, 0, 0, -0.2f, 1.2f, 0.3f},
        {6, 4, 0, 0.6f, 0.4f, 0.3f},
        {0, 0, 5, 1.8f, 1.2f, -1.7f},
    };
    // The expected weights are 1.8, 1.2 and 0.3, each less twice the group's share of all cards.
    // For 6, 4 and 0 cards the shares are 0.6, 0.4 and 0, which gives 0.6, 0.4 and 0.3. A group
    // far above its share goes below zero, as with 1.8 - 2 = -0.2.
    for (const auto& c : cases) {
        const auto w = BoosterUtils::PetCardGroupWeights(c.t0, c.t1, c.t2);
        EXPECT_NEAR(w[0], c.w0, 1e-5f);
        EXPECT_NEAR(w[1], c.w1, 1e-5f);
        EXPECT_NEAR(w[2], c.w2, 1e-5f);
        for (const float value : w) EXPECT_FALSE(std::isnan(value));
        // The shares add up to 1 once there is a card, so the sum is 3.3 - 2 = 1.3. Without cards
        // nothing is taken off and it stays 3.3.
        if (c.t0 + c.t1 + c.t2 > 0) {
            EXPECT_NEAR(w[0] + w[1] + w[2], 1.3f, 1e-5f);
        }
    }
}

TEST_F(BoosterUtilsTest, RandomSlotsAvoidWhatAlreadyHoldsTheirGroup)
{
    // Every start set reached: slots come from ChooseRandomPetSlot.
    tables.PetStartCards = {{1, 0, 0, 0, 0, 0, 0}};
    // The star holds everything: its weight is -0.2, so it is never drawn. Ability slot 2 holds all ability
    // cards (whole-number share 1, weight 0); the passives hold none (weights 1 each).
    const auto starHeavy = MakeUser(UserWithPets({PetWithCards("un_cat", {{0, 10}})}));
    // With 6 star and 4 ability cards the group weights are 0.6, 0.4 and 0.3, so the ability group
    // is still drawn and the choice inside it can be tested.
    const auto abilityHeavy = MakeUser(UserWithPets({PetWithCards("un_cat", {{0, 6}, {2, 4}})}));
    const auto empty = MakeUser(UserWithPets({PetWithCards("un_cat", {})}));
    std::map<int, int> starHeavySlots;
    std::map<int, int> abilityHeavySlots;
    std::map<int, int> emptySlots;
    // SetUp has seeded the generator, so the 600 rounds give the same counts on every run.
    for (int n = 0; n < 600; ++n) {
        ++starHeavySlots[BoosterUtils::ChooseRandomPetSlot(*starHeavy->Pets()[0])->Id()];
        ++abilityHeavySlots[BoosterUtils::ChooseRandomPetSlot(*abilityHeavy->Pets()[0])->Id()];
        ++emptySlots[BoosterUtils::ChooseRandomPetSlot(*empty->Pets()[0])->Id()];
    }
    EXPECT_EQ(starHeavySlots.count(0), 0u);
    // Slots 1 to 3 are the abilities and 4 to 6 the passives: with the star out, group weight 1.2
    // stands against 0.3.
    EXPECT_GT(starHeavySlots[1] + starHeavySlots[2] + starHeavySlots[3],
              starHeavySlots[4] + starHeavySlots[5] + starHeavySlots[6]);
    // Asked with count, as operator[] would add the missing slot to the map.
    EXPECT_EQ(abilityHeavySlots.count(2), 0u);
    EXPECT_GT(abilityHeavySlots[1], 0);
    EXPECT_GT(abilityHeavySlots[3], 0);
    // A pet without cards (weights 1.8, 1.2, 0.3) reaches every slot.
    EXPECT_EQ(emptySlots.size(), 7u);
    // Of 600 rounds about 327 should give the star (1.8 of 3.3) and 218 an ability (1.2 of 3.3),
    // so the star should lead by some 109; the 150 leaves further room for chance. The map's size
    // has to be checked before this, because operator[] adds slots that were never drawn.
    EXPECT_GT(emptySlots[0], emptySlots[1] + emptySlots[2] + emptySlots[3] - 150);
}

} // namespace
