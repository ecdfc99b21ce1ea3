/*
 * Builds animator controllers in code, a new one per call, so two dialogs do not share one. Layers
 * get their index from the order they are added in, and states get their clips from one helper
 * that sets a name, a length and timed method calls. The state and method names must match the
 * strings PetLevelUpAlert and SkillUnlockedScript look up, or those two hide at once instead of
 * playing.
 */
#include "Game/UI/Dialogs/Characters/PetDialogsClips.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"

namespace Game::Dialogs::PetDialogsClips {

namespace {

// An event pair is a time within the clip and the name of the method called then. An empty list
// gives a clip that just lasts its length.
std::shared_ptr<Engine::AnimationClip> Clip(std::string name, float length,
                                            std::initializer_list<std::pair<float, const char*>> events)
{
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetLength(length);
    for (const auto& [time, method] : events) clip->AddEvent({time, method, std::nullopt});
    return clip;
}

} // namespace

std::shared_ptr<Engine::AnimatorController> LevelUpAlert()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    controller->AddState(layer, "idle", nullptr, false);
    controller->AddState(layer, "show", Clip("show", 0.3f, {}), false);
    // PetLevelUpAlert::Hide plays this state on condition that it finds this event in it.
    controller->AddState(layer, "hide", Clip("hide", 0.25f, {{0.0f, "Call_AnimationStarted"}}), false);
    return controller;
}

std::shared_ptr<Engine::AnimatorController> UpgradeNotice()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    controller->AddState(layer, "idle", nullptr, false);
    // The event time equals the length, so the notice stays up for the full 1.2 s.
    controller->AddState(layer, "show", Clip("show", 1.2f, {{1.2f, "Call_ShowAnimCompleted"}}), false);
    return controller;
}

std::shared_ptr<Engine::AnimatorController> CharacterInfoDialog()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& base = controller->AddLayer("Base");
    controller->AddState(base, "idle", nullptr, false);
    // Added second, this layer has index 1, and "level_up" plays there without replacing the base
    // layer's state.
    auto& effects = controller->AddLayer("Effects");
    controller->AddState(effects, "none", nullptr, false);
    controller->AddState(
        effects, "level_up",
        Clip("level_up", 1.5f,
             {{0.4f, "Call_RefreshProgress"}, {0.7f, "Call_RefreshStats"}, {1.2f, "Call_ShowLevelUpAlert"}}),
        false);
    return controller;
}

std::shared_ptr<Engine::AnimatorController> CollectionTransitions()
{
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base");
    controller->AddState(layer, "right_left", Clip("right_left", 0.3f, {}), false);
    controller->AddState(layer, "left_right", Clip("left_right", 0.3f, {}), false);
    return controller;
}

} // namespace Game::Dialogs::PetDialogsClips
