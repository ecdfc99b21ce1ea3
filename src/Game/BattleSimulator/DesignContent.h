#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Battle/BattleLogic/BattleConfig.h"
#include "Game/Battle/FastBattleSimulation/Roster.h"
#include "Game/BattleSimulator/SimulationLogic.h"
#include "Game/Model/User/ModelDictionary.h"

namespace Game::BattleSimulator {

// The design data as the headless tools use it, outside the game's start-up.
class DesignContent {
public:
    // Only when no design data is held (main thread): the logging configuration, model time from now, the
    // design data parsed from the shipped tables and held, and the start positions.
    static void InitData();
    // A pet ("un_") at 24 stars, ability levels [12,12,12] and passive levels [8,8,8]; a monster ("en_") at its
    // highest level of the design data; any other kind is an ArgumentException "invalid data" naming it.
    static std::shared_ptr<BattleLogic::IFighterData> CreatePet(const std::string& kind);
    // Monsters (summons) from the design data, or from the roster for kinds the design data lacks; they
    // touch neither the held design data nor the model time, so battles may call them on any thread.
    static BattleLogic::BattleConfig::GetMonsterDataFunc
    MonsterLookup(DictionaryRef dictionary, std::shared_ptr<const FastSimulation::Roster> fallback);
    // State configurations from the design data, or from the roster for kinds the design data lacks.
    static BattleLogic::BattleConfig::GetStateConfigFunc
    StateLookup(DictionaryRef dictionary, std::shared_ptr<const FastSimulation::Roster> fallback);
    // PetUtils.Create of the kind at the stars and levels (main thread).
    static SimulationEnvironment::PetFactory PetFactory();
    // What a series of the kinds fights with on the held design data: every timing record its battles may read
    // (the kinds', the summons', the projectiles' and the effects'), the start positions, the lookups, the pet
    // factory and the dump storage of the data folder, a fresh seed. A kind without timing data throws,
    // naming it.
    static SimulationEnvironment SeriesEnvironment(const std::vector<std::string>& kinds,
                                                   const std::filesystem::path& dataFolder);
    // Whether the design data has a pet class of the kind.
    static bool IsPet(const GameDictionary& dictionary, const std::string& kind);
};

} // namespace Game::BattleSimulator
