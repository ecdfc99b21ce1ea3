// The commands that reach the platform's stores: the asset cache and the application store. Apart from the
// other commands, whose player model headers the extension helpers cannot sit beside.
#include "Engine/Addressables/Addressables.h"
#include "Game/DebugPanel/DebugMainPanel.h"
#include "Game/Extensions/OtherExtension.h"

namespace Game::DebugPanel {

void DebugMainPanel::ResetCache()
{
    // Not awaited: each label's cache goes on its own.
    for (const char* label : {"pet", "enemy", "location"}) (void)Engine::Addressables::ClearDependencyCacheAsync(label);
}

void DebugMainPanel::OpenAppPageInStore()
{
    OtherExtension::OpenAppPageInStore();
}

} // namespace Game::DebugPanel
