/*
 * Translates the key, appends the postfix as it stands and passes the joined text to the label, so
 * the upper-casing flag goes with the whole string.
 */
#include "Game/UI/Framework/Panels/TextLabelExtension.h"

#include <string>

#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"

namespace Game {

void TextLabelExtension::SetTextFixedTranslated(Engine::Text& label, std::string_view key,
                                                std::optional<std::string_view> postfix, bool isFirstCharToUpper)
{
    std::string text = Translator::Singleton().Translate(key);
    if (postfix) text += *postfix;
    label.SetTextFixed(text, isFirstCharToUpper);
}

} // namespace Game
