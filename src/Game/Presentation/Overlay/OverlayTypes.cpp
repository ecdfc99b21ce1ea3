#include "Game/Presentation/Overlay/OverlayTypes.h"

#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ComponentSettings.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CurvedImage.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Presentation/Overlay/BattleTeamHealthProgressbar.h"
#include "Game/Presentation/Overlay/BossPanel.h"
#include "Game/Presentation/Overlay/ManaProgressbar.h"
#include "Game/Presentation/Overlay/ManaProgressbarPanel.h"
#include "Game/Presentation/Overlay/ToBattleButton.h"
#include "Game/UI/Elements/Progress/ExtraFiller1.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"

namespace Game::Presentation::OverlayTypes {

using Engine::ComponentSettings;

namespace {

template <class T>
Engine::Ref<T> Part(const ComponentSettings& s, std::string_view member, bool needed = true)
{
    T* found = s.ComponentRef<T>(member);
    if (needed && !found) s.Fail(member, "a required reference is missing");
    return Engine::Ref<T>(found);
}

void ReadToBattleButton(ToBattleButton& b, const ComponentSettings& s)
{
    b.button = Part<Engine::Button>(s, "button");
    b.text = Part<Engine::Text>(s, "text", false);
    b.circle1 = Part<Engine::RectTransform>(s, "circle1", false);
    b.circle2 = Part<Engine::RectTransform>(s, "circle2", false);
    b.idle_circle1Velocity = s.Vec3("idle_circle1Velocity", b.idle_circle1Velocity);
    b.idle_circle2Velocity = s.Vec3("idle_circle2Velocity", b.idle_circle2Velocity);
    b.pressed_circle1Velocity = s.Vec3("pressed_circle1Velocity", b.pressed_circle1Velocity);
    b.pressed_circle2Velocity = s.Vec3("pressed_circle2Velocity", b.pressed_circle2Velocity);
}

void ReadBossPanel(BossPanel& panel, const ComponentSettings& s)
{
    panel.animator = Part<Engine::Animator>(s, "animator", false);
    panel.nameText = Part<Engine::Text>(s, "nameText");
    panel.healthProgressbarView = Part<Elements::SimpleProgressbarView>(s, "healthProgressbarView");
    panel.enduranceProgressbarView = Part<Elements::SimpleProgressbarView>(s, "enduranceProgressbarView");
}

void ReadManaProgressbar(ManaProgressbar& bar, const ComponentSettings& s)
{
    bar.mainFiller = Part<Elements::ExtraFiller1>(s, "mainFiller");
    bar.bgFiller = Part<Elements::ExtraFiller1>(s, "bgFiller");
    bar.curProgressText = Part<Engine::Text>(s, "curProgressText");
    bar.maxProgressText = Part<Engine::Text>(s, "maxProgressText");
    bar.titleText = Part<Engine::Text>(s, "titleText", false);
}

void ReadManaProgressbarPanel(ManaProgressbarPanel& panel, const ComponentSettings& s)
{
    panel.filler = Part<Engine::Image>(s, "filler");
    panel.fillerCurvedImage = Part<Engine::CurvedImage>(s, "fillerCurvedImage", false);
    panel.amountText = Part<Engine::Text>(s, "amountText", false);
}

} // namespace

void Register(Engine::ComponentTypes& types)
{
    types.Register<ToBattleButton>("ToBattleButton", ReadToBattleButton);
    types.Register<BattleTeamHealthProgressbar>("BattleTeamHealthProgressbar",
                                                [](BattleTeamHealthProgressbar& bar, const ComponentSettings& s) {
                                                    bar.valueText = Part<Engine::Text>(s, "valueText");
                                                    bar.filler = Part<Engine::RectTransform>(s, "filler", false);
                                                });
    types.Register<BossPanel>("BossPanel", ReadBossPanel);
    types.Register<ManaProgressbar>("ManaProgressbar", ReadManaProgressbar);
    types.Register<ManaProgressbarPanel>("ManaProgressbarPanel", ReadManaProgressbarPanel);
}

} // namespace Game::Presentation::OverlayTypes
