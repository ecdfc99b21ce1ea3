/*
 * Makes the holder's own blocker here, so the header needs only its interface.
 */
#include "Game/Camera/Assets/AssetLoaderUi.h"

#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"

namespace Game {

std::shared_ptr<IGlobalBlockingUI> AssetLoaderUi::MakeOwnBlockingUI()
{
    return std::make_shared<Game::GlobalBlockingUI>();
}

} // namespace Game
