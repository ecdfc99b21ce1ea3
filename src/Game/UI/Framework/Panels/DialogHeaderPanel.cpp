/*
 * Pushes the header model into the title label and the nested values panel, leaving out whichever
 * reference no longer resolves.
 */
#include "Game/UI/Framework/Panels/DialogHeaderPanel.h"

#include "Engine/UI/Text.h"

namespace Game {

void DialogHeaderPanel::InternalRefresh()
{
    AbstractView::InternalRefresh();
    if (auto* text = titleText.Get()) text->SetTextFixed(CurrentModel().Title);
    if (auto* values = values1Panel.Get()) values->Refresh(CurrentModel().Values1Panel);
}

std::span<IAbstractView* const> DialogHeaderPanel::NearestChilds() const
{
    // Looked up again on each call, so a destroyed panel yields an empty span, not a null child.
    children[0] = values1Panel.Get();
    if (!children[0]) return {};
    return children;
}

} // namespace Game
