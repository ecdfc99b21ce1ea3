#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Game::BattleLogic {

// Lists a fighter's parts fill again and again during its battle (the targeting's answers, its states) and drop with
// it: per thread, the lists given back keep their room for the next fighter that takes one, so that the battles of a
// series after the first make none. Each thread's lists are freed when it ends.
template <class T>
class KeptBuffers {
public:
    // An empty list, with the room of one given back earlier when there is one.
    static std::vector<T> Take()
    {
        auto& kept = Kept();
        if (kept.empty()) return {};
        std::vector<T> buffer = std::move(kept.back());
        kept.pop_back();
        return buffer;
    }

    // Take into a list that has no room yet, without a list made and dropped on the way (a fighter's first state).
    static void TakeInto(std::vector<T>& buffer) noexcept
    {
        auto& kept = Kept();
        if (kept.empty()) return;
        buffer.swap(kept.back());
        kept.pop_back();
    }

    // Keeps the list's room (up to a bound: a battle takes a few dozen at most, nested battles none more).
    static void GiveBack(std::vector<T>& buffer) noexcept
    {
        if (buffer.capacity() == 0) return;
        auto& kept = Kept();
        if (kept.size() >= MaxKept || kept.size() == kept.capacity()) return;
        buffer.clear();
        kept.push_back(std::move(buffer));
    }

    // Lists this thread keeps (for tests).
    static std::size_t Count() noexcept { return Kept().size(); }

private:
    static constexpr std::size_t MaxKept = 256;

    static std::vector<std::vector<T>>& Kept() noexcept
    {
        // Room for every list at once: giving one back never allocates, so it may run in a destructor.
        thread_local std::vector<std::vector<T>> kept = [] {
            std::vector<std::vector<T>> lists;
            lists.reserve(MaxKept);
            return lists;
        }();
        return kept;
    }
};

// A list member made with the room of a kept list and giving it back where its holder's destruction reaches the
// member, so that its items go in the order they always went. For the lists of a battle and its sides, made anew
// for each battle of a series.
template <class T>
class KeptList {
public:
    KeptList() : items(KeptBuffers<T>::Take()) {}
    KeptList(const KeptList&) = delete;
    KeptList& operator=(const KeptList&) = delete;
    ~KeptList()
    {
        items.clear();
        KeptBuffers<T>::GiveBack(items);
    }

    std::vector<T> items;
};

} // namespace Game::BattleLogic
