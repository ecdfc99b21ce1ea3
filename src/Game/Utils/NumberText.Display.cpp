/*
 * Turns numbers into display text and rounds them. Fixed-place and signed texts go through
 * `Decimal`: the absolute value becomes a digit string plus a power of ten, is rounded there in
 * decimal, then is cut into integer and fraction parts, with the sign added last. Grouped and
 * two-digit integers are built from their digit text, while the two rounding functions stay in
 * double arithmetic. NaN and infinities are handled before any digit work.
 */
#include <cmath>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "Game/Utils/NumberText.h"

namespace Game {

namespace {

// A non-negative decimal 0.d1d2d3... x 10^exponent; no digits is zero.
struct Decimal {
    // The first digit is never '0' and, after `TrimZeros`, neither is the last, so zero has one
    // form: the empty string.
    std::string digits;
    int exponent = 0;

    // The value's decimal digits, correctly rounded to `significantDigits`.
    static Decimal Of(double magnitude, int significantDigits)
    {
        Decimal d;
        if (magnitude == 0.0) return d;
        // Scientific text puts one digit before the point, while this type puts none, hence the +
        // 1 on the exponent below. 12.5 at three digits gives "1.25e+01", stored as digits "125"
        // and exponent 2.
        const std::string text = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
        const auto ePos = text.find('e');
        for (std::size_t i = 0; i < ePos; ++i)
            if (text[i] != '.') d.digits += text[i];
        d.exponent = std::atoi(text.c_str() + ePos + 1) + 1;
        d.TrimZeros();
        return d;
    }

    bool IsZero() const { return digits.empty(); }

    // Rounded to `decimals` places after the point, halves away from zero.
    void RoundAt(int decimals)
    {
        // The number of leading digits that survive. A negative count means the value is below a
        // tenth of the last kept place, so it rounds to zero. At exactly 0 the first digit alone
        // decides: 0.06 to one place becomes 0.1.
        const int keep = exponent + decimals;
        if (keep < 0) {
            digits.clear();
            return;
        }
        if (static_cast<std::size_t>(keep) >= digits.size()) return;
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        // The carry runs left through nines and may need a new leading digit: 9.96 to one place
        // keeps "99", turns it into "00", then "100" with the exponent raised to 2, which trims to
        // "1" and reads as 10.
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
        TrimZeros();
    }

    void TrimZeros()
    {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (digits.empty()) exponent = 0;
    }

    // The digits before the point, empty for a value below one.
    std::string IntegerPart() const
    {
        if (exponent <= 0) return {};
        std::string out = digits.substr(0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(exponent)));
        // Puts back the zeros that trimming removed: 1200 is held as "12" with exponent 4.
        out.append(static_cast<std::size_t>(exponent) - out.size(), '0');
        return out;
    }

    // The digits after the point, without trailing zeros.
    std::string FractionPart() const
    {
        std::string out;
        // A negative exponent counts the zeros between the point and the first digit: 0.05 is "5"
        // with exponent -1 and gives "05".
        if (exponent < 0) out.append(static_cast<std::size_t>(-exponent), '0');
        const auto from = static_cast<std::size_t>(std::max(exponent, 0));
        if (from < digits.size()) out += digits.substr(from);
        return out;
    }
};

std::string NonFinite(double value)
{
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

} // namespace

std::string NumberText::FormatGeneral(double value, int significantDigits)
{
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0.0) return "0";
    std::string text = fmt::format("{:.{}g}", value, significantDigits);
    if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

double NumberText::RoundAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Scaling can overflow for a huge value, which is then returned unrounded instead of as
    // infinity.
    if (!std::isfinite(scaled)) return value;
    return std::round(scaled) / scale;
}

double NumberText::RoundToEven(double value)
{
    if (!std::isfinite(value)) return value;
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return floor + 1.0;
    if (fraction < 0.5) return floor;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3)
    // gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::string NumberText::FormatSigned(double value, int maxDecimals, int significantDigits)
{
    // Must precede `Decimal::Of`, which relies on the 'e' that only a finite number's text has.
    if (!std::isfinite(value)) return NonFinite(value);
    Decimal d = Decimal::Of(std::fabs(value), significantDigits);
    d.RoundAt(maxDecimals);
    if (d.IsZero()) return "0";
    std::string out = value > 0 ? "+" : "-";
    out += d.IntegerPart();
    if (const std::string fraction = d.FractionPart(); !fraction.empty()) out += "." + fraction;
    return out;
}

std::string NumberText::FormatGrouped(std::int64_t value, std::string_view separator)
{
    // Adding 1 before negating keeps the smallest 64-bit value from overflowing; the last 1 is
    // added in unsigned arithmetic.
    const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : static_cast<std::uint64_t>(value));
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string NumberText::FormatFixed(double value, int decimals)
{
    if (!std::isfinite(value)) return NonFinite(value);
    // Forty digits show whether a value lies exactly on a half, which a shorter text may round onto one.
    Decimal d = Decimal::Of(std::fabs(value), 40);
    d.RoundAt(decimals);
    // The sign is chosen after rounding, so -0.04 to one place prints "0.0" and not "-0.0".
    std::string out = d.IsZero() || value > 0 ? "" : "-";
    const std::string integer = d.IntegerPart();
    out += integer.empty() ? "0" : integer;
    if (decimals > 0) {
        std::string fraction = d.FractionPart();
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        out += "." + fraction;
    }
    return out;
}

// The sign does not count towards the width: -5 gives "-05", and 123 stays "123".
std::string NumberText::FormatTwoDigits(std::int64_t value)
{
    const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : static_cast<std::uint64_t>(value));
    return fmt::format("{}{:0>2}", value < 0 ? "-" : "", digits);
}

} // namespace Game
