/*
 * Converts between the protocol's resource, card type, shop tab and range values and the short
 * texts the design tables use, and does overflow-checked arithmetic on resource counts. The text
 * readers cut the input into pieces, hand the numbers to NumberText and the enumeration names to
 * EnumFromText, then build the result through the small message factories. Malformed text ends in
 * an exception, never in a half-filled message. The only shared state is the logger and two
 * constant tables, each created on first use, so no call has to come before another.
 */
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

#include <climits>
#include <cmath>

#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"
#include "Game/Utils/TextSplit.h"

namespace Game::ProtoEntitiesExtensions {

namespace {

bool IsBlank(char c)
{
    // The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string text)
{
    // Only ASCII letters change, so the kinds built from enumeration names do not depend on the
    // locale.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

[[noreturn]] void ThrowNotFound(std::string_view text)
{
    throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
}

[[noreturn]] void ThrowMissingPart()
{
    throw IndexOutOfRangeException("Index was outside the bounds of the array.");
}

[[noreturn]] void ThrowOverflow()
{
    throw OverflowException("Arithmetic operation resulted in an overflow.");
}

// Math.Round of a finite double: to the nearest integer, halves to the even one. A result beyond 32 bits is
// an OverflowException: a count must not wrap nor quietly stop at a bound.
std::int32_t RoundHalfToEven(double value)
{
    // Since floor rounds down for negatives too, the fraction is always in [0, 1). Thus 2.5 stays
    // 2, 3.5 becomes 4, and -2.5 floors to the odd -3 and goes up to -2.
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0)) rounded += 1.0;
    // The check must come before the cast, because converting an out-of-range double to an integer
    // is undefined. Its negated form also rejects NaN.
    if (!(rounded >= static_cast<double>(INT_MIN) && rounded <= static_cast<double>(INT_MAX))) ThrowOverflow();
    return static_cast<std::int32_t>(rounded);
}

} // namespace

const Logger& ExtensionsLogger()
{
    static const Logger& instance = Logger::Create("ProtoEntitiesExtensions");
    return instance;
}

const std::map<char, std::string>& CharKindResourcesDict()
{
    static const std::map<char, std::string> table{{'G', "rs_gold"}, {'C', "rs_crystal"}};
    return table;
}

const std::map<std::string, std::string>& KindIconResourcesDict()
{
    static const std::map<std::string, std::string> table{
        {"rs_gold", "rs_coins_icon_2.common.ui"},
        {"rs_crystal", "rs_crystals_icon.common.ui"},
        {"rs_pet_fragment", "icon_piece_guard.other.ui"},
        {"rs_booster_charge", "ic_key_small.other.ui"},
    };
    return table;
}

::PResource PResource(std::string kind, std::int32_t count)
{
    ::PResource res;
    res.set_kind(std::move(kind));
    res.set_count(count);
    return res;
}

::PResource CreateGold(std::int32_t amount)
{
    return PResource(StringValue(PResourceType_Gold), amount);
}

::PResource CreateCrystal(std::int32_t amount)
{
    return PResource(StringValue(PResourceType_Crystal), amount);
}

::PResource CreateExp(std::int32_t amount)
{
    return PResource(StringValue(PResourceType_Exp), amount);
}

::PResource CreatePetFragment(std::int32_t amount)
{
    return PResource(std::string(PetFragmentKind), amount);
}

::PResource BoosterChargesPrice()
{
    return PResource(std::string(BoosterChargesKind), 1);
}

void Inc(::PResource& res, std::int32_t value)
{
    std::int32_t sum = 0;
    // The sum goes to a local first, so the throw happens before the message is touched.
    if (__builtin_add_overflow(res.count(), value, &sum)) ThrowOverflow();
    res.set_count(sum);
}

void Dec(::PResource& res, std::int32_t value)
{
    std::int32_t difference = 0;
    if (__builtin_sub_overflow(res.count(), value, &difference)) ThrowOverflow();
    res.set_count(difference);
}

void Mult(::PResource& res, float factor)
{
    if (std::isnan(factor)) throw ArgumentException("Mult: the factor is not a number, res=" + ToString(res));
    // A float holds integers exactly only up to 16777216, so a larger count can shift even with a
    // factor of 1: 16777217 becomes 16777216.
    const float product = static_cast<float>(res.count()) * factor;
    // An infinite factor gives an infinite product, or NaN for a count of 0: neither is a count.
    if (!std::isfinite(product)) ThrowOverflow();
    res.set_count(RoundHalfToEven(static_cast<double>(product)));
}

std::string ToString(const ::PResource& res)
{
    return "[PResource: Kind=" + res.kind() + ", Count=" + std::to_string(res.count()) + "]";
}

PResourceType Type(const ::PResource& res)
{
    return PResourceTypeFromString(res.kind());
}

std::string StringValue(PResourceType type)
{
    // The two-word types need their own cases because lowering "BoosterCharge" would give
    // "rs_boostercharge", without the inner underscore that the kind has.
    switch (type) {
    case PResourceType_BoosterCharge:
        return std::string(BoosterChargesKind);
    case PResourceType_PetFragment:
        return std::string(PetFragmentKind);
    default:
        return std::string(rs_) + Lower(EnumName(type));
    }
}

PResourceType PResourceTypeFromString(std::string_view kind)
{
    if (kind == BoosterChargesKind) return PResourceType_BoosterCharge;
    if (kind == PetFragmentKind) return PResourceType_PetFragment;
    // Guards the substr below, which would throw std::out_of_range on a shorter text. Only the
    // length is tested here, not the prefix itself.
    if (kind.size() < rs_.size()) ThrowNotFound(kind);
    std::string name;
    for (char c : kind.substr(rs_.size()))
        if (c != '_') name += c;
    // The name has lost its first three characters and its underscores, and the error quotes it in
    // that form: "rs_foo_bar" is reported as 'foobar'.
    if (auto type = EnumFromText<PResourceType>(name)) return *type;
    ThrowNotFound(name);
}

bool IsResourceKind(std::string_view kind)
{
    // Tests the prefix alone, so a true result does not promise that PResourceTypeFromString
    // accepts the kind.
    return kind.starts_with(rs_);
}

::PResource ParseResourceString(std::string_view s)
{
    if (s.empty()) throw ArgumentNullException("s");
    // Parts 0 and 1 of a split at every blank; the rest is not read.
    const auto first = s.find(' ');
    if (first == std::string_view::npos) ThrowMissingPart();
    const std::string_view rest = s.substr(first + 1);
    // Without a second blank, find gives npos and substr takes the whole rest. "rs_gold 50 x"
    // reads 50, while two blanks after the kind leave an empty number, which is a FormatException.
    const std::int32_t count = NumberText::ParseInt32(rest.substr(0, rest.find(' ')));
    return PResource(std::string(s.substr(0, first)), count);
}

::PResource ParseCostString(std::string_view s)
{
    if (s.empty()) throw ArgumentNullException("s");
    const std::string_view trimmed = Trim(s);
    // A text of nothing but white space counts as empty, and back() below needs at least one
    // character.
    if (trimmed.empty()) throw ArgumentNullException("s");
    const char last = trimmed.back();
    const auto& table = CharKindResourcesDict();
    const auto found = table.find(last);
    if (found == table.end())
        throw ArgumentException("Unexpected lastChar='" + std::string(1, last) + "', s='" + std::string(trimmed) + "'");
    // For "150G" the letter selects "rs_gold" and "150" is the count. Letters match by exact case,
    // so "150g" has already failed above.
    const std::int32_t count = NumberText::ParseInt32(trimmed.substr(0, trimmed.size() - 1));
    // A cost is paid by the player: a negative one would pay the player instead.
    if (count < 0) throw FormatException("Negative count in a cost, s='" + std::string(trimmed) + "'");
    return PResource(found->second, count);
}

std::string StringValue(PBaseCardType type)
{
    return Lower(EnumName(type));
}

PBaseCardType PBaseCardTypeFromString(std::string_view s)
{
    if (auto type = EnumFromText<PBaseCardType>(s)) return *type;
    ThrowNotFound(s);
}

std::string StringValue(PShopTabType type)
{
    return Lower(EnumName(type));
}

PShopTabType PShopTabTypeFromString(std::string_view s)
{
    if (auto type = EnumFromText<PShopTabType>(s)) return *type;
    ThrowNotFound(s);
}

::PIntRange PIntRange(std::int32_t min, std::int32_t max)
{
    ::PIntRange range;
    range.set_min(min);
    range.set_max(max);
    return range;
}

::PIntRange PIntRange(std::string_view s)
{
    if (s.empty()) throw ArgumentNullException("s");
    std::string joined;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Rewrites each ".." as ":" so that one split serves both spellings: "3..7" becomes "3:7".
        // A single dot is kept and makes the number parse fail.
        if (s[i] == '.' && i + 1 < s.size() && s[i + 1] == '.') {
            joined += ':';
            ++i;
        } else {
            joined += s[i];
        }
    }
    const auto parts = Split(joined, ':');
    if (parts.size() < 2) ThrowMissingPart();
    // Read in its own statement so that the first number's error comes first; the evaluation order
    // of function arguments is not fixed.
    const std::int32_t min = NumberText::ParseInt32(parts[0]);
    return PIntRange(min, NumberText::ParseInt32(parts[1]));
}

bool ContainsValue(const ::PIntRange& range, std::int32_t value)
{
    // Both ends belong to the range. One stored with its larger number first, such as "7..3",
    // contains no value.
    return range.min() <= value && value <= range.max();
}

} // namespace Game::ProtoEntitiesExtensions
