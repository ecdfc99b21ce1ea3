/*
 * Moves a text between its two homes, the in-object buffer and a frame pool block, with `length`
 * alone telling which is in use. `AssignSlow` takes what the header's quick path can't: a long new
 * text, or an old one still in the pool.
 */
#include "Game/Battle/BattleLogic/Debug/SnapshotText.h"

#include <cstring>
#include <ostream>
#include <utility>

#include "Engine/Tasks/FramePool.h"

namespace Game::BattleLogic::Debug::BattleLogs {

SnapshotText& SnapshotText::operator=(const SnapshotText& other)
{
    if (this != &other) Assign(other.View());
    return *this;
}

SnapshotText& SnapshotText::operator=(SnapshotText&& other) noexcept
{
    if (this == &other) return *this;
    if (!IsInline()) ReleasePooled();
    length = other.length;
    if (IsInline())
        std::memcpy(inlineChars, other.inlineChars, InlineSize);
    else
        pooled = other.pooled;
    // With length 0 the source counts as inline, so its destructor won't free the block handed
    // over here.
    other.length = 0;
    return *this;
}

void SnapshotText::AssignSlow(std::string_view text)
{
    // The new text may lie in this one's own storage: it is copied before that is given back.
    if (text.size() <= InlineSize) {
        char copy[InlineSize];
        if (!text.empty()) std::memcpy(copy, text.data(), text.size());
        if (!IsInline()) ReleasePooled();
        length = text.size();
        if (length != 0) std::memcpy(inlineChars, copy, length);
        return;
    }
    auto* block = static_cast<char*>(Engine::Detail::FramePool::Allocate(text.size()));
    std::memcpy(block, text.data(), text.size());
    if (!IsInline()) ReleasePooled();
    length = text.size();
    pooled = block;
}

void SnapshotText::AssignPooled(std::string_view text)
{
    // Marks the union as holding no block, so `AssignSlow` has nothing to release.
    length = 0;
    Assign(text);
}

void SnapshotText::ReleasePooled() noexcept
{
    // The pool is told the size the block was allocated with, so `length` is cleared only
    // afterwards.
    if (pooled) Engine::Detail::FramePool::Deallocate(pooled, length);
    length = 0;
}

std::ostream& operator<<(std::ostream& out, const SnapshotText& text)
{
    return out << text.View();
}

} // namespace Game::BattleLogic::Debug::BattleLogs
