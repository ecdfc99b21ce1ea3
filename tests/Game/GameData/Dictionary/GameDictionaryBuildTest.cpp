/*
 * Builds GameDictionary objects from small hand-made messages and checks what the constructor
 * refuses, what it fills in and how the lookups choose a row. The helpers make minimal valid rows,
 * which the tests then spoil or extend one step at a time. Build errors are compared as text,
 * since they have to name the table and the row at fault. The last test covers the global holder,
 * and how it keeps its dictionary when a new one cannot be built.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/GameData/GameDataCsvParser/DesignFolder.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Support/LogCapture.h"

using Game::GameDictionary;
using Game::GameDictionaryHolder;
using Game::BattleCommon::VariadicArgs;
using TestSupport::ErrorText;

namespace {

// A step holds from its level up to the next one; a level below the first step gets the first
// step's value.
PLevelIntData Step(int level, int value)
{
    PLevelIntData step;
    step.set_level(level);
    step.set_value(value);
    return step;
}

// Builds integer arguments only. Tests that need a single argument without a level take it out of
// the entry with args(0).
PVariadicArgsWithLevel ArgsAt(int level, std::initializer_list<std::pair<const char*, int>> values)
{
    PVariadicArgsWithLevel entry;
    entry.set_level(level);
    for (const auto& [key, value] : values) {
        auto* arg = entry.add_args();
        arg->set_key(key);
        arg->mutable_value()->set_i(value);
    }
    return entry;
}

// The least an ability needs to be accepted: a melee type with a step of endurance and one of
// mana. Tests remove or change a part to reach one particular check.
PFighterAbilityConfig Ability(const std::string& kind)
{
    PFighterAbilityConfig config;
    config.set_kind(kind);
    config.set_abilitytype(Melee);
    *config.add_requiredendurance() = Step(1, 5);
    *config.add_mana() = Step(1, 3);
    return config;
}

// Sets just the two fields that form the key of the monster map, so other fields count as not
// given and can be inherited.
PCharacterData Monster(const std::string& kind, int level)
{
    PCharacterData row;
    row.set_kind(kind);
    row.set_level(level);
    return row;
}

// The dictionary is built only for its error and dropped at once. Catching std::exception lets one
// helper read the text of every exception type the constructor raises here.
std::string BuildError(const PGameDictionary& data)
{
    return ErrorText<std::exception>([&] { GameDictionary{data}; });
}

// Works for any row type that has a level, and appends the rows in the order given, so a test can
// hand over unsorted levels.
template <class Row>
void AddLevels(google::protobuf::RepeatedPtrField<Row>* rows, std::initializer_list<int> levels)
{
    for (int level : levels) rows->Add()->set_level(level);
}

} // namespace

// Each message gives the key first and then the table and row in brackets. Every table gets its
// own message, so the error can come from nowhere else. Monsters are keyed by kind and level
// together, which is why their key is printed as a pair.
TEST(GameDictionaryBuildTest, AKeyGivenTwiceInAnyMapFails)
{
    const std::string duplicate = "An item with the same key has already been added. Key: ";
    PGameDictionary states;
    states.add_battlestateconfigitems()->set_kind("poison");
    states.add_battlestateconfigitems()->set_kind("poison");
    EXPECT_EQ(BuildError(states), duplicate + "poison [BattleStateConfigItems, kind 'poison']");

    PGameDictionary abilities;
    *abilities.add_fighterabilityconfigitems() = Ability("ab_a");
    *abilities.add_fighterabilityconfigitems() = Ability("ab_a");
    EXPECT_EQ(BuildError(abilities), duplicate + "ab_a [FighterAbilityConfigItems, kind 'ab_a']");

    PGameDictionary passives;
    passives.add_fighterpassiveconfigitems()->set_kind("pas_a");
    passives.add_fighterpassiveconfigitems()->set_kind("pas_a");
    EXPECT_EQ(BuildError(passives), duplicate + "pas_a [FighterPassiveConfigItems, kind 'pas_a']");

    PGameDictionary cards;
    cards.add_onyraskillconfigs()->set_kind("oc_a");
    cards.add_onyraskillconfigs()->set_kind("oc_a");
    EXPECT_EQ(BuildError(cards), duplicate + "oc_a [OnyraSkillConfigs, kind 'oc_a']");

    PGameDictionary monsters;
    *monsters.add_monsters() = Monster("en_a", 1);
    *monsters.add_monsters() = Monster("en_a", 1);
    EXPECT_EQ(BuildError(monsters), duplicate + "(en_a, 1) [Monsters, kind 'en_a', level 1]");
}

// One row is repaired step by step, because the first fault found hides the later ones: kind, then
// tag, then a repeated argument key.
TEST(GameDictionaryBuildTest, StateRowsNeedKnownKindsTagsAndSingleKeys)
{
    PGameDictionary data;
    auto* row = data.add_battlestateconfigitems();
    // Kinds are matched by exact case; the same word in lower case is a known state.
    row->set_kind("Poison");
    EXPECT_EQ(BuildError(data), "Bad state kind Poison [BattleStateConfigItems, kind 'Poison']");
    row->set_kind("protected");
    // Tags are less strict than kinds: "DOT" is accepted as the tag dot, and it is "fire" that
    // stops the build.
    row->add_tags("DOT");
    row->add_tags("fire");
    EXPECT_EQ(BuildError(data), "Try parse tag [fire] [BattleStateConfigItems, kind 'protected']");
    row->mutable_tags()->RemoveLast();
    *row->add_args() = ArgsAt(0, {{"a", 1}}).args(0);
    *row->add_args() = ArgsAt(0, {{"a", 2}}).args(0);
    EXPECT_EQ(BuildError(data), "An item with the same key has already been added. Key: a [BattleStateConfigItems, "
                                "kind 'protected']");
    row->mutable_args()->RemoveLast();
    row->add_args()->set_key("empty"); // no value case: the key is there with a null value
    const GameDictionary dictionary{data};
    const auto& config = dictionary.GetBattleStateConfig(Game::BattleLogic::StateKind::protected_);
    // The row gives no type of its own, and the state comes out as Positive.
    EXPECT_EQ(config.Type(), Game::BattleLogic::StateType::Positive);
    EXPECT_TRUE(config.Tags().Has(Game::BattleCommon::Tag::dot));
    ASSERT_NE(config.Params().Find("empty"), nullptr);
    EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(*config.Params().Find("empty")));
}

// The checks run in a fixed order: radius, endurance, mana. Each stage below leaves two faults in
// the row, or repairs one, to show which is reported first.
TEST(GameDictionaryBuildTest, AbilityConfigurationChecksInItsOrder)
{
    PGameDictionary data;
    auto* row = data.add_fighterabilityconfigitems();
    *row = Ability("ab_a");
    row->set_abilitytype(Range);
    // Endurance is now missing as well, yet the error must speak of the radius.
    row->clear_requiredendurance();
    // Only the beginning and the end are compared, because the lines between them hold a call
    // trace that changes with the build.
    const std::string error = BuildError(data);
    EXPECT_TRUE(error.starts_with("Need radus for range ability [ab_a]\nat ")) << error;
    EXPECT_TRUE(error.ends_with(" [FighterAbilityConfigItems, kind 'ab_a']")) << error;
    // Adding the table and row to the text must not change the exception's type.
    EXPECT_THROW(GameDictionary{data}, Game::Logger::AssertException);

    *row->add_radius() = Step(1, 3);
    // With endurance still missing, the lack of mana stays unreported until endurance is back.
    row->clear_mana();
    EXPECT_EQ(BuildError(data), "Endurance required for ability ab_a [FighterAbilityConfigItems, kind 'ab_a']");
    *row->add_requiredendurance() = Step(1, 5);
    EXPECT_EQ(BuildError(data), "Mana required for ability ab_a [FighterAbilityConfigItems, kind 'ab_a']");
    *row->add_mana() = Step(2, 4);
    // The value 7 is cast in to stand outside the enum, as a newer message could carry it; it must
    // be refused, not passed on.
    row->set_abilitytargettype(static_cast<PFighterAbilityTargetType>(7));
    EXPECT_THROW(GameDictionary{data}, Game::ArgumentOutOfRangeException);
    row->set_abilitytargettype(Enemies);

    const GameDictionary dictionary{data};
    const auto& config = dictionary.GetFighterAbilityConfig("ab_a");
    // Tables left out of the row are filled with one entry at level 0, a cooldown of 0 and an
    // empty argument bag, so a lookup at any level finds something.
    EXPECT_EQ(config.Cooldown.Data(), (std::vector<std::pair<int, int>>{{0, 0}}));
    // The only mana step starts at level 2, and level 1 still gets its value, 4.
    EXPECT_EQ(config.Mana().Value(1), 4);
    EXPECT_EQ(config.Args.Data().size(), 1u);
    EXPECT_EQ(config.Args.Value(7), VariadicArgs::Empty());
    EXPECT_TRUE(config.Tags().IsEmpty());
}

// A level's bag names only what changes. Level 3 gives damage_factor 15 and says nothing of heal,
// so heal keeps the 2 from level 1, also at level 9. Levels 0 to 2 all read the first bag.
TEST(GameDictionaryBuildTest, ArgumentBagsCarryEarlierKeysForward)
{
    PGameDictionary data;
    auto* passive = data.add_fighterpassiveconfigitems();
    passive->set_kind("pas_a");
    *passive->add_args() = ArgsAt(1, {{"damage_factor", 10}, {"heal", 2}});
    *passive->add_args() = ArgsAt(3, {{"damage_factor", 15}});
    data.add_fighterpassiveconfigitems()->set_kind("pas_empty");
    const GameDictionary dictionary{data};

    const auto& args = dictionary.GetFighterPassiveConfig("pas_a").Args;
    for (int level : {0, 1, 2}) {
        EXPECT_EQ(args.Value(level).GetInt("damage_factor"), 10) << level;
        EXPECT_EQ(args.Value(level).GetInt("heal"), 2) << level;
    }
    EXPECT_EQ(args.Value(3).GetInt("damage_factor"), 15);
    EXPECT_EQ(args.Value(9).GetInt("heal"), 2);
    const auto& empty = dictionary.GetFighterPassiveConfig("pas_empty").Args;
    // A passive without arguments still has one empty bag at level 0, so callers can look up any
    // level.
    EXPECT_EQ(empty.Data().size(), 1u);
    EXPECT_EQ(empty.Data()[0].first, 0);
    EXPECT_TRUE(empty.Value(5).IsEmpty());
}

// Special cards differ from abilities here: a step table that is not given stays unset instead of
// getting a zero entry, so callers must test it before use. The arguments are the exception and
// have an entry even when none are given.
TEST(GameDictionaryBuildTest, SpecialCardTablesAreAbsentWithoutSteps)
{
    PGameDictionary data;
    auto* card = data.add_onyraskillconfigs();
    card->set_kind("oc_a");
    card->set_rarity(Legend);
    *card->add_mana() = Step(1, 4);
    *card->add_mana() = Step(5, 8);
    const GameDictionary dictionary{data};
    const auto& config = dictionary.GetOnyraCardConfig("oc_a");
    EXPECT_EQ(config.Rarity, Legend);
    // Level 6 has no step of its own and reads the one from level 5.
    EXPECT_EQ(config.Mana->Value(6), 8);
    EXPECT_FALSE(config.Strength);
    EXPECT_FALSE(config.CritProbability);
    EXPECT_EQ(config.Args.Data().size(), 1u);
}

// A level-1 row in the old form converts both old lists; the old passives then replace the new ones, as the old
// abilities take the place of the (empty) new ones.
TEST(GameDictionaryBuildTest, AnOldFormLevelOneMonsterTakesItsOldPassivesInPlaceOfItsNewOnes)
{
    struct Case {
        const char* name;
        std::vector<std::string> newPassives;
        std::vector<std::string> oldPassives;
        std::vector<std::string> passives;
    };
    for (const Case& c : {
             Case{"old replace new", {"thorns", "shield"}, {"guard"}, {"guard"}},
             Case{"old only", {}, {"guard", "rage"}, {"guard", "rage"}},
             Case{"no old passives keep the new", {"thorns"}, {}, {"thorns"}},
         }) {
        SCOPED_TRACE(c.name);
        PGameDictionary data;
        auto row = Monster("en_a", 1);
        // Present in every case: an old ability together with an empty new list is what starts the
        // conversion.
        row.add_abilitiesold("bite");
        for (const auto& kind : c.newPassives) {
            auto* passive = row.add_passives();
            passive->set_abilitykind(kind);
            // New passives get level 3 and converted ones level 1, so the level tells which list a
            // passive came from.
            passive->set_abilitylevel(3);
        }
        for (const auto& kind : c.oldPassives) row.add_passivesold(kind);
        *data.add_monsters() = row;

        const GameDictionary dictionary{data};
        std::vector<std::string> passives;
        for (const auto& passive : dictionary.GetMonsterInfo("en_a", 1).passives()) {
            passives.push_back(passive.abilitykind());
            // Skipped where there is nothing old to convert, as the kept passive rightly has level
            // 3.
            if (!c.oldPassives.empty()) {
                EXPECT_EQ(passive.abilitylevel(), 1) << passive.abilitykind();
            }
        }
        EXPECT_EQ(passives, c.passives);
    }
}

// A row takes over from the level below each list or name it leaves empty, and level 1 is
// converted from the old form first. So "bite" goes from level 1 up to level 3, while level 2's
// own "thorns" replaces "guard" from there on. The order of the rows matters, since the level
// below must already be in the map.
TEST(GameDictionaryBuildTest, MonstersInheritFromTheLevelBelow)
{
    PGameDictionary data;
    auto one = Monster("en_a", 1);
    one.add_abilitiesold("bite");
    one.add_passivesold("guard");
    one.add_tags("melee");
    one.set_prefabname("wolf");
    one.add_boardhexes()->set_x(2);
    *data.add_monsters() = one;
    auto two = Monster("en_a", 2);
    // Old lists are converted at level 1 only. This one has no effect, and level 3 still ends up
    // with "bite".
    two.add_abilitiesold("ignored");
    auto* own = two.add_passives();
    own->set_abilitykind("thorns");
    own->set_abilitylevel(2);
    *data.add_monsters() = two;
    *data.add_monsters() = Monster("en_a", 3);
    // The new-form ability keeps this level 1 row from being converted, so its old passive must
    // not appear.
    auto boss = Monster("en_b", 1);
    boss.add_abilities()->set_abilitykind("roar");
    boss.add_passivesold("unconverted");
    *data.add_monsters() = boss;

    // Not const like the others, because ClearUnused below changes it.
    GameDictionary dictionary{data};
    const auto& three = dictionary.GetMonsterInfo("en_a", 3);
    EXPECT_EQ(three.prefabname(), "wolf");
    ASSERT_EQ(three.abilities_size(), 1);
    EXPECT_EQ(three.abilities(0).abilitykind(), "bite");
    EXPECT_EQ(three.abilities(0).abilitylevel(), 1);
    ASSERT_EQ(three.passives_size(), 1);
    EXPECT_EQ(three.passives(0).abilitykind(), "thorns"); // level 2's own list carries up
    EXPECT_EQ(three.tags(0), "melee");
    EXPECT_EQ(three.boardhexes(0).x(), 2);
    EXPECT_EQ(dictionary.GetMonsterInfo("en_a", 1).passives(0).abilitykind(), "guard");
    // With new-form abilities the old-form passives stay unconverted.
    EXPECT_TRUE(dictionary.GetMonsterInfo("en_b", 1).passives().empty());
    // The message rows take the inherited values too.
    EXPECT_EQ(dictionary.ProtoData().monsters(2).prefabname(), "wolf");

    // The rows of the map are their own: clearing the message leaves them whole.
    dictionary.ClearUnused();
    EXPECT_EQ(dictionary.GetMonsterInfo("en_a", 3).abilities(0).abilitykind(), "bite");

    // Both levels are there, but level 2 comes first and finds no level 1 to inherit from. The
    // message names the missing key, then the row that needed it.
    PGameDictionary gap;
    *gap.add_monsters() = Monster("en_a", 2);
    *gap.add_monsters() = Monster("en_a", 1);
    EXPECT_EQ(BuildError(gap), "The given key '(en_a, 1)' was not present in the dictionary. [Monsters, kind 'en_a', "
                               "level 2]");
    // A skipped level fails too: level 3 looks for level 2 and does not go further down to level
    // 1.
    PGameDictionary skipped;
    *skipped.add_monsters() = Monster("en_a", 1);
    *skipped.add_monsters() = Monster("en_a", 3);
    EXPECT_THROW(GameDictionary{skipped}, Game::KeyNotFoundException);
}

// Two slots share id 4 to show that the sort keeps their given order and that the lookup returns
// the first of them. An unknown id gives null, not an exception, so callers have to check.
TEST(GameDictionaryBuildTest, PetSlotsSortStablyByIdAndAreFoundById)
{
    PGameDictionary data;
    for (int id : {4, 2, 4, 7}) {
        auto* slot = data.add_petslotinfoitems();
        slot->set_id(id);
        // Marks each slot with its place in the input, 1 to 4, so slots with the same id can be
        // told apart after sorting.
        slot->add_levelinfos()->set_level(data.petslotinfoitems_size());
    }
    const GameDictionary dictionary{data};
    std::vector<std::pair<int, int>> order;
    for (const auto& slot : dictionary.PetSlotInfoItems()) order.emplace_back(slot.id(), slot.levelinfos(0).level());
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, 2}, {4, 1}, {4, 3}, {7, 4}}));
    EXPECT_EQ(dictionary.GetPetSlotInfo(7)->id(), 7);
    EXPECT_EQ(dictionary.GetPetSlotInfo(4)->levelinfos(0).level(), 1);
    EXPECT_EQ(dictionary.GetPetSlotInfo(0), nullptr);
    EXPECT_EQ(dictionary.GetPetSlotInfo(-1), nullptr);
}

// The lookup takes the row with the highest level that is not above the one asked for, whatever
// the order of the rows. Level 9 therefore gets a row for 5 and level 99 the row for 10. A level
// below every row raises an error.
TEST(GameDictionaryBuildTest, HighestRowNotAboveTheLevel)
{
    PGameDictionary data;
    AddLevels(data.mutable_manainfoitems(), {1, 5, 10, 5});
    // The mana value is the row's index. Rows 1 and 3 both have level 5, and the expected 1 shows
    // that the first of equal rows wins.
    for (int i = 0; i < data.manainfoitems_size(); ++i) data.mutable_manainfoitems(i)->set_maxmana(i);
    AddLevels(data.mutable_dailychestinfoitems(), {3});
    AddLevels(data.mutable_fightersstatuspanelinfoitems(), {1, 20});
    data.add_supplygenerationinfoitems()->set_userlevel(2);
    const GameDictionary dictionary{data};

    const std::pair<int, int> mana[] = {{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {99, 2}};
    for (const auto& [level, row] : mana) EXPECT_EQ(dictionary.GetManaInfo(level).maxmana(), row) << level;
    // The count in the message is that of all the rows, not of those that were suitable.
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetManaInfo(0); }),
              "Not found manaInfo, userLevel=0, ManaInfoItems=4");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetDailyChestInfo(2); }),
              "Not found dailyChestInfo, userLevel=2, DailyChestInfoItems=1");
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetFightersStatusPanelInfo(0); }),
              "Not found info, level=0, FightersStatusPanelInfoItems=2");
    EXPECT_EQ(dictionary.GetFightersStatusPanelInfo(25).level(), 20);
    EXPECT_EQ(dictionary.GetSupplyGenerationInfo(3).userlevel(), 2);
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetSupplyGenerationInfo(1); }),
              "Not found supplyGenerationInfo, userLevel=1, SupplyGenerationInfoItems=1");
}

// A row is suitable when its league is not above the player's and, for daily awards, when the
// place is in its range; the last suitable row wins. At league 5, place 5 fits "a" and "c" and
// gives "c", while place 10 fits only "a".
TEST(GameDictionaryBuildTest, ArenaAwardsTakeTheLastMatchingRow)
{
    PGameDictionary data;
    for (int league : {1, 2, 3}) {
        auto* award = data.add_arenaleagueawardinfoitems();
        award->set_league(league);
        award->set_award("league" + std::to_string(league));
    }
    const auto daily = [&](int league, int min, int max, const char* award) {
        auto* row = data.add_arenadailyawardinfoitems();
        row->set_league(league);
        row->mutable_place()->set_min(min);
        row->mutable_place()->set_max(max);
        row->set_award(award);
    };
    daily(1, 1, 10, "a");
    daily(2, 1, 3, "b");
    daily(3, 5, 9, "c");
    const GameDictionary dictionary{data};

    EXPECT_EQ(dictionary.GetArenaLeagueAwardInfo(2).award(), "league2");
    EXPECT_EQ(dictionary.GetArenaLeagueAwardInfo(7).award(), "league3");
    // For league awards, finding no row is an error that raises; the daily and competition awards
    // return null instead.
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetArenaLeagueAwardInfo(0); }),
              "Not found arenaLeagueAwardInfo, league=0, candidates=0, ArenaLeagueAwardInfoItems=3");
    EXPECT_EQ(dictionary.GetArenaDailyAwardInfo(2, 2)->award(), "b");
    EXPECT_EQ(dictionary.GetArenaDailyAwardInfo(5, 5)->award(), "c");
    EXPECT_EQ(dictionary.GetArenaDailyAwardInfo(5, 10)->award(), "a");
    TestSupport::LogCapture log;
    // League 1 leaves one candidate, but its places end at 10. The result is null with a single
    // logged error, which counts the candidates by league before the place is looked at.
    EXPECT_EQ(dictionary.GetArenaDailyAwardInfo(1, 11), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Not found arenaDailyAwardInfo\n league=1, userPosition=11\n candidates=1\n "
                             "ArenaDailyAwardInfoItems=3"));
    EXPECT_EQ(dictionary.GetArenaCompetitionAwardInfo(1, 1), nullptr);
}

// An item is listed from its minimum to its maximum level, both included, and a maximum of 0 means
// no upper limit. So "b" with 3 to 5 is still listed at level 5, and "a" even at level 500.
TEST(GameDictionaryBuildTest, ShopItemsByTabLevelAndKind)
{
    PGameDictionary data;
    const auto item = [&](const char* kind, const char* tab, int min, int max) {
        auto* row = data.add_shopiteminfoitems();
        row->set_kind(kind);
        row->set_tab(tab);
        row->set_minlevel(min);
        row->set_maxlevel(max);
    };
    item("a", "t", 1, 0);
    item("b", "t", 3, 5);
    item("c", "u", 1, 0);
    item("c", "u", 2, 0);
    const GameDictionary dictionary{data};
    const auto kinds = [&](const char* tab, int level) {
        std::vector<std::string> out;
        for (const auto* row : dictionary.GetShopItemInfoItems(tab, level)) out.push_back(row->kind());
        return out;
    };
    EXPECT_EQ(kinds("t", 1), (std::vector<std::string>{"a"}));
    EXPECT_EQ(kinds("t", 5), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(kinds("t", 500), (std::vector<std::string>{"a"}));
    EXPECT_EQ(dictionary.GetShopItemInfoItem("a").tab(), "t");
    // A lookup by kind needs exactly one row: the two rows of "c" raise one exception, and a kind
    // without rows raises another.
    EXPECT_THROW(dictionary.GetShopItemInfoItem("c"), Game::InvalidOperationException);
    EXPECT_EQ(ErrorText<Game::KeyNotFoundException>([&] { dictionary.GetShopItemInfoItem("z"); }),
              "Not found item, kind='z'");
}

// Returns the rows above the given level in ascending order, up to the number asked for. From
// level 2 with a limit of 2 these are levels 3 and 4, with strengths 30 and 40; level 5 is cut off
// by the limit. With no star rows the list is empty, which is no error.
TEST(GameDictionaryBuildTest, NextCharacteristicsInLevelOrder)
{
    PGameDictionary data;
    for (int level : {4, 2, 3, 5}) {
        auto* row = data.add_petlevelinfoitems();
        row->set_kind("un_a");
        row->set_level(level);
        row->set_strength(level * 10);
    }
    // A row of another pet, which must not slip into the result.
    data.add_petlevelinfoitems()->set_kind("un_b");
    const GameDictionary dictionary{data};
    const auto next = dictionary.GetNextCharacteristicsFromLevel("un_a", 2, 2);
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].Strength, 30);
    EXPECT_EQ(next[1].Strength, 40);
    EXPECT_TRUE(dictionary.GetNextCharacteristicsFromStars("un_a", 0, 3).empty());
}

// The new dictionary is parsed as an argument, before ReplaceDictionary is entered, so a failed
// parse leaves the held one in place.
TEST(GameDictionaryHolderTest, HoldsReplacesAndKeepsTheOldOneWhenAParseFails)
{
    TestSupport::DesignFolder design;
    GameDictionaryHolder::Init(std::make_shared<GameDictionary>(GameDictionary::Parse()));
    ASSERT_TRUE(GameDictionaryHolder::IsInitialized());
    // Kept only to compare identity: the same address later means that the held object was never
    // swapped.
    const GameDictionary* first = GameDictionaryHolder::GameDictionary();

    // The two kinds differ only in case, and the table has to be refused.
    design.Table("states/states", "kind,type\npoison,Negative\nPOISON,Negative\n");
    EXPECT_THROW(
        GameDictionaryHolder::Singleton().ReplaceDictionary(std::make_shared<GameDictionary>(GameDictionary::Parse())),
        GameDictionary::Error);
    EXPECT_EQ(GameDictionaryHolder::GameDictionary(), first);
    // Replacing with null is refused, whereas Init further down accepts null and simply leaves the
    // holder uninitialised.
    EXPECT_THROW(GameDictionaryHolder::Singleton().ReplaceDictionary(nullptr), Game::ArgumentNullException);

    Game::ObjectSingletonsContainer::ClearAll();
    EXPECT_FALSE(GameDictionaryHolder::IsInitialized());
    EXPECT_EQ(GameDictionaryHolder::GameDictionary(), nullptr);
    GameDictionaryHolder::Init(nullptr);
    EXPECT_FALSE(GameDictionaryHolder::IsInitialized());
    // There is no fixture to tidy up here, so the test clears the singletons itself to leave no
    // holder for the next one.
    Game::ObjectSingletonsContainer::ClearAll();
}
