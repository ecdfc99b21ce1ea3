/*
 * Holds the texts of one language and looks keys up in them. Init loads the table from a JSON
 * resource and then raises `inited`, which enabled labels listen to. Translate returns a marked
 * placeholder when no language is set, or when the key is empty or unknown. A missing or malformed
 * table counts as empty, so a key then shows as "#key".
 */
#include "Game/Global/Translator.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Debug/Debug.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/StrictJson.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

constexpr std::size_t maxLanguageCodeLength = 16;

void ReplaceAll(std::string& text, std::string_view name, std::string_view value)
{
    // An empty name matches at every position, so the loop would not end.
    if (name.empty()) return;
    // The search resumes after the inserted value: replacing "a" with "aa" turns "ba" into "baa"
    // and stops.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
        text.replace(at, name.size(), value);
}

} // namespace

bool Translator::IsPlainLanguageCode(std::string_view code)
{
    return !code.empty() && code.size() <= maxLanguageCodeLength && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

Translator::Table Translator::LoadTable(const std::string& lang)
{
    // Anything else could name a path of its own inside (or, joined differently, outside) the folder.
    std::optional<std::string> text;
    if (IsPlainLanguageCode(lang)) text = Engine::Resources::LoadText(std::string(TablePathPrefix) + lang);
    if (!text) {
        Engine::Debug::LogError("Not found textAsset for lang:" + lang + ", create empty dict...");
        return {};
    }
    nlohmann::json json;
    try {
        json = Engine::ParseJsonStrict(*text);
    } catch (const Engine::JsonFormatException&) {
        json = nullptr;
    }
    // One value that is not a string rejects the whole table; an empty object is accepted.
    const bool allStrings = json.is_object() && std::all_of(json.begin(), json.end(),
                                                            [](const nlohmann::json& v) { return v.is_string(); });
    if (!allStrings) {
        Engine::Debug::LogError("Malformed translation table for lang:" + lang +
                                ", it must be one JSON object of texts; create empty dict...");
        return {};
    }
    Table table;
    for (const auto& [key, value] : json.items()) table.emplace(key, value.get<std::string>());
    return table;
}

void Translator::Init(std::string_view newLang)
{
    // The same language is not reloaded, even after ClearDict, which keeps `lang`; ClearAll resets
    // it, so the next language loads again.
    if (newLang == lang) return;
    lang.clear();
    if (dict) dict->clear();
    lang = std::string(newLang);
    dict = LoadTable(lang);
    // Raised last, so that subscribers calling Translate at once read the new table.
    inited.Raise(*this);
}

std::string Translator::Translate(std::string_view key, const Parameters& parameters, bool isEnableLogWarning) const
{
    if (lang.empty() || !dict) {
        const std::string table = dict ? fmt::format("{} entries", dict->size()) : std::string();
        Engine::Debug::LogError(
            fmt::format("Not inited Translator, {0}='{1}', {2}='{3}'", "Lang", lang, "dict", table));
        return fmt::format("!NOT INITED, #{}", key);
    }
    if (key.empty()) {
        Engine::Debug::LogError("IsNullOrEmpty key");
        return "!NULL KEY";
    }
    if (const auto it = dict->find(key); it != dict->end()) {
        std::string result = it->second;
        // Parameters apply in turn, so a later name can also match text that an earlier value
        // inserted.
        for (const auto& [name, value] : parameters) ReplaceAll(result, name, value);
        return result;
    }
    std::string result = fmt::format("#{}", key);
    if (isEnableLogWarning) Logger::LogWarningStatic(fmt::format("no translation, key='{}', res='{}'", key, result));
    return result;
}

bool Translator::ExistKey(std::string_view key) const
{
    return dict && dict->find(key) != dict->end();
}

void Translator::ClearAll()
{
    lang.clear();
    if (dict) dict->clear();
}

void Translator::ClearDict()
{
    // `lang` stays set, so Translate answers "#key" here, not "!NOT INITED" as after ClearAll.
    if (dict) dict->clear();
}

std::string Translator::ToString() const
{
    return "[Translator: Lang='" + lang + "']";
}

} // namespace Game
