#include "Game/Tutorial/TutorialCharacterViews.h"

#include <utility>

#include "Game/Presentation/Views/CharacterView.h"

namespace Game::Tutorial {

void TutorialCharacterViews::Add(std::shared_ptr<Presentation::Views::CharacterView> view)
{
    views.push_back(std::move(view));
}

void TutorialCharacterViews::Clear()
{
    // Taken first: a view's destruction may reach back into the list (a cutscene unbinding, a lesson adding).
    List taken = std::exchange(views, {});
    for (const auto& view : taken) {
        // A view whose object the room already took away has nothing left to destroy.
        if (!view || !view->HasView()) continue;
        view->Destroy();
    }
}

} // namespace Game::Tutorial
