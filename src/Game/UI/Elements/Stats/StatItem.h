#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Transform;
}

namespace Game::Elements {

namespace StatItemTypes {
struct ValueModel {
    ValueModel() = default;
    ValueModel(int value, bool isHighlighted) : Value(value), IsHighlighted(isHighlighted) {}
    int Value = 0;
    bool IsHighlighted = false;
};

struct Model {
    Model() = default;
    Model(ValueModel value1, ValueModel value2, ValueModel value3, ValueModel value4)
        : Value1(value1), Value2(value2), Value3(value3), Value4(value4)
    {
    }
    ValueModel Value1, Value2, Value3, Value4;
};

// How one number is drawn: its colour and the largest size its label may grow to.
struct TextSettings {
    Engine::Color color = Engine::Color::White();
    float fontSize = 36.0f;
    Engine::Color Color() const { return color; }
    float FontSize() const { return fontSize; }
};
} // namespace StatItemTypes

// A row of four numbers, each in the default or the highlighted style, that folds and unfolds vertically.
class StatItem final : public AbstractView<StatItemTypes::Model> {
public:
    using Model = StatItemTypes::Model;
    using ValueModel = StatItemTypes::ValueModel;
    using TextSettings = StatItemTypes::TextSettings;

    Engine::Ref<Engine::Text> value1Text;
    Engine::Ref<Engine::Text> value2Text;
    Engine::Ref<Engine::Text> value3Text;
    Engine::Ref<Engine::Text> value4Text;
    TextSettings defaultTextSettings;
    TextSettings highlightedTextSettings;

    // Folds (`show` false) or unfolds the row: its vertical scale runs linearly to 0 or 1 over `duration`
    // seconds after `beforePlayDelay`, the other axes untouched. With neither delay nor duration it is set at
    // once. A new call replaces the running one.
    void RefreshScale(bool show, float beforePlayDelay, float duration);
    // The same for any transform; `disposable` is the caller's slot for that transform's running fold.
    static void RefreshScale(Engine::Transform& transform, Engine::Subscription& disposable, bool show,
                             float beforePlayDelay, float duration);

protected:
    // A row is always shown with a model of its own.
    bool IsDefaultModelSupported() const override;
    Model DefaultModel() const override;
    void StopExecutableInternal() override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { scaleDisposable.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Show(const Engine::Ref<Engine::Text>& label, const ValueModel& value) const;

    Engine::Subscription scaleDisposable;
};

} // namespace Game::Elements
