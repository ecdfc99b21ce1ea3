/*
 * Converts between numbers and text independently of the process locale, using to_chars and
 * from_chars. Each numeric type has one Read function that checks the grammar and reports a
 * status; the TryParse functions fold every failure into an empty optional, and the Parse
 * functions turn it into a format or overflow exception. In the other direction, `Format` takes
 * the shortest digits that read back to the same value and lays them out as plain or scientific
 * notation.
 */
#include "Game/Utils/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

// Rewrites the shortest scientific text of to_chars ("-1.25e-05") in the notation described in the header.
std::string FromScientific(const char* begin, const char* end)
{
    std::string text(begin, end);
    const auto ePos = text.find('e');
    if (ePos == std::string::npos) return text; // "inf", "nan"
    std::string mantissa = text.substr(0, ePos);
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;

    std::string out = negative ? "-" : "";
    // The exponent is that of the first digit, so plain notation covers values from 0.0001 up to
    // 15 integer digits: 1e14 is written out in full and 1e15 becomes "1E+15".
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += "0.";
            // The first digit stands at place -exponent after the point, so one zero fewer goes
            // before it: "1.25e-03" becomes "0.00125".
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            // Too few digits to reach the point, so zeros fill the gap: "1.2e+03" has two digits
            // for four places and becomes "1200".
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out.append(digits, 0, intDigits);
                out += '.';
                out.append(digits, intDigits, std::string::npos);
            }
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1, std::string::npos);
    }
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    // The exponent has at least two digits, as in "1.25E-05".
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// Stays a template so that a float is not widened first: 0.1f prints "0.1", whereas the same value
// as a double would need "0.10000000149011612". Negative zero keeps its sign.
template <class F>
std::string FormatShortest(F value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return FromScientific(buffer, result.ptr);
}

bool IsNumberBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimNumberBlanks(std::string_view text)
{
    while (!text.empty() && IsNumberBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Sign and magnitude of an integer text; the magnitude saturates just above the 32-bit range.
NumberText::Status ReadInteger(std::string_view text, bool& negative, std::uint64_t& magnitude)
{
    text = TrimNumberBlanks(text);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Reached by blank text and by a lone sign alike.
    if (text.empty()) return NumberText::Status::Format;
    magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return NumberText::Status::Format;
        // Accumulation stops once the value has passed 32 bits, so it can't wrap however long the
        // text is. The loop still visits the remaining characters, so a long number with a stray
        // letter is a format error and not an overflow.
        if (magnitude <= 0xFFFFFFFFull) magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return NumberText::Status::Ok;
}

// Whether a finite decimal text that from_chars found out of range is too large (rather than too small): the
// power of ten of its first significant digit is then not negative.
bool IsTooLarge(std::string_view digits)
{
    const auto ePos = digits.find_first_of("eE");
    const std::string_view mantissa = digits.substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string_view::npos) {
        std::string_view e = digits.substr(ePos + 1);
        const bool negative = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '+' || e.front() == '-')) e.remove_prefix(1);
        // The cap keeps an absurdly long exponent from overflowing while leaving its sign
        // decisive. The characters need no check because `ReadFloat` has already verified them.
        for (char c : e) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    const auto point = mantissa.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
    long long power = 0;
    bool found = false;
    for (std::size_t i = 0; i < mantissa.size() && !found; ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        found = true;
        // In "123.4" the first significant digit has power 2; in "0.001" it has power -3, the
        // point itself taking up one index. So "0.001e50" comes to 47 and is too large, while
        // "1e-50" is too small.
        power = i < integerDigits ? static_cast<long long>(integerDigits - i - 1)
                                  : -static_cast<long long>(i - integerDigits);
    }
    return found && power + exponent >= 0;
}

[[noreturn]] void ThrowFormat(std::string_view text)
{
    throw FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}

} // namespace

NumberText::Status NumberText::ReadInt32(std::string_view text, std::int32_t& value)
{
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (const auto status = ReadInteger(text, negative, magnitude); status != Status::Ok) return status;
    // The negative side reaches one further, so "-2147483648" is accepted and "2147483648"
    // overflows. `value` is written only on success.
    if (magnitude > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return Status::Overflow;
    // Negated in 64 bits, since 2147483648 has no positive 32-bit counterpart.
    value = negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude))
                     : static_cast<std::int32_t>(magnitude);
    return Status::Ok;
}

NumberText::Status NumberText::ReadUInt32(std::string_view text, std::uint32_t& value)
{
    bool negative = false;
    std::uint64_t magnitude = 0;
    if (const auto status = ReadInteger(text, negative, magnitude); status != Status::Ok) return status;
    if (negative) return Status::Format;
    if (magnitude > 0xFFFFFFFFull) return Status::Overflow;
    value = static_cast<std::uint32_t>(magnitude);
    return Status::Ok;
}

NumberText::Status NumberText::ReadFloat(std::string_view text, float& value)
{
    text = TrimNumberBlanks(text);
    bool negative = false;
    // The sign is taken off by hand because from_chars rejects a leading '+'; it is applied again
    // to the result at the end.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The grammar is checked here: from_chars alone would also take "inf", "nan" and a dangling "1e".
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    // Digits on either side of the point are enough, so "5." and ".5" pass while "." alone does
    // not.
    if (mantissaDigits == 0) return Status::Format;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return Status::Format;
    }
    if (i != text.size()) return Status::Format;

    float result = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::general);
    // from_chars uses the same error for both ends of the range and leaves `result` unset. Too
    // large is reported as overflow; too small counts as zero and still succeeds, keeping its
    // sign.
    if (parsed.ec == std::errc::result_out_of_range) {
        if (IsTooLarge(text)) return Status::Overflow;
        result = 0;
    } else if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) {
        return Status::Format;
    }
    value = negative ? -result : result;
    return Status::Ok;
}

std::optional<std::int32_t> NumberText::TryParseInt32(std::string_view text)
{
    std::int32_t value = 0;
    if (ReadInt32(text, value) != Status::Ok) return std::nullopt;
    return value;
}

std::optional<std::uint32_t> NumberText::TryParseUInt32(std::string_view text)
{
    std::uint32_t value = 0;
    if (ReadUInt32(text, value) != Status::Ok) return std::nullopt;
    return value;
}

std::optional<float> NumberText::TryParseFloat(std::string_view text)
{
    float value = 0;
    if (ReadFloat(text, value) != Status::Ok) return std::nullopt;
    return value;
}

std::optional<bool> NumberText::TryParseBool(std::string_view text)
{
    // Unlike the numeric readers, this one also strips NUL characters from both ends.
    const auto blank = [](char c) { return c == '\0' || IsNumberBlank(c); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const auto is = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Folds ASCII capitals only, so "True" and "TRUE" match; `word` must be given in lower
            // case.
            const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
            if (c != word[i]) return false;
        }
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

std::int32_t NumberText::ParseInt32(std::string_view text)
{
    std::int32_t value = 0;
    switch (ReadInt32(text, value)) {
    case Status::Ok:
        return value;
    case Status::Overflow:
        throw OverflowException("Value was either too large or too small for an Int32.");
    case Status::Format:
        break;
    }
    // Both a format status and nothing else lead here. `ThrowFormat` never returns, which is why
    // no return follows, and it quotes the text with its blanks and sign intact.
    ThrowFormat(text);
}

std::uint32_t NumberText::ParseUInt32(std::string_view text)
{
    std::uint32_t value = 0;
    switch (ReadUInt32(text, value)) {
    case Status::Ok:
        return value;
    case Status::Overflow:
        throw OverflowException("Value was either too large or too small for a UInt32.");
    case Status::Format:
        break;
    }
    ThrowFormat(text);
}

float NumberText::ParseFloat(std::string_view text)
{
    float value = 0;
    switch (ReadFloat(text, value)) {
    case Status::Ok:
        return value;
    case Status::Overflow:
        throw OverflowException("Value was either too large or too small for a Single.");
    case Status::Format:
        break;
    }
    ThrowFormat(text);
}

bool NumberText::ParseBool(std::string_view text)
{
    if (auto value = TryParseBool(text)) return *value;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

std::string NumberText::Format(float value)
{
    return FormatShortest(value);
}
std::string NumberText::Format(double value)
{
    return FormatShortest(value);
}

// Goes through the float's shortest text so that the double carries the decimal a reader expects:
// 0.1f becomes 0.1, where a plain widening would give 0.10000000149011612. NaN and infinities are
// passed on as they are.
double NumberText::ForJson(float value)
{
    if (!std::isfinite(value)) return value;
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

} // namespace Game
