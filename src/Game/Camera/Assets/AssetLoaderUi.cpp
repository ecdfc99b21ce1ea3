#include "Game/Camera/Assets/AssetLoaderUi.h"

#include "Game/UIBase/GlobalBlockingUI/GlobalBlockingUI.h"

namespace Game {

AssetLoaderUi::AssetLoaderUi()
{
    SetGlobalBlockingUI(nullptr);
    SetInfoWindow(nullptr);
}

void AssetLoaderUi::SetGlobalBlockingUI(std::shared_ptr<IGlobalBlockingUI> value)
{
    blockingUI = value ? std::move(value) : std::make_shared<Game::GlobalBlockingUI>();
}

void AssetLoaderUi::SetInfoWindow(std::shared_ptr<SimpleInfoWindow> value)
{
    infoWindow = value ? std::move(value) : std::make_shared<SimpleInfoWindow>();
}

} // namespace Game
