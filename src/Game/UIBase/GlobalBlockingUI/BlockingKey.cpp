/*
 * Gives modes and keys their text form and works out which mode a registered key counts as.
 */
#include "Game/UIBase/GlobalBlockingUI/BlockingKey.h"

#include <fmt/format.h>

namespace Game {

std::string_view ToString(BlockingKeyMode mode)
{
    switch (mode) {
    case BlockingKeyMode::TryDisplayView:
        return "TryDisplayView";
    case BlockingKeyMode::TryHideView:
        return "TryHideView";
    case BlockingKeyMode::ForceHideView:
        return "ForceHideView";
    }
    // Reached only by a number cast to the enum that matches none of its names.
    return "Unknown";
}

std::string BlockingKey::ToString() const
{
    return fmt::format("[BlockingKey: {0}={1}, {2}={3}]", "Key", key.ToString(), "Mode", Game::ToString(mode));
}

BlockingKeyMode BlockingKey::ModeOf(const BlockingKeyObject& registered)
{
    // The cast gives null both for another kind of owner and for no owner, so plain text keys take
    // the default too.
    const auto* blockingKey = dynamic_cast<const BlockingKey*>(registered.Owner());
    return blockingKey ? blockingKey->Mode() : BlockingKeyMode::TryDisplayView;
}

} // namespace Game
