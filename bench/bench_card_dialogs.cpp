// The card dialogs' text work: reading description files and writing abilities' characteristics lines.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Engine/Resources/Resources.h"
#include "Game/GameData/GameDictionary.h"
#include "Game/Global/Translator.h"
#include "Game/Model/CardEntities/PetSlot.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UI/CharacterUI/CharacterUIAdapter.h"
#include "Game/UI/Descriptions/UIDescriptionsManager.h"
#include "Game/UI/Dialogs/Characters/AbilityInfoDialogModels.h"

namespace {

// 300 records of the shipped form (two formulas, twelve levels) in three files of 100.
std::vector<Game::AbilityUIDescriptionBank::Text> ThreeHundredRecords()
{
    std::vector<Game::AbilityUIDescriptionBank::Text> texts;
    for (int file = 0; file < 3; ++file) {
        std::string text = "[";
        for (int i = 0; i < 100; ++i) {
            // Both indices go into the kind, which keeps all 300 apart: record 7 of file 1 is
            // ab_bench_1_7.
            const std::string kind = fmt::format("ab_bench_{0}_{1}", file, i);
            // Doubled braces come out as single ones in the JSON. The first argument is the
            // separator, left empty for record 0 so that the array does not begin with a comma.
            text += fmt::format(
                R"({0}{{"Kind": "{1}", "HasDamage": true, "Expressions": ["s.damage + s.damage_factor * p.strength#!", "s.stun_duration#s"], "Levels": [)",
                i ? ", " : "", kind);
            // Argument 2 is used twice, so level 1 of ab_bench_0_0 gets the texts
            // ab_bench_0_0_desc and ab_bench_0_0_new. The closing brackets of the level array and
            // of the record are added after the loop.
            for (int level = 1; level <= 12; ++level)
                text += fmt::format(R"({0}{{"Level": {1}, "Description": "{2}_desc", "WhatsNew": "{2}_new"}})",
                                    level > 1 ? ", " : "", level, kind);
            text += "]}";
        }
        text += "]";
        texts.push_back({fmt::format("bench_{0}", file), std::move(text)});
    }
    return texts;
}

void BM_DescriptionBankParse300Records(benchmark::State& state)
{
    // Built before the loop, so only the parsing is timed. The same bank then takes the same texts
    // again in each iteration.
    const auto texts = ThreeHundredRecords();
    Game::AbilityUIDescriptionBank bank;
    for (auto _ : state) {
        auto errors = bank.Parse(texts);
        benchmark::DoNotOptimize(errors);
    }
    // Read after the last parse. The texts name 3 * 100 = 300 different kinds, which is the figure
    // to compare this counter with.
    state.counters["records"] = bank.Count();
}
BENCHMARK(BM_DescriptionBankParse300Records)->Unit(benchmark::kMillisecond);

// An ability with fixed answers, so the adapter has the same values to write in every iteration.
// The radius, endurance, mana and cooldowns are all above zero, which gives each of those
// characteristics a value to show.
class BenchAbility final : public Game::BattleLogic::IAbilityData {
public:
    BenchAbility()
    {
        // With the strength of 14 that `BenchCharacter` reports, damage + damage_factor * strength
        // comes to 12 + 1.25 * 14 = 29.5.
        args.Set("damage", 12);
        args.Set("damage_factor", 1.25f);
    }
    // The same kind is written into the slot's record and used to look up the config in the
    // benchmark below; the three have to be changed together.
    std::string Kind() const override { return "bow_shot"; }
    std::string Script() const override { return {}; }
    int Level() const override { return 1; }
    Game::BattleLogic::AbilityType AbilityType() const override { return Game::BattleLogic::AbilityType::Range; }
    Game::BattleLogic::AbilityTargetType AbilityTargetType() const override
    {
        return Game::BattleLogic::AbilityTargetType::Enemy;
    }
    Game::BattleLogic::AbilityTargetPriority TargetPriority() const override
    {
        return Game::BattleLogic::AbilityTargetPriority::Unset;
    }
    int Radius() const override { return 3; }
    std::optional<int> InitCooldown() const override { return 3000; }
    int Cooldown() const override { return 1500; }
    int RequiredEndurance() const override { return 10; }
    int Mana() const override { return 2; }
    std::vector<Game::BattleLogic::AbilityCondition> Conditions() const override { return {}; }
    Game::BattleCommon::Tags Tags() const override { return {}; }
    const Game::BattleCommon::VariadicArgs& Args() const override { return args; }

private:
    Game::BattleCommon::VariadicArgs args;
};

// The owner of the ability, at full health. Its own lookups for abilities and passives give null,
// because the benchmark hands the ability to the adapter directly.
class BenchCharacter final : public Game::CharacterUIAdapter {
public:
    Game::CharacterUIType GetCharacterUIType() const override { return Game::CharacterUIType::Pet; }
    std::string Kind() const override { return "un_dog"; }
    int Strength() const override { return 14; }
    int Health() const override { return 100; }
    int MaxHealth() const override { return 100; }
    std::shared_ptr<const Game::BattleLogic::IAbilityData> GetAbility(int) const override { return nullptr; }
    std::shared_ptr<const Game::BattleLogic::IPassiveStateData> GetPassive(int) const override { return nullptr; }
};

// One ability's line as the dialogs write it (a fresh adapter each time, as every refresh makes one): damage,
// radius, endurance, mana and both cooldowns over the shipped Russian texts.
void BM_AbilityCharacteristicsLine(benchmark::State& state)
{
    // The root comes before the translator, the dictionary and the descriptions, so that they are
    // loaded with the shipped directory already in place.
    Engine::Resources::SetRoot(HM_SHIPPED_RESOURCES_DIR);
    Game::Translator::Singleton().Init("RU");
    auto dictionary = std::make_shared<Game::GameDictionary>(Game::GameDictionary::Parse());
    Game::GameDictionaryHolder::Init(dictionary);
    Game::UIDescriptionsManager::Singleton().Init();
    PBaseCard record;
    record.set_type(PBaseCardType_Ability);
    record.set_kind("bow_shot");
    record.set_level(1);
    // Asking for the mutable slot id also creates that part of the message, so the record counts
    // as having a slot.
    record.mutable_slotid()->set_value(1);
    auto slot = std::make_shared<Game::PetSlot>(record);
    auto ability = std::make_shared<BenchAbility>();
    auto character = std::make_shared<BenchCharacter>();
    // This shared pointer points at one entry inside the dictionary but shares ownership of the
    // whole dictionary. The entry is not copied, and it stays valid for as long as `config` lives,
    // even after the singletons are cleared at the end.
    const std::shared_ptr<const Game::FighterAbilityConfig> config(dictionary,
                                                                   &dictionary->GetFighterAbilityConfig("bow_shot"));
    std::int64_t n = 0;
    for (auto _ : state) {
        Game::Dialogs::AbilityInfoDialogAdapter adapter(slot, character, ability, config);
        benchmark::DoNotOptimize(adapter.CharacteristicsDescription());
        ++n;
    }
    // One item is one finished line, so the reported items per second are lines per second.
    state.SetItemsProcessed(n);
    Game::ObjectSingletonsContainer::ClearAll();
}
BENCHMARK(BM_AbilityCharacteristicsLine);

} // namespace

BENCHMARK_MAIN();
