#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Game/Battle/BattleLogic/BRandom.h"
#include "Game/Battle/BattleLogic/SubtractiveRandom.h"
#include "Game/Utils/Exceptions.h"

using namespace Game::BattleLogic;
using Game::ArgumentException;
using Game::ArgumentOutOfRangeException;
using Game::IndexOutOfRangeException;
using Game::InvalidOperationException;

namespace {
constexpr double InvMbig = 1.0 / 2147483647.0;
}

// Expected raw values worked out from the seeding and stepping rules, independently of this code.
TEST(SubtractiveRandomTest, KnownSequences)
{
    struct Case {
        int seed;
        std::vector<std::int32_t> raw;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829, 1200195957}},
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072, 929393559}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742, 563913476}},
        {-42, {1434747710, 302596119, 269548474, 1122627734, 361709742, 563913476}}, // |seed| is used
        {123456789, {1091672793, 381850644, 1335622286, 865414785, 1968738143, 1473299219}},
        // The largest seeds wrap in 32-bit arithmetic while seeding.
        {INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
        {-INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
        // |INT_MIN| is not an int: that seed is taken as INT_MAX.
        {INT_MIN, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
    };
    for (const auto& c : cases) {
        SubtractiveRandom random(c.seed);
        std::vector<std::int32_t> got;
        for (std::size_t i = 0; i < c.raw.size(); ++i) got.push_back(random.NextRaw());
        EXPECT_EQ(got, c.raw) << "seed " << c.seed;
    }
}

// The steps are taken a round of 55 at a time: the draws on both sides of a round's middle (the 34th and 35th, where
// the subtracted entry turns from one of the last round to one of this round) and of its ends keep the sequence
// that one step per draw gives (values worked out by stepping the rules one draw at a time).
TEST(SubtractiveRandomTest, DrawsAcrossRounds)
{
    struct Case {
        int seed;
        int draw; // counted from 1
        std::int32_t raw;
    };
    const Case cases[] = {
        {0, 34, 2122881600}, {0, 35, 1380182313},  {0, 55, 418573418},   {0, 56, 1885901857},  {0, 57, 1772582790},
        {0, 110, 201816305}, {0, 111, 320184299},  {0, 165, 1747305905}, {0, 166, 1379803995}, {1, 55, 848563345},
        {1, 56, 333461483},  {1, 111, 1617046705}, {42, 35, 661853736},  {42, 56, 1107915559}, {42, 166, 840623947},
    };
    for (const auto& c : cases) {
        SubtractiveRandom random(c.seed);
        for (int i = 1; i < c.draw; ++i) random.NextRaw();
        EXPECT_EQ(random.NextRaw(), c.raw) << "seed " << c.seed << ", draw " << c.draw;
    }
}

TEST(SubtractiveRandomTest, DerivedDraws)
{
    SubtractiveRandom a(7);
    std::vector<int> hundred;
    for (int i = 0; i < 5; ++i) hundred.push_back(a.Next(100));
    EXPECT_EQ(hundred, (std::vector<int>{38, 87, 66, 5, 36}));

    // A range wider than 2^31 - 1 uses two raw values per draw.
    SubtractiveRandom b(7);
    std::vector<int> wide;
    for (int i = 0; i < 3; ++i) wide.push_back(b.Next(INT_MIN, INT_MAX));
    EXPECT_EQ(wide, (std::vector<int>{822959690, -1419354886, -786909591}));

    SubtractiveRandom c(0);
    EXPECT_DOUBLE_EQ(c.NextDouble(), 1559595546 * InvMbig);
    EXPECT_EQ(c.Next(0), 0);
    EXPECT_EQ(c.Next(5, 5), 5);
    EXPECT_THROW((void)c.Next(-1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)c.Next(2, 1), ArgumentOutOfRangeException);
}

TEST(BRandomTest, SameSeedSameDrawsAndLog)
{
    auto draw = [](BRandom& r) {
        r.Range(10);
        r.Range(-5, 5);
        r.Range(0.5f, 1.5f);
        r.Range();
        r.Check(0.5f, "m");
        return r.RandomCalls().ToList();
    };
    for (int seed : {0, 1, -1, 99, INT_MIN}) {
        BRandom a(seed), b(seed);
        EXPECT_EQ(a.Seed(), seed);
        EXPECT_EQ(draw(a), draw(b)) << seed;
    }
}

TEST(BRandomTest, DrawsFollowTheGeneratorAndLogTheirValue)
{
    BRandom random(0);
    SubtractiveRandom raw(0);
    EXPECT_EQ(random.Range(10), raw.Next(10));
    EXPECT_EQ(random.Range(-2, 2), raw.Next(-2, 2));
    EXPECT_DOUBLE_EQ(random.Range(1.0f, 3.0f), raw.NextDouble() * 2.0 + 1.0);
    EXPECT_DOUBLE_EQ(random.Range(), raw.NextDouble());
    const double checkDraw = raw.NextDouble();
    EXPECT_EQ(random.Check(0.9f), checkDraw < 0.9f);

    const auto& log = random.RandomCalls();
    ASSERT_EQ(log.Count(), 5u);
    SubtractiveRandom again(0);
    EXPECT_EQ(log.Value(0), again.Next(10));
    EXPECT_EQ(log.Value(1), again.Next(-2, 2));
    EXPECT_EQ(log.Value(2), again.NextDouble() * 2.0 + 1.0);
    EXPECT_EQ(log.Value(3), again.NextDouble());
    EXPECT_EQ(log.Value(4), checkDraw);
}

TEST(BRandomTest, RangeReturnsTheLoggedDouble)
{
    BRandom random(5);
    const double value = random.Range(0.0, 1.0);
    EXPECT_EQ(random.RandomCalls().Value(0), value);
    EXPECT_GE(value, 0.0);
    EXPECT_LT(value, 1.0);
}

TEST(BRandomTest, PlaceTexts)
{
    BRandom random(3);
    const int line = __LINE__ + 1;
    random.Range(4);
    random.Range(1, 3);
    random.Check(0.05f, "CanApplyState:7");
    random.Check(0.25f);
    const auto& log = random.RandomCalls();
    const std::string file = __FILE__;
    EXPECT_EQ(log.Place(0), "at " + file + ":" + std::to_string(line) + "[TestBody]");
    EXPECT_EQ(log.Place(1), "at unknown:0[unknown]");
    EXPECT_EQ(log.Place(2), "check:0.05:CanApplyState:7 at [" + file + ":" + std::to_string(line + 2) + "[TestBody]");
    EXPECT_EQ(log.Place(3), "check:0.25: at [" + file + ":" + std::to_string(line + 3) + "[TestBody]");
    EXPECT_EQ(log[2].Value, log.Value(2));

    // Places are relative to the repository root, also those the library's own code takes.
    EXPECT_EQ(log.Place(0).rfind("at tests/Game/Battle/BattleLogic/BRandomTest.cpp:", 0), 0u) << log.Place(0);
    BRandom pick(1);
    (void)pick.Element(std::vector<int>{1, 2, 3});
    EXPECT_EQ(pick.RandomCalls().Place(0).rfind("at src/Game/Battle/BattleLogic/BRandom.", 0), 0u)
        << pick.RandomCalls().Place(0);

    // A message from a null C string is no message.
    const char* noMessage = nullptr;
    BRandom other(1);
    other.Check(0.5f, noMessage);
    EXPECT_EQ(other.RandomCalls().Place(0).rfind("check:0.5: at [", 0), 0u);
}

// A bare battle's generator: the same draws in the same order, every kind of draw counted, and nothing else to
// read (a value or a place would be a guess); a check's message to be made is not made.
TEST(BRandomTest, ACountOnlyLogDrawsTheSameAndKeepsOnlyTheCount)
{
    int made = 0;
    auto draw = [&made](BRandom& r) {
        std::vector<double> results;
        results.push_back(r.Range(10));
        results.push_back(r.Range(-5, 5));
        results.push_back(r.Range(0.5f, 1.5f));
        results.push_back(r.Range());
        results.push_back(r.Check(0.5f, "m") ? 1 : 0);
        results.push_back(
            r.CheckWith(0.5f, "[{0}] {1}", [] { return std::tuple<int, std::string_view>(3, "text"); }) ? 1 : 0);
        results.push_back(r.Element(std::vector<int>{4, 5, 6}));
        results.push_back(r.Element(std::vector<int>{7})); // no draw
        results.push_back(r.CheckWith(0.5f, "made {0}", [&made] { return std::tuple<int>(++made); }) ? 1 : 0);
        return results;
    };
    for (int seed : {0, 7, INT_MIN}) {
        BRandom full(seed);
        BRandom counted(seed, DrawLog::CountOnly);
        made = 0;
        const auto countedDraws = draw(counted);
        EXPECT_EQ(made, 0);
        EXPECT_EQ(countedDraws, draw(full)) << seed;
        EXPECT_EQ(made, 1);
        EXPECT_EQ(full.RandomCalls().Place(7).rfind("check:0.5:made 1 at [", 0), 0u) << full.RandomCalls().Place(7);
        EXPECT_EQ(counted.RandomCalls().Count(), full.RandomCalls().Count()) << seed;
        EXPECT_EQ(counted.RandomCalls().Count(), 8u);
        EXPECT_FALSE(counted.RandomCalls().Empty());
        EXPECT_THROW(counted.RandomCalls().Value(0), InvalidOperationException);
        EXPECT_THROW(counted.RandomCalls().Place(0), InvalidOperationException);
        EXPECT_THROW(counted.RandomCalls().ToList(), InvalidOperationException);
    }
    EXPECT_TRUE(BRandom(1, DrawLog::CountOnly).RandomCalls().Empty());
}

TEST(BRandomTest, DeferredCheckMessagesReadLikeFormattedOnes)
{
    BRandom eager(3);
    BRandom deferred(3);
    for (int i = 0; i < 6000; ++i) {
        // Gone before the log is read; of every length up to 40 (every way a short text is copied), each
        // character telling its place, and together more than one storage block.
        std::string applier;
        for (int k = 0; k < i % 41; ++k) applier += static_cast<char>('a' + (i + k) % 26);
        eager.Check(0.5f, "[" + std::to_string(i) + "] Damage.IsMiss " + applier + ":7");
        deferred.CheckWith(0.5f, "[{0}] Damage.IsMiss {1}:{2}",
                           [&] { return std::tuple<int, std::string_view, int>(i, applier, 7); });
    }
    deferred.CheckWith(0.1f, "no arguments", [] { return std::tuple<>(); });
    const auto& a = eager.RandomCalls();
    const auto& b = deferred.RandomCalls();
    for (std::size_t i = 0; i < a.Count(); ++i) {
        EXPECT_EQ(a.Value(i), b.Value(i));
        const auto pa = a.Place(i);
        const auto pb = b.Place(i);
        EXPECT_EQ(pa.substr(0, pa.find(" at [")), pb.substr(0, pb.find(" at [")));
    }
    EXPECT_EQ(b.Place(6000).substr(0, 21), "check:0.1:no argument");
    BRandom state(1);
    state.CheckWith(0.25f, "CanApplyState:{0}", [] { return std::tuple<int>(12); });
    EXPECT_EQ(state.RandomCalls().Place(0).rfind("check:0.25:CanApplyState:12 at [", 0), 0u);
}

TEST(BRandomTest, ACheckWithArgumentsReadsAsItsFilledPattern)
{
    const std::string longName(40, 'n'); // past the short texts' fixed-size copies
    struct Case {
        const char* pattern;
        std::function<bool(BRandom&, const char*)> check;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"[{0}] Damage.IsMiss {1}:{2}",
         [](BRandom& r, const char* p) {
             return r.CheckWith(0.5f, p, [] { return std::tuple<int, std::string_view, int>(4, "cat_12", 7); });
         },
         "[4] Damage.IsMiss cat_12:7"},
        {"{0}<{1}>{2}",
         [](BRandom& r, const char* p) {
             return r.CheckWith(0.5f, p,
                                [] { return std::tuple<std::string_view, std::string_view, int>("", "b", -3); });
         },
         "<b>-3"},
        {"{0}!",
         [&longName](BRandom& r, const char* p) {
             return r.CheckWith(0.5f, p, [&longName] { return std::tuple<std::string_view>(longName); });
         },
         longName + "!"},
        {"no arguments", [](BRandom& r, const char* p) { return r.CheckWith(0.5f, p, [] { return std::tuple<>(); }); },
         "no arguments"},
    };
    for (int seed : {0, 7}) {
        BRandom full(seed);
        BRandom counted(seed, DrawLog::CountOnly);
        BRandom plain(seed);
        for (const Case& c : cases) {
            const bool kept = c.check(full, c.pattern);
            EXPECT_EQ(c.check(counted, c.pattern), kept) << c.text;
            EXPECT_EQ(plain.Check(0.5f), kept) << c.text;
        }
        ASSERT_EQ(full.RandomCalls().Count(), cases.size());
        EXPECT_EQ(counted.RandomCalls().Count(), cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            EXPECT_EQ(full.RandomCalls().Value(i), plain.RandomCalls().Value(i));
            EXPECT_EQ(full.RandomCalls().Place(i).rfind("check:0.5:" + cases[i].text + " at [", 0), 0u)
                << full.RandomCalls().Place(i);
        }
    }
    // A log that keeps only the count never asks for the arguments.
    BRandom counted(1, DrawLog::CountOnly);
    int made = 0;
    counted.CheckWith(0.5f, "{0}", [&made] { return std::tuple<int>(++made); });
    EXPECT_EQ(made, 0);
}

TEST(BRandomTest, LongLogsKeepEveryValueAndPlace)
{
    // Enough draws and check messages to fill several storage blocks of both.
    BRandom random(21);
    SubtractiveRandom raw(21);
    const std::string longMessage(70000, 'x');
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i) {
        if (i % 3 == 0)
            random.Check(0.5f, "message " + std::to_string(i));
        else if (i == 10001)
            random.Check(0.5f, longMessage);
        else
            random.Range(1000);
    }
    const auto& log = random.RandomCalls();
    ASSERT_EQ(log.Count(), static_cast<std::size_t>(Draws));
    for (int i = 0; i < Draws; ++i) {
        const double expected = (i % 3 == 0 || i == 10001) ? raw.NextDouble() : raw.Next(1000);
        ASSERT_EQ(log.Value(static_cast<std::size_t>(i)), expected) << i;
    }
    for (int i : {0, 4095, 4096, 9999, 19998}) {
        const std::string place = log.Place(static_cast<std::size_t>(i));
        if (i % 3 == 0)
            EXPECT_EQ(place.rfind("check:0.5:message " + std::to_string(i) + " at [", 0), 0u) << place;
        else
            EXPECT_EQ(place.rfind("at ", 0), 0u) << place;
    }
    EXPECT_EQ(log.Place(10001).substr(0, 11 + longMessage.size()), "check:0.5:" + longMessage + " ");
    EXPECT_THROW((void)log.Value(Draws), IndexOutOfRangeException);
}

TEST(BRandomTest, CheckIsStrictlyLessThanTheProbability)
{
    for (int seed : {0, 5, 77, -300}) {
        const double d = SubtractiveRandom(seed).NextDouble();
        float atOrBelow = static_cast<float>(d);
        if (static_cast<double>(atOrBelow) > d) atOrBelow = std::nextafter(atOrBelow, 0.0f);
        const float above = std::nextafter(atOrBelow, 1.0f);
        BRandom low(seed), high(seed);
        EXPECT_FALSE(low.Check(atOrBelow)) << seed; // a draw equal to or above the probability fails
        EXPECT_TRUE(high.Check(above)) << seed;
    }
    BRandom never(3), always(3);
    EXPECT_FALSE(never.Check(0.0f));
    EXPECT_TRUE(always.Check(1.0f));

    // A draw exactly equal to a float probability is rare (only the raw values 0 and 2147483519 give one), but
    // this seed reaches it: its 68th draw is the largest float below 1.
    const float justBelowOne = std::nextafter(1.0f, 0.0f);
    SubtractiveRandom peek(3879860);
    for (int i = 0; i < 67; ++i) peek.NextDouble();
    ASSERT_EQ(peek.NextDouble(), static_cast<double>(justBelowOne));
    BRandom equal(3879860);
    for (int i = 0; i < 67; ++i) equal.Range();
    EXPECT_FALSE(equal.Check(justBelowOne));
}

TEST(BRandomTest, RangeBounds)
{
    BRandom random(17);
    std::set<int> seenSmall, seenSigned;
    for (int i = 0; i < 500; ++i) {
        seenSmall.insert(random.Range(5));
        seenSigned.insert(random.Range(-2, 2));
    }
    EXPECT_EQ(seenSmall, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(seenSigned, (std::set<int>{-2, -1, 0, 1}));
}

TEST(BRandomTest, ElementDrawsOnceUnlessSingle)
{
    BRandom random(9);
    const std::vector<int> one{42};
    EXPECT_EQ(random.Element(one), 42);
    EXPECT_TRUE(random.RandomCalls().Empty());

    const std::vector<int> values{10, 20, 30, 40};
    SubtractiveRandom raw(9);
    const int index = raw.Next(4);
    EXPECT_EQ(random.Element(values), values[static_cast<std::size_t>(index)]);
    ASSERT_EQ(random.RandomCalls().Count(), 1u);
    EXPECT_EQ(random.RandomCalls().Value(0), index);
    // The place is the Element operation itself.
    EXPECT_NE(random.RandomCalls().Place(0).find("BRandom.h:"), std::string::npos) << random.RandomCalls().Place(0);
    EXPECT_NE(random.RandomCalls().Place(0).find("[Element]"), std::string::npos) << random.RandomCalls().Place(0);

    // Sequences that are not random access are copied first; an initializer list works too.
    const std::list<int> linked{1, 2, 3};
    const int picked = random.Element(linked);
    EXPECT_TRUE(picked >= 1 && picked <= 3);
    EXPECT_EQ(random.Element({7}), 7);
    EXPECT_EQ(random.RandomCalls().Count(), 2u);
}

TEST(BRandomTest, EmptyCollectionsFail)
{
    BRandom random(1);
    EXPECT_THROW((void)random.Element(std::vector<int>{}), ArgumentException);
    EXPECT_THROW((void)random.Element(std::list<int>{}), ArgumentException);
    EXPECT_TRUE(random.RandomCalls().Empty());
}

TEST(BRandomTest, AFreshSeedReplays)
{
    BRandom fresh;
    BRandom replay(fresh.Seed());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fresh.Range(1000), replay.Range(1000));
}
