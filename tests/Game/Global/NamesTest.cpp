/*
 * Tests the name collections with their random draw, and the registry that numbers characters. The
 * draw takes a prefix and a list of exclusions; a fixed seed makes the statistical checks
 * repeatable. The registry is tested as a local object, for counting, for its upper limit and from
 * several threads, while the process-wide provider is checked only relative to the first id it
 * returns.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Math/Random.h"
#include "Game/Global/CharacterIDSProvider.h"
#include "Game/Global/NamesCollections.h"
#include "Game/Utils/Exceptions.h"

namespace {

using namespace Game;
using ::testing::ElementsAre;

TEST(NamesCollectionsTest, ValuesAreTheConstantsInDeclarationOrder)
{
    EXPECT_THAT(RaceNamesCollection::Values(), ElementsAre("dark", "magic", "nature", "science"));
    EXPECT_EQ(ActiveAbilityKindsCollection::Values().size(), 61u);
    EXPECT_EQ(ActiveAbilityKindsCollection::Values().front(), "bite");
    EXPECT_EQ(ActiveAbilityKindsCollection::Values().back(), "vortex");
    EXPECT_EQ(PassiveAbilityKindsCollection::Values().size(), 24u);
    EXPECT_EQ(SpriteNamesCollection::Values().size(), 23u);
    EXPECT_EQ(SpriteNamesCollection::sund2, "sund2.common.ui");

    const auto& kinds = CharacterKindsCollection::Values();
    EXPECT_EQ(kinds.size(), 43u);
    // Two constants share this text, and the list keeps one entry per constant, so its 43 entries
    // are not all distinct.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "ch_onyra"), 2); // once more as ch_girl
    EXPECT_EQ(kinds[5], "ch_onyra");
    EXPECT_EQ(kinds[6], "ch_onyra_no_eclipse");
    EXPECT_EQ(kinds[7], "girl");
    EXPECT_EQ(kinds.back(), "en_bandit_bull");
    EXPECT_EQ(CharacterKindsCollection::ch_girl, CharacterKindsCollection::ch_onyra);
}

TEST(NamesCollectionsTest, ARandomValueStartsWithThePrefixAndIsNeitherItNorExcluded)
{
    Engine::Random::InitState(11);
    const std::vector<std::string> excluded{"un_cat", "un_medic"};
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string value = CharacterKindsCollection::GetRandomValue("un_", excluded);
        ASSERT_TRUE(value.starts_with("un_")) << value;
        ASSERT_EQ(std::count(excluded.begin(), excluded.end(), value), 0) << value;
        seen.insert(value);
    }
    // Thirteen un_ kinds remain after the two exclusions. With 2000 draws each comes up about 154
    // times on average, so a kind not seen would point to one that cannot be drawn.
    EXPECT_EQ(seen.size(), 13u);

    // The prefix itself is never drawn, even when it is a value.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CharacterKindsCollection::GetRandomValue("ch_onyra"), "ch_onyra_no_eclipse");
    EXPECT_TRUE(RaceNamesCollection::GetRandomValue().size() > 0);
}

TEST(NamesCollectionsTest, AValueListedTwiceIsDrawnTwiceAsOften)
{
    Engine::Random::InitState(5);
    std::map<std::string, int> counts;
    // ch_onyra twice among seven story entries.
    for (int i = 0; i < 7000; ++i) ++counts[CharacterKindsCollection::GetRandomValue("ch_")];
    // Seven entries but six distinct names. With 7000 draws each entry gets about 1000, so
    // ch_onyra should be near 2000 and ch_doc near 1000; the bounds below leave room for chance.
    EXPECT_EQ(counts.size(), 6u);
    EXPECT_GT(counts["ch_onyra"], 1700);
    EXPECT_LT(counts["ch_onyra"], 2300);
    EXPECT_GT(counts["ch_doc"], 800);
    EXPECT_LT(counts["ch_doc"], 1200);
}

TEST(NamesCollectionsTest, NoCandidateIsAClearErrorNotAnEndlessDraw)
{
    // Three ways to have no candidate: no value has the prefix, all values are excluded, or the
    // only match is the prefix itself, which is never drawn.
    EXPECT_THROW(CharacterKindsCollection::GetRandomValue("zz_"), InvalidOperationException);
    EXPECT_THROW(RaceNamesCollection::GetRandomValue("", {"dark", "magic", "nature", "science"}),
                 InvalidOperationException);
    EXPECT_THROW(RaceNamesCollection::GetRandomValue("dark"), InvalidOperationException);
}

TEST(CharacterIdsTest, IdsCountFromOneAndRememberTheirKinds)
{
    CharacterIdRegistry ids;
    // The kind is no key: asking twice for the same one gives two ids, and both lead back to it.
    EXPECT_EQ(ids.GetID("un_bear"), 1);
    EXPECT_EQ(ids.GetID("un_bear"), 2);
    EXPECT_EQ(ids.GetID("en_bat"), 3);
    EXPECT_EQ(ids.KindById(2), "un_bear");
    EXPECT_EQ(ids.KindById(3), "en_bat");
    // 4 is the next id and not yet given out; 0 lies before the first.
    EXPECT_THROW(ids.KindById(4), KeyNotFoundException);
    EXPECT_THROW(ids.KindById(0), KeyNotFoundException);

    // The process-wide provider hands out consecutive ids as well.
    const int first = CharacterIDSProvider::GetID("un_wolf");
    // Other tests in the same process may have taken ids already, so only the step from one call
    // to the next is exact.
    EXPECT_GE(first, 1);
    EXPECT_EQ(CharacterIDSProvider::GetID("un_dog"), first + 1);
    EXPECT_EQ(CharacterIDSProvider::KindById(first + 1), "un_dog");
}

TEST(CharacterIdsTest, IdsNeverWrap)
{
    // The argument is the first id to hand out, here the largest 32-bit value, so just one call
    // can succeed. The refusal is tried twice to show that a failed call does not move the counter
    // past the limit, and the id already given stays valid.
    CharacterIdRegistry ids(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ids.GetID("last"), std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW(ids.GetID("one too many"), InvalidOperationException);
    EXPECT_THROW(ids.GetID("one too many"), InvalidOperationException);
    EXPECT_EQ(ids.KindById(std::numeric_limits<std::int32_t>::max()), "last");
}

TEST(CharacterIdsTest, ConcurrentCallersGetDistinctIds)
{
    CharacterIdRegistry ids;
    constexpr int threads = 4;
    constexpr int perThread = 5000;
    // Sized before the threads start, so each thread appends only to its own inner vector and
    // needs no lock.
    std::vector<std::vector<int>> got(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i)
                got[static_cast<std::size_t>(t)].push_back(ids.GetID("k" + std::to_string(t)));
        });
    // The results may be read only after the join, which makes the workers' writes visible here.
    for (auto& worker : workers) worker.join();
    std::set<int> all;
    for (int t = 0; t < threads; ++t)
        for (int id : got[static_cast<std::size_t>(t)]) {
            all.insert(id);
            EXPECT_EQ(ids.KindById(id), "k" + std::to_string(t));
        }
    // Four threads with 5000 calls each give 20000 distinct ids. As counting starts at 1, a
    // largest id of 20000 means that none was skipped.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(threads * perThread));
    EXPECT_EQ(*all.rbegin(), threads * perThread);
}

} // namespace
