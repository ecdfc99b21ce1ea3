/*
 * Reads the bank's items from JSON and answers key lookups by a linear scan in list order. Where
 * items share a key the earlier one wins, so Sort can change which colour such a key gives.
 */
#include "Game/UIBase/ColorsBank/ScriptableColorsBank.h"

#include <algorithm>

#include "Game/Utils/Exceptions.h"

namespace Game {

namespace {

Engine::Color ReadColor(const nlohmann::json& json)
{
    if (!json.is_object()) throw ArgumentException("A colour of the colour bank must be an object with r, g, b and a");
    // Missing channels default to opaque black: {"r": 1} reads as 1, 0, 0, 1. An item without
    // "color" is given an empty object and so becomes 0, 0, 0, 1.
    const auto channel = [&](const char* name, float fallback) {
        const auto it = json.find(name);
        if (it == json.end()) return fallback;
        if (!it->is_number())
            throw ArgumentException(std::string("The colour channel '") + name + "' must be a number");
        return it->get<float>();
    };
    return {channel("r", 0.0f), channel("g", 0.0f), channel("b", 0.0f), channel("a", 1.0f)};
}

} // namespace

void SerializableColorsBankItem::SortKeys()
{
    std::sort(keys.begin(), keys.end());
}

// The shared lookup behind Get and TryGet, which is why an empty key throws from TryGet as well.
// The pointer refers into the item list.
const SerializableColorsBankItem* ScriptableColorsBank::Find(std::string_view key) const
{
    if (key.empty()) throw ArgumentNullException("key");
    for (const auto& item : items)
        if (std::find(item.Keys().begin(), item.Keys().end(), key) != item.Keys().end()) return &item;
    return nullptr;
}

Engine::Color ScriptableColorsBank::Get(std::string_view key) const
{
    const auto* item = Find(key);
    if (!item) throw KeyNotFoundException("Not found item with key: " + std::string(key));
    return item->Color();
}

bool ScriptableColorsBank::TryGet(std::string_view key, Engine::Color& color) const
{
    const auto* item = Find(key);
    // The output is written on a miss too, so the caller's earlier value does not survive.
    color = item ? item->Color() : Engine::Color::Clear();
    return item != nullptr;
}

std::vector<const IColorsBankItem*> ScriptableColorsBank::Items() const
{
    std::vector<const IColorsBankItem*> out;
    out.reserve(items.size());
    // These point into the item vector: Deserialize replaces what they refer to, and Sort moves
    // other items into their places.
    for (const auto& item : items) out.push_back(&item);
    return out;
}

void ScriptableColorsBank::Sort()
{
    // Stable, so items with equal ids keep their relative order.
    std::stable_sort(items.begin(), items.end(), [](const auto& x, const auto& y) { return x.Id() < y.Id(); });
    for (auto& item : items) item.SortKeys();
}

void ScriptableColorsBank::Deserialize(const nlohmann::json& json)
{
    if (!json.is_object()) throw ArgumentException("A ScriptableColorsBank asset must be a JSON object");
    // Items are collected here and moved into the bank only at the end, so an exception halfway
    // leaves the previous items untouched. Without "items" the bank becomes empty.
    std::vector<SerializableColorsBankItem> read;
    if (const auto it = json.find("items"); it != json.end()) {
        if (!it->is_array()) throw ArgumentException("'items' of the colour bank must be an array");
        for (const auto& item : *it) {
            if (!item.is_object()) throw ArgumentException("An item of the colour bank must be an object");
            std::vector<std::string> keys;
            // An item may lack keys, but a value that is not an array of strings makes the JSON
            // library throw.
            if (const auto k = item.find("keys"); k != item.end()) keys = k->get<std::vector<std::string>>();
            read.emplace_back(item.value("id", std::string()), ReadColor(item.value("color", nlohmann::json::object())),
                              std::move(keys));
        }
    }
    items = std::move(read);
}

} // namespace Game
