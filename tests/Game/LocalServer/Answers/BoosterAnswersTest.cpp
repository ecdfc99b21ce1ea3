/*
 * Checks the events that HandleLocal returns when a booster is dropped or its cards are opened.
 * SetUp puts a two-card chest into the design data and LocalServerData, and Install then builds
 * the player who owns it, so a test calls Install before it sends a request. Cases turns an answer
 * into short strings, which lets the tests compare the events and their order in one step.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/LocalServer/Data/LocalServerData.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Model/User/UserHolder.h"
#include "Game/Net/Requests/Boosters/DropBoosterRequest.h"
#include "Game/Net/Requests/Boosters/OpenBoosterCardRequest.h"
#include "Game/Net/RequestsPerformer/Response.h"
#include "Game/LocalServer/LocalAnswers.h"

namespace {

using namespace Game;

// The booster requests answered locally: a chest "cb_pair" of two gold cards, one of them free.
class BoosterRequestsTest : public TestSupport::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        PBoosterInfo row;
        row.set_kind("cb_pair");
        row.set_view("pack_pair");
        row.set_cardscount(2);
        row.set_openablecount(1);
        row.set_type(PBoosterType_Fixed);
        row.add_items("bc_gold");
        row.add_items("bc_gold");
        PBoosterCardInfo card;
        card.set_kind("bc_gold");
        card.add_items("resource 10G");

        // The chest and its card go in twice, as dictionary rows and as the parsed data beside
        // them, and both forms have to describe the same cards.
        GameDataCsvParser::Result parsed;
        parsed.data.BoosterInfoItems.emplace_back(
            row, BoosterInfoInternalData(BoosterInfoInternalData::BoosterType::Fixed,
                                         {BoosterInfoInternalItem("bc_gold"), BoosterInfoInternalItem("bc_gold")}));
        parsed.data.BoosterCardInfos.emplace_back(card, BoosterCardInfo::InternalInfo("", {"resource 10G"}));
        // Starting from the fixture's dictionary keeps the rows the base class set up, and the two
        // new ones are added to them.
        parsed.dictionary = designData;
        *parsed.dictionary.add_boosterinfoitems() = row;
        *parsed.dictionary.add_boostercardinfoitems() = card;
        // Copied back before the move below, because parsed hands its contents over to Init.
        designData = parsed.dictionary;
        LocalServerData::Init(std::move(parsed));
    }

    // With 0 charges the resource entry still exists, holding a count of 0. asChest decides only
    // which list of the record receives the pair.
    void Install(int charges, bool asChest)
    {
        PUser record = TestSupport::FixtureUserRecord();
        auto* charge = record.add_resources();
        charge->set_kind("rs_booster_charge");
        charge->set_count(charges);
        record.set_stage(PStage_ShopTutorial);
        PBooster pair;
        pair.set_kind("cb_pair");
        for (int i = 0; i < 2; ++i) {
            auto* c = pair.add_cards();
            c->set_id(i);
            c->set_kind("bc_gold");
            c->set_count(1);
        }
        *(asChest ? record.add_boardchests() : record.add_boosters()) = pair;
        user = MakeUser(record);
        // The tests pass no player to HandleLocal, so the new one is installed as the current one
        // here.
        UserHolder::ReplaceUser(user);
    }

    // Keeps the order of the events. A resource is shown with its count after the change, not the
    // amount added. An event of another kind becomes "other", so an unexpected one makes the
    // comparison fail.
    static std::vector<std::string> Cases(const LocalResponse& answer)
    {
        std::vector<std::string> names;
        for (const auto& event : answer.PResponse().protoevents()) {
            if (event.has_boostercardopenedprotoevent())
                names.push_back("opened " + std::to_string(event.boostercardopenedprotoevent().cardindex()));
            else if (event.has_userresourcechangedprotoevent())
                names.push_back(event.userresourcechangedprotoevent().resource().kind() + " " +
                                std::to_string(event.userresourcechangedprotoevent().resource().count()));
            else if (event.has_boosterremovedprotoevent())
                names.push_back("removed " + event.boosterremovedprotoevent().kind());
            else
                names.push_back("other");
        }
        return names;
    }

    std::shared_ptr<User> user;
};

TEST_F(BoosterRequestsTest, DroppingAChestOpensItsCardsWithTheChargeThenRemovesIt)
{
    Install(3, true);
    DropBoosterRequest drop("cb_pair");
    const auto answer = HandleLocal(drop);
    ASSERT_FALSE(answer->PResponse().has_error());
    // Each card adds 10 gold to the player's 100, giving 110 and then 120. One of the two cards is
    // free, so the 3 charges fall by 1 to 2.
    EXPECT_EQ(Cases(*answer), (std::vector<std::string>{"opened 0", "rs_gold 110", "opened 1", "rs_gold 120",
                                                        "rs_booster_charge 2", "removed cb_pair"}));
}

TEST_F(BoosterRequestsTest, AnOrdinaryBoosterIsDroppedUnopened)
{
    // The 3 charges would cover the opening, so it is the list holding the booster, not the price,
    // that keeps its cards closed.
    Install(3, false);
    DropBoosterRequest drop("cb_pair");
    EXPECT_EQ(Cases(*HandleLocal(drop)), std::vector<std::string>{"removed cb_pair"});
}

TEST_F(BoosterRequestsTest, AnOpeningThePlayerCannotPayIsAnErrorAnswerAndKeepsTheChest)
{
    Install(0, true);
    OpenBoosterCardRequest open("cb_pair", std::nullopt);
    const auto refused = HandleLocal(open);
    ASSERT_TRUE(refused->PResponse().has_error());
    // A refusal is all or nothing: not even the free card is reported as opened.
    EXPECT_EQ(refused->PResponse().protoevents_size(), 0);
    EXPECT_EQ(refused->PResponse().error().type(), PErrorType_Other);
    EXPECT_NE(refused->PResponse().error().text().find("rs_booster_charge"), std::string::npos);

    // Dropping a chest includes opening its cards, so the missing charge refuses the drop as well.
    DropBoosterRequest drop("cb_pair");
    const auto dropRefused = HandleLocal(drop);
    ASSERT_TRUE(dropRefused->PResponse().has_error());
    EXPECT_EQ(dropRefused->PResponse().protoevents_size(), 0);

    // The free card alone still opens.
    OpenBoosterCardRequest first("cb_pair", 0);
    // 100 + 10 = 110 also shows that the two refused requests granted no gold.
    EXPECT_EQ(Cases(*HandleLocal(first)), (std::vector<std::string>{"opened 0", "rs_gold 110"}));
}

} // namespace
