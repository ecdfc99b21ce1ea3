#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <ratio>
#include <string>

namespace Game {

// How a date-time's clock reading is to be read.
enum class DateTimeKind { Unspecified, Utc, Local };

// How far a zone's local clock is ahead of universal time. Injected wherever readings are converted, so
// that nothing depends on the machine's zone unless it asks for it.
class ITimeZone {
public:
    virtual ~ITimeZone() = default;
    // The offset in force at a universal instant: local reading = universal reading + offset.
    virtual std::chrono::seconds OffsetAtUtc(std::chrono::sys_seconds instant) const = 0;
    // The offset in force at a local reading (one that a clock change skips or repeats gets either side's).
    virtual std::chrono::seconds OffsetAtLocal(std::chrono::local_seconds reading) const = 0;
};

// A zone with one offset all year round.
class FixedOffsetTimeZone final : public ITimeZone {
public:
    explicit FixedOffsetTimeZone(std::chrono::seconds offset) : offset(offset) {}
    std::chrono::seconds OffsetAtUtc(std::chrono::sys_seconds) const override { return offset; }
    std::chrono::seconds OffsetAtLocal(std::chrono::local_seconds) const override { return offset; }

private:
    std::chrono::seconds offset;
};

// The zone the process runs in, as the C library knows it: the device's own clock. For texts a person reads
// in the device's time (file names, notifications, debug messages), never for numbers the game keeps.
class SystemTimeZone final : public ITimeZone {
public:
    SystemTimeZone();
    std::chrono::seconds OffsetAtUtc(std::chrono::sys_seconds instant) const override;
    std::chrono::seconds OffsetAtLocal(std::chrono::local_seconds reading) const override;
};

// The zone that "local" means for the game's clock readings: universal time unless one is set. The model
// clock, saves, server times, battles and simulations go through it, so they give the same numbers on every
// machine whatever zone the machine is in. Set it once at start-up (or in a test), before other threads read it.
class LocalTimeZone {
public:
    static std::shared_ptr<const ITimeZone> Get();
    // nullptr goes back to universal time. Returns the zone set before, so a caller can restore it.
    static std::shared_ptr<const ITimeZone> Set(std::shared_ptr<const ITimeZone> zone);
    // Universal time: the offset 0 all year round.
    static std::shared_ptr<const ITimeZone> Utc();
};

// A calendar date and time of day to 100 ns, with the kind that says how to read it. Equal when both the
// reading and the kind are equal. The default value is 1970-01-01 00:00:00 with no kind.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Reading = std::chrono::local_time<Ticks>;

    constexpr DateTime() = default;
    constexpr DateTime(Reading reading, DateTimeKind kind) : reading(reading), kind(kind) {}
    // Throws std::out_of_range when the parts name no date-time of the years 1 to 9999.
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind);

    // The current local date-time: the wall clock, read in `zone`.
    static DateTime Now(const ITimeZone& zone);
    static DateTime Now();
    static DateTime UtcNow();

    constexpr Reading ClockReading() const { return reading; }
    constexpr DateTimeKind Kind() const { return kind; }

    // Local readings stay as they are; universal ones and those without kind are read as universal time.
    DateTime ToLocalTime(const ITimeZone& zone) const;
    DateTime ToLocalTime() const;
    // Universal readings stay as they are; local ones and those without kind are read as local time.
    DateTime ToUniversalTime(const ITimeZone& zone) const;
    DateTime ToUniversalTime() const;

    // Rounded to the nearest millisecond (half away from zero): seconds since 1970 held in a double cannot
    // carry finer steps exactly, and whole milliseconds make the round trip through a double exact.
    // Throws std::out_of_range when the result leaves the years 1 to 9999.
    DateTime AddSeconds(double seconds) const;

    // "yyyy-MM-dd HH:mm:ss.fff"
    std::string ToString() const;

    friend constexpr bool operator==(const DateTime&, const DateTime&) = default;

private:
    Reading reading{};
    DateTimeKind kind = DateTimeKind::Unspecified;
};

std::ostream& operator<<(std::ostream& out, const DateTime& value);
std::ostream& operator<<(std::ostream& out, DateTimeKind kind);

// Seconds since 1970 as the model clock counts them: both ways work on local clock readings, so the
// number is the true time since the epoch only while the zone's offset at the date equals its offset at
// the epoch (otherwise it is off by the difference). The zone is `LocalTimeZone` unless one is given, so by
// default the numbers are the true seconds since 1970-01-01 00:00:00 UTC.
class UnixTimeUtils {
public:
    static constexpr DateTime Origin{};

    // `Origin` read as universal time, in local time.
    static DateTime OriginLocal(const ITimeZone& zone);
    static DateTime OriginLocal();

    // Seconds from `OriginLocal` to the date-time read as local time.
    static double FromDateTime(const DateTime& dateTime, const ITimeZone& zone);
    static double FromDateTime(const DateTime& dateTime);

    // The local date-time `seconds` after `OriginLocal`; exactly inverts `FromDateTime` for local date-times
    // of whole milliseconds.
    static DateTime ToDateTime(double seconds, const ITimeZone& zone);
    static DateTime ToDateTime(double seconds);
};

} // namespace Game
