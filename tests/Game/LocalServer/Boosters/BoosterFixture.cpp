/*
 * Builds booster and card definitions, pets and players for the booster tests, and starts the
 * generator from a fixed seed. Definitions are first gathered in tables and then copied into the
 * design data by InstallTables, so additions must come before that call. PeekInts tells a test
 * which draws lie ahead, so that it can compare them with what the code under test picks.
 */
#include "Game/LocalServer/Boosters/BoosterFixture.h"

#include "Engine/Math/Random.h"

namespace TestSupport {

void BoosterTest::SetUp()
{
    ModelTest::SetUp();
    Engine::Random::InitState(7);
}

Game::BoosterInfo BoosterTest::Booster(const std::string& kind, Game::BoosterInfoInternalData::BoosterType type,
                                       int cardsCount, int openableCount, std::vector<std::string> items)
{
    PBoosterInfo row;
    row.set_kind(kind);
    row.set_view("pack_" + kind);
    row.set_cardscount(cardsCount);
    row.set_openablecount(openableCount);
    // Anything but Fixed becomes Weights in the row, while the parsed half keeps the type as
    // given.
    row.set_type(type == Game::BoosterInfoInternalData::BoosterType::Fixed ? PBoosterType_Fixed : PBoosterType_Weights);
    std::vector<Game::BoosterInfoInternalItem> parsed;
    for (auto& text : items) {
        row.add_items(text);
        parsed.emplace_back(text);
    }
    return Game::BoosterInfo(std::move(row), Game::BoosterInfoInternalData(type, std::move(parsed)));
}

Game::BoosterCardInfo BoosterTest::Card(const std::string& kind, std::string fun, std::vector<std::string> items)
{
    PBoosterCardInfo row;
    row.set_kind(kind);
    row.set_shirt("shirt_" + kind);
    row.set_fun(fun);
    for (const auto& text : items) row.add_items(text);
    // The row has its own copies of both values by now, so they can be moved away here but not
    // earlier.
    return Game::BoosterCardInfo(std::move(row), Game::BoosterCardInfo::InternalInfo(std::move(fun), std::move(items)));
}

void BoosterTest::AddBooster(Game::BoosterInfo info)
{
    tables.BoosterInfoItems.push_back(std::move(info));
}

void BoosterTest::AddCard(Game::BoosterCardInfo info)
{
    tables.BoosterCardInfos.push_back(std::move(info));
}

void BoosterTest::InstallTables()
{
    // The rows go into a copy, so designData itself does not collect them from one call to the
    // next.
    PGameDictionary data = designData;
    for (const auto& info : tables.BoosterInfoItems) *data.add_boosterinfoitems() = info.Data;
    for (const auto& info : tables.BoosterCardInfos) *data.add_boostercardinfoitems() = info.ProtoData;
    InstallDesignData(std::move(data));
}

PPet BoosterTest::PetWithCards(const std::string& kind, const std::vector<std::pair<int, int>>& cards)
{
    PPet pet = FixturePetRecord(kind);
    for (auto& slot : *pet.mutable_slots()) {
        slot.set_level(0);
        slot.set_cards(0);
        // An id given twice ends with its last count; an id that no slot has is skipped.
        for (const auto& [id, count] : cards)
            if (slot.slotid().value() == id) slot.set_cards(count);
    }
    return pet;
}

PUser BoosterTest::UserWithPets(std::vector<PPet> pets)
{
    PUser user = FixtureUserRecord();
    for (auto& pet : pets) *user.add_pets() = std::move(pet);
    return user;
}

std::vector<int> BoosterTest::PeekInts(std::uint32_t seed, int count, int minInclusive, int maxExclusive)
{
    Engine::Random::InitState(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Engine::Random::Range(minInclusive, maxExclusive));
    // Rewinds the generator: the next draws repeat these as long as they use the same bounds and
    // nothing else draws first.
    Engine::Random::InitState(seed);
    return draws;
}

} // namespace TestSupport
