#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Engine/Objects/Component.h"

namespace Engine {

// A text label of the UI: the text the player sees on its object. Laying it out and drawing it belong to the
// UI layer; this holds what is shown. Texts are UTF-8.
class Text : public Component {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // The way game code writes a label: with `isFirstCharToUpper` the text's first character is made upper case
    // (as a character, so a Cyrillic first letter is changed too, not a byte of it). Never fails.
    void SetTextFixed(std::string_view value, bool isFirstCharToUpper = true);

    // The text with its first character in upper case. Letters of the Latin, Greek and Cyrillic alphabets have
    // one; any other first character, an empty text and one that is not valid UTF-8 come back unchanged.
    static std::string FirstCharToUpper(std::string_view value);

private:
    std::string text;
};

} // namespace Engine
