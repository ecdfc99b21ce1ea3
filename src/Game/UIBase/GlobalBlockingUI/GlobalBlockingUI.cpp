/*
 * Keeps the list of active blocking keys and derives from their modes whether the view is shown.
 * Activating and deactivating edit the list and then call Refresh, while IsViewShown works the
 * answer out anew on each call.
 */
#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/UIBase/GlobalBlockingUI/BlockingKey.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {
const Logger& Log()
{
    static const Logger& logger = Logger::Create("GlobalBlockingUI");
    return logger;
}
} // namespace

const IBlockingKeyOwner* BlockingKeyObject::Owner() const
{
    // Null when the variant holds something other than an owner, such as text.
    const auto* owner = std::get_if<std::shared_ptr<const IBlockingKeyOwner>>(&value);
    return owner ? owner->get() : nullptr;
}

std::string BlockingKeyObject::ToString() const
{
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const IBlockingKeyOwner* owner = Owner();
    return owner ? owner->ToString() : std::string();
}

void GlobalBlockingUI::Activate(BlockingKeyObject blockingKey)
{
    blockingKeys.push_back(std::move(blockingKey));
    Refresh();
}

void GlobalBlockingUI::Deactivate(const BlockingKeyObject& blockingKey)
{
    // Removes one match only, so a key activated twice needs two Deactivate calls.
    const auto found = std::find(blockingKeys.begin(), blockingKeys.end(), blockingKey);
    if (found != blockingKeys.end()) {
        blockingKeys.erase(found);
    } else {
        Log().LogWarning(fmt::format("Not removed blockingKey:{0}", blockingKey.ToString()));
    }
    Refresh();
}

void GlobalBlockingUI::ForceDeactivate()
{
    blockingKeys.clear();
    Refresh();
}

// One ForceHideView outweighs everything, wherever it stands in the list. Otherwise a single
// TryDisplayView is enough: TryHideView with TryDisplayView gives true, TryHideView alone or an
// empty list gives false.
bool GlobalBlockingUI::IsViewShown() const
{
    bool shown = false;
    for (const auto& key : blockingKeys) {
        const BlockingKeyMode mode = BlockingKey::ModeOf(key);
        if (mode == BlockingKeyMode::ForceHideView) return false;
        if (mode == BlockingKeyMode::TryDisplayView) shown = true;
    }
    return shown;
}

std::string GlobalBlockingUI::DebugText() const
{
    std::string text = "debug:";
    for (const auto& key : blockingKeys) text.append("\n").append(key.ToString());
    return text;
}

} // namespace Game
