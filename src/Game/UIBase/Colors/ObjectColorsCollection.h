#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Component.h"

namespace Game {

// A per-object table of named colours ("enabled", "disabled", ...) that views look up by name, so that a
// screen's colours live with its objects rather than in code.
class ObjectColorsCollection final : public Engine::Component {
public:
    class Item {
    public:
        Item() = default;
        Item(std::string name, Engine::Color color) : name(std::move(name)), color(color) {}
        const std::string& Name() const { return name; }
        Engine::Color Color() const { return color; }

    private:
        std::string name;
        Engine::Color color;
    };

    void SetItems(std::vector<Item> value) { items = std::move(value); }
    const std::vector<Item>& Items() const { return items; }

    // The colour of the first item of that name (exact); pure red, with the error "not found item,
    // name='<name>', this:<path of the object>", when there is none, so a missing colour shows on screen.
    Engine::Color GetColor(std::string_view name) const;

    Engine::Component* CopyTo(Engine::GameObject& target) const override;

private:
    std::vector<Item> items;
};

} // namespace Game
