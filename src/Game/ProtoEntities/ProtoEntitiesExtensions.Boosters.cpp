/*
 * Recognises booster kinds and chest views by prefix, and splits a view into its name and an
 * optional rank.
 */
#include "Game/ProtoEntities/ProtoEntitiesExtensions.h"

#include "Game/Utils/NumberText.h"

namespace Game::ProtoEntitiesExtensions {

bool IsBoosterKind(std::string_view kind)
{
    return kind.starts_with(BoosterPrefix);
}

bool IsBoardChest(std::string_view boosterView)
{
    return boosterView.starts_with(br_board_chest);
}

std::string GetView(const ::PBoosterInfo& info)
{
    std::optional<std::int32_t> rank;
    return GetView(info, rank);
}

std::string GetView(const ::PBoosterInfo& info, std::optional<std::int32_t>& rank)
{
    const std::string_view view = info.view();
    const auto colon = view.find(ColonChar);
    // Cleared before any return, so a rank left over from an earlier call never survives.
    rank.reset();
    if (colon == std::string_view::npos) return std::string(view);
    std::string_view rest = view.substr(colon + 1);
    // Cuts at a second colon if there is one: "a:3:b" gives the rank 3 and the name "a".
    rest = rest.substr(0, rest.find(ColonChar));
    if (!rest.empty()) rank = NumberText::ParseInt32(rest);
    return std::string(view.substr(0, colon));
}

} // namespace Game::ProtoEntitiesExtensions
