/*
 * Supplies the model tests with a hand-made dictionary, player records and a clock the test moves
 * itself. SetUp installs the virtual device clock, the tick group, the model time and then the
 * design data, in that order. The pet and skill record makers read the model time, and the pet
 * maker goes through the game's own factory, so they belong after SetUp. Tests change a copy of
 * designData and install it again, and move time with Advance. TearDown drops the singletons
 * before the scheduler whose group they were given.
 */
#include "Game/Model/Support/ModelFixture.h"

#include "Game/Model/Characters/PetUtils.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Support/LogCapture.h"

namespace TestSupport {

namespace {

// Appends one row per pair in the order given. It never clears the table, so a second call on the
// same table adds to the rows already there.
void Steps(google::protobuf::RepeatedPtrField<PLevelIntData>& table, std::initializer_list<std::pair<int, int>> steps)
{
    for (const auto& [level, value] : steps) {
        auto* step = table.Add();
        step->set_level(level);
        step->set_value(value);
    }
}

// Returns the new row, still owned by the table, so that a call can be nested straight into
// IntArg. ArgsStep(args, 2) followed by IntArg(.., "damage", 12) makes the level 2 row with damage
// 12.
PVariadicArgsWithLevel* ArgsStep(google::protobuf::RepeatedPtrField<PVariadicArgsWithLevel>& table, int level)
{
    auto* step = table.Add();
    step->set_level(level);
    return step;
}

void IntArg(PVariadicArgsWithLevel* step, const std::string& key, int value)
{
    auto* arg = step->add_args();
    arg->set_key(key);
    arg->mutable_value()->set_i(value);
}

// Upgrade n -> n+1 costs `cards[n]` cards (and 50 gold from level 1 on) and rewards `experience[n]`.
void LevelTable(google::protobuf::RepeatedPtrField<PLevelInfo>& table, const std::vector<int>& cards,
                const std::vector<int>& experience)
{
    // The experience list is indexed by the same i without a check, so it needs at least as many
    // entries as cards.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto* info = table.Add();
        // Rows are numbered from 1 while n in the comment above starts at 0, so the row's level is
        // the level reached. {2, 5, 10} gives level 1 for 2 cards without gold, level 2 for 5
        // cards and 50 gold, and level 3 for 10 cards and 50 gold.
        info->set_level(static_cast<int>(i) + 1);
        info->mutable_upgradecost()->set_cards(cards[i]);
        if (i >= 1) {
            auto* gold = info->mutable_upgradecost()->add_resources();
            gold->set_kind("rs_gold");
            gold->set_count(50);
        }
        info->mutable_upgradereward()->mutable_experience()->set_value(experience[i]);
    }
}

// The level 1 row of un_cat, using the list form where each ability has its own level. The order
// of the abilities matters to tests: ab_fireball comes second, and ModelMemorySafetyTest expects
// it in slot 2.
PCharacterData Cat()
{
    PCharacterData cat;
    cat.set_kind("un_cat");
    cat.set_level(1);
    cat.set_prefabname("un_cat");
    cat.set_health(100);
    cat.set_strength(10);
    cat.set_endurance(20);
    cat.set_endurancerefilltime(1000);
    cat.set_enduranceautorecovery(2);
    cat.set_intelligence(5);
    cat.set_lucky(3);
    cat.set_manacapacity(4);
    for (const char* kind : {"ab_bite", "ab_fireball", "ab_heal"}) {
        auto* ability = cat.add_abilities();
        ability->set_abilitykind(kind);
        ability->set_abilitylevel(1);
    }
    for (const char* kind : {"pas_thick", "pas_fast", "pas_keen", "pas_lucky"}) {
        auto* passive = cat.add_passives();
        passive->set_abilitykind(kind);
        passive->set_abilitylevel(1);
    }
    cat.add_tags("melee");
    return cat;
}

// Uses the old lists, which name kinds without levels, and leaves endurance, intelligence, lucky
// and mana capacity unset. Its row is for level 2, not 1, so it covers a pet whose design data
// doesn't start at the first level.
PCharacterData Dog()
{
    PCharacterData dog;
    dog.set_kind("un_dog");
    dog.set_level(2);
    dog.set_prefabname("un_dog");
    dog.set_health(80);
    dog.set_strength(8);
    dog.add_abilitiesold("ab_bite");
    dog.add_abilitiesold("ab_fireball");
    dog.add_passivesold("pas_thick");
    return dog;
}

// Health, strength and the bite's level grow with the level, the other numbers stay. Wolf(2) has
// 120 health, 14 strength and a level 2 bite, whose arguments row gives damage 12 instead of 10.
PCharacterData Wolf(int level)
{
    PCharacterData wolf;
    wolf.set_kind("en_wolf");
    wolf.set_level(level);
    wolf.set_prefabname("en_wolf");
    wolf.set_health(60 * level);
    wolf.set_strength(7 * level);
    wolf.set_endurance(9);
    wolf.set_intelligence(2);
    wolf.set_lucky(1);
    wolf.set_manacapacity(3);
    auto* bite = wolf.add_abilities();
    bite->set_abilitykind("ab_bite");
    bite->set_abilitylevel(level);
    wolf.add_tags("melee");
    auto* hex = wolf.add_boardhexes();
    hex->set_x(1);
    hex->set_y(0);
    return wolf;
}

} // namespace

// Builds a new dictionary on each call, so a test can change its copy freely. Rows refer to each
// other by kind strings, so a renamed kind must change everywhere. The order of rows counts too: a
// test removes the dog by its index 1, which holds because the cat is added first.
PGameDictionary FixtureDesignData()
{
    PGameDictionary data;
    auto* references = data.mutable_referencesinfo();
    references->set_petshpregentimeinterval(60);
    references->set_enemieshpregentimeinterval(30);
    references->set_onyracardsenergyregentimeinterval(60);
    references->set_petshealbottleresetcooldown(600);
    references->set_onyracardsenergybottleresetcooldown(300);
    references->set_arenabattleattacksperday(3);
    references->set_dailyquestsminuserlevel(4);
    references->mutable_arenarefreshprice()->set_kind("rs_crystal");
    references->mutable_arenarefreshprice()->set_count(2);

    // Abilities: a melee bite (cooldown 3000 from level 1, 2000 from level 5), a ranged fireball with a
    // radius and an initial cooldown, a heal without arguments.
    auto* bite = data.add_fighterabilityconfigitems();
    bite->set_kind("ab_bite");
    bite->set_abilitytype(PFighterAbilityType::Melee);
    bite->set_abilitytargettype(PFighterAbilityTargetType::Enemy);
    Steps(*bite->mutable_cooldown(), {{1, 3000}, {5, 2000}});
    Steps(*bite->mutable_requiredendurance(), {{1, 5}});
    Steps(*bite->mutable_mana(), {{1, 0}});
    IntArg(ArgsStep(*bite->mutable_args(), 1), "damage", 10);
    IntArg(ArgsStep(*bite->mutable_args(), 2), "damage", 12);
    bite->add_tags("melee");
    auto* fireball = data.add_fighterabilityconfigitems();
    fireball->set_kind("ab_fireball");
    fireball->set_abilitytype(PFighterAbilityType::Range);
    fireball->set_abilitytargettype(PFighterAbilityTargetType::Enemies);
    Steps(*fireball->mutable_radius(), {{1, 3}});
    Steps(*fireball->mutable_initcooldown(), {{1, 1500}});
    Steps(*fireball->mutable_cooldown(), {{1, 4000}});
    Steps(*fireball->mutable_requiredendurance(), {{1, 10}});
    Steps(*fireball->mutable_mana(), {{1, 2}});
    IntArg(ArgsStep(*fireball->mutable_args(), 1), "damage", 20);
    // Heal has no cooldown, initial cooldown or radius rows either. As the cat carries this
    // ability, reading all of a cat's abilities also covers the empty tables.
    auto* heal = data.add_fighterabilityconfigitems();
    heal->set_kind("ab_heal");
    heal->set_abilitytype(PFighterAbilityType::Self);
    heal->set_abilitytargettype(PFighterAbilityTargetType::Ally);
    Steps(*heal->mutable_requiredendurance(), {{1, 3}});
    Steps(*heal->mutable_mana(), {{1, 1}});

    // The same four kinds as in Cat(), each with armor 3 at level 1 and 5 at level 2.
    for (const char* kind : {"pas_thick", "pas_fast", "pas_keen", "pas_lucky"}) {
        auto* passive = data.add_fighterpassiveconfigitems();
        passive->set_kind(kind);
        IntArg(ArgsStep(*passive->mutable_args(), 1), "armor", 3);
        IntArg(ArgsStep(*passive->mutable_args(), 2), "armor", 5);
    }

    // Special cards: oc_fire with every table, oc_ice without crit and arguments.
    auto* fire = data.add_onyraskillconfigs();
    fire->set_kind("oc_fire");
    fire->set_rarity(Rare);
    Steps(*fire->mutable_mana(), {{1, 5}, {2, 6}});
    Steps(*fire->mutable_strength(), {{1, 8}, {2, 10}});
    Steps(*fire->mutable_intelligence(), {{1, 4}});
    Steps(*fire->mutable_lucky(), {{1, 2}});
    // Charge size and charge count together give the energy limit: at level 1 it is 20 * 3 = 60,
    // the MaxEnergy that ModelMemorySafetyTest expects.
    Steps(*fire->mutable_energyincharge(), {{1, 20}, {2, 25}});
    Steps(*fire->mutable_maxcharges(), {{1, 3}, {2, 4}});
    // The crit value is a float, so this row is written by hand; Steps only fills integer tables.
    auto* crit = fire->add_critprobability();
    crit->set_level(1);
    crit->set_value(0.1f);
    IntArg(ArgsStep(*fire->mutable_args(), 1), "damage", 15);
    auto* ice = data.add_onyraskillconfigs();
    ice->set_kind("oc_ice");
    ice->set_rarity(Simple);
    Steps(*ice->mutable_mana(), {{1, 3}});
    Steps(*ice->mutable_strength(), {{1, 5}});
    Steps(*ice->mutable_intelligence(), {{1, 1}});
    Steps(*ice->mutable_lucky(), {{1, 1}});
    Steps(*ice->mutable_energyincharge(), {{1, 25}});
    Steps(*ice->mutable_maxcharges(), {{1, 4}});
    // One level table per rarity, not per card: oc_ice uses the Simple one and oc_fire the Rare
    // one. The three rows are why a test reads MaxLevel 3 from oc_fire.
    for (auto rarity : {Simple, Rare}) {
        auto* promotion = data.add_onyraskillpromotions();
        promotion->set_rarity(rarity);
        LevelTable(*promotion->mutable_levelsinfo(), {2, 5, 10}, {5, 10, 20});
    }

    *data.add_petclassinfoitems() = Cat();
    *data.add_petclassinfoitems() = Dog();
    // Slot 0 (stars): upgrades cost 1, 2, 3 cards; the others 1, 2, 4. Rewards 10, 20, 30 and 5, 10, 15.
    for (int id = 0; id < 7; ++id) {
        auto* slot = data.add_petslotinfoitems();
        slot->set_id(id);
        if (id == 0)
            LevelTable(*slot->mutable_levelinfos(), {1, 2, 3}, {10, 20, 30});
        else
            LevelTable(*slot->mutable_levelinfos(), {1, 2, 4}, {5, 10, 15});
    }
    // Star rows, and the level rows after them, exist for un_cat only. A test with un_dog
    // therefore works with a pet that has neither.
    for (int stars = 1; stars <= 3; ++stars) {
        auto* star = data.add_petstarinfoitems();
        star->set_kind("un_cat");
        star->set_stars(stars);
        star->set_health(10);
        star->set_strength(1);
        star->set_endurance(1);
        star->set_intelligence(1);
        star->set_lucky(1);
        star->set_manacapacity(1);
    }
    // Starts at 2 because Cat() itself holds the level 1 numbers.
    for (int level = 2; level <= 4; ++level) {
        auto* gains = data.add_petlevelinfoitems();
        gains->set_kind("un_cat");
        gains->set_level(level);
        gains->set_health(20);
        gains->set_strength(2);
        gains->set_endurance(2);
        gains->set_intelligence(2);
        gains->set_lucky(1);
        gains->set_manacapacity(1);
    }
    for (auto [level, exp] : std::vector<std::pair<int, int>>{{1, 0}, {2, 30}, {3, 60}, {4, 100}}) {
        auto* promotion = data.add_petpromotionlevelinfoitems();
        promotion->set_level(level);
        promotion->set_exp(exp);
    }
    for (auto [level, step] : std::vector<std::pair<int, int>>{{1, 10}, {2, 15}}) {
        auto* regen = data.add_pethealthregeninfoitems();
        regen->set_level(level);
        regen->set_valueregen(step);
    }
    auto* enemyRegen = data.add_enemyhealthregeninfoitems();
    enemyRegen->set_level(1);
    enemyRegen->set_valueregen(5);
    // With the interval of 60 set above, a level 1 card gains 10 energy a minute, so 40 becomes 50
    // after Advance(60).
    auto* energyRegen = data.add_onyracardenergyregeninfoitems();
    energyRegen->set_level(1);
    energyRegen->set_valueregen(10);
    for (auto [level, capacity] : std::vector<std::pair<int, int>>{{1, 200}, {2, 300}}) {
        auto* elixir = data.add_elixirinfoitems();
        elixir->set_level(level);
        elixir->set_capacity(capacity);
        auto* energy = data.add_energycrystalinfoitems();
        energy->set_level(level);
        // Half of the elixir's capacity: 100 at level 1 and 150 at level 2.
        energy->set_capacity(capacity / 2);
    }
    auto* basic = data.add_boosterinfoitems();
    basic->set_kind("cb_basic");
    // The part after the colon is not shown by the model: a booster of this kind answers
    // "pack_gold" from View().
    basic->set_view("pack_gold:2");
    basic->set_cardscount(5);
    basic->set_openablecount(3);
    basic->set_type(PBoosterType_Fixed);
    auto* chest = data.add_boosterinfoitems();
    chest->set_kind("cb_chest");
    chest->set_view("br_board_chest_small");
    chest->set_cardscount(3);
    chest->set_openablecount(3);
    chest->set_type(PBoosterType_Fixed);
    auto* cardInfo = data.add_boostercardinfoitems();
    cardInfo->set_kind("bc_common");
    cardInfo->set_shirt("shirt_common");
    for (auto [level, exp] : std::vector<std::pair<int, int>>{{1, 0}, {2, 100}, {3, 250}}) {
        auto* promotion = data.add_userpromotionlevelinfoitems();
        promotion->set_level(level);
        promotion->set_exp(exp);
    }
    *data.add_monsters() = Wolf(1);
    *data.add_monsters() = Wolf(2);
    // The boss is a copy of the level 1 wolf with a new kind. It keeps the wolf's prefab name, its
    // bite and the "melee" tag, and "mboss" is added as a second tag.
    PCharacterData boss = Wolf(1);
    boss.set_kind("en_boss");
    boss.add_tags("mboss");
    *data.add_monsters() = boss;
    return data;
}

// The amounts leave room to grow in the fixture's tables: 30 experience where level 2 is listed at
// 100, and bottles at 50 and 20 where the level 1 capacities are 200 and 100.
PUser FixtureUserRecord()
{
    PUser user;
    auto* base = user.mutable_userbase();
    base->set_id("me");
    base->set_level(1);
    base->set_exp(30);
    user.set_nickname("Nick");
    user.set_playeravatar("avatar_1");
    for (auto [kind, count] : std::vector<std::pair<const char*, int>>{{"rs_gold", 100}, {"rs_crystal", 5}}) {
        auto* resource = user.add_resources();
        resource->set_kind(kind);
        resource->set_count(count);
    }
    user.mutable_elixirbottle()->set_type(PBottleType_Elixir);
    user.mutable_elixirbottle()->set_currentvalue(50);
    user.mutable_energycrystalbottle()->set_type(PBottleType_EnergyCrystal);
    user.mutable_energycrystalbottle()->set_currentvalue(20);
    user.set_stage(PStage_FirstBattle);
    return user;
}

PQuest FixtureQuestRecord(const std::string& kind, PQuestState state)
{
    PQuest quest;
    quest.set_kind(kind);
    quest.set_state(state);
    return quest;
}

// Needs the model time and a dictionary with the kind in place, so call it after ModelTest::SetUp.
// The record is returned by value and outlives the temporary pet.
PPet FixturePetRecord(const std::string& kind)
{
    auto pet = Game::PetUtils::Create(Game::ModelTime::Singleton().Now().Value(), kind, false);
    return pet->ProtoData();
}

PBaseCard FixtureSkillRecord(const std::string& kind, int level, int cards, int energy)
{
    PBaseCard card;
    card.set_type(PBaseCardType_OnyraCard);
    card.set_kind(kind);
    card.set_level(level);
    card.set_cards(cards);
    card.mutable_energy()->set_value(energy);
    // The energy counts from the model time of this call, so only an Advance made afterwards adds
    // to it.
    card.mutable_energy()->set_valuechangedtime(Game::ModelTime::Singleton().Now().Value());
    card.mutable_energy()->set_valuemode(PRegenerableValueMode_Regen);
    return card;
}

// Card ids run from 1 to cardsCount, and 0 gives a booster without cards. The count is independent
// of the design row: a cb_basic record may hold one card although its row says 5.
PBooster FixtureBoosterRecord(const std::string& kind, int cardsCount)
{
    PBooster booster;
    booster.set_kind(kind);
    for (int i = 0; i < cardsCount; ++i) {
        auto* card = booster.add_cards();
        card->set_id(i + 1);
        card->set_kind("bc_common");
        card->set_count(1);
    }
    return booster;
}

void ModelTest::SetUp()
{
    // The clock reads the member at each call, so a test can change deviceClock directly. It
    // captures this, which is why TearDown must put the previous clock back before the fixture is
    // gone.
    previousClock = Game::ModelTime::SetDeviceClock([this] { return deviceClock; });
    scheduler = std::make_unique<Game::TickableManager>();
    // The group belongs to the scheduler; this pointer is good only as long as the scheduler
    // lives.
    group = &scheduler->GetOrCreateGroup(Game::GlobalTickableGroupIds::ModelTime);
    Game::ModelTime::Singleton().SetTickableGroup(group);
    // Ties model time 1000 to device time 50000. From here a device clock of 50002.5 reads as 1002
    // after a tick, since whole seconds are published.
    Game::ModelTime::Singleton().Init(1000);
    InstallDesignData(FixtureDesignData());
}

void ModelTest::TearDown()
{
    // Singletons go first, because ModelTime was given a pointer to a group that the scheduler
    // owns.
    Game::ObjectSingletonsContainer::ClearAll();
    scheduler.reset();
    Game::ModelTime::SetDeviceClock(previousClock);
}

void ModelTest::InstallDesignData(PGameDictionary data)
{
    // The copy is taken before data is moved into the dictionary, when its content is still
    // defined. It lets a test start its next change from what is installed now, earlier changes
    // included.
    designData = data;
    Game::GameDictionaryHolder::Init(std::make_shared<Game::GameDictionary>(std::move(data)));
}

void ModelTest::InstallParsedDesignData()
{
    // Holds the log until the end of the function, so it has to be declared before the parse.
    LogCapture quiet;
    auto parsed = std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse());
    designData = parsed->ProtoData();
    Game::GameDictionaryHolder::Init(std::move(parsed));
}

void ModelTest::Advance(double seconds)
{
    // The clock moves before the tick, because the tick is what reads it. The other way round, the
    // published time would lag one step behind.
    deviceClock += seconds;
    group->Tick(static_cast<float>(seconds));
}

double ModelTest::Now() const
{
    return Game::ModelTime::Singleton().Now().Value();
}

// Only builds the model. A test that needs it as the current player hands it to UserHolder itself.
std::shared_ptr<Game::User> ModelTest::MakeUser(PUser record)
{
    return std::make_shared<Game::User>(std::move(record));
}

} // namespace TestSupport
