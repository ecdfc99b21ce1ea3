#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Game/LocalServer/Boosters/BoosterUtils.h"
#include "Game/Model/Support/ModelFixture.h"

namespace TestSupport {

// The model fixture with booster tables of the test's own making. The booster kinds of `tables` are added to
// the installed design data by InstallTables, since a booster object looks its kind up there.
class BoosterTest : public ModelTest {
protected:
    void SetUp() override;

    // A booster definition: its row and its items parsed as the design tables are.
    static Game::BoosterInfo Booster(const std::string& kind, Game::BoosterInfoInternalData::BoosterType type,
                                     int cardsCount, int openableCount, std::vector<std::string> items);
    static Game::BoosterCardInfo Card(const std::string& kind, std::string fun, std::vector<std::string> items);

    void AddBooster(Game::BoosterInfo info);
    void AddCard(Game::BoosterCardInfo info);
    // Makes the design data know every booster kind of the tables.
    void InstallTables();

    // The player record with pets un_cat (number 1) and un_dog (number 2), every slot at level 0 with the cards
    // of `cards` (slot id → cards; missing ones 0), so that a slot's total cards equal its cards.
    static PPet PetWithCards(const std::string& kind, const std::vector<std::pair<int, int>>& cards);
    PUser UserWithPets(std::vector<PPet> pets);

    // The draws that the next calls to the generator will give, without using them up: seeds, draws, seeds again.
    static std::vector<int> PeekInts(std::uint32_t seed, int count, int minInclusive, int maxExclusive);

    Game::LocalServerTables tables;
};

} // namespace TestSupport
