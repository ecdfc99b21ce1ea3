/*
 * Turns tag lists into JSON arrays and back, for both the ordered and the plain JSON type. The
 * private templates hold the rules once; the class methods and the to_json and from_json hooks,
 * which nlohmann finds by argument-dependent lookup, pick the JSON type. Reading gathers a whole
 * vector before the set is made, so a bad element throws and no partial set comes out.
 */
#include "Game/Battle/BattleCommon/TagsJsonConverter.h"

#include <string>
#include <vector>

#include "Game/Battle/BattleCommon/Utils.h"
#include "Game/Utils/Exceptions.h"

namespace Game::BattleCommon {

namespace {

template <class Json>
Tag ReadTag(const Json& element)
{
    if (element.is_string()) return Utils::ParseTag(element.template get_ref<const std::string&>());
    if (element.is_number_integer()) {
        // Read as long long so that 4294967297 fails the range test; narrowed to an int first, it
        // could become 1 and pass as a tag.
        const auto number = element.template get<long long>();
        if (number < 0 || number >= TagCount) throw ArgumentException("Unknown tag number " + std::to_string(number));
        return static_cast<Tag>(number);
    }
    throw ArgumentException("A tag must be a name or a number, not " + element.dump());
}

template <class Json>
Tags ReadTags(const Json& json)
{
    if (json.is_null()) return Tags::Empty();
    if (!json.is_array()) throw ArgumentException("Tags must be a JSON array, not " + json.dump());
    std::vector<Tag> list;
    list.reserve(json.size());
    for (const auto& element : json) list.push_back(ReadTag(element));
    return Tags::Create(std::move(list));
}

template <class Json>
Json WriteTags(const Tags& tags, JsonStyle style)
{
    Json array = Json::array();
    for (Tag tag : tags.All()) {
        const auto name = TagName(tag);
        // A tag outside the enumeration has no name, so even the by-name style writes its number.
        if (style.enumsByName && !name.empty())
            array.push_back(std::string(name));
        else
            array.push_back(static_cast<int>(tag));
    }
    return array;
}

} // namespace

nlohmann::ordered_json TagsJsonConverter::Write(const Tags& tags, JsonStyle style)
{
    return WriteTags<nlohmann::ordered_json>(tags, style);
}

Tags TagsJsonConverter::Read(const nlohmann::ordered_json& json)
{
    return ReadTags(json);
}
Tags TagsJsonConverter::Read(const nlohmann::json& json)
{
    return ReadTags(json);
}

void to_json(nlohmann::ordered_json& json, const Tags& tags)
{
    json = TagsJsonConverter::Write(tags);
}
void from_json(const nlohmann::ordered_json& json, Tags& tags)
{
    tags = TagsJsonConverter::Read(json);
}
void to_json(nlohmann::json& json, const Tags& tags)
{
    // Write gives ordered JSON only, so the plain type calls the template itself, with the default
    // style.
    json = WriteTags<nlohmann::json>(tags, {});
}
void from_json(const nlohmann::json& json, Tags& tags)
{
    tags = TagsJsonConverter::Read(json);
}

} // namespace Game::BattleCommon
