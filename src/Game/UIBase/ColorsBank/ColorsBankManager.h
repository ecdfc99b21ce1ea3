#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UIBase/ColorsBank/IColorsBank.h"

namespace Game {

class Logger;

// The colour bank of the UI, loaded from its settings asset on first use and kept until the soft restart.
class ColorsBankManager final : public ObjectSingleton<ColorsBankManager> {
public:
    static constexpr std::string_view path = "ColorsBank";

    // Loads the asset; a missing one is KeyNotFoundException "Not found scriptableColorsBank, path:ColorsBank".
    ColorsBankManager();
    // A bank given by the caller (tests, tools).
    explicit ColorsBankManager(std::shared_ptr<const IColorsBank> bank) : bank(std::move(bank)) {}

    static const IColorsBank& Bank();
    const IColorsBank& OwnBank() const { return *bank; }

    // The text with the override colours of one entity kind applied: an item with a key "override <old id>
    // for <entityKind>" puts its colour wherever the old item's colour stands in the text as "RRGGBBAA".
    static std::string TryUseOverriddenColorsForText(std::string_view entityKind, std::string text);
    std::string UseOverriddenColors(std::string_view entityKind, std::string text) const;

    // The colour as it stands in colour tags: eight upper-case hexadecimal digits, red, green, blue, alpha.
    static std::string Hex(Engine::Color color);

private:
    static const Logger& logger();

    std::shared_ptr<const IColorsBank> bank;
};

} // namespace Game
