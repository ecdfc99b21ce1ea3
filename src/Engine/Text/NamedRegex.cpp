// Wraps PCRE2's 8-bit library, whose code unit width must be defined before pcre2.h is included.
// The constructor compiles the pattern once and sizes one match data block for it; Find runs a
// match into that block and copies the offsets out into a Match, and FindAll repeats Find from
// where the last match ended. Because calls share the block, one object must not match on two
// threads at once.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "Engine/Text/NamedRegex.h"

#include <stdexcept>

#include <pcre2.h>

namespace Engine {

namespace {

std::string ErrorText(int code)
{
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
    return length < 0 ? "error " + std::to_string(code) : std::string(reinterpret_cast<const char*>(buffer));
}

// UTF-8 continuation bytes have the form 10xxxxxx: in "é" (C3 A9), A9 & C0 gives 80, so A9 is one
// and C3 is not.
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

// Owns the PCRE2 objects. The free functions accept null, so a constructor that throws halfway
// still cleans up.
struct NamedRegex::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_data* matchData = nullptr;
    // Null until SetMatchLimit is first called; a null context makes pcre2_match use its defaults.
    pcre2_match_context* context = nullptr;

    ~Compiled()
    {
        pcre2_match_context_free(context);
        pcre2_match_data_free(matchData);
        pcre2_code_free(code);
    }
};

NamedRegex::NamedRegex(std::string_view pattern) : pattern(pattern), compiled(std::make_unique<Compiled>())
{
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_UTF | PCRE2_UCP,
                                   &errorCode, &errorOffset, nullptr);
    if (!compiled->code)
        throw std::invalid_argument("Invalid pattern '" + this->pattern + "' at offset " + std::to_string(errorOffset) +
                                    ": " + ErrorText(errorCode));
    compiled->matchData = pcre2_match_data_create_from_pattern(compiled->code, nullptr);
    if (!compiled->matchData) throw std::bad_alloc();
}

void NamedRegex::SetMatchLimit(std::uint32_t steps)
{
    if (!compiled->context) compiled->context = pcre2_match_context_create(nullptr);
    if (!compiled->context) throw std::bad_alloc();
    pcre2_set_match_limit(compiled->context, steps);
    pcre2_set_depth_limit(compiled->context, steps);
}

// Defaulted here, where Compiled is complete, because unique_ptr needs the full type to delete it.
NamedRegex::~NamedRegex() = default;
NamedRegex::NamedRegex(NamedRegex&&) noexcept = default;
NamedRegex& NamedRegex::operator=(NamedRegex&&) noexcept = default;

std::optional<NamedRegex::Match> NamedRegex::Find(std::string_view input, std::size_t start) const
{
    if (start > input.size()) return std::nullopt;
    const int found = pcre2_match(compiled->code, reinterpret_cast<PCRE2_SPTR>(input.data()), input.size(), start, 0,
                                  compiled->matchData, compiled->context);
    if (found == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (found == PCRE2_ERROR_MATCHLIMIT || found == PCRE2_ERROR_DEPTHLIMIT)
        throw LimitExceeded("Matching '" + pattern + "' gave up: " + ErrorText(found));
    if (found < 0) throw std::runtime_error("Matching '" + pattern + "' failed: " + ErrorText(found));

    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(compiled->matchData);
    const std::uint32_t pairs = pcre2_get_ovector_count(compiled->matchData);
    Match match(*this, input);
    match.spans.reserve(pairs);
    for (std::uint32_t i = 0; i < pairs; ++i) {
        const PCRE2_SIZE begin = offsets[2 * i];
        const PCRE2_SIZE end = offsets[2 * i + 1];
        // `found` is one more than the highest group that matched. With "(a)|(b)" on "a" it is 2,
        // so group 2 is past it; on "b" it is 3 and group 1 is PCRE2_UNSET. Both cases are stored
        // as npos, which Group reads as nullopt.
        if (begin == PCRE2_UNSET || static_cast<int>(i) >= found)
            match.spans.emplace_back(std::string_view::npos, 0);
        else
            match.spans.emplace_back(begin, end - begin);
    }
    return match;
}

std::vector<NamedRegex::Match> NamedRegex::FindAll(std::string_view input) const
{
    std::vector<Match> matches;
    std::size_t start = 0;
    while (auto match = Find(input, start)) {
        const std::size_t end = match->Position() + match->Length();
        if (match->Length() == 0) {
            // An empty match must step over a whole character, since PCRE2 rejects a start inside
            // one. "a*" on "baa" gives an empty match at 0, "aa" at 1 and an empty match at 3.
            start = end + 1;
            while (start < input.size() && IsContinuationByte(input[start])) ++start;
        } else {
            start = end;
        }
        matches.push_back(std::move(*match));
        if (start > input.size()) break;
    }
    return matches;
}

std::optional<std::size_t> NamedRegex::GroupNumber(std::string_view name) const
{
    // PCRE2 wants a null-terminated name, which a string_view does not promise.
    const std::string terminated(name);
    const int number =
        pcre2_substring_number_from_name(compiled->code, reinterpret_cast<PCRE2_SPTR>(terminated.c_str()));
    if (number < 0) return std::nullopt;
    return static_cast<std::size_t>(number);
}

std::optional<std::string_view> NamedRegex::Match::Group(std::size_t index) const
{
    if (index >= spans.size() || spans[index].first == std::string_view::npos) return std::nullopt;
    return input.substr(spans[index].first, spans[index].second);
}

std::optional<std::string_view> NamedRegex::Match::Group(std::string_view name) const
{
    const auto number = regex->GroupNumber(name);
    if (!number)
        throw std::invalid_argument("The pattern '" + regex->Pattern() + "' has no group '" + std::string(name) + "'");
    return Group(*number);
}

} // namespace Engine
