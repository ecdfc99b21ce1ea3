/*
 * Turns an ease kind and a duration into a new animator that runs from 0 to 1. Map looks the kind
 * up in a shared table of easings; a kind without an entry is logged under its name and gets the
 * linear easing, so the caller still receives an animator.
 */
#include "Game/UI/Elements/Flights/EaseAnimatorMapper.h"

#include <array>
#include <map>
#include <string>

#include <fmt/format.h>

#include "Game/Subsystems/AnimeTickable/EasingKinds.h"
#include "Game/Utils/Logger.h"

namespace Game::Elements {

namespace {

using EasingPtr = std::shared_ptr<const AnimeTickable::IEasing>;

// By name, kind for kind: the game's numbering is not the engine's.
const std::map<Ease, EasingPtr>& Table()
{
    // Built once, on the first call, and shared afterwards; the easings are const, so many
    // animators can hold the same one.
    static const std::map<Ease, EasingPtr> table{
        {Ease::Linear, std::make_shared<AnimeTickable::Linear>()},
        {Ease::InSine, std::make_shared<AnimeTickable::InSine>()},
        {Ease::OutSine, std::make_shared<AnimeTickable::OutSine>()},
        {Ease::InOutSine, std::make_shared<AnimeTickable::InOutSine>()},
        {Ease::InQuad, std::make_shared<AnimeTickable::InQuad>()},
        {Ease::OutQuad, std::make_shared<AnimeTickable::OutQuad>()},
        {Ease::InOutQuad, std::make_shared<AnimeTickable::InOutQuad>()},
        {Ease::InCubic, std::make_shared<AnimeTickable::InCubic>()},
        {Ease::OutCubic, std::make_shared<AnimeTickable::OutCubic>()},
        {Ease::InOutCubic, std::make_shared<AnimeTickable::InOutCubic>()},
    };
    return table;
}

// The kind's name as the logs write it; a number without a name as the number.
std::string EaseName(Ease ease)
{
    static constexpr std::array<const char*, 38> names{
        "Unset",      "Linear",        "InSine",         "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
        "InOutQuad",  "InCubic",       "OutCubic",       "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
        "InQuint",    "OutQuint",      "InOutQuint",     "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
        "OutCirc",    "InOutCirc",     "InElastic",      "OutElastic",  "InOutElastic", "InBack",    "OutBack",
        "InOutBack",  "InBounce",      "OutBounce",      "InOutBounce", "Flash",        "InFlash",   "OutFlash",
        "InOutFlash", "INTERNAL_Zero", "INTERNAL_Custom"};
    // A negative kind wraps to a huge index and fails the range test, so one comparison covers
    // both ends: 11 gives "InQuart", while 38 and -1 come out as digits.
    const auto index = static_cast<std::size_t>(static_cast<int>(ease));
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(ease));
}

} // namespace

std::shared_ptr<AnimeTickable::Vector1EasingAnimator> EaseAnimatorMapper::Map(Ease ease, float duration)
{
    const auto& table = Table();
    const auto found = table.find(ease);
    EasingPtr easing;
    if (found != table.end()) {
        easing = found->second;
    } else {
        Logger::Create("EaseAnimatorMapper")
            .LogError(fmt::format("unexpected ease={0}, duration={1}", EaseName(ease), duration));
        // `at` throws when the key is absent, so the Linear entry must stay in the table.
        easing = table.at(Ease::Linear);
    }
    // The move empties only the local pointer; the table keeps its own.
    return std::make_shared<AnimeTickable::Vector1EasingAnimator>(std::move(easing), 0.0f, 1.0f, duration);
}

} // namespace Game::Elements
