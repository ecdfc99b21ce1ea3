/*
 * Joins the two halves of a floating status panel: the aligner, which moves the object, and the
 * content, which shows the bars, marks and level. State, quest, speech and level calls go straight
 * to the content, while Clear, Display and Hide drive both halves. The Init that takes aligner
 * arguments has to come before Display, because the aligner refuses to display without them.
 * Touches of the quest mark travel the other way, from the content to the panel's own subject.
 */
#include "Game/Presentation/Status/WorldCanvasCharacterStatus.h"

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

void WorldCanvasCharacterStatus::Init(Model model, std::shared_ptr<const AlignerArgs> statusAlignerInitArgs,
                                      float localScaleFactor)
{
    Clear();
    Engine::Transform& transform = GetTransform();
    // Remembered once, since a reused panel arrives with its scale already changed. From a
    // starting scale of 2, a factor of 0.5 gives 1 and a later factor of 1 gives 2 again; scaling
    // the current value would leave it at 1.
    if (!startedLocalScale) startedLocalScale = transform.LocalScale();
    transform.SetLocalScale(*startedLocalScale * localScaleFactor);
    StatusAligner().Init(std::move(statusAlignerInitArgs));
    Init(std::move(model));
    // One forwarding subscription for the panel's whole life, so a reused panel gives one value per tap.
    if (questIconTaps.IsEmpty())
        questIconTaps = Content().OnTouchQuestIcon().Subscribe([this](const Engine::Unit& unit) {
            // The subject is looked up at each touch: before the first OnTouchedQuestIcon call the
            // touch is dropped, and a subject made later is fed without a new subscription.
            if (touchedQuestIcon) touchedQuestIcon->OnNext(unit);
        });
}

void WorldCanvasCharacterStatus::Init(Model model)
{
    Content().Init(std::move(model));
}

void WorldCanvasCharacterStatus::Clear()
{
    StatusAligner().Clear();
    Content().Clear();
}

void WorldCanvasCharacterStatus::Display()
{
    // Comes first because it throws when there are no arguments, and the object is then not
    // activated.
    StatusAligner().Display();
    GetGameObject().SetActive(true);
    Content().Display();
}

void WorldCanvasCharacterStatus::Hide()
{
    StatusAligner().Hide();
    Content().Hide();
    GetGameObject().SetActive(false);
}

void WorldCanvasCharacterStatus::UpdateAligner(std::shared_ptr<const AlignerArgs> statusAlignerInitArgs)
{
    StatusAligner().UpdateArgs(std::move(statusAlignerInitArgs));
}

void WorldCanvasCharacterStatus::AddStateIcon(Presentation::CharacterStateIconTypes::State state)
{
    Content().AddStateIcon(std::move(state));
}

void WorldCanvasCharacterStatus::RemoveStateIcon(const Presentation::CharacterStateIconTypes::StateBaseInfo& info)
{
    Content().RemoveStateIcon(info);
}

void WorldCanvasCharacterStatus::ClearStateIcons()
{
    Content().ClearStateIcons();
}

void WorldCanvasCharacterStatus::SetQuestIcon(const std::string& questIcon)
{
    Content().SetQuestIcon(questIcon);
}

void WorldCanvasCharacterStatus::SetQuestCooldownIcon(DateTime finishTime)
{
    Content().SetQuestCooldownIcon(finishTime);
}

void WorldCanvasCharacterStatus::DisplaySpeech(const std::string& text, std::optional<float> duration)
{
    Content().DisplaySpeech(text, duration);
}

void WorldCanvasCharacterStatus::DisplayLevel(int level)
{
    Content().DisplayLevel(level);
}

void WorldCanvasCharacterStatus::HideLevel()
{
    Content().HideLevel();
}

void WorldCanvasCharacterStatus::SelectLevel()
{
    Content().SelectLevel();
}

void WorldCanvasCharacterStatus::UnselectLevel()
{
    Content().UnselectLevel();
}

Engine::IObservable<Engine::Unit>& WorldCanvasCharacterStatus::OnTouchedQuestIcon()
{
    if (!touchedQuestIcon) touchedQuestIcon = std::make_unique<Engine::Subject<Engine::Unit>>();
    return *touchedQuestIcon;
}

// Finds the aligner on first use and keeps it, so a template without one fails here with a clear
// message.
Presentation::WorldCanvasStatusAligner& WorldCanvasCharacterStatus::StatusAligner()
{
    if (!statusAligner) {
        auto* found = GetGameObject().GetComponent<Presentation::WorldCanvasStatusAligner>();
        if (!found) throw InvalidOperationException("the status panel has no aligner on its object");
        statusAligner = Engine::Ref<Presentation::WorldCanvasStatusAligner>(found);
    }
    return *statusAligner;
}

// Carries over only the content reference, which still points at the source's content until
// RemapReferences swaps it. The starting scale, the aligner and the subscription are left for the
// copy to set up itself.
Engine::Component* WorldCanvasCharacterStatus::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<WorldCanvasCharacterStatus>();
    copy->characterStatus = characterStatus;
    return copy;
}

void WorldCanvasCharacterStatus::RemapReferences(const Engine::CloneMap& map)
{
    characterStatus = map.Remap(characterStatus);
}

} // namespace Game
