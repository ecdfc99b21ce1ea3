/*
 * Shows two overlays, the level-up alert and the one-line upgrade notice, and takes them down
 * through animation events. Awake ties an event name to a method; Display fills the texts,
 * activates the object and plays "show". The notice goes when "show" ends, while the alert waits
 * for a close button to play "hide". Before relying on an event, both check that the state calls
 * it, and hide at once with a warning if it does not.
 */
#include "Game/UI/Dialogs/Characters/PetLevelUpAlert.h"

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Calls/NamedCalls.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Widgets/Common/AnimatorStates.h"
#include "Game/Utils/Logger.h"

namespace Game::Dialogs {

namespace {

Logger& AlertLogger()
{
    static Logger& logger = Logger::Create("PetLevelUpAlert");
    return logger;
}

Logger& NoticeLogger()
{
    static Logger& logger = Logger::Create<SkillUnlockedScript>();
    return logger;
}

std::string Tr(std::string_view key)
{
    return Translator::Singleton().Translate(key);
}

} // namespace

namespace PetLevelUpAlertTypes {

// Only a gain needs its sign added: a negative number brings its own minus.
std::string StatItem::FormatDelta(int value)
{
    if (value > 0) return fmt::format("+{0}", value);
    return fmt::format("{0}", value);
}

// A name translated as "Health" with a gain of 5 and a total of 120 shows "Health:", "+5" and
// "(120)". A text that is not bound is skipped.
void StatItem::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const Model& model = CurrentModel();
    if (auto* text = parts.nameText.Get()) text->SetTextFixed(Tr(model.NameKey) + ":");
    if (auto* text = parts.deltaText.Get()) text->SetText(FormatDelta(model.DeltaValue));
    if (auto* text = parts.totalText.Get()) text->SetText(fmt::format("({0})", model.TotalValue));
}

Engine::Component* StatItem::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<StatItem>();
    copy->parts = parts;
    return copy;
}

// CopyTo leaves the parts pointing at the source's texts; this swaps them for the clone's. A part
// added later needs its line here too, or the clone would write into the original.
void StatItem::RemapReferences(const Engine::CloneMap& map)
{
    parts.nameText = map.Remap(parts.nameText);
    parts.deltaText = map.Remap(parts.deltaText);
    parts.totalText = map.Remap(parts.totalText);
}

} // namespace PetLevelUpAlertTypes

// The clip's event carries just a method name; this registration links the name to the method.
void PetLevelUpAlert::Awake()
{
    Engine::Runtime::Current().Calls().For<PetLevelUpAlert>().Add(hideEvent, &PetLevelUpAlert::Call_AnimationStarted);
}

// Runs on the first Display. The flag keeps later ones from collecting the rows and adding the
// close listeners again.
void PetLevelUpAlert::InitOnce()
{
    if (isInitialized) return;
    isInitialized = true;
    if (auto* panel = parts.statsPanel.Get())
        for (StatItem* item : panel->GetGameObject().GetComponentsInChildren<StatItem>(true))
            statItems.emplace_back(item);
    // The listeners hold a Ref and not a bare pointer, so a click that comes after the alert is
    // gone does nothing.
    Engine::Ref<PetLevelUpAlert> self(this);
    for (const Engine::Ref<Engine::Button>& close : {parts.closeButton, parts.bgCloseButton})
        if (Engine::Button* button = close.Get())
            closeListeners.push_back(button->AddListener([self] {
                if (PetLevelUpAlert* alive = self.Get()) alive->Hide(true);
            }));
}

void PetLevelUpAlert::Display(int level, const std::vector<StatItem::Model>& statItemModels)
{
    InitOnce();
    if (auto* text = parts.closeButtonText.Get()) text->SetTextFixed(Tr("close"));
    if (auto* text = parts.titleText.Get()) text->SetTextFixed(Tr("alert_pet_levelup_title"));
    if (auto* text = parts.levelText.Get()) text->SetText(std::to_string(level));
    // Rows are filled in order and the spare ones hidden: 3 models on 5 rows show rows 0 to 2 and
    // hide 3 and 4. Models beyond the last row are not shown.
    for (std::size_t i = 0; i < statItems.size(); ++i) {
        StatItem* item = statItems[i].Get();
        if (!item) continue;
        if (i < statItemModels.size())
            item->Display(statItemModels[i]);
        else
            item->Hide();
    }
    // Hiding leaves the object inactive, so it is activated before "show" starts from its
    // beginning.
    GetGameObject().SetActive(true);
    if (auto* clips = parts.animator.Get()) clips->Play(showState, 0, 0.0f);
}

void PetLevelUpAlert::Hide(bool withAnim)
{
    Engine::Animator* clips = parts.animator.Get();
    // Returning with the object still active depends on this check: the event found here is what
    // deactivates it.
    if (withAnim && clips && Widgets::AnimatorStates::StateCallsMethod(*clips, hideState, hideEvent)) {
        clips->Play(hideState, 0, 0.0f);
        return;
    }
    if (withAnim)
        AlertLogger().LogWarning(
            fmt::format("stop because no state '{0}' calling {1}: hidden at once", hideState, hideEvent));
    GetGameObject().SetActive(false);
}

void PetLevelUpAlert::Call_AnimationStarted()
{
    Engine::Animator* clips = parts.animator.Get();
    // The event counts only while layer 0 is in "hide", so a call that arrives after "show" has
    // started again does not take the alert down.
    if (!clips || !clips->GetCurrentAnimatorStateInfo(0).IsName(hideState)) return;
    GetGameObject().SetActive(false);
}

void PetLevelUpAlert::OnDestroy()
{
    closeListeners.clear();
}

// Only the parts are copied. The clone's isInitialized stays false, so its first Display collects
// its own rows and adds its own listeners.
Engine::Component* PetLevelUpAlert::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<PetLevelUpAlert>();
    copy->parts = parts;
    return copy;
}

void PetLevelUpAlert::RemapReferences(const Engine::CloneMap& map)
{
    parts.animator = map.Remap(parts.animator);
    parts.titleText = map.Remap(parts.titleText);
    parts.levelText = map.Remap(parts.levelText);
    parts.statsPanel = map.Remap(parts.statsPanel);
    parts.closeButton = map.Remap(parts.closeButton);
    parts.closeButtonText = map.Remap(parts.closeButtonText);
    parts.bgCloseButton = map.Remap(parts.bgCloseButton);
}

void SkillUnlockedScript::Awake()
{
    Engine::Runtime::Current().Calls().For<SkillUnlockedScript>().Add(showEndEvent,
                                                                      &SkillUnlockedScript::Call_ShowAnimCompleted);
}

void SkillUnlockedScript::Display(const std::string& msg)
{
    if (auto* text = parts.messageText.Get()) text->SetTextFixed(msg);
    GetGameObject().SetActive(true);
    Engine::Animator* clips = parts.animator.Get();
    // The notice is already active here, so the failing path has to hide it again.
    if (!clips || !Widgets::AnimatorStates::StateCallsMethod(*clips, showState, showEndEvent)) {
        NoticeLogger().LogWarning(
            fmt::format("stop because no state '{0}' calling {1}: hidden at once", showState, showEndEvent));
        Hide();
        return;
    }
    clips->Play(showState, 0, 0.0f);
}

void SkillUnlockedScript::Hide()
{
    GetGameObject().SetActive(false);
}

Engine::Component* SkillUnlockedScript::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<SkillUnlockedScript>();
    copy->parts = parts;
    return copy;
}

void SkillUnlockedScript::RemapReferences(const Engine::CloneMap& map)
{
    parts.messageText = map.Remap(parts.messageText);
    parts.animator = map.Remap(parts.animator);
}

} // namespace Game::Dialogs
