#pragma once

#include <memory>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UIBase/GlobalBlockingUI/IGlobalBlockingUI.h"
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"

namespace Game {

// The blocker and the message window the asset loaders use. The client installs the ones its UI shows; until
// then (and in headless runs) the holder keeps its own: a key list nobody sees and the logging window.
class AssetLoaderUi final : public ObjectSingleton<AssetLoaderUi> {
public:
    AssetLoaderUi();

    IGlobalBlockingUI& GlobalBlockingUI() const { return *blockingUI; }
    SimpleInfoWindow& InfoWindow() const { return *infoWindow; }
    // Null puts the holder's own back.
    void SetGlobalBlockingUI(std::shared_ptr<IGlobalBlockingUI> value);
    void SetInfoWindow(std::shared_ptr<SimpleInfoWindow> value);

private:
    std::shared_ptr<IGlobalBlockingUI> blockingUI;
    std::shared_ptr<SimpleInfoWindow> infoWindow;
};

} // namespace Game
