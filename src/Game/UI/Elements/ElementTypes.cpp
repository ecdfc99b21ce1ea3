#include "Game/UI/Elements/ElementTypes.h"

#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiComponentTypes.h"
#include "Game/UI/Elements/Images/ChangesImages.h"
#include "Game/UI/Elements/Images/ExImage.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/Elements/Progress/CommonProgressbarView.h"
#include "Game/UI/Elements/Progress/ExtraFiller1.h"
#include "Game/UI/Elements/Progress/ProgressPanels.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"

namespace Game::Elements::ElementTypes {

using Engine::ComponentSettings;

namespace {

// A reference the element cannot work without (`needed`), or one of an optional part whose flag is off.
template <class T>
Engine::Ref<T> Reference(const ComponentSettings& s, std::string_view member, bool needed = true)
{
    T* found = s.ComponentRef<T>(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<T>(found);
}

// An object's transform, by the object reference's rules.
Engine::Ref<Engine::Transform> TransformReference(const ComponentSettings& s, std::string_view member,
                                                  bool needed = true)
{
    Engine::GameObject* found = s.ObjectRef(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<Engine::Transform>(found ? &found->GetTransform() : nullptr);
}

void ReadCommonProgressbar(CommonProgressbarView& view, const ComponentSettings& s)
{
    CommonProgressbarView::Parts& p = view.GetParts();
    p.filler = Reference<Engine::Image>(s, "filler");
    p.extraFiller = Reference<Engine::Image>(s, "extraFiller");
    p.extraBlackout = TransformReference(s, "extraBlackout");
    p.maxLabel = Reference<Engine::Text>(s, "maxLabel");
    p.defaultFillerSpriteStr = s.String("defaultFillerSpriteStr");
    p.upgradePossibleFillerSpriteStr = s.String("upgradePossibleFillerSpriteStr");
}

void ReadCommonProgressbarPanel(CommonProgressbarPanelView& view, const ComponentSettings& s)
{
    CommonProgressbarPanelView::Parts& p = view.GetParts();
    p.progressbarView = Reference<CommonProgressbarView>(s, "progressbarView");
    p.amountTextContainer = Reference<Engine::RectTransform>(s, "amountTextContainer");
    p.amountText = Reference<Engine::Text>(s, "amountText");
    p.defaultAmountTextColor = s.ColorValue("defaultAmountTextColor", p.defaultAmountTextColor);
    p.upgradePossibleAmountTextColor = s.ColorValue("upgradePossibleAmountTextColor", p.upgradePossibleAmountTextColor);
}

void ReadProgressbar(SimpleProgressbarView& view, const ComponentSettings& s)
{
    SimpleProgressbarView::Parts& p = view.GetParts();
    p.filler = Reference<Engine::Image>(s, "filler");
    p.useCustomUpgradePossibleFillerSprite = s.Bool("useCustomUpgradePossibleFillerSprite", false);
    p.customUpgradePossibleFillerSpriteStr = s.String("customUpgradePossibleFillerSpriteStr");
    p.hasExtraFiller1 = s.Bool("hasExtraFiller1", false);
    p.extraFiller1 = Reference<ExtraFiller1>(s, "extraFiller1", p.hasExtraFiller1);
    p.hasText = s.Bool("hasText", false);
    p.text = Reference<Engine::Text>(s, "text", p.hasText);
    p.usePercentForText = s.Bool("usePercentForText", false);
    p.useTextColor = s.Bool("useTextColor", false);
    p.defaultTextColor = s.ColorValue("defaultTextColor", p.defaultTextColor);
    p.upgradeTextColor = s.ColorValue("upgradeTextColor", p.upgradeTextColor);
    p.hasTextIcon = s.Bool("hasTextIcon", false);
    p.textIcon = Reference<Engine::Image>(s, "textIcon", p.hasTextIcon);
    p.useTextIconColor = s.Bool("useTextIconColor", false);
    p.defaultTextIconColor = s.ColorValue("defaultTextIconColor", p.defaultTextIconColor);
    p.upgradeTextIconColor = s.ColorValue("upgradeTextIconColor", p.upgradeTextIconColor);
    p.hasGlow = s.Bool("hasGlow", false);
    p.glow = Reference<Engine::Image>(s, "glow", p.hasGlow);
}

} // namespace

void Register(Engine::ComponentTypes& types)
{
    types.Register<ExImage>("ExImage", [](ExImage& image, const ComponentSettings& s) {
        Engine::ReadImage(image, s);
        image.SetInitFromAssetBundles(s.Bool("initFromAssetBundles", false), s.String("assetName"));
    });
    types.Register<ChangesImages>("ChangesImages", [](ChangesImages& cycler, const ComponentSettings& s) {
        cycler.SetTime(s.Float("time", cycler.Time()));
    });
    types.Register<ExtraFiller1>("ExtraFiller1", [](ExtraFiller1& filler, const ComponentSettings& s) {
        filler.SetDuration(s.Float("duration", filler.Duration()));
    });
    types.Register<SimpleProgressbarView>("SimpleProgressbarView", ReadProgressbar);
    types.Register<CommonProgressbarView>("CommonProgressbarView", ReadCommonProgressbar);
    types.Register<CommonProgressbarPanelView>("CommonProgressbarPanelView", ReadCommonProgressbarPanel);
    types.Register<ProgressbarDelimiters>(
        "ProgressbarDelimiters", [](ProgressbarDelimiters& view, const ComponentSettings& s) {
            Engine::HorizontalOrVerticalLayout* container =
                s.ComponentRef<Engine::HorizontalOrVerticalLayout>("delimitersContainer");
            if (!container) s.Fail("delimitersContainer", "a required reference is missing");
            view.delimitersContainer = Engine::Ref<Engine::HorizontalOrVerticalLayout>(container);
        });
    types.Register<LevelProgressPanel>("LevelProgressPanel", [](LevelProgressPanel& view, const ComponentSettings& s) {
        LevelProgressPanel::Parts& p = view.GetParts();
        p.titleText = Reference<Engine::Text>(s, "titleText");
        p.levelText = Reference<Engine::Text>(s, "levelText");
        p.progressbarPanelView = Reference<CommonProgressbarPanelView>(s, "progressbarPanelView");
    });
    types.Register<StarsProgressPanel>("StarsProgressPanel", [](StarsProgressPanel& view, const ComponentSettings& s) {
        StarsProgressPanel::Parts& p = view.GetParts();
        p.avatar = Reference<Engine::Image>(s, "avatar");
        p.progressbarPanelView = Reference<CommonProgressbarPanelView>(s, "progressbarPanelView");
        p.notification = TransformReference(s, "notification");
    });
    types.Register<StarView>("StarView", [](StarView& view, const ComponentSettings& s) {
        view.icon = Reference<Engine::Image>(s, "icon");
    });
}

} // namespace Game::Elements::ElementTypes
