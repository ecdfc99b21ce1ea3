#pragma once

#include <string>

namespace Game::Elements::CommonHintTypes {

// What the shared hint panel is asked to show; each kind of content has its own arguments.
class AbstractArgs {
public:
    virtual ~AbstractArgs() = default;
};

// A named item: both texts are shown as they are, so the caller translates them.
class DefaultArgs final : public AbstractArgs {
public:
    DefaultArgs() = default;
    DefaultArgs(std::string name, std::string desc) : Name(std::move(name)), Desc(std::move(desc)) {}
    std::string Name;
    std::string Desc;
};

} // namespace Game::Elements::CommonHintTypes
