#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A regular expression with named groups ("(?<value>\d+)"), which std::regex does not have. Patterns are
// Perl-compatible and read as UTF-8, with \w and \d matching Unicode letters and digits. A pattern that does
// not compile fails the constructor with std::invalid_argument naming the pattern, the place and the reason.
class NamedRegex {
public:
    // One match in the text it was found in. Groups that took no part read as nullopt.
    class Match {
    public:
        std::size_t Position() const { return spans.front().first; }
        std::size_t Length() const { return spans.front().second; }
        std::string_view Text() const { return *Group(0); }
        std::optional<std::string_view> Group(std::size_t index) const;
        // A name the pattern does not define is std::invalid_argument.
        std::optional<std::string_view> Group(std::string_view name) const;

    private:
        friend class NamedRegex;
        Match(const NamedRegex& regex, std::string_view input) : regex(&regex), input(input) {}

        const NamedRegex* regex;
        std::string_view input;
        std::vector<std::pair<std::size_t, std::size_t>> spans;
    };

    explicit NamedRegex(std::string_view pattern);
    ~NamedRegex();
    NamedRegex(NamedRegex&&) noexcept;
    NamedRegex& operator=(NamedRegex&&) noexcept;
    NamedRegex(const NamedRegex&) = delete;
    NamedRegex& operator=(const NamedRegex&) = delete;

    const std::string& Pattern() const { return pattern; }

    // The first match at or after `start` (a byte offset); the match refers into `input`.
    std::optional<Match> Find(std::string_view input, std::size_t start = 0) const;
    // Every non-overlapping match, left to right; an empty match moves on by one character.
    std::vector<Match> FindAll(std::string_view input) const;
    bool IsMatch(std::string_view input) const { return Find(input).has_value(); }

    // The number of the named group; nullopt when the pattern has no such name.
    std::optional<std::size_t> GroupNumber(std::string_view name) const;

    // A bound on the work of one match (backtracking steps and depth), for patterns that outside text could
    // make run for a long time; a match that reaches it throws LimitExceeded. Unset: PCRE2's own defaults.
    class LimitExceeded : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    void SetMatchLimit(std::uint32_t steps);

private:
    struct Compiled;
    std::string pattern;
    std::unique_ptr<Compiled> compiled;
};

} // namespace Engine
