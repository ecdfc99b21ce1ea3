#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Game::BattleLogic::Debug::BattleLogs {

// A text a fighter's snapshot holds (its kind, an applier's "<id>:<kind>", the target's "<id>:<kind>:<health>").
// A recording takes thousands of snapshots a battle, so a text is kept in place up to `InlineSize` characters,
// as nearly all are, and a longer one in the thread's frame pool: copying a snapshot never touches the heap.
class SnapshotText {
public:
    static constexpr std::size_t InlineSize = 32;

    SnapshotText() = default;
    // A short text's writing is inlined by force, down to its copy: the snapshot's writing is inlined into the
    // recording's check, past the compiler's budget, and each call it then made cost as much as the copy.
    [[gnu::always_inline]] SnapshotText(std::string_view text) { Assign(text); }
    SnapshotText(const char* text) : SnapshotText(std::string_view(text)) {}
    [[gnu::always_inline]] SnapshotText(const std::string& text) : SnapshotText(std::string_view(text)) {}
    // An inline text is copied with its whole buffer: a fixed-size copy the compiler does in a few moves, where
    // a copy of the text's own length would call the library for every text of every snapshot.
    SnapshotText(const SnapshotText& other)
    {
        if (other.IsInline()) {
            length = other.length;
            std::memcpy(inlineChars, other.inlineChars, InlineSize);
        } else {
            AssignPooled(other.View());
        }
    }
    SnapshotText(SnapshotText&& other) noexcept : length(other.length)
    {
        if (IsInline())
            std::memcpy(inlineChars, other.inlineChars, InlineSize);
        else
            pooled = other.pooled;
        other.length = 0;
    }
    SnapshotText& operator=(const SnapshotText& other);
    SnapshotText& operator=(SnapshotText&& other) noexcept;
    ~SnapshotText()
    {
        if (!IsInline()) ReleasePooled();
    }

    // Replaces the text in place (the new one may be a part of this one).
    [[gnu::always_inline]] void Assign(std::string_view text)
    {
        if (text.size() <= InlineSize && IsInline()) {
            CopyShort(inlineChars, text.data(), text.size());
            length = text.size();
            return;
        }
        AssignSlow(text);
    }

    std::string_view View() const { return {Data(), length}; }
    operator std::string_view() const { return View(); }
    std::string Str() const { return std::string(View()); }
    std::size_t size() const { return length; }
    // Whether the text is held in place (up to `InlineSize` characters): its destruction then gives nothing back.
    bool OwnsNothing() const { return IsInline(); }
    bool empty() const { return length == 0; }

    friend bool operator==(const SnapshotText& a, const SnapshotText& b) { return a.View() == b.View(); }
    friend bool operator==(const SnapshotText& a, std::string_view b) { return a.View() == b; }
    friend bool operator==(const SnapshotText& a, const std::string& b) { return a.View() == b; }
    friend bool operator==(const SnapshotText& a, const char* b) { return a.View() == b; }
    friend std::ostream& operator<<(std::ostream& out, const SnapshotText& text);

    // Whether two texts are equal; up to `InlineSize` characters compared in two fixed-size pieces that together
    // cover them (a snapshot compares a state's applier text with the applier's name for every record).
    static bool Same(std::string_view a, std::string_view b)
    {
        const std::size_t size = a.size();
        if (size != b.size()) return false;
        if (size >= 16 && size <= InlineSize) return SamePieces<16>(a.data(), b.data(), size);
        if (size >= 8 && size < 16) return SamePieces<8>(a.data(), b.data(), size);
        return a == b;
    }

private:
    template <std::size_t Piece>
    static bool SamePieces(const char* a, const char* b, std::size_t size)
    {
        return std::memcmp(a, b, Piece) == 0 && std::memcmp(a + size - Piece, b + size - Piece, Piece) == 0;
    }
    bool IsInline() const { return length <= InlineSize; }
    const char* Data() const { return IsInline() ? inlineChars : pooled; }
    // Up to `InlineSize` characters, the source possibly overlapping the destination: two fixed-size pieces
    // that together cover the text, both read before either is written (the library's general copy costs more
    // than the few characters of a snapshot's text). Inline: a call cost as much as the copy.
    [[gnu::always_inline]] static void CopyShort(char* to, const char* from, std::size_t size)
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
    // The first and the last `N` characters of a text of N to 2N.
    template <std::size_t N>
    [[gnu::always_inline]] static void CopyPieces(char* to, const char* from, std::size_t size)
    {
        char head[N];
        char tail[N];
        std::memcpy(head, from, N);
        std::memcpy(tail, from + size - N, N);
        std::memcpy(to, head, N);
        std::memcpy(to + size - N, tail, N);
    }
    void AssignSlow(std::string_view text);
    // Into fresh storage (this one holds no text of its own).
    void AssignPooled(std::string_view text);
    void ReleasePooled() noexcept;

    std::size_t length = 0;
    union {
        // Zeroed, so that the whole-buffer copies never read bytes nobody wrote.
        char inlineChars[InlineSize] = {};
        char* pooled;
    };
};

} // namespace Game::BattleLogic::Debug::BattleLogs
