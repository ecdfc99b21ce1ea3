#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Reactive/Event.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Images/LatestSpriteRequest.h"
#include "Game/UI/Framework/Views/AbstractView.h"
#include "Game/UIBase/ViewModels/SimpleProgressbarViewModel.h"

namespace Engine {
class Animator;
class ComponentSettings;
class Button;
class GridLayout;
class Image;
class Text;
} // namespace Engine

namespace Game::Elements {
class ProgressbarDelimiters;
class SimpleProgressbarView;
} // namespace Game::Elements

namespace Game::Playables {

class SkillCard;

namespace SkillCardTypes {

using FloatRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<float>>;
using IntRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<int>>;
using BoolRP = std::shared_ptr<const Engine::IReadOnlyReactiveProperty<bool>>;

// One special card as its row shows it. The mana and info streams are shared handles, so a model outlives the
// battle that made it without reaching into it.
class Model {
public:
    // A missing kind, mana stream or info stream is an ArgumentNullException naming it.
    Model(int index, std::string kind, int usagePrice, FloatRP userManaCur, IntRP userManaMax,
          Game::SimpleProgressbarView::Model energyProgress, int energyInCharge, int maxCharges, bool isBattleMode,
          BoolRP isInfoModeRP);

    // "i=<index>_kind=<kind>": the deck finds the card to cast by building the same key in deck order.
    static std::string CreateObjectKey(int i, const std::string& kind);

    std::string ObjectKey;
    std::string Kind;
    int UsagePrice = 0;
    FloatRP UserManaCur;
    IntRP UserManaMax;
    Game::SimpleProgressbarView::Model EnergyProgress;
    int EnergyInCharge = 0;
    int MaxCharges = 0;
    bool IsBattleMode = false;
    BoolRP IsInfoModeRP;
};

using ModelPtr = std::shared_ptr<const Model>;

struct EventArgs {
    SkillCard* Sender = nullptr;
    // Null only for a card that was never shown.
    ModelPtr Model;
};

} // namespace SkillCardTypes

// The view of one special card: its icon, the mana one cast costs and how much of it the player side's mana
// covers, its charges and how many of them can be cast now. A tap raises `Clicked`; the row decides what it
// does. The card lives in its cast effect's template, which tells it when the effect's UI part has ended.
class SkillCard final : public AbstractView<SkillCardTypes::ModelPtr> {
public:
    using Model = SkillCardTypes::Model;
    using ModelPtr = SkillCardTypes::ModelPtr;
    using EventArgs = SkillCardTypes::EventArgs;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Transform> iconBlackout;
    Engine::Ref<Engine::Transform> valuePanel;
    Engine::Ref<Engine::Text> valueText;
    Engine::Ref<Engine::Image> valueFiller;
    Engine::Ref<Engine::Text> notEnoughValueText;
    Engine::Color defaultValueColor{0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Color fullValueColor{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Ref<Engine::GridLayout> chargesContainer;
    Engine::Ref<Elements::SimpleProgressbarView> energyProgressbarView;
    Engine::Ref<Elements::ProgressbarDelimiters> energyProgressbarDelimiters;
    std::string disableMaterial;
    Engine::Ref<Engine::RectTransform> progressFillerContainer;
    std::vector<Engine::Ref<Engine::RectTransform>> adjustableToProgressFillerContainer;
    float deltaWidthAdjustableToProgressFillerContainer = 0.0f;
    Engine::Ref<Engine::Transform> infoIcon;

    // Null when the card's object has no rectangle.
    Engine::RectTransform* CardRectTransform() const;
    // Local position zero, rotation identity, scale one.
    void RestoreTransformToDefault();
    void OnUITimelineCompleted();
    void SetDisable();
    void SetEnable();
    void ClearEvents();
    // Every part may be left out (an effect's stand-in card has none).
    static void Read(SkillCard& card, const Engine::ComponentSettings& settings);

    // Logs the images under the card that would catch taps meant for it.
    void Assert_CheckFix_BlockClick() const;

    // The card's own button, looked up on its object on first use.
    Engine::Button* Button();
    const std::vector<Engine::Ref<Engine::Image>>& Charges() const { return charges; }

    Engine::Event<SkillCard&, const EventArgs&>& Clicked() { return clicked; }
    Engine::Event<SkillCard&, const EventArgs&>& UITimelineCompleted() { return uiTimelineCompleted; }

protected:
    bool IsDefaultModelSupported() const override { return false; }
    void OnInitialization(bool fromCreation) override;
    void InternalRefresh() override;
    void OnDestroyInternal() override { wiring.Dispose(); }
    Engine::Component* CopyTo(Engine::GameObject& target) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void RefreshProgressbarFull();
    void RefreshValueFillerAndEnergyProgressbar();
    void RefreshElementsVisibility(int curEnergy);
    void RefreshCharges(bool isOnlyInitLayout);

    float baseWidthFillerContainer = 0.0f;
    std::vector<Engine::Ref<Engine::Image>> charges;
    Engine::Ref<Engine::Button> button;
    Elements::LatestSpriteRequest iconRequest;
    Engine::Subscription wiring;
    Engine::Event<SkillCard&, const EventArgs&> clicked;
    Engine::Event<SkillCard&, const EventArgs&> uiTimelineCompleted;
};

} // namespace Game::Playables
