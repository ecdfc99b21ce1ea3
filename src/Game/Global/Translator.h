#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Reactive/Event.h"
#include "Game/Subsystems/Singletons/ObjectSingleton.h"

namespace Game {

// The texts the player sees, by key, in one language at a time. A language's table is the JSON object of
// the text asset "Localization/Lang<code>" (keys to texts, all strings). Texts hold parameters by name,
// written between double underscores ("__VERSION__"). Nothing here throws: a missing table, language or
// key shows as a visible placeholder, with an error record.
class Translator final : public ObjectSingleton<Translator> {
public:
    // Parameter names and their values, filled in this order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view LangRU = "RU";
    static constexpr std::string_view TablePathPrefix = "Localization/Lang";

    // The current language code; empty until `Init`.
    const std::string& Lang() const { return lang; }

    // Loads the table of `lang` and raises `Inited`; the current language again does nothing. A language
    // without a file, a code that is not a plain code (letters, digits, "-", "_") and a file that is not a
    // JSON object of strings give an empty table, with an error record.
    void Init(std::string_view lang);

    // The text of `key` with each parameter's name replaced by its value: pair after pair, every occurrence,
    // literally, so a later pair also sees text an earlier one put in. A missing key gives "#" + key (and a
    // warning only with `isEnableLogWarning`), an empty key "!NULL KEY", a translator not initialised
    // "!NOT INITED, #" + key.
    std::string Translate(std::string_view key, const Parameters& parameters = {},
                          bool isEnableLogWarning = false) const;

    // Whether the loaded table has the key; false before `Init`.
    bool ExistKey(std::string_view key) const;
    bool IsRU() const { return lang == LangRU; }
    // Forgets the language and empties the table.
    void ClearAll();
    // Empties the table, if there is one; the language stays.
    void ClearDict();
    std::string ToString() const;

    // Raised after each load of a new language, with the translator.
    Engine::Event<Translator&>& Inited() { return inited; }

    static bool IsPlainLanguageCode(std::string_view code);

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    static Table LoadTable(const std::string& lang);

    std::string lang;
    std::optional<Table> dict;
    Engine::Event<Translator&> inited;
};

} // namespace Game
