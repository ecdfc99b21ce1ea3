/*
 * Declares a booster card view and the model it shows. The model carries a closed flag, names for
 * the back and front, and a shared content object whose concrete type is told by Type(). The view
 * keeps its object references in Parts, which outside code fills through GetParts(). Clicks leave
 * through an event that carries a copy of the model, and a running tap is tracked by the token
 * source that can cancel its wait.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Timeline/Director.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Subsystems/Tickable/ITimer.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"
#include "Game/UI/Framework/Views/AbstractView.h"

namespace Game::Dialogs {

namespace BoosterCardViewTypes {

// The numbers are written out, so reordering the names leaves the values alone. A new kind also
// needs a content struct that returns it from Type().
enum class ContentType : int { CallCard = 0, PetRelated = 1, Resource = 2 };
enum class PetRelatedContentSubType : int { Ability = 0, Pet = 1 };

// What an opened card holds; `PackSize` is how many cards it stands for.
struct AbstractContent {
    // Lets a derived content, with its strings, be destroyed through a pointer to this base.
    virtual ~AbstractContent() = default;
    virtual ContentType Type() const = 0;
    // Stays 0 unless the creator sets it; of the three contents only ResourceContent gives itself
    // another value.
    int PackSize = 0;
};

// A card that stands for a pack of cards.
struct CallCardContent final : AbstractContent {
    ContentType Type() const override { return ContentType::CallCard; }
};

// Holds both progress models at once, so the view needs no other source for the earlier one.
struct PetRelatedContent final : AbstractContent {
    ContentType Type() const override { return ContentType::PetRelated; }
    PetRelatedContentSubType SubType = PetRelatedContentSubType::Ability;
    std::string Icon;
    int Level = 0;
    Game::SimpleProgressbarView::Model PrevProgressPanel;
    Game::SimpleProgressbarView::Model CurProgressPanel;
    bool IsNew = false;
};

struct ResourceContent final : AbstractContent {
    // PackSize belongs to the base, so it cannot go in an initializer list here and is set in the
    // body: a resource card stands for one card.
    ResourceContent() { PackSize = 1; }
    ContentType Type() const override { return ContentType::Resource; }
    std::string Icon;
    int Amount = 0;
    Engine::Color Color = Engine::Color::White();
};

// Copies of a model share one Content, which is const and so cannot be changed through any of
// them. A default model is a closed card with null Content. An absent front background or
// description is distinct from an empty one.
struct Model {
    int Id = 0;
    std::string Kind;
    bool Closed = true;
    std::string BackSideBackground;
    bool IsPetBackSideBackground = false;
    std::optional<std::string> FrontSideBackground;
    std::shared_ptr<const AbstractContent> Content;
    std::optional<std::string> Description;
};

// Holds the model by value, so a handler may keep the arguments after the view has moved on to
// another model.
struct ClickedEventArgs {
    BoosterCardViewTypes::Model Model;
};

} // namespace BoosterCardViewTypes

// The earlier booster card: its back while closed; open, a front and one of three contents (a card standing for
// a pack, a pet's card with its level and progress, a resource with its amount); closed, opening, opened and tap
// sequences; a click event. No dialog shows it any more; it stays for content made for it.
class BoosterCardView final : public AbstractView<BoosterCardViewTypes::Model> {
public:
    using Model = BoosterCardViewTypes::Model;
    using ContentType = BoosterCardViewTypes::ContentType;
    static constexpr const char* tapState = "tap";
    static constexpr const char* tapOpenedState = "tap_opened";

    struct Parts {
        Engine::Ref<Engine::GameObject> contentRoot;
        Engine::Ref<Engine::Animator> animator;
        Engine::Ref<Engine::Image> backSideBackground;
        Engine::Ref<Engine::GameObject> petBackSideContainer;
        Engine::Ref<Engine::Image> petBackSideBackground;
        Engine::Ref<Engine::Image> frontSideBackground;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Director> closedSequence;
        Engine::Ref<Engine::Director> openingSequence;
        Engine::Ref<Engine::Director> openedSequence;
        Engine::Ref<Engine::Text> newText;
        Engine::Ref<Engine::Text> cardsCountText;
        Engine::Ref<Engine::Text> descriptionText;
        Engine::Color cardsCountDefaultColor = Engine::Color::White();
        Engine::Color cardsCountCallCardColor = Engine::Color::White();
        Engine::Ref<Engine::GameObject> callCardContainer;
        Engine::Ref<Engine::GameObject> petRelatedContainer;
        Engine::Ref<Engine::Image> abilityIcon;
        Engine::Ref<Engine::GameObject> petAvatarContainer;
        Engine::Ref<Engine::Image> petAvatar;
        Engine::Ref<Engine::GameObject> levelContainer;
        Engine::Ref<Engine::Text> levelText;
        Engine::Ref<Elements::SimpleProgressbarView> progressPanel;
        Engine::Ref<Engine::GameObject> resourceContainer;
        Engine::Ref<Engine::Image> resourceIcon;
        Engine::Ref<Engine::Text> resourceAmountText;
        float petRelatedProgressRefreshDelay = 2.0f;
    };
    // Hands out the view's own Parts, not a copy, so whoever builds the card writes straight into
    // it.
    Parts& GetParts() { return parts; }

    Engine::Event<const BoosterCardViewTypes::ClickedEventArgs&>& Clicked() { return clicked; }
    // The opening sequence runs once, with the new model.
    void Open(Model newModel);
    void PlayTap();
    void RunActionsSequence(const Engine::Ref<Engine::Director>& sequence);
    void SetDescriptionActive(bool active);
    // The message is a std::string, so its text is built before the call even when the condition
    // holds.
    static void AssertIsTrue(bool condition, const std::string& message);
    // A tap counts as running for as long as the token source exists, so ending one means
    // resetting tapWait; cancelling alone is not enough.
    bool IsTapRunning() const { return tapWait != nullptr; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDisableInternal() override;
    void OnDestroyInternal() override;

private:
    void StopAll();
    void RefreshBack();
    void RefreshOpened();
    void RefreshContent(const BoosterCardViewTypes::AbstractContent& content);
    // Static with an explicit self: the raw pointer does not keep the view alive during the wait.
    // The token is taken by value, so the coroutine has its own copy.
    static Engine::Task<> WaitTapEnd(BoosterCardView* self, bool closed, Engine::CancellationToken token);

    Parts parts;
    bool needOpening = false;
    bool isStopping = false;
    Engine::Event<const BoosterCardViewTypes::ClickedEventArgs&> clicked;
    std::vector<Engine::Subscription> wiring;
    std::unique_ptr<Engine::CancellationTokenSource> tapWait;
    std::shared_ptr<ITimeDisposable> progressRefresh;
    // Back, front and content each have their own request, so a new load for one image does not
    // replace a pending load for another.
    Elements::LatestSpriteRequest backSprite;
    Elements::LatestSpriteRequest frontSprite;
    Elements::LatestSpriteRequest contentSprite;
};

} // namespace Game::Dialogs
