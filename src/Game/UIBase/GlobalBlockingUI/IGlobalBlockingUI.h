#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <variant>

namespace Game {

// Whatever registers itself with the input blocker as an object (a request in flight, a loader): compared by
// identity, shown in logs by its text form.
class IBlockingKeyOwner {
public:
    virtual ~IBlockingKeyOwner() = default;
    virtual std::string ToString() const = 0;
};

// One key of the input blocker: an object, equal only to itself, or a text, equal to any equal text.
class BlockingKeyObject {
public:
    BlockingKeyObject(std::string text) : value(std::move(text)) {}
    BlockingKeyObject(const char* text) : value(std::string(text)) {}
    template <class T>
    requires std::is_base_of_v<IBlockingKeyOwner, T> BlockingKeyObject(std::shared_ptr<T> owner)
        : value(std::shared_ptr<const IBlockingKeyOwner>(std::move(owner)))
    {
    }

    bool operator==(const BlockingKeyObject& other) const { return value == other.value; }

    // The owner, or null for a text key.
    const IBlockingKeyOwner* Owner() const;
    std::string ToString() const;

private:
    std::variant<std::string, std::shared_ptr<const IBlockingKeyOwner>> value;
};

// The full-screen blocker: input is blocked while at least one key is registered. Keys are counted per
// registration: a key registered twice needs two removals.
class IGlobalBlockingUI {
public:
    virtual ~IGlobalBlockingUI() = default;
    virtual void Activate(BlockingKeyObject blockingKey) = 0;
    // Removes the first registered key equal to this one; none equal logs "Not removed blockingKey:{0}".
    virtual void Deactivate(const BlockingKeyObject& blockingKey) = 0;
    // Removes every key.
    virtual void ForceDeactivate() = 0;
};

} // namespace Game
