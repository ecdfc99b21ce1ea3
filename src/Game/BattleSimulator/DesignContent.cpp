/*
 * Builds fighters and the simulation environment from the game's design data. InitData puts the
 * dictionary and the battle settings in place, so it has to come before the calls that read them.
 * SeriesEnvironment then gathers timing data, positions, lookups, the pet factory, storage and a
 * seed into one object for a series of battles. The lookups ask the dictionary first and an
 * optional roster second, and throw when neither can answer.
 */
#include "Game/BattleSimulator/DesignContent.h"

#include <random>

#include "Game/Battle/BattleLogic/BattleSettings.h"
#include "Game/Battle/BattleLogic/Debug/DebugFunctions.h"
#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Model/Characters/Monster.h"
#include "Game/Model/Characters/PetUtils.h"
#include "Game/Model/User/ModelTime.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game::BattleSimulator {

using namespace BattleLogic;

void DesignContent::InitData()
{
    // An initialized dictionary stands for the whole set-up, so repeated calls leave the clock,
    // dictionary and settings as they are.
    if (GameDictionaryHolder::IsInitialized()) return;
    Logger::Init();
    ModelTime::Singleton().Init(ModelTime::CalcNowUnixTime());
    GameDictionaryHolder::Init(std::make_shared<GameDictionary>(GameDictionary::Parse()));
    BattleSettings::InitFromResources();
}

// The prefix alone picks the path: a pet gets fixed stars and levels, a monster the highest level
// the dictionary has for its kind.
std::shared_ptr<IFighterData> DesignContent::CreatePet(const std::string& kind)
{
    if (kind.starts_with("un_"))
        return PetUtils::Create(kind, 24, std::vector<int>{12, 12, 12}, std::vector<int>{8, 8, 8});
    if (kind.starts_with("en_")) {
        const auto dictionary = CurrentDictionary();
        const int level = dictionary->GetMonsterMaxLevel(kind);
        // This aliasing pointer refers to the row inside the dictionary but shares ownership of
        // the dictionary itself, so the row stays valid as long as the pointer is held, without a
        // copy.
        std::shared_ptr<const PCharacterData> row(dictionary, &dictionary->GetMonsterInfo(kind, level));
        return Monster::Create(std::move(row));
    }
    throw ArgumentException("invalid data: the kind " + kind + " is neither a pet (un_) nor a monster (en_)");
}

// The returned function holds the dictionary by value and so keeps it alive. Either source may be
// null.
BattleConfig::GetMonsterDataFunc DesignContent::MonsterLookup(DictionaryRef dictionary,
                                                              std::shared_ptr<const FastSimulation::Roster> fallback)
{
    auto roster = fallback ? fallback->MonsterLookup() : BattleConfig::GetMonsterDataFunc();
    return [dictionary, roster](const std::string& kind, int level, std::optional<int> health,
                                std::optional<Position> hex) -> std::shared_ptr<IFighterData> {
        // A maximum level of 0 means the dictionary does not have the kind, and the roster gets
        // its turn.
        if (dictionary && dictionary->GetMonsterMaxLevel(kind) > 0)
            return Monster::CreateDetached(dictionary, kind, level, health, hex);
        if (roster) return roster(kind, level, health, hex);
        throw KeyNotFoundException("no monster of the kind " + kind + " in the design data");
    };
}

// Unlike the monster lookup, a miss in the dictionary shows up here as an exception, which is
// swallowed only when a roster can be asked instead.
BattleConfig::GetStateConfigFunc DesignContent::StateLookup(DictionaryRef dictionary,
                                                            std::shared_ptr<const FastSimulation::Roster> fallback)
{
    auto roster = fallback ? fallback->StateLookup() : BattleConfig::GetStateConfigFunc();
    return [dictionary, roster](StateKind kind) -> std::shared_ptr<const IStateConfig> {
        if (dictionary) {
            try {
                return std::shared_ptr<const IStateConfig>(dictionary, &dictionary->GetBattleStateConfig(kind));
            } catch (const KeyNotFoundException&) {
                // Rethrowing keeps the dictionary's own message; the throw at the end is reached
                // only with neither a dictionary nor a roster.
                if (!roster) throw;
            }
        }
        if (roster) return roster(kind);
        throw KeyNotFoundException("no state configuration for the state kind");
    };
}

SimulationEnvironment::PetFactory DesignContent::PetFactory()
{
    return [](const std::string& kind, int stars, const std::vector<int>& abilityLevels,
              const std::vector<int>& passiveLevels) -> std::shared_ptr<IFighterData> {
        return PetUtils::Create(kind, stars, abilityLevels, passiveLevels);
    };
}

SimulationEnvironment DesignContent::SeriesEnvironment(const std::vector<std::string>& kinds,
                                                       const std::filesystem::path& dataFolder)
{
    auto timings = std::make_shared<FastSimulation::DataContainer>();
    std::vector<std::string> timingKinds = kinds;
    // These two are loaded on top of every list, so their timing data must exist whichever kinds
    // the caller chose.
    for (const auto* summon : {"sm_handy_lizard", "sm_r2d2"}) timingKinds.emplace_back(summon);
    for (const auto& kind : timingKinds) {
        try {
            // Loading one kind per call lets the error name the kind that failed.
            timings->LoadFighters({kind});
        } catch (const std::exception& e) {
            throw ArgumentException("no timing data for " + kind + ": " + e.what());
        }
    }
    timings->LoadProjectiles();
    timings->LoadEffects();
    // Fetched once so that both lookups work from the same dictionary.
    const auto dictionary = CurrentDictionary();
    SimulationEnvironment environment;
    environment.timings = std::move(timings);
    environment.positions = BattleSettings::FightersPositions();
    environment.monsters = MonsterLookup(dictionary, nullptr);
    environment.states = StateLookup(dictionary, nullptr);
    environment.createPet = PetFactory();
    environment.storage = std::make_shared<BattleCommon::DebugFunctions>(dataFolder);
    // Each environment gets a fresh seed; to repeat a series, the caller has to set the seed on
    // the returned object.
    environment.seed = std::random_device()();
    return environment;
}

// Stricter than the prefix test in CreatePet, as the given dictionary must also have a class entry
// for the kind.
bool DesignContent::IsPet(const GameDictionary& dictionary, const std::string& kind)
{
    return kind.starts_with("un_") && dictionary.GetPetClassInfo(kind) != nullptr;
}

} // namespace Game::BattleSimulator
