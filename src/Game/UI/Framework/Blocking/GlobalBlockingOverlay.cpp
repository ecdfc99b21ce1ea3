/*
 * Shows or hides a full-screen tap catcher according to a list of blocking keys. Install hands the
 * key list to the game server, and each Refresh of that list comes back to Apply, which switches
 * the overlay's object on or off. The list holds a reference to the overlay that may go dead,
 * while the overlay shares ownership of the list with the server. Destroying the overlay stops its
 * debug timers and takes its list off the server.
 */
#include "Game/UI/Framework/Blocking/GlobalBlockingOverlay.h"

#include <fmt/format.h>

#include "Engine/Scenes/ObjectCloner.h"
#include "Engine/Tasks/FrameDelay.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Global/DebugConfig.h"
#include "Game/Net/Server/GameServer.h"
#include "Game/UIBase/GlobalBlockingUI/BlockingKey.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

Logger& OverlayLogger()
{
    static Logger& logger = Logger::Create("GlobalBlockingUI");
    return logger;
}

// An unknown variant, such as 4, throws here, before the caller has activated any key.
BlockingKeyObject DebugKey(int variant)
{
    switch (variant) {
    case 0:
        return BlockingKeyObject("GBUI");
    case 1:
        return std::make_shared<BlockingKey>("GBUI", BlockingKeyMode::TryDisplayView);
    case 2:
        return std::make_shared<BlockingKey>("GBUI", BlockingKeyMode::TryHideView);
    case 3:
        return std::make_shared<BlockingKey>("GBUI", BlockingKeyMode::ForceHideView);
    default:
        throw ArgumentException(fmt::format("Unexpected variant:{0}", variant));
    }
}

// Holds the blocker weakly, so a waiting timer does not keep it alive; if it is gone after the 5
// seconds, there is nothing to release.
Engine::Task<void> ReleaseLater(std::weak_ptr<SceneGlobalBlockingUI> blocker, BlockingKeyObject key,
                                Engine::CancellationToken token)
{
    try {
        co_await Engine::DelayFrameTime(5.0, token);
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    if (auto alive = blocker.lock()) alive->Deactivate(key);
}

} // namespace

void SceneGlobalBlockingUI::Refresh()
{
    // The list can outlive its overlay because others share it; then a refresh changes the keys
    // only.
    if (auto* alive = overlay.Get()) alive->Apply(*this);
}

void GlobalBlockingOverlay::Awake()
{
    EnsureBlocker();
}

void GlobalBlockingOverlay::EnsureBlocker()
{
    // Awake, Install and the debug call all come here in any order. A second blocker would lose
    // the held keys and no longer be the one given to the server.
    if (blocker) return;
    blockingImage = GetComponent<Engine::Image>();
    if (auto* image = blockingImage.Get()) {
        image->SetEnabled(true);
        image->SetRaycastTarget(true);
        // Alpha 0 makes the image invisible, while the raycast target set above still catches the
        // taps.
        image->SetColor({1, 1, 1, 0});
    }
    blocker = std::make_shared<SceneGlobalBlockingUI>(Engine::Ref<GlobalBlockingOverlay>(this));
}

void GlobalBlockingOverlay::Install()
{
    EnsureBlocker();
    GameServer::Singleton().SetGlobalBlockingUI(blocker);
    // Brings the object in line with the keys at once: with none held, the overlay switches itself
    // off here.
    Apply(*blocker);
}

void GlobalBlockingOverlay::OnDestroy()
{
    lifetime.Cancel();
    // The server goes back to its own list, with the keys still held.
    if (auto* server = GameServer::TryGetSinglton(); server && &server->GlobalBlockingUI() == blocker.get())
        server->SetGlobalBlockingUI(nullptr);
}

void GlobalBlockingOverlay::Apply(const GlobalBlockingUI& keys)
{
    // The visible part and the debug label are set before the object itself is switched on. With
    // no key held they stay as they were, since the whole object goes inactive.
    if (keys.IsBlocked()) {
        if (auto* viewObject = view.Get()) viewObject->SetActive(keys.IsViewShown());
        if (auto* label = debugText.Get()) {
            const bool show = DebugConfig::Singleton().IsShowDebugInOther();
            if (show) label->SetText(keys.DebugText());
            label->GetGameObject().SetActive(show);
        }
    }
    GetGameObject().SetActive(keys.IsBlocked());
}

void GlobalBlockingOverlay::Debug_ActivateOnSomeTime(int variant)
{
    OverlayLogger().Log(
        fmt::format("{0} -> Debug_ActivateOnSomeTime, time:{1}, variant:{2}", GetGameObject().Name(), 5, variant));
    BlockingKeyObject key = DebugKey(variant);
    // The object may never have been active, so Awake may not have made the blocker yet.
    EnsureBlocker();
    blocker->Activate(key);
    ReleaseLater(blocker, std::move(key), lifetime.Token()).Forget();
}

// The blocker is not copied: a clone makes its own on first need. The two references still point
// into the source until RemapReferences moves them to the cloned objects.
Engine::Component* GlobalBlockingOverlay::CopyTo(Engine::GameObject& target) const
{
    auto* copy = target.AddComponent<GlobalBlockingOverlay>();
    copy->view = view;
    copy->debugText = debugText;
    return copy;
}

void GlobalBlockingOverlay::RemapReferences(const Engine::CloneMap& map)
{
    view = map.Remap(view);
    debugText = map.Remap(debugText);
}

} // namespace Game
