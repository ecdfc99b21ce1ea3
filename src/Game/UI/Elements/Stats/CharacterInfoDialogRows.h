#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Engine {
class Transform;
}

namespace Game::Elements {

namespace CharacterInfoDialogStatViewTypes {
enum class ModifiedValueType : int { Increased = 0, Decreased = 1 };

// One characteristic: its title (already translated) and its live value, shown raised or lowered when told.
class Model {
public:
    Model(std::string title, std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> value,
          std::optional<ModifiedValueType> modifiedValueType)
        : Title(std::move(title)), Value(std::move(value)), ModifiedValueType(modifiedValueType)
    {
    }
    std::string Title;
    std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>> Value;
    std::optional<CharacterInfoDialogStatViewTypes::ModifiedValueType> ModifiedValueType;
};
using ModelPtr = std::shared_ptr<const Model>;
} // namespace CharacterInfoDialogStatViewTypes

// One characteristic of a pet in its information dialog: the value follows the model for the display.
class CharacterInfoDialogStatView final : public AbstractView<CharacterInfoDialogStatViewTypes::ModelPtr> {
public:
    using Model = CharacterInfoDialogStatViewTypes::Model;
    using ModifiedValueType = CharacterInfoDialogStatViewTypes::ModifiedValueType;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> valueText;
    Engine::Color defaultValueColor = Engine::Color::White();
    Engine::Color increasedValueColor = Engine::Color::White();
    Engine::Color decreasedValueColor = Engine::Color::White();

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Show(const Model& model, int value);
};

namespace CharacterInfoDialogStateViewTypes {
// One status effect of a pet.
class Model {
public:
    Model(std::string kind, std::optional<int> count, std::string description, std::string stats, Engine::Color color)
        : Kind(std::move(kind)), Count(count), Description(std::move(description)), Stats(std::move(stats)),
          Color(color)
    {
    }
    std::string Kind;
    std::optional<int> Count;
    std::string Description;
    std::string Stats;
    Engine::Color Color;
    // "[Model: Kind={0}, Count={1}, Description={2}, Stats={3}, Color={4}]"
    std::string ToString() const;
};
using ModelPtr = std::shared_ptr<const Model>;
} // namespace CharacterInfoDialogStateViewTypes

// One status effect of a pet in its information dialog, with a delimiter line below it.
class CharacterInfoDialogStateView final : public AbstractView<CharacterInfoDialogStateViewTypes::ModelPtr> {
public:
    using Model = CharacterInfoDialogStateViewTypes::Model;

    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Transform> countTextContainer;
    Engine::Ref<Engine::Text> countText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Text> statsText;
    Engine::Ref<Engine::Image> delimiter;

    void HideDelimiter();

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    LatestSpriteRequest request;
};

} // namespace Game::Elements
