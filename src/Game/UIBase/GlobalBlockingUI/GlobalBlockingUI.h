#pragma once

#include <string>
#include <vector>

#include "Game/UIBase/GlobalBlockingUI/IGlobalBlockingUI.h"

namespace Game {

// The input blocker's list of keys, in order of registration. Input is blocked while the list is not empty.
// The overlay's view (shown or hidden by the kinds of keys) and its debug label belong to the UI's scene;
// until it has one, this list is the whole blocker, which is all a headless client needs.
class GlobalBlockingUI : public IGlobalBlockingUI {
public:
    GlobalBlockingUI() { blockingKeys.reserve(10); }

    void Activate(BlockingKeyObject blockingKey) override;
    void Deactivate(const BlockingKeyObject& blockingKey) override;
    void ForceDeactivate() override;

    bool IsBlocked() const { return !blockingKeys.empty(); }
    // The visible part is shown: no key forces it hidden and some key wants it shown.
    bool IsViewShown() const;
    // "debug:" and the keys' text forms in registration order, one a line.
    std::string DebugText() const;
    const std::vector<BlockingKeyObject>& BlockingKeys() const { return blockingKeys; }

protected:
    // After every change of the keys.
    virtual void Refresh() {}

private:
    std::vector<BlockingKeyObject> blockingKeys;
};

} // namespace Game
