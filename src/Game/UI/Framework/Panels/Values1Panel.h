#pragma once

#include <array>
#include <optional>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IObservable.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class GameObject;
class Image;
class Text;
} // namespace Engine

namespace Game::Values1PanelTypes {

// One amount: a resource kind and the text of its count, followed for as long as the display lasts.
class Value {
public:
    // An empty kind or count is an ArgumentNullException of "kind" or "count".
    Value(std::string kind, Engine::Observable<std::string> count);

    const std::string& Kind() const { return kind; }
    const Engine::Observable<std::string>& Count() const { return count; }

private:
    std::string kind;
    Engine::Observable<std::string> count;
};

struct Model {
    std::optional<Value> Value1;
    std::optional<Value> Value2;
    std::optional<Value> Value3;
};

} // namespace Game::Values1PanelTypes

namespace Game {

// Up to three amounts with their icons, as dialog headers show the player's resources.
class Values1Panel final : public AbstractView<Values1PanelTypes::Model> {
public:
    using Model = Values1PanelTypes::Model;
    using Value = Values1PanelTypes::Value;

    struct Slot {
        Engine::Ref<Engine::GameObject> container;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Text> text;
    };

    void Bind(Engine::Ref<Engine::GameObject> valuesContainer, std::array<Slot, 3> slots);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;

private:
    void Apply(const Slot& slot, const std::optional<Value>& value);

    Engine::Ref<Engine::GameObject> valuesContainer;
    std::array<Slot, 3> slots;
};

} // namespace Game
