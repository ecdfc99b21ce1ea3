/*
 * Passes the text on, colours it through GlobalUIConstants or drops it, depending on which of the
 * two optional inputs are filled.
 */
#include "Game/Presentation/Messages/ColoredMessageText.h"

#include <fmt/format.h>

#include "Game/UIBase/GlobalUIConstants/GlobalUIColors.h"
#include "Game/Utils/Logger.h"

namespace Game::Presentation::Messages {

std::optional<std::string> ColoredMessageText(std::optional<std::string> text,
                                              const std::optional<std::string>& colorKey)
{
    // The key is checked first, so a missing text without a key comes back as it is and logs
    // nothing.
    if (!colorKey || colorKey->empty()) return text;
    if (!text || text->empty()) {
        Logger::Create("FlyingMessagesManager")
            .LogWarning(fmt::format("stop because the message of colour '{0}' has no text", *colorKey));
        return std::nullopt;
    }
    return GlobalUIConstants::GetColoredText(*text, *colorKey);
}

} // namespace Game::Presentation::Messages
