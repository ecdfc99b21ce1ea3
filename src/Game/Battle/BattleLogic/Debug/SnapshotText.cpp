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
    other.length = 0;
    return *this;
}

namespace {

// The first and the last `N` characters of a text of N to 2N.
template <std::size_t N>
void CopyPieces(char* to, const char* from, std::size_t size)
{
    char head[N];
    char tail[N];
    std::memcpy(head, from, N);
    std::memcpy(tail, from + size - N, N);
    std::memcpy(to, head, N);
    std::memcpy(to + size - N, tail, N);
}

} // namespace

void SnapshotText::CopyShort(char* to, const char* from, std::size_t size)
{
    if (size >= 16) {
        CopyPieces<16>(to, from, size);
    } else if (size >= 8) {
        CopyPieces<8>(to, from, size);
    } else if (size >= 4) {
        CopyPieces<4>(to, from, size);
    } else if (size > 0) {
        const char first = from[0];
        const char middle = from[size / 2];
        const char last = from[size - 1];
        to[0] = first;
        to[size / 2] = middle;
        to[size - 1] = last;
    }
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
    length = 0;
    Assign(text);
}

void SnapshotText::ReleasePooled() noexcept
{
    if (pooled) Engine::Detail::FramePool::Deallocate(pooled, length);
    length = 0;
}

std::ostream& operator<<(std::ostream& out, const SnapshotText& text)
{
    return out << text.View();
}

} // namespace Game::BattleLogic::Debug::BattleLogs
