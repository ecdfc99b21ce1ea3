/*
 * Shows one boss's name, level, bars and state icons, and switches the panel's object on and off
 * with them. The stored model marks the panel as filled; InitAndDisplay clears the old content,
 * stores the new model and only then refreshes, because Refresh reads the model unchecked. Linked
 * views are tested before use, so an unset one is skipped.
 */
#include "Game/Presentation/Overlay/BossPanel.h"

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Debug/Debug.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/Text.h"
#include "Game/Global/Translator.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"

namespace Game::Presentation {

void BossPanel::InitAndDisplay(Model newModel)
{
    // Read before the object is switched on; read afterwards it would be true in every call and
    // "show" would never play.
    const bool wasActive = GetGameObject().ActiveSelf();
    Clear();
    model = std::move(newModel);
    Refresh();
    GetGameObject().SetActive(true);
    if (!wasActive) {
        if (Engine::Animator* clips = animator.Get()) clips->Play("show", 0, 0.0f);
    }
}

void BossPanel::ClearAndHide()
{
    GetGameObject().SetActive(false);
    Clear();
}

void BossPanel::TryClearAndHideIfVisibleAndEmpty()
{
    // An active panel that has a model is showing a boss and is left alone.
    if (!GetGameObject().ActiveSelf() || HasModel()) return;
    Engine::Debug::Log("hide BossPanel, because now it is visible and empty");
    ClearAndHide();
}

void BossPanel::AddStateIcon(CharacterStateIconTypes::State state)
{
    if (CharacterStateIconsPanel* icons = stateIconsPanel.Get()) icons->Add(std::move(state));
}

void BossPanel::RemoveStateIcon(const CharacterStateIconTypes::StateBaseInfo& stateBaseInfo)
{
    if (CharacterStateIconsPanel* icons = stateIconsPanel.Get()) icons->Remove(stateBaseInfo);
}

void BossPanel::ClearStateIcons()
{
    if (CharacterStateIconsPanel* icons = stateIconsPanel.Get()) icons->Clear();
}

std::vector<BossPanel::IconModel> BossPanel::StateIcons() const
{
    const CharacterStateIconsPanel* icons = stateIconsPanel.Get();
    return icons ? icons->Models() : std::vector<IconModel>{};
}

void BossPanel::Clear()
{
    // InitAndDisplay runs this too, so icons for a new boss must be added after that call, or they
    // are lost.
    ClearStateIcons();
    model.reset();
}

void BossPanel::Refresh()
{
    const Translator& texts = Translator::Singleton();
    // At level 12 the text is the translated kind, then 12, then the translated level suffix,
    // separated by spaces.
    if (Engine::Text* text = nameText.Get())
        text->SetTextFixed(
            fmt::format("{0} {1} {2}", texts.Translate(model->Kind), model->Level, texts.Translate("level_short_1")));
    if (Elements::SimpleProgressbarView* bar = healthProgressbarView.Get()) bar->Refresh(model->HealthProgressbar);
    if (Elements::SimpleProgressbarView* bar = enduranceProgressbarView.Get())
        bar->Refresh(model->EnduranceProgressbar);
}

Engine::Component* BossPanel::CopyTo(Engine::GameObject& target) const
{
    // The model is not copied, so a clone stays empty until its own InitAndDisplay. The references
    // still point at the source's objects until RemapReferences redirects them.
    auto* copy = target.AddComponent<BossPanel>();
    copy->animator = animator;
    copy->nameText = nameText;
    copy->healthProgressbarView = healthProgressbarView;
    copy->enduranceProgressbarView = enduranceProgressbarView;
    copy->stateIconsPanel = stateIconsPanel;
    return copy;
}

void BossPanel::RemapReferences(const Engine::CloneMap& map)
{
    animator = map.Remap(animator);
    nameText = map.Remap(nameText);
    healthProgressbarView = map.Remap(healthProgressbarView);
    enduranceProgressbarView = map.Remap(enduranceProgressbarView);
    stateIconsPanel = map.Remap(stateIconsPanel);
}

} // namespace Game::Presentation
