#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

// A JSON text that is not well-formed, or that gives one key twice in an object.
class JsonFormatException : public std::invalid_argument {
public:
    explicit JsonFormatException(const std::string& message) : std::invalid_argument(message) {}
};

// A key given twice in one object.
class JsonDuplicateKeyException : public JsonFormatException {
public:
    explicit JsonDuplicateKeyException(const std::string& key)
        : JsonFormatException("An item with the same key has already been added. Key: " + key)
    {
    }
};

// The one parse of every JSON text the game reads (content, settings, scenes, preferences): malformed text and
// a key given twice in one object both fail with JsonFormatException (the second as JsonDuplicateKeyException). A plain
// parse would keep one of two equal keys silently, so a slip in a table would change the game without a word.
template <class Json = nlohmann::json>
Json ParseJsonStrict(std::string_view text)
{
    std::vector<std::unordered_set<std::string>> openObjects;
    const typename Json::parser_callback_t checkKeys = [&openObjects](int, typename Json::parse_event_t event,
                                                                      Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            openObjects.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            openObjects.pop_back();
            break;
        case Json::parse_event_t::key: {
            const auto& key = parsed.template get_ref<const std::string&>();
            if (!openObjects.back().insert(key).second) throw JsonDuplicateKeyException(key);
            break;
        }
        default:
            break;
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), checkKeys);
    } catch (const typename Json::parse_error& e) {
        throw JsonFormatException(std::string("Malformed JSON: ") + e.what());
    }
}

} // namespace Engine
