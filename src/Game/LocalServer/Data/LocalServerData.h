#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/GameData/GameDataCsvParser/GameDataCsvParser.h"

namespace Game {

// The design tables only the local server needs (booster and booster card definitions, the pet card schedule,
// the pet start cards), parsed at every local start together with the design data the client installs.
//
// One instance is current at a time; `Init` replaces it. The soft restart lets it go with the other singletons.
class LocalServerData {
public:
    explicit LocalServerData(LocalServerTables data) : data(std::move(data)) {}

    // Parses the design tables, installs the game dictionary built from them in `GameDictionaryHolder` and makes
    // a new instance over the local tables the current one. Any table error propagates and changes nothing.
    static void Init();
    // The same over tables already parsed (tools and tests).
    static void Init(GameDataCsvParser::Result parsed);
    // The current instance; before any `Init` an ArgumentNullException naming "GameDictionaryServer not
    // initialized".
    static LocalServerData& Singleton();
    static bool IsInitialized();

    const LocalServerTables& Tables() const { return data; }
    const std::vector<BoosterInfo>& BoosterInfoItems() const { return data.BoosterInfoItems; }
    const Game::FnPetsCardsInfo& FnPetsCardsInfo() const { return data.FnPetsCardsInfo; }
    const std::vector<std::vector<std::int32_t>>& PetStartCards() const { return data.PetStartCards; }

    // The first definition of the kind. A null or empty kind is an ArgumentNullException of "kind"; none found
    // gives null with `canReturnNull`, else the error "Not found boosterInfo, kind='<kind>'".
    const BoosterInfo* GetBoosterInfo(const std::string& kind, bool canReturnNull) const;
    // The first card definition of the kind; none is the error "Not found boosterCardInfo '<kind>'".
    const BoosterCardInfo& GetBoosterCardInfo(const std::string& kind) const;

    // Writes the local save file under its default name.
    static void Save();

private:
    LocalServerTables data;
};

} // namespace Game
