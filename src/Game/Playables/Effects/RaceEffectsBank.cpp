/*
 * Reads pairs of race and effect template from JSON and looks a pair up by race. Items keep their
 * file order, and lookups scan from the front.
 */
#include "Game/Playables/Effects/RaceEffectsBank.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Game/Global/SettingsFields.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Playables {

std::string RaceEffectsBank::Item::ToString() const
{
    return fmt::format("[Item, {0}:{1}; {2}:{3}]", "race", race, "raceEffect", raceEffect);
}

const RaceEffectsBank::Item& RaceEffectsBank::GetItem(const std::string& race) const
{
    // When two items share a race, the earlier one hides the later. The returned reference points
    // into the list, so it must not be kept across another Deserialize.
    for (const Item& item : items)
        if (item.race == race) return item;
    throw KeyNotFoundException("Not found item with race:" + race);
}

std::vector<std::shared_ptr<RaceEffectsBank>> RaceEffectsBank::GetSuitableObjects()
{
    auto found = LoadFromResourcesByClassName();
    if (found.empty()) throw KeyNotFoundException("There is no settings asset in 'RaceEffectsBank/RaceEffectsBank'");
    return found;
}

void RaceEffectsBank::Deserialize(const nlohmann::json& json)
{
    SettingsFields::RequireObject(json, "RaceEffectsBank");
    // Clearing first makes a repeated load replace the old items instead of adding to them;
    // without an "items" key the bank ends up empty.
    items.clear();
    const auto list = json.find("items");
    if (list == json.end()) return;
    if (!list->is_array()) throw ArgumentException("RaceEffectsBank.items: a list is expected");
    for (const nlohmann::json& entry : *list) {
        Item item;
        SettingsFields::RequireObject(entry, "RaceEffectsBank.Item");
        SettingsFields::Read(entry, "race", item.race);
        SettingsFields::Read(entry, "raceEffect", item.raceEffect);
        items.push_back(std::move(item));
    }
}

} // namespace Game::Playables
