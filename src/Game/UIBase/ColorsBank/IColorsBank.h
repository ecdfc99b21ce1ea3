#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"

namespace Game {

// One named colour and the keys under which texts ask for it.
class IColorsBankItem {
public:
    virtual ~IColorsBankItem() = default;
    virtual const std::string& Id() const = 0;
    virtual Engine::Color Color() const = 0;
    virtual const std::vector<std::string>& Keys() const = 0;
};

// The named colours of the UI's texts, looked up by key.
class IColorsBank {
public:
    virtual ~IColorsBank() = default;
    // The colour of the first item (in list order) that has the key; KeyNotFoundException when none has it,
    // ArgumentNullException of "key" for an empty key.
    virtual Engine::Color Get(std::string_view key) const = 0;
    // The same, false (and the colour 0, 0, 0, 0) when no item has the key.
    virtual bool TryGet(std::string_view key, Engine::Color& color) const = 0;
    virtual std::vector<const IColorsBankItem*> Items() const = 0;
};

} // namespace Game
