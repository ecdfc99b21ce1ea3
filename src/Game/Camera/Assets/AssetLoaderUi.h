#pragma once

#include <functional>
#include <memory>

#include "Game/Subsystems/Singletons/ObjectSingleton.h"
#include "Game/UIBase/GlobalBlockingUI/IGlobalBlockingUI.h"
#include "Game/UIBase/SimpleInfoWindow/SimpleInfoWindow.h"

namespace Game {

// The blocker and the message window the asset loaders use, asked for at each use: the client installs where
// its UI keeps them (they change as the UI's scene comes and goes); until then (and in headless runs) the holder
// keeps its own, a key list nobody sees and the logging window.
class AssetLoaderUi final : public ObjectSingleton<AssetLoaderUi> {
public:
    using BlockingSource = std::function<IGlobalBlockingUI&()>;
    using WindowSource = std::function<SimpleInfoWindow&()>;

    AssetLoaderUi() = default;

    IGlobalBlockingUI& GlobalBlockingUI() const { return blockingSource ? blockingSource() : *ownBlockingUI; }
    SimpleInfoWindow& InfoWindow() const { return windowSource ? windowSource() : *ownInfoWindow; }
    // An empty source puts the holder's own back.
    void SetGlobalBlockingUI(BlockingSource source) { blockingSource = std::move(source); }
    void SetInfoWindow(WindowSource source) { windowSource = std::move(source); }

private:
    BlockingSource blockingSource;
    WindowSource windowSource;
    std::shared_ptr<IGlobalBlockingUI> ownBlockingUI = MakeOwnBlockingUI();
    std::shared_ptr<SimpleInfoWindow> ownInfoWindow = std::make_shared<SimpleInfoWindow>();

    static std::shared_ptr<IGlobalBlockingUI> MakeOwnBlockingUI();
};

} // namespace Game
