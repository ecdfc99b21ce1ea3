/*
 * Draws a current and maximum value twice, as a percent label and as a bar, from the same model on
 * each refresh. Cloning takes two steps: CopyTo copies the references as they are, and
 * RemapReferences then passes them through the clone map.
 */
#include "Game/Presentation/Overlay/BattleTeamHealthProgressbar.h"

#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Elements/Progress/SimpleProgressbarView.h"

namespace Game::Presentation {

void BattleTeamHealthProgressbar::InternalRefresh()
{
    AbstractView::InternalRefresh();
    const CurMaxProgress& progress = CurrentModel().Progress;
    // A percentage starts with a digit, so there is no first letter to raise.
    if (Engine::Text* text = valueText.Get()) text->SetTextFixed(fmt::format("{0}%", progress.Percent()));
    // The bar is refreshed even when the label is gone.
    Elements::SimpleProgressbarView::RefreshProgressbar(progress, filler.Get());
}

Engine::Component* BattleTeamHealthProgressbar::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<BattleTeamHealthProgressbar>();
    copy->valueText = valueText;
    copy->filler = filler;
    return copy;
}

void BattleTeamHealthProgressbar::RemapReferences(const Engine::CloneMap& map)
{
    valueText = map.Remap(valueText);
    filler = map.Remap(filler);
}

} // namespace Game::Presentation
