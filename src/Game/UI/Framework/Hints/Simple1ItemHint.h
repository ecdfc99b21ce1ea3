#pragma once

#include <string>

#include "Engine/Objects/Component.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Framework/Hints/AbstractItemHint.h"

namespace Game {

// One layout of the simple hint: a title and a description between two spacers.
class Simple1ItemHintElements final : public Engine::Component {
public:
    void Bind(Engine::Ref<Engine::Transform> first, Engine::Ref<Engine::Text> title,
              Engine::Ref<Engine::Text> description, Engine::Ref<Engine::Transform> last)
    {
        firstSpacer = std::move(first);
        titleText = std::move(title);
        descriptionText = std::move(description);
        lastSpacer = std::move(last);
    }
    Engine::Transform* FirstSpacer() const { return firstSpacer.Get(); }
    Engine::Text* TitleText() const { return titleText.Get(); }
    Engine::Text* DescriptionText() const { return descriptionText.Get(); }
    Engine::Transform* LastSpacer() const { return lastSpacer.Get(); }

protected:
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Engine::Transform> firstSpacer;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::Transform> lastSpacer;
};

struct Simple1ItemHintCustomArgs;

// The item hint with a title and a description, in one of two layouts.
class Simple1ItemHint final : public AbstractItemHint<Simple1ItemHintCustomArgs> {
public:
    enum class ElementsMode { Unset = 0, _1 = 1, _2 = 2 };
    using CustomArgs = Simple1ItemHintCustomArgs;

    void BindElements(Engine::Ref<Simple1ItemHintElements> first, Engine::Ref<Simple1ItemHintElements> second)
    {
        elements1 = std::move(first);
        elements2 = std::move(second);
    }
    Simple1ItemHintElements* CurElements() const { return curElements.Get(); }

protected:
    // A mode without a layout is an ArgumentException "unexpected value='<mode>'", and nothing is shown.
    void RefreshCustom(const CustomArgs& customArgs) override;
    // Keeps the spacer that parts the hint from the item on the item's side.
    void OnTransformsRefreshed(const TransformsRefreshedArgs& args) override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Engine::Ref<Simple1ItemHintElements> elements1;
    Engine::Ref<Simple1ItemHintElements> elements2;
    Engine::Ref<Simple1ItemHintElements> curElements;
};

struct Simple1ItemHintCustomArgs {
    Simple1ItemHintCustomArgs(Simple1ItemHint::ElementsMode elementsMode, std::string title, std::string description)
        : ElementsMode(elementsMode), Title(std::move(title)), Description(std::move(description))
    {
    }
    Simple1ItemHint::ElementsMode ElementsMode;
    std::string Title;
    std::string Description;
};

} // namespace Game
