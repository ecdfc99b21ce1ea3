#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/CompositeDisposable.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/Subscription.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/ViewModels/CardViewModel.h"

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Image;
class LayoutElement;
class RectTransform;
class Text;
class Transform;
} // namespace Engine

namespace Game::Elements {

class ProgressbarDelimiters;
class SimpleProgressbarView;
class CardView;

namespace CardViewTypes {

struct ClickedEventArgs {
    Game::CardView::Model Model;
};
struct HealButtonEventArgs {
    std::optional<float> ElapsedTime;
};
// The heal button's look while it cannot be used; the disposables keep `IsDisabledRP` alive and end with the
// tile's heal button subscriptions.
class HealButtonStateArgs {
public:
    using BoolRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<bool>>;
    // A missing flag or list of disposables is an ArgumentNullException naming it.
    HealButtonStateArgs(std::optional<std::string> enabledMaterial, std::optional<std::string> disabledMaterial,
                        BoolRP isDisabledRP,
                        std::shared_ptr<std::vector<Engine::Subscription>> isDisabledRPDisposables);

    std::optional<std::string> EnabledMaterial;
    std::optional<std::string> DisabledMaterial;
    BoolRP IsDisabledRP;
    std::shared_ptr<std::vector<Engine::Subscription>> IsDisabledRPDisposables;
};

// What a debug panel shows of a card; the debug panels implement it, a tile without one shows nothing.
class IDebugPetSlotPanel {
public:
    enum class State { Locked, Unlocked };
    virtual ~IDebugPetSlotPanel() = default;
    virtual void Display(const std::string& kind, PBaseCardType cardType, State state,
                         const std::optional<std::string>& characterKind, std::optional<int> slotId) = 0;
    virtual void Hide() = 0;
    // Drops the handlers of its completed actions: a dialog that takes a tile from a pool drops the previous
    // owner's. A panel that raises nothing has nothing to drop.
    virtual void ClearEvents() {}
    // The panel a copy of the tile holds: the copied panel, when the tile's copy took one along; none by default.
    virtual std::shared_ptr<IDebugPetSlotPanel> CopyFor(const Engine::CloneMap& map) const
    {
        (void)map;
        return nullptr;
    }
};

} // namespace CardViewTypes

// The tile of one card of the player's collection: icon and name, level and stars, the locked look with its
// open-possible hint, a progress bar with optional ticks, a second segmented bar, the time until full, a heal
// button that reports press, release and press duration, a badge and a passive marker.
class CardView final : public AbstractView<Game::CardView::Model> {
public:
    using Model = Game::CardView::Model;
    using ClickedEventArgs = CardViewTypes::ClickedEventArgs;
    using HealButtonEventArgs = CardViewTypes::HealButtonEventArgs;
    using HealButtonStateArgs = CardViewTypes::HealButtonStateArgs;
    using HealCallback = std::function<void(const HealButtonEventArgs&)>;
    static constexpr int baseDelimitersCount = 5;
    // The tile's refresh lines ("Refersh ...", "has progress : ...") go to a debug log that is off unless asked.
    static bool DebugLogEnabled;

    struct Parts {
        Engine::Ref<Engine::LayoutElement> layoutElement;
        bool hasLayoutElement = false;
        Engine::Ref<Engine::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Image> icon;
        bool hasLockedIconBg = false;
        Engine::Ref<Engine::Transform> lockedIconBg;
        Engine::Ref<Engine::Transform> lockedIconOverlay;
        Engine::Ref<Engine::Image> extraIconFiller;
        Engine::Ref<Engine::Image> lockImage;
        bool hasIconFrame = false;
        Engine::Ref<Engine::Image> iconFrame;
        float defaultIconFrameAlpha = 1.0f;
        float lockedIconFrameAlpha = 0.5f;
        Engine::Ref<Engine::Transform> headerPanel;
        Engine::Ref<Engine::Transform> starsContainer;
        Engine::Ref<Engine::Text> starsText;
        Engine::Ref<Engine::Text> levelText;
        bool hasLevelShortText = false;
        Engine::Ref<Engine::Text> levelShortText;
        bool hasNameText = false;
        Engine::Ref<Engine::Text> nameText;
        bool hasNotifications = false;
        Engine::Ref<Engine::Transform> notificationsContainer;
        Engine::Ref<Engine::Image> notificationsImage;
        Engine::Ref<Engine::Text> notificationsText;
        bool hasNotifications2Image = false;
        Engine::Ref<Engine::Image> notifications2Image;
        Engine::Ref<Engine::Text> openPossibleText;
        Engine::Ref<Engine::Image> openPossibleIcon;
        bool hasOpenPossible2Icon = false;
        Engine::Ref<Engine::Image> openPossible2Icon;
        Engine::Ref<Engine::Image> progressPanelBg;
        Engine::Ref<SimpleProgressbarView> progressbarView;
        bool hasProgressbar2 = false;
        Engine::Ref<Engine::RectTransform> progressbar2Filler;
        Engine::Ref<ProgressbarDelimiters> progressbarDelimiters;
        Engine::Ref<Engine::RectTransform> progressbarDelimitersArea;
        Engine::Ref<Engine::Transform> progressTopPanel;
        Engine::Ref<Engine::Transform> progressBottomPanel;
        Engine::Ref<Engine::Transform> progressBottomPanelBg;
        std::vector<Engine::Ref<Engine::Transform>> progressBottomSpacers;
        Engine::Ref<Engine::Image> progressCardsIcon;
        Engine::Ref<Engine::Transform> progressTimePanel;
        Engine::Ref<Engine::Text> progressTimeText;
        Engine::Ref<Engine::RectTransform> progressFillerContainer;
        std::vector<Engine::Ref<Engine::RectTransform>> adjustableToProgressFillerContainer;
        float deltaWidthAdjustableToProgressFillerContainer = 0.0f;
        Engine::Ref<Engine::Button> healButton;
        bool hasIconBlackout = false;
        Engine::Ref<Engine::Transform> iconBlackout;
        std::string iconBlackoutMaterial;
        bool hasPassiveIndicator = false;
        Engine::Ref<Engine::Transform> passiveIndicatorContainer;
        Engine::Ref<Engine::Image> passiveIndicatorBg;
        Engine::Color nearlyOpenPossibleTextColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
        Engine::Color fullyOpenPossibleTextColor{0.0f, 1.0f, 0.0f, 1.0f};
        Engine::Color defaultProgressPanelBgColor = Engine::Color::White();
        Engine::Color lockedProgressPanelBgColor = Engine::Color::Black();
        bool hasUpgradeProgressPanelBgColor = false;
        Engine::Color upgradeProgressPanelBgColor{0.0f, 1.0f, 0.0f, 1.0f};
        std::string disabledMaterial;
    };

    Parts& GetParts() { return parts; }
    // The debug panel of the card; none hides nothing and shows nothing.
    void SetDebugPetSlotPanel(std::shared_ptr<CardViewTypes::IDebugPetSlotPanel> panel)
    {
        debugPanel = std::move(panel);
    }
    const std::shared_ptr<CardViewTypes::IDebugPetSlotPanel>& DebugPetSlotPanel() const { return debugPanel; }

    Engine::Event<CardView&, const ClickedEventArgs&>& Clicked() { return clicked; }
    void OnClicked();
    // Drops every click handler and the heal button's subscriptions; owners call it before subscribing a tile
    // taken from a pool.
    void ClearEvents();

    void FillHealButton(HealCallback onClickedCallback, HealCallback onPointerDownCallback,
                        HealCallback onPointerUpCallback, std::shared_ptr<HealButtonStateArgs> stateArgs);
    // Seconds since the heal button was pressed; 0 while it is not.
    float CalcElapsedTime() const;
    void ShowHealButton();
    // The heal button's pointer, as the input module reports it.
    void HealButtonPointerDown();
    void HealButtonPointerUp();
    void HealButtonClick();

    void AnimateFillingProgress(float speed, CurMaxProgress::IntRP customCurRP,
                                std::function<void(const CurMaxProgress&)> onTickCallback);
    void StopAnimateFillingProgress();

    void SetAlpha(float value);
    void SetScale(float value);
    void SetWidth(float width);
    void SetIconOffset(Engine::Vector2 offset);
    bool IsProgressBottomPanelActive() const;
    bool IsEnoughMoney() const;
    bool IsTimeSubscribed() const { return !progressTimeDisposable.IsEmpty(); }

    static void RefreshDebugPetSlotPanel(CardViewTypes::IDebugPetSlotPanel* panel, const Model& model);
    // Scales the filler container (and the rects that follow it) by the tick count: (d + 1) / 5 in 0.2..1.
    static void RefreshProgressbarExtraElements(Engine::RectTransform* progressFillerContainer,
                                                const std::optional<Game::ProgressbarDelimiters::Model>& delimiters,
                                                float baseWidth, float deltaWidth,
                                                const std::vector<Engine::Ref<Engine::RectTransform>>& adjustables);
    // The second bar's filled segments out of d + 1, kept within 0..d + 1 however odd the numbers.
    static float SegmentedFraction(int cur, int max, int delimiters);

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void StopExecutableInternal() override;
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshNotifications(const std::optional<int>& count, bool openPossible);
    void RefreshLevelText(int level);
    void RefreshStars(const std::optional<int>& stars);
    void RefreshProgressTime();
    void RefreshProgressTimeText();
    Engine::Color GetUpgradeProgressPanelBgColor() const;
    static double Now();

    Parts parts;
    std::shared_ptr<CardViewTypes::IDebugPetSlotPanel> debugPanel;
    Engine::Event<CardView&, const ClickedEventArgs&> clicked;
    Engine::Subscription buttonListener;
    Engine::Subscription progressTimeDisposable;
    Engine::CompositeDisposable healButtonDisposables;
    HealCallback onHealClicked;
    HealCallback onHealDown;
    HealCallback onHealUp;
    std::optional<double> healButtonPointerDownTime;
    float baseWidthFillerContainer = 0.0f;
    LatestSpriteRequest iconSprite;
    LatestSpriteRequest healButtonSprite;
};

} // namespace Game::Elements
