/*
 * Turns one award string into a kind, an icon and a count. The booster form is tested first, then
 * the resource form, and other text falls through to a default. Each path that returns sets all
 * three outputs, and an unknown kind or form is logged while a usable result is still given.
 */
#include "Game/GameData/GameDictionary.h"
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"
#include "Game/GameData/ProtoEntitiesExtensions.Data.h"
#include "Game/Utils/Logger.h"
#include "Game/Utils/NumberText.h"

namespace Game::ProtoEntitiesExtensions {

void ParseAward(std::string_view s, std::string& kind, std::string& icon, std::int32_t& count)
{
    if (IsBoosterKind(s)) {
        // "abc 3 x" gives kind "abc" and count 3, as text after the second space is ignored; "abc"
        // alone keeps count 1.
        const auto space = s.find(' ');
        const std::string_view boosterKind = s.substr(0, space);
        std::int32_t boosterCount = 1;
        if (space != std::string_view::npos) {
            std::string_view rest = s.substr(space + 1);
            rest = rest.substr(0, rest.find(' '));
            // A count that does not parse becomes 1 without a log entry.
            boosterCount = NumberText::TryParseInt32(rest).value_or(1);
        }
        const Game::GameDictionary* dictionary = GameDictionaryHolder::GameDictionary();
        // A dictionary not yet set and an unknown kind both end as null and share the fallback
        // below.
        const PBoosterInfo* info = dictionary ? dictionary->GetBoosterInfo(boosterKind, true) : nullptr;
        std::string boosterIcon;
        if (info) {
            boosterIcon = GetView(*info) + ".shop.ui";
        } else {
            ExtensionsLogger().LogError("null boosterInfo, s='" + std::string(s) + "'");
            boosterIcon = std::string(boosterKind);
        }
        kind = std::string(boosterKind);
        icon = std::move(boosterIcon);
        count = boosterCount;
        return;
    }
    if (IsResourceKind(s)) {
        ::PResource resource = ParseResourceString(s);
        const auto& icons = KindIconResourcesDict();
        const auto found = icons.find(resource.kind());
        std::string resourceIcon;
        if (found != icons.end()) {
            resourceIcon = found->second;
        } else {
            ExtensionsLogger().LogError("no icon of resource kind='" + resource.kind() + "', s='" + std::string(s) +
                                        "'");
            resourceIcon = resource.kind();
        }
        count = resource.count();
        icon = std::move(resourceIcon);
        // Moved last, because the icon lookup and its fallback still read the kind.
        kind = std::move(*resource.mutable_kind());
        return;
    }
    ExtensionsLogger().LogError("unexpected s='" + std::string(s) + "'");
    kind = std::string(s);
    icon = std::string(s);
    count = 1;
}

} // namespace Game::ProtoEntitiesExtensions
