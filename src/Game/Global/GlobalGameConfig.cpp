#include "Game/Global/GlobalGameConfig.h"

#include <algorithm>

#include "Game/Global/SettingsFields.h"

namespace Game {

std::optional<Engine::Vector2> GlobalGameConfig::IconOffset(std::string_view icon) const
{
    const auto it = std::find_if(iconExtraDatas.begin(), iconExtraDatas.end(),
                                 [&](const IconExtraData& entry) { return entry.icon == icon; });
    if (it == iconExtraDatas.end()) return std::nullopt;
    return it->offset;
}

void GlobalGameConfig::SortIconExtraDatas()
{
    std::stable_sort(iconExtraDatas.begin(), iconExtraDatas.end(),
                     [](const IconExtraData& a, const IconExtraData& b) { return a.icon < b.icon; });
}

std::vector<std::shared_ptr<GlobalGameConfig>> GlobalGameConfig::GetSuitableObjects()
{
    return LoadFromResourcesByClassName();
}

void GlobalGameConfig::Deserialize(const nlohmann::json& json)
{
    namespace F = SettingsFields;
    F::RequireObject(json, "GlobalGameConfig");
    F::Read(json, "battleNormalSpeedScale", battleNormalSpeedScale);
    F::Read(json, "battleIncreasedSpeedScale", battleIncreasedSpeedScale);
    F::Read(json, "battleSimulateDamageDefault", battleSimulateDamageDefault);
    F::Read(json, "healthSingleBarSize", healthSingleBarSize);
    F::Read(json, "enduranceSingleBarSize", enduranceSingleBarSize);
    F::Read(json, "manaSingleBarSize", manaSingleBarSize);
    if (const auto it = json.find("iconExtraDatas"); it != json.end()) {
        if (!it->is_array()) throw ArgumentException("'iconExtraDatas' must be an array");
        std::vector<IconExtraData> entries;
        for (const auto& item : *it) {
            F::RequireObject(item, "IconExtraData");
            IconExtraData entry;
            F::Read(item, "icon", entry.icon);
            F::Read(item, "offset", entry.offset);
            entries.push_back(std::move(entry));
        }
        iconExtraDatas = std::move(entries);
    }
    F::Read(json, "objectSpeechHeightFactor", objectSpeechHeightFactor);
}

} // namespace Game
