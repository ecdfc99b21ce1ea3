/*
 * Checks the conversion between DateTime and seconds since 1970, and the time zones and calendar
 * limits it depends on. The number is the distance between two local readings, the given time and
 * the epoch, so it matches true Unix time only while the zone's offset is the same at both. The
 * local zone and the C library's TZ setting belong to the whole process, so the fixtures replace
 * them for one test and put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Game/Utils/UnixTime.h"
#include "Game/Utils/UnixTimeUtils.h"
#include "Game/Utils/Exceptions.h"
#include "Support/LogCapture.h"

using namespace Game;
using namespace std::chrono_literals;

namespace {

constexpr auto Local = DateTimeKind::Local;
constexpr auto Utc = DateTimeKind::Utc;
constexpr auto Unspecified = DateTimeKind::Unspecified;

// A zone that moved from +2 h to +3 h at the start of 2000 (universal time) and kept it since.
class SteppedZone final : public ITimeZone {
public:
    static constexpr std::chrono::sys_seconds Change{std::chrono::sys_days{std::chrono::year{2000} / 1 / 1}};
    std::chrono::seconds OffsetAtUtc(std::chrono::sys_seconds instant) const override
    {
        return instant < Change ? std::chrono::seconds{2h} : std::chrono::seconds{3h};
    }
    std::chrono::seconds OffsetAtLocal(std::chrono::local_seconds reading) const override
    {
        // The clock jumps from 02:00 to 03:00 at the change, so 03:00 is the first reading with
        // the new offset. Readings in the skipped hour, such as 02:30, get the old one.
        return reading < std::chrono::local_seconds{Change.time_since_epoch() + 3h} ? std::chrono::seconds{2h}
                                                                                    : std::chrono::seconds{3h};
    }
};

// Runs each test as on a device whose local time is always three hours ahead of universal time.
class UnixTimeTest : public ::testing::Test {
protected:
    // Set hands back the zone it replaces, which TearDown needs to restore it.
    void SetUp() override { previous = LocalTimeZone::Set(std::make_shared<FixedOffsetTimeZone>(3h)); }
    void TearDown() override { LocalTimeZone::Set(previous); }

private:
    std::shared_ptr<const ITimeZone> previous;
};

// Points the C library's zone at a rule of its own (POSIX form, so no zone database is needed) for one test.
class SystemTimeZoneTest : public ::testing::Test {
protected:
    void UseZone(const char* rule)
    {
        // POSIX rules count the offset westwards, so "EST5" is five hours behind universal time
        // and "XYZ-3" three hours ahead. tzset makes the C library take up the changed variable.
        setenv("TZ", rule, 1);
        tzset();
    }
    void TearDown() override
    {
        // A variable that was not set must be removed again, since an empty TZ is not the same as
        // none.
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Read when the fixture is constructed, before a test calls UseZone. It is copied into a
    // string because setenv may invalidate the pointer getenv returned.
    std::optional<std::string> saved = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
};

// Returns a sys_seconds, while LocalAt returns a local_seconds, so the compiler refuses an instant
// where a local reading is needed.
std::chrono::sys_seconds UtcAt(int y, unsigned m, unsigned d, int h)
{
    return std::chrono::sys_days{std::chrono::year{y} / m / d} + std::chrono::hours{h};
}

std::chrono::local_seconds LocalAt(int y, unsigned m, unsigned d, int h)
{
    return std::chrono::local_days{std::chrono::year{y} / m / d} + std::chrono::hours{h};
}

} // namespace

TEST_F(SystemTimeZoneTest, ReadsTheProcessZoneIncludingSummerTime)
{
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    const SystemTimeZone zone;
    EXPECT_EQ(zone.OffsetAtUtc(UtcAt(2024, 1, 15, 12)), -5h);
    EXPECT_EQ(zone.OffsetAtUtc(UtcAt(2024, 7, 15, 12)), -4h);
    EXPECT_EQ(zone.OffsetAtLocal(LocalAt(2024, 1, 15, 12)), -5h);
    EXPECT_EQ(zone.OffsetAtLocal(LocalAt(2024, 7, 15, 12)), -4h);

    // The same zone object must follow the new rule, so it may not keep the offsets it found
    // earlier.
    UseZone("XYZ-3");
    EXPECT_EQ(zone.OffsetAtUtc(UtcAt(1970, 1, 1, 0)), 3h);
    EXPECT_EQ(zone.OffsetAtLocal(LocalAt(1970, 1, 1, 3)), 3h);
}

TEST_F(SystemTimeZoneTest, ConversionsGiveTheSameNumbersWhateverTheMachinesZone)
{
    const auto previous = LocalTimeZone::Set(nullptr); // the zone as the game starts with it
    // Under the starting zone, noon in universal time and noon in local time give the same number,
    // whatever TZ says.
    const DateTime summer(2024, 7, 1, 12, 0, 0, Utc);
    const DateTime winter(2024, 1, 15, 12, 0, 0, Unspecified);
    const DateTime local(2024, 7, 1, 12, 0, 0, Local);
    for (const char* rule : {"CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", "UTC0"}) {
        SCOPED_TRACE(rule);
        UseZone(rule);
        EXPECT_EQ(UnixTimeUtils::FromDateTime(summer), 1719835200.0);
        EXPECT_EQ(UnixTimeUtils::FromDateTime(winter), 1705320000.0);
        EXPECT_EQ(UnixTimeUtils::FromDateTime(local), 1719835200.0);
        EXPECT_EQ(UnixTimeUtils::ToDateTime(1719835200.0), local);
        EXPECT_EQ(UnixTimeUtils::OriginLocal(), DateTime(1970, 1, 1, 0, 0, 0, Local));
    }
    // This fixture restores only TZ, so the test puts the zone back itself.
    LocalTimeZone::Set(previous);
}

TEST_F(UnixTimeTest, TenSecondsAfterTheLocalEpochAndBack)
{
    // At three hours ahead, 03:00:10 local is 00:00:10 universal time, hence 10.
    const DateTime local(1970, 1, 1, 3, 0, 10, Local);
    EXPECT_EQ(UnixTimeUtils::FromDateTime(local), 10.0);
    EXPECT_EQ(UnixTimeUtils::ToDateTime(10), local);
    EXPECT_EQ(UnixTime::FromDateTime(local), 10.0);
    EXPECT_EQ(UnixTime::ToDateTime(10), local);
}

TEST_F(UnixTimeTest, TheEpochIsWithoutKindAndItsLocalReadingFollowsTheZone)
{
    EXPECT_EQ(UnixTimeUtils::Origin, DateTime(1970, 1, 1, 0, 0, 0, Unspecified));
    EXPECT_EQ(UnixTimeUtils::OriginLocal(), DateTime(1970, 1, 1, 3, 0, 0, Local));
    // Five hours behind, the epoch falls on the evening before: 19:00 on 31 December 1969.
    EXPECT_EQ(UnixTimeUtils::OriginLocal(FixedOffsetTimeZone(-5h)), DateTime(1969, 12, 31, 19, 0, 0, Local));
}

TEST_F(UnixTimeTest, OneInstantGivesOneNumberWhateverItsKind)
{
    // 2024-05-06 07:08:09.250 UTC; a reading without kind counts as universal time.
    const double expected = 1714979289.25;
    const DateTime forms[] = {
        DateTime(2024, 5, 6, 7, 8, 9, 250, Utc),
        DateTime(2024, 5, 6, 10, 8, 9, 250, Local),
        DateTime(2024, 5, 6, 7, 8, 9, 250, Unspecified),
        DateTime(2024, 5, 6, 10, 8, 9, 250, Local).ToUniversalTime(),
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form);
        EXPECT_DOUBLE_EQ(UnixTimeUtils::FromDateTime(form), expected);
    }
}

TEST_F(UnixTimeTest, ToDateTimeInvertsFromDateTimeForLocalReadings)
{
    // The readings lie on the epoch, before it, just past the range of signed 32-bit seconds
    // (03:14:08 universal time in 2038) and at the end of a leap day.
    const DateTime readings[] = {
        DateTime(1970, 1, 1, 3, 0, 0, Local),
        DateTime(1969, 12, 31, 23, 59, 59, 500, Local),
        DateTime(2038, 1, 19, 6, 14, 8, 1, Local),
        DateTime(2024, 2, 29, 23, 59, 59, 999, Local),
    };
    for (const auto& reading : readings) {
        SCOPED_TRACE(reading);
        EXPECT_EQ(UnixTimeUtils::ToDateTime(UnixTimeUtils::FromDateTime(reading)), reading);
    }
    // 23:59:59.5 local is 20:59:59.5 universal time, three hours and half a second before the
    // epoch: -(10800 + 0.5).
    EXPECT_EQ(UnixTimeUtils::FromDateTime(readings[1]), -10800.5);
}

TEST_F(UnixTimeTest, ToDateTimeRoundsToTheNearestMillisecond)
{
    struct Case {
        double seconds;
        DateTime expected;
    };
    // Cutting off instead of rounding would turn 10.0006 into 10.000 and -0.0006 into
    // 03:00:00.000.
    const Case cases[] = {
        {10.0004, DateTime(1970, 1, 1, 3, 0, 10, 0, Local)},
        {10.0006, DateTime(1970, 1, 1, 3, 0, 10, 1, Local)},
        {-0.0006, DateTime(1970, 1, 1, 2, 59, 59, 999, Local)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(UnixTimeUtils::ToDateTime(c.seconds), c.expected);
    }
}

TEST_F(UnixTimeTest, AChangedOffsetShiftsTheNumberByTheDifference)
{
    // Local readings on both sides: the zone's offset grew by one hour since the epoch.
    const SteppedZone zone;
    // In this zone the time reads 10:08:09.25, but the epoch reads 02:00 and not 03:00, so the
    // difference is one hour, 3600 seconds, too long. ToDateTime adds the number to the same 02:00
    // and so gets back to 10:08:09.25.
    const DateTime utc(2024, 5, 6, 7, 8, 9, 250, Utc);
    EXPECT_DOUBLE_EQ(UnixTimeUtils::FromDateTime(utc, zone), 1714979289.25 + 3600);
    EXPECT_EQ(UnixTimeUtils::ToDateTime(1714979289.25 + 3600, zone), DateTime(2024, 5, 6, 10, 8, 9, 250, Local));
    EXPECT_EQ(UnixTimeUtils::FromDateTime(DateTime(1970, 1, 1, 2, 0, 10, Local), zone), 10.0);
}

TEST_F(UnixTimeTest, NowWarnsAndReadsTheWallClockInLocalTime)
{
    TestSupport::LogCapture log;
    // The clock is read before and after the call, so the result can be checked without knowing
    // the exact moment.
    const double before = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    const DateTime now = UnixTime::Now();
    const double after = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();

    EXPECT_EQ(log.Messages(Engine::LogType::Warning), std::vector<std::string>{"method obsolete: Use ModelTime.Now"});
    EXPECT_EQ(now.Kind(), Local);
    // Under a constant offset the number is the true time since the epoch.
    const double seconds = UnixTimeUtils::FromDateTime(now);
    // The margin of one millisecond leaves room for rounding to whole milliseconds.
    EXPECT_GE(seconds, before - 0.001);
    EXPECT_LE(seconds, after + 0.001);
}

TEST(DateTimeTest, RefusesPartsThatNameNoDateTime)
{
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
    };
    // Each row has one part out of range: 29 February in a common year, month 13, day 0, hour 24,
    // minute 60, millisecond 1000, and the years 0 and 10000 on either side of the calendar.
    const Case cases[] = {
        {2023, 2, 29, 0, 0, 0, 0}, {2024, 13, 1, 0, 0, 0, 0},   {2024, 1, 0, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},
        {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 0, 1000}, {0, 1, 1, 0, 0, 0, 0},    {10000, 1, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute
                                        << ":" << c.second << "." << c.millisecond);
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, Local),
                     Game::ArgumentOutOfRangeException);
    }
    EXPECT_NO_THROW(DateTime(2024, 2, 29, 23, 59, 59, 999, Local));
}

TEST(DateTimeTest, ConvertsBetweenKindsOnlyWhenTheKindAsksForIt)
{
    const FixedOffsetTimeZone zone(-2h);
    const DateTime utc(2024, 1, 1, 1, 0, 0, Utc);
    const DateTime local(2023, 12, 31, 23, 0, 0, Local);
    const DateTime none(2024, 1, 1, 1, 0, 0, Unspecified);
    EXPECT_EQ(utc.ToLocalTime(zone), local);
    EXPECT_EQ(local.ToLocalTime(zone), local);
    // A reading without kind is taken as the opposite of what is asked for: as universal time
    // here, but as local time by ToUniversalTime below. Converting there and back therefore does
    // not cancel out unless the kind is set.
    EXPECT_EQ(none.ToLocalTime(zone), local); // read as universal time
    EXPECT_EQ(local.ToUniversalTime(zone), utc);
    EXPECT_EQ(utc.ToUniversalTime(zone), utc);
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 0, 0, Unspecified).ToUniversalTime(zone), utc); // read as local time
}

TEST(DateTimeTest, AddSecondsRefusesResultsOutsideTheCalendar)
{
    // The last millisecond the calendar can hold, so adding one more must throw.
    const DateTime last(9999, 12, 31, 23, 59, 59, 999, Utc);
    EXPECT_THROW(static_cast<void>(last.AddSeconds(0.001)), Game::ArgumentOutOfRangeException);
    // NaN passes neither a "too small" nor a "too large" comparison, so a plain range check could
    // let it through.
    EXPECT_THROW(static_cast<void>(DateTime().AddSeconds(std::nan(""))), Game::ArgumentOutOfRangeException);
    EXPECT_EQ(last.AddSeconds(-59.999), DateTime(9999, 12, 31, 23, 59, 0, Utc));
}
