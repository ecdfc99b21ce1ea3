#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/ViewModels/CardViewModel.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Engine {
class HorizontalOrVerticalLayout;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace Engine

namespace Game {
class Pet;
}

namespace Game::Elements {

class CommonProgressbarView;

// A common bar with its amount text "{0}/{1}", coloured while an upgrade is possible and hidden at the final
// level.
class CommonProgressbarPanelView final : public AbstractView<Game::SimpleProgressbarView::Model> {
public:
    using Model = Game::SimpleProgressbarView::Model;

    struct Parts {
        Engine::Ref<CommonProgressbarView> progressbarView;
        Engine::Ref<Engine::RectTransform> amountTextContainer;
        Engine::Ref<Engine::Text> amountText;
        Engine::Color defaultAmountTextColor = Engine::Color::White();
        Engine::Color upgradePossibleAmountTextColor = Engine::Color::White();
    };
    Parts& GetParts() { return parts; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
};

// Evenly spaced ticks over a bar: n ticks cut it into n + 1 equal parts (with the ticks centred in their
// layout group without margins).
class ProgressbarDelimiters final : public AbstractView<Game::ProgressbarDelimiters::Model> {
public:
    using Model = Game::ProgressbarDelimiters::Model;

    Engine::Ref<Engine::HorizontalOrVerticalLayout> delimitersContainer;
    std::size_t DelimiterCount() const { return delimiters.size(); }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::vector<Engine::Ref<Engine::Transform>> delimiters;
};

namespace LevelProgressPanelTypes {
struct Model {
    Model() = default;
    Model(int level, Game::SimpleProgressbarView::Model expProgress) : Level(level), ExpProgress(std::move(expProgress))
    {
    }
    static Model Create(const Pet& pet);

    int Level = 0;
    Game::SimpleProgressbarView::Model ExpProgress;
};
} // namespace LevelProgressPanelTypes

namespace StarsProgressPanelTypes {
struct Model {
    Model() = default;
    Model(std::string avatar, Game::SimpleProgressbarView::Model progress)
        : Avatar(std::move(avatar)), Progress(std::move(progress))
    {
    }
    static Model Create(const Pet& pet);

    std::string Avatar;
    Game::SimpleProgressbarView::Model Progress;
};
} // namespace StarsProgressPanelTypes

// A view that reports taps on itself: the pointer's click calls `OnClicked`, which raises `Clicked` with the view.
template <class TSelf, class TModel>
class ClickableView : public AbstractView<TModel>, public Engine::IPointerClick {
public:
    Engine::Event<TSelf&>& Clicked() { return clicked; }
    void OnPointerClick(Engine::PointerEventData& data) override
    {
        (void)data;
        OnClicked();
    }

protected:
    virtual void OnClicked() { clicked.Raise(static_cast<TSelf&>(*this)); }

private:
    Engine::Event<TSelf&> clicked;
};

// The pet's level panel: title, level number and experience bar; tappable.
class LevelProgressPanel final : public ClickableView<LevelProgressPanel, LevelProgressPanelTypes::Model> {
public:
    using Model = LevelProgressPanelTypes::Model;

    struct Parts {
        Engine::Ref<Engine::Text> titleText;
        Engine::Ref<Engine::Text> levelText;
        Engine::Ref<CommonProgressbarPanelView> progressbarPanelView;
    };
    Parts& GetParts() { return parts; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
};

// The pet's stars panel: avatar, bar of cards towards the next star and a mark while it can be upgraded.
class StarsProgressPanel final : public ClickableView<StarsProgressPanel, StarsProgressPanelTypes::Model> {
public:
    using Model = StarsProgressPanelTypes::Model;

    struct Parts {
        Engine::Ref<Engine::Image> avatar;
        Engine::Ref<CommonProgressbarPanelView> progressbarPanelView;
        Engine::Ref<Engine::Transform> notification;
    };
    Parts& GetParts() { return parts; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
    LatestSpriteRequest avatarSprite;
};

namespace StarViewTypes {
struct Model {};
} // namespace StarViewTypes

// One star of a row; the row's pool loads the star sprite into its icon.
class StarView final : public AbstractView<StarViewTypes::Model> {
public:
    using Model = StarViewTypes::Model;

    Engine::Ref<Engine::Image> icon;
    Engine::Image* Icon() const { return icon.Get(); }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Game::Elements
