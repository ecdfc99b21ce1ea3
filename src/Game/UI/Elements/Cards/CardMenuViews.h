#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/ViewModels/CardViewModel.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Engine {
class Button;
class Image;
class LayoutElement;
class Text;
class Transform;
} // namespace Engine

namespace Game::Elements {

class CardView;
class SimpleProgressbarView;

namespace CardMenuTypes {

// The actions on a card, also what the card-selection dialogs pass around for taps on tiles.
enum class ItemType : int { None = 0, Heal = 1, Select = 2, Unselect = 4, DebugUnheal = 8 };
inline ItemType operator|(ItemType a, ItemType b)
{
    return static_cast<ItemType>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool Has(ItemType set, ItemType item)
{
    return (static_cast<int>(set) & static_cast<int>(item)) != 0;
}

struct EventArgs {
    ItemType Item = ItemType::None;
    // Set on a release only.
    std::optional<float> Duration;
};
using Callback = std::function<void(const EventArgs&)>;

struct Model {
    Model() = default;
    // A missing target is an ArgumentNullException of "target".
    Model(Engine::Ref<CardView> target, ItemType itemType, Callback onClicked, Callback onPointerDown,
          Callback onPointerUp);

    Engine::Ref<CardView> Target;
    ItemType Items = ItemType::None;
    Callback OnClickedCallback;
    Callback OnPointerDownCallback;
    Callback OnPointerUpCallback;
};

} // namespace CardMenuTypes

// A small menu under a card tile with up to four actions (heal, select, unselect and, with cheats, one that lowers
// health); each reports click, press and release with the press duration. Opened only for a target.
class CardMenuView final : public AbstractView<CardMenuTypes::Model> {
public:
    using Model = CardMenuTypes::Model;
    using ItemType = CardMenuTypes::ItemType;
    using AbstractView::Display;

    struct Parts {
        Engine::Ref<Engine::Button> healButton;
        Engine::Ref<Engine::Text> healButtonText;
        Engine::Ref<Engine::Button> selectButton;
        Engine::Ref<Engine::Text> selectButtonText;
        Engine::Ref<Engine::Button> unselectButton;
        Engine::Ref<Engine::Text> unselectButtonText;
        Engine::Ref<Engine::Button> debugUnhealButton;
        Engine::Ref<Engine::Text> debugUnhealButtonText;
    };
    Parts& GetParts() { return parts; }

    void Display(Engine::Ref<CardView> target, ItemType itemType, CardMenuTypes::Callback onClickedCallback,
                 CardMenuTypes::Callback onPointerDownCallback, CardMenuTypes::Callback onPointerUpCallback);
    // The menu is only opened for a target: NotSupportedException.
    void Display(bool refresh = true) override;
    // The cheats' switch the debug action follows (the server client's by default).
    static std::function<bool()>& CheatsEnabled();

    // A button's pointer, as the input module reports it.
    void ItemClick(ItemType item);
    void ItemPointerDown(ItemType item);
    void ItemPointerUp(ItemType item);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    Parts parts;
    Engine::CompositeDisposable buttons;
    std::optional<double> menuItemPointerDownTime;
};

namespace MemberCardTypes {
struct Model {
    std::optional<Game::CardView::Model> Card;
};
struct ClickedEventArgs {
    Model Member;
};
} // namespace MemberCardTypes

// One member slot of a team: the card's tile, or an empty-slot button; one Clicked for both.
class MemberCardView final : public AbstractView<MemberCardTypes::Model> {
public:
    using Model = MemberCardTypes::Model;
    using ClickedEventArgs = MemberCardTypes::ClickedEventArgs;

    struct Parts {
        Engine::Ref<Engine::LayoutElement> layoutElement;
        Engine::Ref<CardView> cardView;
        Engine::Ref<Engine::Transform> emptyCardView;
        Engine::Ref<Engine::Button> emptyCardViewButton;
        Engine::Ref<Engine::Text> emptyCardViewText;
    };
    Parts& GetParts() { return parts; }

    Engine::Event<MemberCardView&, const ClickedEventArgs&>& Clicked() { return clicked; }
    void ClearEvents() { clicked.Clear(); }
    CardView* GetCardView() const;
    void SetWidth(float width);
    void SetIconOffset(Engine::Vector2 offset);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RaiseClicked();

    Parts parts;
    Engine::Event<MemberCardView&, const ClickedEventArgs&> clicked;
    Engine::CompositeDisposable wiring;
};

namespace SkillCardTypes {
struct Model {
    Model() = default;
    Model(int progressCur, int progressMax, bool isFullScore, int level, std::string skillKindCard,
          const std::shared_ptr<const BaseCard>& baseCard);

    // Cur over Max clamped to 0..1; 0 over 0 is full.
    float NormalizedProgress() const;

    int ProgressCur = 0;
    int ProgressMax = 0;
    bool IsFullScore = false;
    int Level = 0;
    std::string SkillKindCard;
    Game::SimpleProgressbarView::Model ProgressPanel;
};
} // namespace SkillCardTypes

// The large tile of a special skill card in its information dialog.
class SkillCardScript final : public AbstractView<SkillCardTypes::Model> {
public:
    using Model = SkillCardTypes::Model;

    struct Parts {
        Engine::Ref<Engine::Image> avatar;
        Engine::Ref<Engine::Image> progressbarFiller;
        Engine::Ref<Engine::Text> progressbarText;
        Engine::Ref<SimpleProgressbarView> progressPanel;
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<Engine::Transform> upgrade1Icon;
        Engine::Ref<Engine::Transform> upgrade2Icon;
        Engine::Ref<Engine::Image> glow;
        Engine::Ref<Engine::Text> levelText;
        Engine::Color fullBarText = Engine::Color::White();
        Engine::Color notFullBarText = Engine::Color::White();
        std::string fullBarSprite;
        std::string notFullBarSprite;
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
    LatestSpriteRequest fillerSprite;
};

} // namespace Game::Elements
