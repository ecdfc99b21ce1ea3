/*
 * Checks the regeneration formulas on their own and then the object that applies them to a stored
 * record. The table-driven part feeds numbers straight into the static calculations. The second
 * part wires a RegenerableValue to a record in the fixture through callbacks, so a test can see
 * both what is written to the record and how often the value is extrapolated. Regeneration is
 * computed on reading from the stored value and the elapsed model time; the record changes only
 * through ChangeValue and Dispose.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Model/RegenerableValue/RegenerableValue.h"
#include "Game/Model/Support/ModelFixture.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"
#include "Support/ParamNames.h"

using Game::RegenerableValue;
using TestSupport::LogCapture;

namespace {

// One row of the formula table: value grows by step per interval seconds, up to max, and elapsed
// is the time since value was stored.
struct FormulaCase {
    // Becomes part of the test's name, so it has to differ from row to row.
    std::string name;
    int step;
    float interval;
    int value;
    int max;
    double elapsed;
    int expected;
    // Whether a warning is expected; rows with false also fail if one appears.
    bool warns;
};

class RegenerableFormulaTest : public ::testing::TestWithParam<FormulaCase> {};

// Keep its uses inside this namespace: <cmath> may also declare a global function called nan, and
// outside the name could be ambiguous.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

// The quotient is rounded to float and the product taken in float: computing in doubles would give 31 and 63 in
// the first two rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegenerableFormulaTest,
    ::testing::Values(FormulaCase{"step 7 per 7 s after 31 s", 7, 7.0f, 0, 1000, 31, 30, false},
                      FormulaCase{"step 15 per minute after 252 s", 15, 60.0f, 0, 1000, 252, 62, false},
                      FormulaCase{"half an interval", 10, 60.0f, 50, 100, 30, 55, false},
                      FormulaCase{"linear not stepped", 10, 60.0f, 50, 100, 59, 59, false},
                      FormulaCase{"clamped to the maximum", 10, 60.0f, 50, 100, 600, 100, false},
                      FormulaCase{"stored above the maximum", 10, 60.0f, 120, 100, 0, 100, false},
                      FormulaCase{"change time in the future", 10, 60.0f, 50, 100, -10, 50, true},
                      FormulaCase{"negative step", -5, 60.0f, 50, 100, 60, 50, true},
                      FormulaCase{"interval zero", 10, 0.0f, 50, 100, 60, 50, true},
                      FormulaCase{"negative interval", 10, -60.0f, 50, 100, 60, 50, true},
                      FormulaCase{"infinite interval", 10, inf, 50, 100, 60, 50, true},
                      FormulaCase{"huge elapsed time saturates", 10, 60.0f, 0, 100, 1e300, 100, false},
                      FormulaCase{"elapsed time not a number", 10, 60.0f, 50, 100, nan, 50, false},
                      FormulaCase{"maximum below zero", 10, 60.0f, 50, -5, 60, 0, false}),
    TestSupport::NamedCase());

} // namespace

// The growth is cut to a whole number: after 59 s it is 10 * 59 / 60 = 9.83, so 50 becomes 59. A
// negative growth is dropped with a warning and the stored value returned. The result is held
// between 0 and the maximum, so a stored 120 reads 100, and a maximum of -5 gives 0.
TEST_P(RegenerableFormulaTest, ExtrapolatesLinearlyTruncatedAndClamped)
{
    const auto& c = GetParam();
    LogCapture log;
    EXPECT_EQ(RegenerableValue::CalcExtrapolatedValue(c.step, c.interval, c.value, c.max, c.elapsed, "owner"),
              c.expected);
    // Compared in both directions, so a missing warning and an unwanted one both fail.
    EXPECT_EQ(!log.Messages(Engine::LogType::Warning).empty(), c.warns);
    if (c.warns) {
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "debugInfo:'owner'"));
    }
}

// The numbers follow from the call: -12 / 60 gives the coefficient -0.2, and 10 times that is the
// delta of -2. The owner's text is passed through unchanged so that the log shows whose value was
// wrong.
TEST(RegenerableFormula, NegativeIncreaseWarningNamesItsNumbers)
{
    LogCapture log;
    RegenerableValue::CalcExtrapolatedValue(10, 60.0f, 50, 100, -12, "Kind:un_cat; Level:1");
    ASSERT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    EXPECT_NE(log.Messages(Engine::LogType::Warning)[0].find(
                  "Invalid deltaValue:-2, valueRegen:10, totalCoef:-0.2, valueDeltaTime:-12, "
                  "valueRegenTimeInterval:60, debugInfo:'Kind:un_cat; Level:1'"),
              std::string::npos);
}

TEST(RegenerableFormula, TimeToFullInDoublesOrNever)
{
    // The missing 60 takes 60 / 10 * 60 = 360 s, of which 30 have passed.
    EXPECT_EQ(RegenerableValue::CalcTimeToFullValue(10, 60.0f, 40, 100, 30), 330.0);
    // A value already full is not held at zero: nothing is missing, so the result is minus the
    // elapsed time.
    EXPECT_EQ(RegenerableValue::CalcTimeToFullValue(10, 60.0f, 100, 100, 30), -30.0);
    // Without a step, or without an interval as in the next check, the value never fills, which is
    // told by no value rather than a number.
    EXPECT_EQ(RegenerableValue::CalcTimeToFullValue(0, 60.0f, 40, 100, 0), std::nullopt);
    EXPECT_EQ(RegenerableValue::CalcTimeToFullValue(10, 0.0f, 40, 100, 0), std::nullopt);
    // The result stays at the largest int instead of overflowing.
    EXPECT_EQ(RegenerableValue::CalcNewValue(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 10),
              std::numeric_limits<int>::max());
}

namespace {

// An owner of a regenerating value: step 10 per 60 s up to 100, counting its extrapolations.
class RegenerableValueTest : public TestSupport::ModelTest {
protected:
    // The result has to be stored in the value member before anything asks for an extrapolation,
    // because Extrapolate reads through that member. The callbacks capture the fixture, so the
    // object must not outlive it.
    std::unique_ptr<RegenerableValue> Make(int value, PRegenerableValueMode mode)
    {
        record.set_value(value);
        record.set_valuechangedtime(Now());
        record.set_valuemode(mode);
        // The getter gives null once hasRecord is false, which lets a test play an owner without a
        // record. The setter replaces the whole record at once.
        return std::make_unique<RegenerableValue>(
            [this]() -> PRegenerableValue* { return hasRecord ? &record : nullptr; },
            [this](const PRegenerableValue& next) { record = next; }, [this] { return Extrapolate(); },
            [] { return std::string("owner"); });
    }

    int Extrapolate()
    {
        // Counts every run, so the tests can tell how many refreshes are live.
        ++extrapolations;
        return RegenerableValue::CalcExtrapolatedValue(10, 60.0f, value->Value(), 100, value->ValueDeltaTime(),
                                                       "owner");
    }

    PRegenerableValue Record(int v, double time, PRegenerableValueMode mode)
    {
        PRegenerableValue next;
        next.set_value(v);
        next.set_valuechangedtime(time);
        next.set_valuemode(mode);
        return next;
    }

    // Declared before value so that it is destroyed after it; the callbacks held by value point
    // here.
    PRegenerableValue record;
    bool hasRecord = true;
    int extrapolations = 0;
    std::unique_ptr<RegenerableValue> value;
};

} // namespace

// After 30 s the growth is 10 * 30 / 60 = 5. After 600 s it would be 100, giving 150, which is
// held at 100.
TEST_F(RegenerableValueTest, RegeneratesWithModelTimeUpToTheMaximum)
{
    value = Make(50, PRegenerableValueMode_Regen);
    EXPECT_EQ(value->ExtrapolatedValueRP().Value(), 50);
    Advance(30);
    EXPECT_EQ(value->ExtrapolatedValueRP().Value(), 55);
    EXPECT_EQ(value->ValueDeltaTime(), 30);
    Advance(570);
    EXPECT_EQ(value->ExtrapolatedValueRP().Value(), 100);
    EXPECT_EQ(value->Value(), 50) << "regeneration never writes the record";
    EXPECT_EQ(record.value(), 50);
}

// The maximum of 100 is not applied to a still value, so 120 stays 120; a regenerating one would
// be cut to 100.
TEST_F(RegenerableValueTest, StillValueStaysAndHasNoElapsedTime)
{
    value = Make(120, PRegenerableValueMode_Default);
    Advance(600);
    EXPECT_EQ(value->ExtrapolatedValueRP().Value(), 120);
    EXPECT_EQ(value->ValueDeltaTime(), 0);
}

TEST_F(RegenerableValueTest, ChangeValueStoresFirstThenAnnouncesEachMirrorOnceInOrder)
{
    value = Make(50, PRegenerableValueMode_Regen);
    std::vector<std::string> heard;
    auto s1 = value->ValueRP().Subscribe([&](const int& v) {
        // The whole record is stored before the first announcement.
        heard.push_back("value " + std::to_string(v) + " mode " + std::to_string(value->ValueModeRP().Value()));
    });
    auto s2 = value->ValueChangedTimeRP().Subscribe(
        [&](const double& t) { heard.push_back("time " + std::to_string(int(t))); });
    auto s3 = value->ValueModeRP().Subscribe(
        [&](const PRegenerableValueMode& m) { heard.push_back("mode " + std::to_string(m)); });
    // Drops whatever was heard while subscribing, so the list holds only the two changes.
    heard.clear();

    value->ChangeValue(Record(70, 1000, PRegenerableValueMode_Default));
    value->ChangeValue(Record(70, 1000, PRegenerableValueMode_Default)); // equal: announced all the same
    // The first entry already shows the new mode 1, although the mode itself is announced last.
    // That is the proof that the whole record is stored before any subscriber runs.
    const std::vector<std::string> once{"value 70 mode 1", "time 1000", "mode 1"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(heard, twice);
    EXPECT_EQ(record.value(), 70);
}

// Refreshing starts with the first use of the extrapolated value. Three changes in the
// regenerating mode must not each add another refresh, so one step of time gives one
// extrapolation. Changing to the still mode ends it.
TEST_F(RegenerableValueTest, OneLiveRefreshWhateverTheNumberOfChanges)
{
    value = Make(10, PRegenerableValueMode_Regen);
    Advance(1);
    EXPECT_EQ(extrapolations, 0) << "nothing refreshes before the extrapolated value is used";
    value->ExtrapolatedValueRP();
    for (int i = 0; i < 3; ++i) value->ChangeValue(Record(10 + i, Now(), PRegenerableValueMode_Regen));
    // The changes above may extrapolate on their own, so the count starts again just before time
    // moves.
    extrapolations = 0;
    Advance(1);
    EXPECT_EQ(extrapolations, 1);
    value->ChangeValue(Record(40, Now(), PRegenerableValueMode_Default));
    extrapolations = 0;
    Advance(60);
    EXPECT_EQ(extrapolations, 0);
    EXPECT_EQ(value->ExtrapolatedValueRP().Value(), 40);
}

TEST_F(RegenerableValueTest, DisposeWritesStillModeAndWarnsTheSecondTime)
{
    value = Make(10, PRegenerableValueMode_Regen);
    // Starts the live refresh; without it the count of zero at the end would prove nothing about
    // Dispose.
    value->ExtrapolatedValueRP();
    LogCapture log;
    value->Dispose();
    EXPECT_EQ(record.valuemode(), PRegenerableValueMode_Default);
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
    value->Dispose();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "already disposed, this=owner"));
    EXPECT_TRUE(value->IsDisposed());
    // Reset here so that only refreshes after disposal would be counted.
    extrapolations = 0;
    Advance(60);
    EXPECT_EQ(extrapolations, 0);
}

// A mode that is neither regenerating nor still is treated as having no elapsed time, and the
// error names both the mode and the owner.
TEST_F(RegenerableValueTest, UnexpectedModeLogsAndHasNoElapsedTime)
{
    value = Make(10, PRegenerableValueMode_Unset);
    LogCapture log;
    EXPECT_EQ(value->ValueDeltaTime(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Unexpected mode=Unset, debug: 'owner'"));
}

TEST_F(RegenerableValueTest, MissingAccessorsOrRecordAreRefused)
{
    const auto getter = [this]() -> PRegenerableValue* { return &record; };
    const auto setter = [this](const PRegenerableValue& next) { record = next; };
    const auto calc = [] { return 0; };
    // Returns the name of the argument that was refused, or an empty string if nothing was thrown,
    // so a missing check shows up as a failed comparison.
    const auto param = [](auto make) {
        try {
            make();
        } catch (const Game::ArgumentNullException& e) {
            return e.ParamName();
        }
        return std::string();
    };
    // The fourth callback, which names the owner in logs, is left out here, so it is optional; the
    // other three are not.
    EXPECT_EQ(param([&] { RegenerableValue(nullptr, setter, calc); }), "protoValueGetter");
    EXPECT_EQ(param([&] { RegenerableValue(getter, nullptr, calc); }), "protoValueSetter");
    EXPECT_EQ(param([&] { RegenerableValue(getter, setter, nullptr); }), "calcExtrapolatedValue");
    // The getter itself is valid here but returns null, and that is refused already at
    // construction.
    hasRecord = false;
    EXPECT_EQ(param([&] { Make(1, PRegenerableValueMode_Regen); }), "protoValue");
}
