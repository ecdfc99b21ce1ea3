#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

// The things one pass of the frame visits, in the order they joined. Members may join or leave while the
// pass runs: one that leaves is skipped from then on, one that joins is first visited by the next pass.
template <class T>
class FrameList {
public:
    void Add(T* item)
    {
        if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
    }
    void Remove(T* item)
    {
        auto at = std::find(items.begin(), items.end(), item);
        if (at == items.end()) return;
        if (visiting > 0) {
            *at = nullptr;
            holes = true;
        } else {
            items.erase(at);
        }
    }
    bool Contains(const T* item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
    std::size_t Size() const
    {
        return items.size() - static_cast<std::size_t>(std::count(items.begin(), items.end(), nullptr));
    }

    template <class Visit>
    void ForEach(Visit&& visit)
    {
        ++visiting;
        struct Done {
            FrameList& list;
            ~Done()
            {
                if (--list.visiting == 0 && list.holes) {
                    std::erase(list.items, nullptr);
                    list.holes = false;
                }
            }
        } done{*this};
        const std::size_t count = items.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = items[i]) visit(*item);
    }

private:
    std::vector<T*> items;
    int visiting = 0;
    bool holes = false;
};

} // namespace Engine
