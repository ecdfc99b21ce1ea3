/*
 * Finds named patterns in a text and either replaces each match by a looked-up value or returns a
 * captured group. Replace makes one pass over the input, so inserted values are not searched
 * again. ExtractNumber builds on ExtractSubstring, and each call compiles its pattern anew.
 */
#include "Game/UIBase/NamedPatterns/NamedPatternUtils.h"

#include "Engine/Text/NamedRegex.h"
#include "Game/UIBase/NamedPatterns/NamedPatternsCollection.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game::NamedPatternUtils {

namespace {

const Logger& logger()
{
    static const Logger& instance = Logger::Create("NamedPatternUtils");
    return instance;
}

std::string LowerInvariant(std::string_view text)
{
    std::string out(text);
    // Changes only A to Z, independent of locale; other bytes, such as those of UTF-8 letters,
    // stay as they are.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

std::string Replace(std::string_view input, std::string_view pattern, const Values& valuesDict)
{
    const Engine::NamedRegex regex(pattern);
    std::string result;
    // Offset in the input just behind the last match; everything before it is already in the
    // result.
    std::size_t copied = 0;
    for (const auto& match : regex.FindAll(input)) {
        const std::string key = LowerInvariant(match.Group(NamedPatternsCollection::ValueFieldName).value_or(""));
        std::string replacement;
        if (const auto it = valuesDict.find(key); it != valuesDict.end()) {
            replacement = it->second;
        } else {
            replacement = "?" + key;
            logger().LogWarning("Cannot replace, because not found key: '" + key + "', input: '" + std::string(input) +
                                "'");
        }
        // With "Deals s.Dmg fire" the match is at 6 with length 5: "Deals " is copied, then the
        // value of "dmg", and copying resumes at 11.
        result.append(input.substr(copied, match.Position() - copied));
        result += replacement;
        copied = match.Position() + match.Length();
    }
    // The rest after the last match, or the whole input when nothing matched.
    result.append(input.substr(copied));
    return result;
}

int ExtractNumber(std::string_view s, std::string_view namedPattern)
{
    return NumberText::ParseInt32(ExtractSubstring(s, namedPattern));
}

std::string ExtractSubstring(std::string_view s, std::string_view namedPattern, std::string_view groupName)
{
    const Engine::NamedRegex regex(namedPattern);
    const auto match = regex.Find(s);
    // Callers cannot tell a missing match from a group that captured nothing: both give an empty
    // string.
    if (!match) return {};
    return std::string(match->Group(groupName).value_or(""));
}

} // namespace Game::NamedPatternUtils
