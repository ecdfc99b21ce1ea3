/*
 * Ties a view to a model borrowed from the shared character pool. CreateAsync fetches a model and
 * wraps it in a new view; ReplaceView swaps the model of a living view for one of another kind.
 * Both finish by subscribing to the view's own onDestroy, so that DestroyView hands the model back
 * instead of destroying it.
 */
#include <fmt/format.h>

#include "Engine/Objects/GameObject.h"
#include "Game/Presentation/Views/CharacterPrefabsAsyncPool.h"
#include "Game/Presentation/Views/CharacterView.h"
#include "Game/Presentation/Views/CharacterViewsContainer.h"
#include "Game/Utils/Exceptions.h"

namespace Game::Presentation::Views {

namespace {

Engine::Ref<Playables::ObjectAnimations> Landed(Engine::Ref<Playables::ObjectAnimations> model, const std::string& kind)
{
    if (!model) throw InvalidOperationException(fmt::format("No character model of kind '{0}'", kind));
    return model;
}

} // namespace

Engine::Task<std::shared_ptr<CharacterView>>
CharacterView::CreateAsync(std::string kind, CharacterViewsContainer& dataContainer,
                           Engine::CancellationToken cancellationToken, std::optional<std::int32_t> id,
                           std::optional<Game::Position> hex, BattleSide battleSide)
{
    if (battleSide != BattleSide::Unset && battleSide != BattleSide::Player && battleSide != BattleSide::Enemy)
        throw ArgumentOutOfRangeException("battleSide",
                                          fmt::format("No battle side {0}", static_cast<int>(battleSide)));
    // From here the model is on loan: until ReturnToPoolOnDestroy has run, nothing but this method
    // gives it back.
    const Engine::Ref<Playables::ObjectAnimations> model =
        Landed(co_await CharacterPrefabsAsyncPoolSingleton::Pool().Get(kind), kind);
    // The battle that asked went while the template loaded, and with it, maybe, the container: nothing is made.
    if (cancellationToken.IsCancellationRequested()) {
        CharacterPrefabsAsyncPoolSingleton::Pool().Release(model);
        throw Engine::OperationCanceledException();
    }
    std::shared_ptr<CharacterView> view;
    try {
        // A failed Create ends its half-made view without destroying the object, since the
        // destructor does not call DestroyView. The model is still there to release.
        view = Create(kind, *model, dataContainer, id, hex);
    } catch (...) {
        // A view that could not be made (an id taken) leaves the model to nobody else.
        CharacterPrefabsAsyncPoolSingleton::Pool().Release(model);
        throw;
    }
    if (view->ShaderEffects && battleSide != BattleSide::Unset) {
        view->ShaderEffects->SetOulineColor(battleSide == BattleSide::Player ? Engine::Color(0, 0, 0, 1)
                                                                             : Engine::Color(1, 0, 0, 1));
    }
    view->ReturnToPoolOnDestroy();
    co_return view;
}

// Has to run again after each swap, because OnViewDestroy ends the subscription made here.
void CharacterView::ReturnToPoolOnDestroy()
{
    poolReturn = onDestroy.Subscribe([this](CharacterView&) { OnViewDestroy(); });
    // DestroyView destroys the object after raising onDestroy if this is still on, and by then the
    // pool has it back.
    autoManaged = false;
}

void CharacterView::OnViewDestroy()
{
    poolReturn.Dispose();
    if (animations && CharacterPrefabsAsyncPoolSingleton::HasComponent())
        CharacterPrefabsAsyncPoolSingleton::Pool().Release(animations);
}

Engine::Task<void> CharacterView::ReplaceView(std::string newKind)
{
    // Two quick calls get the numbers 1 and 2. Whenever the first model lands, it finds the
    // counter at 2 and goes back; the second one is put on.
    return Replace(weak_from_this(), std::move(newKind), ++replacements);
}

Engine::Task<void> CharacterView::Replace(std::weak_ptr<CharacterView> weak, std::string newKind, int replacement)
{
    const Engine::Ref<Playables::ObjectAnimations> model =
        Landed(co_await CharacterPrefabsAsyncPoolSingleton::Pool().Get(newKind), newKind);
    const std::shared_ptr<CharacterView> view = weak.lock();
    // The view ended, or a later swap is under way: the model is not wanted any more.
    if (!view || !view->HasView() || view->replacements != replacement) {
        CharacterPrefabsAsyncPoolSingleton::Pool().Release(model);
        co_return;
    }
    // Read before DestroyView empties transform, and put back after UpdateView, which resets the
    // rotation.
    const Engine::Vector3 localPosition = view->transform->LocalPosition();
    const Engine::Quaternion localRotation = view->transform->LocalRotation();
    // Releases the old model through onDestroy and empties transform, which UpdateView asserts.
    view->DestroyView();
    view->UpdateView(*model);
    view->transform->SetLocalPosition(localPosition);
    view->transform->SetLocalRotation(localRotation);
    view->FollowNewObject();
    view->ReturnToPoolOnDestroy();
}

} // namespace Game::Presentation::Views
