#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Battle/FastBattleSimulation/DataContainer.h"
#include "Game/Battle/FastBattleSimulation/FighterView.h"
#include "Game/Utils/Exceptions.h"

using namespace Game::FastSimulation;
using Game::Position;
using Json = nlohmann::ordered_json;

namespace {

Json Character(const std::string& name, float moveSpeed)
{
    return Json{{"Name", name},
                {"MoveSpeed", moveSpeed},
                {"SimpleAnimations",
                 Json::array({Json{{"Name", "idle"}, {"Duration", 1.0}}, Json{{"Name", "hit"}, {"Duration", 0.3}}})},
                {"ComplexAnimations", Json::array()},
                {"EffectPoint", Json{{"x", 0.0}, {"y", 1.0}, {"z", 0.5}}}};
}

// A kind with timeline animations whose names have one length and end alike, and one whose two animations share
// a name.
Json Archer()
{
    const auto timeline = [](const char* name, double seconds) {
        return Json{{"Name", name}, {"Duration", seconds}, {"Tracks", Json::array()}};
    };
    Json archer = Character("un_archer", 2.0f);
    archer["ComplexAnimations"] =
        Json::array({timeline("atk_m1", 0.5), timeline("atk_m2", 0.7), timeline("btk_m1", 0.9)});
    return archer;
}

// Pairs of names of one length and one last letter that differ at one place only, at every length the search
// compares differently: up to three letters, up to seven, up to sixteen (the place on either side of the middle)
// and beyond.
const std::vector<std::pair<std::string, double>>& LookAlikes()
{
    static const std::vector<std::pair<std::string, double>> names = {
        {"ab", 0.1},
        {"bb", 0.2},
        {"axc", 0.3},
        {"ayc", 0.4},
        {"abcde", 0.5},
        {"abxde", 0.6},
        {"abcdefgh", 0.7},
        {"abcdxfgh", 0.8},
        {"abcdefghijk", 0.9},
        {"abcdefxhijk", 1.0},
        {"0123456789abcdef", 1.1},
        {"01234567x9abcdef", 1.2},
        {"0123456x89abcdef", 1.3},
        {"0123456789abcdefg", 1.4},
        {"01234567x9abcdefg", 1.5},
    };
    return names;
}

Json LookAlike()
{
    Json kind = Character("un_look_alike", 2.0f);
    for (const auto& [name, seconds] : LookAlikes())
        kind["ComplexAnimations"].push_back(Json{{"Name", name}, {"Duration", seconds}, {"Tracks", Json::array()}});
    return kind;
}

Json Twice()
{
    Json twice = Character("un_twice", 2.0f);
    twice["ComplexAnimations"] = Json::array({Json{{"Name", "hit"}, {"Duration", 0.5}, {"Tracks", Json::array()}}});
    return twice;
}

Engine::Task<> Note(Engine::Task<bool> play, std::vector<std::string>& journal, const Simulator& simulator,
                    std::string name)
{
    const bool done = co_await play;
    journal.push_back(std::to_string(simulator.CurrentTime()) + " " + name + (done ? " true" : " false"));
}

// Runs `next` once the move ended, inside the call that ends it.
Engine::Task<> AfterMove(Engine::Task<bool> move, std::function<void()> next)
{
    co_await move;
    next();
}

// A walk of the view to `to` at speed 2 under a clock that also ticks every 100 ms: the point and hex the view shows
// at every such beat, the hexes it tells, and how long it takes.
struct Walked {
    std::vector<Engine::Vector2> points;
    std::vector<Position> shown;
    std::vector<Position> told;
    std::int64_t took = 0;
    bool operator==(const Walked&) const = default;
};

Walked TickedWalk(FighterView& view, Simulator& simulator, Position to)
{
    Walked walked;
    const std::int64_t start = simulator.CurrentTime();
    auto ticks = simulator.SchedulePeriodicAction(std::int64_t{100}, [&](std::int64_t) {
        walked.points.push_back(view.BoardPoint());
        walked.shown.push_back(view.Hex());
    });
    auto walk =
        AfterMove(view.MoveAsync(simulator, to, 2, false, {}, [&](Position hex) { walked.told.push_back(hex); }),
                  [ticks] { ticks->Dispose(); });
    simulator.Run();
    walked.took = simulator.CurrentTime() - start;
    return walked;
}

class FighterViewTest : public ::testing::Test {
protected:
    FighterViewTest()
        : container([](std::string_view path) -> std::optional<std::string> {
              if (path == "AnimationsInfo/un_walker") return Character("un_walker", 4.0f).dump();
              if (path == "AnimationsInfo/un_other") return Character("un_other", 2.0f).dump();
              if (path == "AnimationsInfo/un_archer") return Archer().dump();
              if (path == "AnimationsInfo/un_twice") return Twice().dump();
              if (path == "AnimationsInfo/un_look_alike") return LookAlike().dump();
              return std::nullopt;
          }),
          pool(container)
    {
    }

    DataContainer container;
    FighterView::AnimationsPool pool;
    Simulator simulator{false};
    std::vector<std::string> journal;
};

} // namespace

TEST_F(FighterViewTest, EveryHexMapsToABoardPointAndBack)
{
    for (int x = 0; x < SimulationSettings::Columns; ++x)
        for (int y = 0; y < SimulationSettings::Rows; ++y) {
            const Engine::Vector2 point = Utils::Vector2FromHex({x, y});
            EXPECT_EQ(Utils::HexFromVector2(point), Position(x, y));
            EXPECT_LE(std::fabs(point.x), SimulationSettings::BoardHalfWidth);
            EXPECT_LE(std::fabs(point.y), SimulationSettings::BoardHalfHeight);
        }
    EXPECT_FLOAT_EQ(SimulationSettings::HexHeight, 1.4895637f);
    EXPECT_FLOAT_EQ(SimulationSettings::BoardWidth, 9.46f);
    EXPECT_FLOAT_EQ(SimulationSettings::BoardHalfHeight, 5.2134728f);
}

// A view tells the hex under its point without the board's partition while the point stays near its hex's centre:
// point after point over the board and past its edges, on a fine grid that meets every border, the hex is the one
// the partition gives.
TEST_F(FighterViewTest, TheHexUnderAMovingPointIsTheOneThePartitionGives)
{
    FighterView view(1, "un_walker", {3, 3}, pool);
    const float step = SimulationSettings::HexSize / 40.0f;
    int changes = 0;
    Position last = view.Hex();
    // Rows one way and back, so that the point walks on from where it was, across every hex and border.
    for (int row = -30; row <= 300; ++row) {
        for (int col = -30; col <= 300; ++col) {
            const int along = row % 2 == 0 ? col : 270 - col;
            const Engine::Vector2 point{-SimulationSettings::BoardHalfWidth + step * static_cast<float>(along),
                                        -SimulationSettings::BoardHalfHeight + step * static_cast<float>(row)};
            view.SetBoardPoint(point);
            ASSERT_EQ(view.Hex(), Utils::HexFromVector2(point)) << point.x << ", " << point.y;
            if (view.Hex() != last) ++changes;
            last = view.Hex();
        }
        view.SetHex({row % 7, 6 - row % 7});
        last = view.Hex();
    }
    EXPECT_GT(changes, 1000);
}

// Names of one length that end alike are told apart wherever they differ, however long they are.
TEST_F(FighterViewTest, ASetTellsApartNamesThatDifferAtOnePlaceOnly)
{
    FighterView view(1, "un_look_alike", {2, 2}, pool);
    for (const auto& [name, seconds] : LookAlikes())
        EXPECT_EQ(view.AnimationDuration(name), std::optional<double>(seconds)) << name;
    for (const char* name : {"cb", "azc", "abyde", "abcdyfgh", "abcdefyhijk", "01234567y9abcdef", "0123456y89abcdef",
                             "01234567y9abcdefg", "x123456789abcdefg"})
        EXPECT_FALSE(view.HasAnimation(name)) << name;
    auto play = Note(view.PlayAnimationAsync(simulator, "01234567x9abcdef", {}, true), journal, simulator, "played");
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"1201 played true"}));
}

// A set finds each of its animations, timeline and simple alike, by its whole name, among names of one length that
// end alike; a name it lacks is not there, whatever it shares with its names, and two animations of one name are
// refused.
TEST_F(FighterViewTest, ASetFindsEachAnimationByItsWholeName)
{
    FighterView view(1, "un_archer", {2, 2}, pool);
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, double>>{
             {"atk_m1", 0.5}, {"atk_m2", 0.7}, {"btk_m1", 0.9}, {"idle", 1.0}, {"hit", static_cast<double>(0.3f)}}) {
        EXPECT_TRUE(view.HasAnimation(name)) << name;
        EXPECT_EQ(view.AnimationDuration(name), std::optional<double>(seconds)) << name;
    }
    for (const char* name : {"ctk_m1", "atk_m", "atk_m11", "", "Idle"}) {
        EXPECT_FALSE(view.HasAnimation(name)) << name;
        EXPECT_EQ(view.AnimationDuration(name), std::nullopt) << name;
    }
    auto play = Note(view.PlayAnimationAsync(simulator, "btk_m1", {}, true), journal, simulator, "btk_m1");
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"901 btk_m1 true"}));
    try {
        (void)view.PlayAnimationAsync(simulator, "ctk_m1", {}, true);
        FAIL() << "an animation the kind lacks played";
    } catch (const Game::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "animation ctk_m1 not found in the animations of un_archer");
    }
    try {
        FighterView twice(2, "un_twice", {2, 2}, pool);
        FAIL() << "two animations of one name were taken";
    } catch (const Game::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: hit");
    }
}

namespace {

bool SameBits(Engine::Quaternion a, Engine::Quaternion b)
{
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z) &&
           std::bit_cast<std::uint32_t>(a.w) == std::bit_cast<std::uint32_t>(b.w);
}

} // namespace

// A view faces a direction by the rotation that direction makes: straight ahead (+z) is no turn, a quarter turn to
// +x is half a right angle's sine and cosine about y, a direction too short to tell is no turn, and a kept rotation is
// the one the direction makes, bit for bit, however many others came between (the table grows past its first room).
TEST(RotationTableTest, ADirectionGivesTheRotationItMakesEveryTime)
{
    const float half = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Engine::Vector3 direction;
        Engine::Quaternion expected;
    };
    const Case cases[] = {
        {"ahead", {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 0.0f, 1.0f}},
        {"to +x", {3.0f, 0.0f, 0.0f}, {0.0f, half, 0.0f, half}},
        {"to -x", {-3.0f, 0.0f, 0.0f}, {0.0f, -half, 0.0f, half}},
        {"too short", {0.000001f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    RotationTable table;
    for (const Case& c : cases) {
        const Engine::Quaternion made = table.Of(c.direction);
        EXPECT_NEAR(made.x, c.expected.x, 1e-6f) << c.name;
        EXPECT_NEAR(made.y, c.expected.y, 1e-6f) << c.name;
        EXPECT_NEAR(made.z, c.expected.z, 1e-6f) << c.name;
        EXPECT_NEAR(made.w, c.expected.w, 1e-6f) << c.name;
    }
    // From the middle of the board to each of its 49 hexes (its own among them, the zero direction): 49 directions
    // more, 53 in all, past the table's first room.
    std::vector<Engine::Vector3> directions;
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 7; ++y)
            directions.push_back(Utils::WorldPointFromHex({x, y}) - Utils::WorldPointFromHex({3, 3}));
    }
    for (const auto& direction : directions) {
        ASSERT_TRUE(SameBits(table.Of(direction), RotationTable::Make(direction)));
    }
    const std::size_t kept = table.Count();
    EXPECT_EQ(kept, 53u);
    for (auto it = directions.rbegin(); it != directions.rend(); ++it)
        EXPECT_TRUE(SameBits(table.Of(*it), RotationTable::Make(*it)));
    EXPECT_EQ(table.Count(), kept);
    // Zero's two signs are two directions to the table, and each makes its own rotation.
    EXPECT_TRUE(SameBits(table.Of({-0.0f, 0.0f, -1.0f}), RotationTable::Make({-0.0f, 0.0f, -1.0f})));
    EXPECT_TRUE(SameBits(table.Of({0.0f, 0.0f, -1.0f}), RotationTable::Make({0.0f, 0.0f, -1.0f})));
    EXPECT_EQ(table.Count(), kept + 2);
}

// A turn to a hex faces it from where the view stands: again from the same point it leaves the view as it is, and
// after a turn elsewhere or a step the view turns anew, as a view that only ever turned to points does.
TEST_F(FighterViewTest, ATurnToAHexFacesItFromWhereTheViewStands)
{
    FighterView view(1, "un_walker", {2, 2}, pool);
    FighterView reference(2, "un_walker", {2, 2}, pool);
    const auto facing = [](const FighterView& v) { return v.ApplyTransform({0.0f, 0.0f, 1.0f}); };
    const auto expectSame = [&](const char* when) {
        const Engine::Vector3 a = facing(view);
        const Engine::Vector3 b = facing(reference);
        EXPECT_EQ(a.x, b.x) << when;
        EXPECT_EQ(a.y, b.y) << when;
        EXPECT_EQ(a.z, b.z) << when;
    };
    const Position target{4, 2};
    view.LookToHex(target);
    reference.LookTo(Utils::WorldPointFromHex(target));
    expectSame("first turn");
    view.LookToHex(target);
    expectSame("the same turn again");
    view.LookTo(Utils::WorldPointFromHex({2, 5}));
    view.LookToHex(target);
    expectSame("back from a turn elsewhere");
    view.SetHex({3, 4});
    reference.SetHex({3, 4});
    view.LookToHex(target);
    reference.LookTo(Utils::WorldPointFromHex(target));
    expectSame("after a step");
    EXPECT_NE(facing(view).x, FighterView(3, "un_walker", {3, 4}, pool).ApplyTransform({0.0f, 0.0f, 1.0f}).x);
}

TEST_F(FighterViewTest, AnUnforcedPlayWaitsForTheRunningAnimationAndAForcedOneRestartsIt)
{
    auto view = std::make_shared<FighterView>(1, "un_walker", Position(1, 1), pool);
    auto first = Note(view->PlayAnimationAsync(simulator, "idle", {}, false), journal, simulator, "first");
    simulator.ScheduleAction(std::int64_t{400}, [&] {
        Note(view->PlayAnimationAsync(simulator, "idle", {}, false), journal, simulator, "waiting").Forget();
    });
    simulator.ScheduleAction(std::int64_t{2000}, [&] {
        Note(view->PlayAnimationAsync(simulator, "idle", {}, false), journal, simulator, "again").Forget();
    });
    simulator.ScheduleAction(std::int64_t{2500}, [&] {
        Note(view->PlayAnimationAsync(simulator, "idle", {}, true), journal, simulator, "forced").Forget();
    });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"1001 first true", "1001 waiting true", "2500 again false",
                                                 "3501 forced true"}));
    EXPECT_THROW((void)view->PlayAnimationAsync(simulator, "dance", {}, false), Game::KeyNotFoundException);
}

TEST_F(FighterViewTest, AMoveTakesItsDistanceOverTheWalkingSpeedAtTheAnimationSpeed)
{
    const Position from(3, 3);
    const Position to(3, 5);
    const float distance = Engine::Vector2::Distance(Utils::Vector2FromHex(from), Utils::Vector2FromHex(to));
    const std::int64_t atSpeedOne = ConvertTime(static_cast<double>(distance / 4.0f));
    for (const float speed : {1.0f, 2.0f}) {
        Simulator sim(false);
        auto view = std::make_shared<FighterView>(1, "un_walker", from, pool);
        view->SetAnimationSpeed(speed);
        std::vector<Position> hexes;
        auto move = view->MoveAsync(sim, to, std::nullopt, true, {}, [&](Position hex) { hexes.push_back(hex); });
        sim.Run();
        EXPECT_TRUE(move.GetResult());
        EXPECT_EQ(sim.CurrentTime(), static_cast<std::int64_t>(std::ceil(static_cast<float>(atSpeedOne) / speed)));
        EXPECT_EQ(view->Hex(), to);
        ASSERT_FALSE(hexes.empty());
        EXPECT_EQ(hexes.back(), to);
        // Facing the way it walked, the shot target point lies ahead of the view.
        EXPECT_GT(view->ShotTargetPosition().z, view->WorldPosition().z);
        view->Dispose();
    }
}

// A view walks move after move on one event of its own, and a move started from inside the end of another, while
// that event still ends, takes one of its own: every walk steps as the only walk of a new view would, never moved on
// by the tick handler of an earlier one.
TEST_F(FighterViewTest, EveryMoveStepsAsTheOnlyWalkOfANewViewWould)
{
    FighterView view(1, "un_walker", Position(2, 2), pool);
    std::vector<std::string> ends;
    auto first = AfterMove(view.MoveAsync(simulator, Position(2, 5), 2, false, {}, nullptr), [&] {
        ends.push_back(std::to_string(simulator.CurrentTime()) + " first");
        // Started while the first move's event still ends: a walk the next move at once takes over.
        auto inside = AfterMove(view.MoveAsync(simulator, Position(4, 4), 2, false, {}, nullptr),
                                [&] { ends.push_back(std::to_string(simulator.CurrentTime()) + " inside"); });
    });
    Engine::Task<> second;
    simulator.ScheduleAction(std::int64_t{300}, [&] {
        second = AfterMove(view.MoveAsync(simulator, Position(2, 0), 2, false, {}, nullptr),
                           [&] { ends.push_back(std::to_string(simulator.CurrentTime()) + " second"); });
    });
    simulator.Run();
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(ends[0], "300 first");
    EXPECT_EQ(view.Hex(), Position(2, 0));
    EXPECT_FALSE(view.IsMoving());

    Simulator freshSimulator(false);
    FighterView fresh(2, "un_walker", Position(2, 0), pool);
    const auto expected = TickedWalk(fresh, freshSimulator, Position(5, 3));
    ASSERT_GT(expected.points.size(), 5u);
    EXPECT_EQ(expected.told, std::vector<Position>{Position(5, 3)});
    // The hex shown on the way is the one under the point shown, worked out when asked.
    for (std::size_t beat = 0; beat < expected.points.size(); ++beat)
        EXPECT_EQ(expected.shown[beat], Utils::HexFromVector2(expected.points[beat])) << beat;
    EXPECT_NE(expected.shown.front(), expected.shown.back());
    for (int walk = 0; walk < 2; ++walk) {
        view.SetHex(Position(2, 0));
        EXPECT_EQ(TickedWalk(view, simulator, Position(5, 3)), expected) << "walk " << walk;
    }
}

TEST_F(FighterViewTest, AMoveToItsOwnHexEndsAtOnceAndAStoppedMoveEndsOnItsDestination)
{
    auto view = std::make_shared<FighterView>(1, "un_walker", Position(2, 2), pool);
    int calls = 0;
    auto stay = view->MoveAsync(simulator, Position(2, 2), std::nullopt, false, {}, [&](Position) { ++calls; });
    ASSERT_TRUE(stay.IsCompleted());
    EXPECT_TRUE(stay.GetResult());
    EXPECT_EQ(calls, 0);

    Engine::CancellationTokenSource source;
    std::vector<Position> hexes;
    auto walk = Note(view->MoveAsync(simulator, Position(2, 5), 1, false, source.Token(),
                                     [&](Position hex) { hexes.push_back(hex); }),
                     journal, simulator, "walk");
    simulator.ScheduleAction(std::int64_t{500}, [&] { source.Cancel(); });
    simulator.Run();
    EXPECT_EQ(journal, (std::vector<std::string>{"500 walk false"}));
    EXPECT_EQ(view->Hex(), Position(2, 5));
    EXPECT_EQ(hexes.back(), Position(2, 5));
    EXPECT_FALSE(view->IsMoving());
}

TEST_F(FighterViewTest, APausedViewStandsStillAndWalksOnFromWhereItStood)
{
    auto view = std::make_shared<FighterView>(1, "un_walker", Position(2, 1), pool);
    auto walk = Note(view->MoveAsync(simulator, Position(2, 5), 2, false, {}, nullptr), journal, simulator, "walk");
    Engine::Vector2 atPause;
    simulator.ScheduleAction(std::int64_t{1000}, [&] {
        view->SetIsPaused(true);
        atPause = view->BoardPoint();
    });
    simulator.ScheduleAction(std::int64_t{5000}, [&] {
        EXPECT_EQ(view->BoardPoint(), atPause);
        view->SetIsPaused(false);
    });
    simulator.Run();
    const float distance =
        Engine::Vector2::Distance(Utils::Vector2FromHex(Position(2, 1)), Utils::Vector2FromHex(Position(2, 5)));
    const std::int64_t walking = ConvertTime(static_cast<double>(distance / 2.0f));
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], std::to_string(walking + 4000) + " walk true");
}

TEST_F(FighterViewTest, AReplacedViewKeepsSpeedAndPauseAndStopsTheOldAnimation)
{
    auto view = std::make_shared<FighterView>(1, "un_walker", Position(2, 2), pool);
    view->SetAnimationSpeed(1.5f);
    auto idle = Note(view->PlayAnimationAsync(simulator, "idle", {}, false), journal, simulator, "idle");
    view->SetIsPaused(true);
    view->ReplaceView("un_other");
    EXPECT_EQ(journal, (std::vector<std::string>{"0 idle false"}));
    EXPECT_EQ(view->AnimationsSet().Kind(), "un_other");
    EXPECT_EQ(view->Kind(), "un_walker");
    EXPECT_FLOAT_EQ(view->AnimationSpeed(), 1.5f);
    EXPECT_TRUE(view->IsPaused());
    EXPECT_EQ(pool.FreeCount("un_walker"), 1u);
}

TEST_F(FighterViewTest, ThePoolHandsOutTheSetReleasedFirst)
{
    auto a = pool.Get("un_walker");
    auto b = pool.Get("un_walker");
    ASSERT_NE(a, b);
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.Get("un_walker"), a);
}
