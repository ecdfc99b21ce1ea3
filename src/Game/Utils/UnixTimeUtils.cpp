/*
 * Converts between clock readings, universal time and seconds counted from 1970, with the zone's
 * offset as the only link between local and universal. The overloads without a zone fetch the
 * process-wide one and pass it to those that take one. A DateTime's kind decides whether a
 * conversion shifts the reading or returns it unchanged, and both directions of the seconds count
 * start from the same local origin, which is what lets them undo each other.
 */
#include "Game/Utils/UnixTimeUtils.h"
#include "Game/Utils/Exceptions.h"

#include <cmath>
#include <ctime>
#include <ostream>

#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace Game {

using namespace std::chrono;

namespace {

constexpr local_days FirstDay = local_days{year{1} / January / 1};
// Exclusive bound: the last accepted reading is one tick before year 10000.
constexpr DateTime::Reading EndOfTime = local_days{year{10000} / January / 1} + DateTime::Ticks{0};

bool InRange(DateTime::Reading reading)
{
    return reading >= FirstDay && reading < EndOfTime;
}

std::shared_ptr<const ITimeZone>& CurrentZone()
{
    // Created on first use, so code running during static initialisation already finds a zone.
    // Replacing the pointer takes no lock.
    static std::shared_ptr<const ITimeZone> zone = LocalTimeZone::Utc();
    return zone;
}

} // namespace

SystemTimeZone::SystemTimeZone()
{
    // localtime_r, unlike localtime, is not required to load the zone settings itself, so they are
    // loaded before any lookup.
    tzset();
}

seconds SystemTimeZone::OffsetAtUtc(sys_seconds instant) const
{
    const std::time_t t = static_cast<std::time_t>(instant.time_since_epoch().count());
    std::tm parts{};
    // An instant the C library cannot break down counts as offset 0.
    if (!localtime_r(&t, &parts)) return seconds{0};
    return seconds{parts.tm_gmtoff};
}

seconds SystemTimeZone::OffsetAtLocal(local_seconds reading) const
{
    // Floor, not truncation, keeps the time of day non-negative for readings before 1970.
    const local_days day = floor<days>(reading);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{reading - day};
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0.
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_hour = static_cast<int>(time.hours().count());
    parts.tm_min = static_cast<int>(time.minutes().count());
    parts.tm_sec = static_cast<int>(time.seconds().count());
    parts.tm_isdst = -1; // let the library decide whether summer time applies
    const std::time_t t = std::mktime(&parts);
    // mktime reports failure as -1; the reading is then looked up as if it were a universal
    // instant.
    if (t == static_cast<std::time_t>(-1)) return OffsetAtUtc(sys_seconds{reading.time_since_epoch()});
    // mktime yields universal seconds, so the difference is the offset: 1970-01-01 02:00 in a zone
    // two hours ahead gives 7200 - 0 = 7200.
    return reading.time_since_epoch() - seconds{t};
}

std::shared_ptr<const ITimeZone> LocalTimeZone::Get()
{
    return CurrentZone();
}

std::shared_ptr<const ITimeZone> LocalTimeZone::Set(std::shared_ptr<const ITimeZone> zone)
{
    // The exchange hands the caller the old zone, and null is replaced by universal time, so Get
    // never returns null.
    return std::exchange(CurrentZone(), zone ? std::move(zone) : Utc());
}

std::shared_ptr<const ITimeZone> LocalTimeZone::Utc()
{
    static const std::shared_ptr<const ITimeZone> zone = std::make_shared<FixedOffsetTimeZone>(seconds{0});
    return zone;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind)
{
}

DateTime::DateTime(int y, int mo, int d, int h, int mi, int s, int ms, DateTimeKind kind) : kind(kind)
{
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, std::chrono::day{static_cast<unsigned>(d)}};
    const bool timeOk = h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
    // ok() rejects days the month lacks, such as 30 February. Second 60 is refused too, so leap
    // seconds have no reading.
    if (y < 1 || y > 9999 || mo < 1 || d < 1 || !date.ok() || !timeOk)
        throw ArgumentOutOfRangeException("dateTime", "The date-time parts are out of range");
    reading = local_days{date} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

DateTime DateTime::Now(const ITimeZone& zone)
{
    return UtcNow().ToLocalTime(zone);
}

DateTime DateTime::Now()
{
    return Now(*LocalTimeZone::Get());
}

DateTime DateTime::UtcNow()
{
    const auto now = floor<Ticks>(system_clock::now());
    // Reading is a zoneless type; the kind alone records that these digits are universal time.
    return DateTime(Reading{now.time_since_epoch()}, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime(const ITimeZone& zone) const
{
    if (kind == DateTimeKind::Local) return *this;
    // Zones answer in whole seconds, so the instant is floored for the lookup only; the fraction
    // survives in the sum below. With offset 7200, 12:00:00.5 Utc becomes 14:00:00.5 Local.
    const seconds offset = zone.OffsetAtUtc(floor<seconds>(sys_time<Ticks>{reading.time_since_epoch()}));
    return DateTime(reading + offset, DateTimeKind::Local);
}

DateTime DateTime::ToLocalTime() const
{
    return ToLocalTime(*LocalTimeZone::Get());
}

DateTime DateTime::ToUniversalTime(const ITimeZone& zone) const
{
    if (kind == DateTimeKind::Utc) return *this;
    const seconds offset = zone.OffsetAtLocal(floor<seconds>(reading));
    return DateTime(reading - offset, DateTimeKind::Utc);
}

DateTime DateTime::ToUniversalTime() const
{
    return ToUniversalTime(*LocalTimeZone::Get());
}

DateTime DateTime::AddSeconds(double secondsToAdd) const
{
    const double ms = secondsToAdd * 1000.0;
    // Beyond this the sum cannot stay in the years 1 to 9999 anyway.
    constexpr double limit = 315'537'897'600'000.0;
    // This must come before llround, whose result is unspecified for values it cannot represent.
    // It also keeps the sum in 64 bits: the limit is about 3.2e18 ticks, and the type holds about
    // 9.2e18.
    if (!std::isfinite(ms) || std::fabs(ms) > limit)
        throw ArgumentOutOfRangeException("value", "Value to add was out of range");
    // Only the added amount is rounded (0.0016 s adds 2 ms); finer ticks already in the reading
    // stay.
    const Reading result = reading + milliseconds{std::llround(ms)};
    if (!InRange(result)) throw ArgumentOutOfRangeException("value", "Value to add was out of range");
    return DateTime(result, kind);
}

std::string DateTime::ToString() const
{
    const local_days day = floor<days>(reading);
    const year_month_day date{day};
    // Cut rather than rounded, so 59.9999 s prints as 59.999 and never carries into the next
    // minute.
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(reading - day)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

std::ostream& operator<<(std::ostream& out, DateTimeKind kind)
{
    switch (kind) {
    case DateTimeKind::Unspecified:
        return out << "Unspecified";
    case DateTimeKind::Utc:
        return out << "Utc";
    case DateTimeKind::Local:
        return out << "Local";
    }
    // Reached only by a value cast from outside the enumerators.
    return out << "DateTimeKind(" << static_cast<int>(kind) << ")";
}

std::ostream& operator<<(std::ostream& out, const DateTime& value)
{
    return out << value.ToString() << " (" << value.Kind() << ")";
}

DateTime UnixTimeUtils::OriginLocal(const ITimeZone& zone)
{
    // In a zone two hours ahead at that instant, this is 1970-01-01 02:00 Local.
    return DateTime(Origin.ClockReading(), DateTimeKind::Utc).ToLocalTime(zone);
}

DateTime UnixTimeUtils::OriginLocal()
{
    return OriginLocal(*LocalTimeZone::Get());
}

double UnixTimeUtils::FromDateTime(const DateTime& dateTime, const ITimeZone& zone)
{
    // Both sides must be local readings before subtracting. With offset 7200 throughout, 03:00
    // Local on 1970-01-01 is 3600 s after the 02:00 origin, while 03:00 Utc first becomes 05:00
    // and gives 10800.
    const auto ticks = dateTime.ToLocalTime(zone).ClockReading() - OriginLocal(zone).ClockReading();
    return duration<double>(ticks).count();
}

double UnixTimeUtils::FromDateTime(const DateTime& dateTime)
{
    return FromDateTime(dateTime, *LocalTimeZone::Get());
}

DateTime UnixTimeUtils::ToDateTime(double seconds, const ITimeZone& zone)
{
    // The result is of Local kind, and AddSeconds throws for a non-finite or too distant count.
    return OriginLocal(zone).AddSeconds(seconds);
}

DateTime UnixTimeUtils::ToDateTime(double seconds)
{
    return ToDateTime(seconds, *LocalTimeZone::Get());
}

} // namespace Game
