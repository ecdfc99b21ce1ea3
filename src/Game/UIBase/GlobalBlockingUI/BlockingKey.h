#pragma once

#include <string>
#include <string_view>

#include "Game/UIBase/GlobalBlockingUI/IGlobalBlockingUI.h"

namespace Game {

// How a key wants the blocker's visible part: shown, hidden, or hidden whatever the other keys want.
enum class BlockingKeyMode : int { TryDisplayView = 0, TryHideView = 1, ForceHideView = 2 };

std::string_view ToString(BlockingKeyMode mode);

// A key with a mode. Equal only to itself, whatever it holds.
class BlockingKey final : public IBlockingKeyOwner {
public:
    BlockingKey(BlockingKeyObject key, BlockingKeyMode mode) : key(std::move(key)), mode(mode) {}

    const BlockingKeyObject& Key() const { return key; }
    BlockingKeyMode Mode() const { return mode; }
    std::string ToString() const override;

    // The mode a registered key counts as: a key that is no BlockingKey wants the view shown.
    static BlockingKeyMode ModeOf(const BlockingKeyObject& registered);

private:
    BlockingKeyObject key;
    BlockingKeyMode mode;
};

} // namespace Game
