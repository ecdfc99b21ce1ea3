#pragma once

#include <string>
#include <vector>

#include "Engine/Resources/ScriptableObject.h"
#include "Game/UIBase/ColorsBank/IColorsBank.h"

namespace Game {

class SerializableColorsBankItem final : public IColorsBankItem {
public:
    SerializableColorsBankItem() = default;
    SerializableColorsBankItem(std::string id, Engine::Color color, std::vector<std::string> keys)
        : id(std::move(id)), color(color), keys(std::move(keys))
    {
    }

    const std::string& Id() const override { return id; }
    Engine::Color Color() const override { return color; }
    const std::vector<std::string>& Keys() const override { return keys; }
    void SortKeys();

private:
    std::string id;
    Engine::Color color;
    std::vector<std::string> keys;
};

// The colour bank's settings asset: {"items": [{"id": ..., "color": {"r", "g", "b", "a"}, "keys": [...]}]},
// channels as floats from 0 to 1.
class ScriptableColorsBank final : public Engine::ScriptableObject, public IColorsBank {
public:
    ScriptableColorsBank() = default;
    explicit ScriptableColorsBank(std::vector<SerializableColorsBankItem> items) : items(std::move(items)) {}

    Engine::Color Get(std::string_view key) const override;
    bool TryGet(std::string_view key, Engine::Color& color) const override;
    std::vector<const IColorsBankItem*> Items() const override;

    // An editing action: items in the order of their ids, then each item's keys in order.
    void Sort();

    void Deserialize(const nlohmann::json& json) override;
    std::string ToString() const override { return Name() + " (ScriptableColorsBank)"; }

private:
    const SerializableColorsBankItem* Find(std::string_view key) const;

    std::vector<SerializableColorsBankItem> items;
};

} // namespace Game
