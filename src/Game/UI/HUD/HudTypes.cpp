#include "Game/UI/HUD/HudTypes.h"

#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Scenes/ComponentTypes.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/HUD/HUDButton.h"
#include "Game/UI/HUD/HudProgress.h"
#include "Game/UI/HUD/NotificationCards.h"
#include "Game/UI/HUD/NotificationCurtain.h"
#include "Game/UI/HUD/UserInfoPanel.h"

namespace Game::HUD::HudTypes {

using Engine::ComponentSettings;

namespace {

// The references of one view's settings: each is required unless marked optional.
class Needs {
public:
    explicit Needs(const ComponentSettings& settings) : s(settings) {}

    template <class T>
    Engine::Ref<T> Component(std::string_view member, bool required = true) const
    {
        T* found = s.ComponentRef<T>(member);
        if (required && !found) s.Fail(member, "a required reference is missing");
        return Engine::Ref<T>(found);
    }
    Engine::Ref<Engine::GameObject> Object(std::string_view member, bool required = true) const
    {
        Engine::GameObject* found = s.ObjectRef(member);
        if (required && !found) s.Fail(member, "a required reference is missing");
        return Engine::Ref<Engine::GameObject>(found);
    }
    Engine::Ref<Engine::Transform> Holder(std::string_view member, bool required = true) const
    {
        Engine::GameObject* found = Object(member, required).Get();
        return Engine::Ref<Engine::Transform>(found ? &found->GetTransform() : nullptr);
    }

private:
    const ComponentSettings& s;
};

} // namespace

void Register(Engine::ComponentTypes& types)
{
    types.Register<HUDButton>("HUDButton", [](HUDButton& view, const ComponentSettings& s) {
        const Needs needs(s);
        HUDButton::Parts& p = view.GetParts();
        p.label = needs.Component<Engine::Text>("label");
        p.button = needs.Component<Engine::Button>("button");
        p.icon = needs.Component<Engine::Image>("icon");
        p.indicatorContainer = needs.Holder("indicatorContainer");
        p.indicatorIcon = needs.Component<Elements::ExImage>("indicatorIcon");
        p.indicatorText = needs.Holder("indicatorText");
        p.newTextContainer = needs.Holder("newTextContainer");
        p.newText = needs.Component<Engine::Text>("newText");
        p.disableIcon = needs.Object("disableIcon");
        p.animationName = s.String("animationName");
    });
    types.Register<MiniMapButton>("MiniMapButton", [](MiniMapButton& view, const ComponentSettings& s) {
        view.button = Needs(s).Component<Engine::Button>("button");
    });
    types.Register<UserInfoPanel>("UserInfoPanel", [](UserInfoPanel& view, const ComponentSettings& s) {
        const Needs needs(s);
        UserInfoPanel::Parts& p = view.GetParts();
        p.button = needs.Component<Engine::Button>("button");
        p.avatar = needs.Component<Engine::Image>("avatar");
        p.levelText = needs.Component<Engine::Text>("levelText");
        p.expProgressbar = needs.Component<Elements::SimpleProgressbarView>("expProgressbar");
    });
    types.Register<HudQuestInfo>("HudQuestInfo", [](HudQuestInfo& view, const ComponentSettings& s) {
        const Needs needs(s);
        HudQuestInfo::Parts& p = view.GetParts();
        p.imageIcon = needs.Component<Elements::ExImage>("imageIcon");
        p.progressLabel = needs.Component<Engine::Text>("progressLabel");
        p.container = needs.Object("container");
        p.button = needs.Component<Engine::Button>("button");
    });
    types.Register<HudPatrolProgress>("HudPatrolProgress", [](HudPatrolProgress& view, const ComponentSettings& s) {
        const Needs needs(s);
        HudPatrolProgress::Parts& p = view.GetParts();
        p.progressImage = needs.Component<Elements::ExImage>("progressImage");
        p.progressLabel = needs.Component<Engine::Text>("progressLabel");
    });
    types.Register<NotificationQuestInfo>(
        "NotificationQuestInfo", [](NotificationQuestInfo& view, const ComponentSettings& s) {
            const Needs needs(s);
            NotificationQuestInfo::Parts& p = view.GetParts();
            p.subTaskIcon = needs.Component<Elements::ExImage>("subTaskIcon");
            p.questDescLabel = needs.Component<Engine::Text>("questDescLabel");
            p.questProgressLabel = needs.Component<Engine::Text>("questProgressLabel");
            p.locationImage = needs.Component<Elements::ExImage>("locationImage");
        });
    types.Register<NotificationPatrolInfo>(
        "NotificationPatrolInfo", [](NotificationPatrolInfo& view, const ComponentSettings& s) {
            const Needs needs(s);
            NotificationPatrolInfo::Parts& p = view.GetParts();
            p.patrolKind = needs.Component<Engine::Text>("patrolKind");
            p.timeLabel = needs.Component<Engine::Text>("timeLabel");
            p.progressbar = needs.Component<Elements::SimpleProgressbarView>("progressbar");
        });
    types.Register<NotificationCurtain>("NotificationCurtain",
                                        [](NotificationCurtain& view, const ComponentSettings& s) {
                                            const Needs needs(s);
                                            NotificationCurtain::Parts& p = view.GetParts();
                                            p.locationLabel = needs.Component<Engine::Text>("locationLabel");
                                            p.questInfo = needs.Component<NotificationQuestInfo>("questInfo");
                                            p.patrolInfo = needs.Component<NotificationPatrolInfo>("patrolInfo");
                                            p.animator = needs.Component<Engine::Animator>("animator", false);
                                        });
    types.Register<NotifScript>("NotifScript", [](NotifScript& view, const ComponentSettings& s) {
        view.button = Needs(s).Component<Engine::Button>("button");
    });
    types.Register<NotificationDailyChest>("NotificationDailyChest",
                                           [](NotificationDailyChest& view, const ComponentSettings& s) {
                                               const Needs needs(s);
                                               view.button = needs.Component<Engine::Button>("button");
                                               view.cubeImage = needs.Component<Elements::ExImage>("cubeImage");
                                           });
    types.Register<NotifyIcon>("NotifyIcon", [](NotifyIcon& view, const ComponentSettings& s) {
        view.canvasGroup = Needs(s).Component<Engine::CanvasGroup>("canvasGroup");
    });
}

} // namespace Game::HUD::HudTypes
