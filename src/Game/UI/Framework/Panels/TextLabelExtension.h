#pragma once

#include <optional>
#include <string_view>

namespace Engine {
class Text;
}

namespace Game {

// How views set translated texts on labels (plain texts go through `Engine::Text::SetTextFixed`).
class TextLabelExtension {
public:
    // The translation of `key` followed by `postfix`, first character upper-cased when asked.
    static void SetTextFixedTranslated(Engine::Text& label, std::string_view key,
                                       std::optional<std::string_view> postfix = std::nullopt,
                                       bool isFirstCharToUpper = true);
};

} // namespace Game
