#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/UI/Descriptions/UIDescriptions.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace UIDescriptionBanks {
const Logger& BankLogger();
// "UIDescriptionBank: Not found item with kind: " + kind
std::string NotFoundText(const std::string& kind);
} // namespace UIDescriptionBanks

// Descriptions by kind. The bank owns its records; readers get shared references and never change them.
template <class T>
class BaseUIDescriptionBank {
public:
    virtual ~BaseUIDescriptionBank() = default;

    // Each value under its kind; the kinds already there keep their first entry and are named in one warning.
    void Add(const std::vector<T>& values)
    {
        std::vector<std::string> duplicateKeys;
        for (const T& value : values) {
            if (items.contains(value.Kind)) {
                duplicateKeys.push_back(value.Kind);
                continue;
            }
            items.emplace(value.Kind, std::make_shared<const T>(value));
        }
        if (!duplicateKeys.empty()) WarnDuplicates(duplicateKeys);
    }

    // A missing kind is a KeyNotFoundException "UIDescriptionBank: Not found item with kind: <kind>".
    std::shared_ptr<const T> Get(const std::string& kind) const
    {
        auto found = items.find(kind);
        if (found == items.end()) throw KeyNotFoundException(UIDescriptionBanks::NotFoundText(kind));
        return found->second;
    }
    // None after a warning when the kind is missing.
    std::shared_ptr<const T> TryGet(const std::string& kind) const
    {
        auto found = items.find(kind);
        if (found != items.end()) return found->second;
        WarnNotFound(kind);
        return nullptr;
    }
    void Clear() { items.clear(); }
    int Count() const { return static_cast<int>(items.size()); }

private:
    static void WarnDuplicates(const std::vector<std::string>& kinds)
    {
        std::string text = "UIDescriptionBank: has duplicateKeys:\n";
        for (std::size_t i = 0; i < kinds.size(); ++i) text += (i ? "\n" : "") + kinds[i];
        UIDescriptionBanks::BankLogger().LogWarning(text);
    }
    static void WarnNotFound(const std::string& kind)
    {
        UIDescriptionBanks::BankLogger().LogWarning(UIDescriptionBanks::NotFoundText(kind));
    }

    std::map<std::string, std::shared_ptr<const T>> items;
};

class ActiveAbilityUIDescriptionBank : public BaseUIDescriptionBank<ActiveAbilityUIDescription> {};
class OnyraAbilityUIDescriptionBank final : public BaseUIDescriptionBank<OnyraAbilityUIDescription> {};
class StateUIDescriptionBank final : public BaseUIDescriptionBank<StateUIDescription> {};
class PassiveAbilityUIDescriptionBank final : public BaseUIDescriptionBank<PassiveAbilityUIDescription> {};

// The bank of the description files: pet abilities and passives, or special cards. Its own map holds
// `AbilityUIDescription`s, and every operation works on it.
class AbilityUIDescriptionBank final : public ActiveAbilityUIDescriptionBank {
public:
    // One description file: its name (for errors) and its text.
    struct Text {
        std::string Name;
        std::string Content;
    };

    // Empties the bank, then reads each text in order. A text that does not read (not JSON, not an array, an
    // element missing a required field or holding one of the wrong type) keeps what it added before the fault
    // and the other texts are still read; each such fault is given back, naming the text, the element's index
    // and the field.
    std::vector<std::string> Parse(std::span<const Text> texts);

    // A kind already there logs "UIDescriptionBank: dublicate desc: <kind>" and keeps its first entry.
    // kept-name: "UIDescriptionBank: dublicate desc: ", spelled so on purpose.
    void Add(const AbilityUIDescription& description);
    void Add(const std::vector<AbilityUIDescription>& descriptions);
    // A missing kind is a KeyNotFoundException "UIDescriptionBank: Not found item with kind: <kind>".
    std::shared_ptr<const AbilityUIDescription> Get(const std::string& kind) const;
    // None after the same text as a warning.
    std::shared_ptr<const AbilityUIDescription> TryGet(const std::string& kind) const;
    void Clear() { items.clear(); }
    int Count() const { return static_cast<int>(items.size()); }

    // One element of a description file; a fault is an ArgumentException naming the field.
    static AbilityUIDescription ParseDescription(const nlohmann::json& json);

private:
    std::map<std::string, std::shared_ptr<const AbilityUIDescription>> items;
};

// The parsers of the rest of the family (no shipped file is read through them).
class StateUIDescriptionParser {
public:
    // "kind" and "expressions".
    StateUIDescription Parse(const nlohmann::json& json) const;
};

class StateUIDescriptionsParser {
public:
    explicit StateUIDescriptionsParser(StateUIDescriptionParser parser) : parser(parser) {}
    std::vector<StateUIDescription> Parse(const nlohmann::json& json) const;

private:
    StateUIDescriptionParser parser;
};

class ActiveAbilityLineUIDescriptionParser {
public:
    // "mark", "text" and "tab".
    ActiveAbilityLineUIDescription Parse(const nlohmann::json& json) const;
};

class OnyraAbilityLineUIDescriptionParser {
public:
    OnyraAbilityLineUIDescription Parse(const nlohmann::json& json) const;
};

class ActiveAbilityLevelUIDescriptionParser {
public:
    explicit ActiveAbilityLevelUIDescriptionParser(ActiveAbilityLineUIDescriptionParser lineParser)
        : lineParser(lineParser)
    {
    }
    // "Level", "Description" and "WhatsNew".
    ActiveAbilityLevelUIDescription Parse(const nlohmann::json& json) const;

private:
    // kept-empty: lineParser is held for the line records and never used by the level parser.
    ActiveAbilityLineUIDescriptionParser lineParser;
};

class OnyraAbilityLevelUIDescriptionParser {
public:
    explicit OnyraAbilityLevelUIDescriptionParser(OnyraAbilityLineUIDescriptionParser lineParser)
        : lineParser(lineParser)
    {
    }
    OnyraAbilityLevelUIDescription Parse(const nlohmann::json& json) const;

private:
    // kept-empty: lineParser is held for the line records and never used by the level parser.
    OnyraAbilityLineUIDescriptionParser lineParser;
};

} // namespace Game
