#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "game_proto.common.pb.h"

namespace Game::Elements {

namespace ResourceViewTypes {
using Amount = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;

// What a resource view shows; the dialogs also hold upgrade costs in this form.
class IModel {
public:
    virtual ~IModel() = default;
    virtual const std::string& Kind() const = 0;
    virtual Amount GetAmount() const = 0;
    // A sprite name; none hides the icon.
    virtual std::optional<std::string> Icon() const = 0;
    // Shown in place of the amount when present.
    virtual std::optional<std::string> CustomAmountText() const = 0;
};

class Model final : public IModel {
public:
    // A missing amount is an ArgumentNullException of "amount".
    Model(std::string kind, Amount amount, std::optional<std::string> icon = std::nullopt,
          std::optional<std::string> customAmountText = std::nullopt);
    const std::string& Kind() const override { return kind; }
    Amount GetAmount() const override { return amount; }
    std::optional<std::string> Icon() const override { return icon; }
    std::optional<std::string> CustomAmountText() const override { return customAmountText; }

private:
    std::string kind;
    Amount amount;
    std::optional<std::string> icon;
    std::optional<std::string> customAmountText;
};

// A protocol resource: its kind is its sprite, its count reads with group separators ("1,234,567").
class ResourceAdapter final : public IModel {
public:
    explicit ResourceAdapter(PResource resource) : resource(std::move(resource)) {}
    const std::string& Kind() const override { return resource.kind(); }
    // A fresh constant at every read.
    Amount GetAmount() const override;
    std::optional<std::string> Icon() const override { return resource.kind(); }
    std::optional<std::string> CustomAmountText() const override;

private:
    PResource resource;
};

using ModelPtr = std::shared_ptr<const IModel>;
struct ClickedEventArgs {
    ModelPtr Model;
};
} // namespace ResourceViewTypes

// A resource icon with an amount that follows the model's reactive amount.
class ResourceView final : public AbstractView<ResourceViewTypes::ModelPtr>, public Engine::IPointerClick {
public:
    using ModelPtr = ResourceViewTypes::ModelPtr;
    using ClickedEventArgs = ResourceViewTypes::ClickedEventArgs;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> amount;

    Engine::Event<ResourceView&, const ClickedEventArgs&>& Clicked() { return clicked; }
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    virtual void OnClicked(const ClickedEventArgs& e) { clicked.Raise(*this, e); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Event<ResourceView&, const ClickedEventArgs&> clicked;
    LatestSpriteRequest request;
};

} // namespace Game::Elements
