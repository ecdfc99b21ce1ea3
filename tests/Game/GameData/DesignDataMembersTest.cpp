/*
 * Exercises helpers that turn design data into award icons, card odds, texts and patrol-room
 * messages. The fixture writes a small English table, loads the translator from it and puts a
 * small dictionary into the global holder, where several of the helpers look for it by themselves.
 * Two tests clear the singletons halfway to see what a helper does without a dictionary: award
 * strings fall back, card odds raise.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Resources/Resources.h"
#include "Game/Global/Translator.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/GameData/ProtoEntitiesExtensions.Data.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/Utils/Exceptions.h"
#include "Support/EngineTestSupport.h"
#include "Support/LogCapture.h"
#include "Support/ProtoRoundTrip.h"

namespace PE = Game::ProtoEntitiesExtensions;

namespace {

// Holds just what the tests below read: one booster, a wolf at two levels and four tuning values.
PGameDictionary SmallDesignData()
{
    PGameDictionary data;
    auto* booster = data.add_boosterinfoitems();
    booster->set_kind("cb_a");
    // The part from the colon on does not reach the icon name: this view gives "view_a.shop.ui".
    booster->set_view("view_a:3");
    for (int level = 1; level <= 2; ++level) {
        auto* wolf = data.add_monsters();
        wolf->set_kind("en_wolf");
        wolf->set_level(level);
        // Gives 40 at level 1 and 80 at level 2, so a row picked at the wrong level shows in the
        // health.
        wolf->set_health(40 * level);
    }
    auto* references = data.mutable_referencesinfo();
    references->set_probabilitycard(0.2f);
    references->set_probstarcard(0.3f);
    references->set_abilitycardprice(5);
    references->set_starcardprice(9);
    return data;
}

// A held dictionary and an English table, both gone after the test.
class DesignDataMembersTest : public TestSupport::RuntimeTest {
protected:
    // The order matters: the old root is saved before it is replaced, and the language file is
    // written under the new root before the translator loads it.
    void SetUp() override
    {
        RuntimeTest::SetUp();
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(resources.Path());
        TestSupport::WriteFile(resources.Path() / "Localization" / "LangEN.json",
                               R"({"un_bear": "bear", "used_by_guard_1": "Used by __PET_NAME__"})");
        Game::Translator::Singleton().Init("EN");
        Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(SmallDesignData()));
    }
    // Clears the singletons even where a test has already done so; a second call has to be
    // harmless.
    void TearDown() override
    {
        Game::ObjectSingletonsContainer::ClearAll();
        Engine::Resources::SetRoot(previousRoot);
        RuntimeTest::TearDown();
    }

    // The defaults are values that no award string in these tests produces, so an output left
    // untouched can be told from one that was written.
    struct Award {
        std::string kind = "unset";
        std::string icon = "unset";
        std::int32_t count = -1;
        bool operator==(const Award&) const = default;
    };
    // Turns the three output parameters into one value that can be compared whole.
    static Award ParseAward(std::string_view s)
    {
        Award award;
        PE::ParseAward(s, award.kind, award.icon, award.count);
        return award;
    }

    // Lives until the fixture is destroyed, which is after TearDown has set the root back.
    TestSupport::TempFolder resources;
    std::filesystem::path previousRoot;
};

} // namespace

// For a booster the count is forgiving: a missing one or one that is no number counts as 1, while
// an explicit 0 stays 0. The icon is the booster's view with ".shop.ui" added, whereas resources
// have icon names of their own.
TEST_F(DesignDataMembersTest, AwardStrings)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(ParseAward("cb_a 2"), (Award{"cb_a", "view_a.shop.ui", 2}));
    EXPECT_EQ(ParseAward("cb_a x"), (Award{"cb_a", "view_a.shop.ui", 1}));
    EXPECT_EQ(ParseAward("cb_a 0"), (Award{"cb_a", "view_a.shop.ui", 0}));
    EXPECT_EQ(ParseAward("cb_a"), (Award{"cb_a", "view_a.shop.ui", 1}));
    EXPECT_EQ(ParseAward("rs_crystal 30"), (Award{"rs_crystal", "rs_crystals_icon.common.ui", 30}));
    EXPECT_TRUE(log.records.empty());

    // What the tables do not know is shown as it is written, with an error in the log.
    EXPECT_EQ(ParseAward("cb_missing 3"), (Award{"cb_missing", "cb_missing", 3}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "null boosterInfo, s='cb_missing 3'"));
    EXPECT_EQ(ParseAward("wood"), (Award{"wood", "wood", 1}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "unexpected s='wood'"));
    EXPECT_EQ(ParseAward("rs_exp 5"), (Award{"rs_exp", "rs_exp", 5}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no icon of resource kind='rs_exp', s='rs_exp 5'"));

    // Only the resource reader raises, and then nothing is written.
    Award award;
    // Unlike boosters, resources need a readable count: none at all and one that is no number
    // raise different exceptions.
    EXPECT_THROW(PE::ParseAward("rs_gold", award.kind, award.icon, award.count), Game::IndexOutOfRangeException);
    EXPECT_THROW(PE::ParseAward("rs_gold many", award.kind, award.icon, award.count), Game::FormatException);
    // Still equal to the defaults after both throws, so neither call wrote an output before it
    // failed.
    EXPECT_EQ(award, Award{});

    // Without a dictionary the kind itself serves as the icon, and the count is still read.
    Game::ObjectSingletonsContainer::ClearAll();
    EXPECT_EQ(ParseAward("cb_a 2"), (Award{"cb_a", "cb_a", 2}));
}

// The results keep the order of the requested types, and the prices 5 and 9 come straight from the
// held values. The probabilities are worked out, not copied: 0.45 is neither 0.2 nor 0.3, and the
// last entry is exactly 1.
TEST_F(DesignDataMembersTest, SupplyCardOddsReadTheHeldTuningValues)
{
    const auto items = PE::CalcCardGenerationInfoItems(std::vector{PBaseCardType_Ability, PBaseCardType_Star}, false);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[0].Probability, 0.45f);
    EXPECT_EQ(items[0].CardPrice, 5);
    EXPECT_EQ(items[1].Probability, 1.0f);
    EXPECT_EQ(items[1].CardPrice, 9);

    // No fallback here: without the held dictionary the odds cannot be worked out and the call
    // raises.
    Game::ObjectSingletonsContainer::ClearAll();
    EXPECT_THROW(PE::CalcCardGenerationInfoItems(std::vector{PBaseCardType_Star}, false),
                 Game::InvalidOperationException);
}

// The name is translated first, then capitalised, then put in place of __PET_NAME__: "un_bear"
// gives "bear", then "Bear".
TEST_F(DesignDataMembersTest, UsedByGuardNamesThePetWithACapital)
{
    EXPECT_EQ(PE::Get_UsedByGuard_Desc("un_bear"), "Used by Bear");
    // A pet without a translation shows its placeholder, still capitalised.
    EXPECT_EQ(PE::Get_UsedByGuard_Desc("un_cat"), "Used by #un_cat");
}

// A patrol enemy carries only kind and level. Its health is looked up in the dictionary row for
// that pair, so the wolf at level 2 gets 80 and the one at level 1 gets 40, in the order of the
// team.
TEST_F(DesignDataMembersTest, PatrolRoomsWithEnemiesAtFullHealth)
{
    const auto& dictionary = *Game::GameDictionaryHolder::GameDictionary();
    Game::PatrolRoom room;
    room.kind = "room_3";
    room.typePatrolRoom = Game::TypePatrolRoom::PatrolEasyBossBattle;
    room.enemyTeam = std::vector<Game::PatrolEnemy>{{"en_wolf", 2}, {"en_wolf", 1}};
    room.supply = {{Game::PatrolSupply::PatrolSupplyKind::energy, 10},
                   {Game::PatrolSupply::PatrolSupplyKind::elixir, 5}};
    room.prize = "cb_a";
    room.visited = true;
    EXPECT_TRUE(TestSupport::SameAfterBytes(PE::PPatrolRoom(room, dictionary),
                                            TestSupport::FromJson<PPatrolRoom>(R"({"Kind":"room_3",
            "TypeRoom":"PPatrolRoomType_EasyBossBattle","Prize":"cb_a","Visited":true,
            "Enemies":[{"Kind":"en_wolf","Level":2,"Health":80},{"Kind":"en_wolf","Level":1,"Health":40}],
            "Supply":[{"Kind":"PPatrolSupplyKind_Energy","Value":10},{"Kind":"PPatrolSupplyKind_Elixir","Value":5}]})")));

    // A room with nothing but a kind, its team never set, must convert without a failure and leave
    // the other fields at their defaults.
    Game::PatrolRoom empty;
    empty.kind = "room_0";
    EXPECT_TRUE(TestSupport::SameAfterBytes(PE::PPatrolRoom(empty, dictionary),
                                            TestSupport::FromJson<PPatrolRoom>(R"({"Kind":"room_0"})")));

    // The dictionary has wolves at levels 1 and 2 only. One enemy without a row fails the whole
    // room; it is not dropped from the list.
    room.enemyTeam->push_back({"en_wolf", 3});
    EXPECT_THROW(PE::PPatrolRoom(room, dictionary), Game::KeyNotFoundException);
    EXPECT_EQ(PE::PPatrolEnemy(dictionary, {"en_wolf", 1}).health(), 40);
}
