#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace Game {

class EnumerableExtension {
public:
    // The text forms of a path of board positions, joined with nothing between.
    template <class Range>
    static std::string ToString(const Range& path)
    {
        std::string text;
        for (const auto& position : path) text += position.ToString();
        return text;
    }

    // Each value that occurs more than once, listed once, in the order of its first occurrence.
    template <class T>
    static std::vector<T> FindDuplicates(const std::vector<T>& lst)
    {
        std::vector<T> duplicates;
        for (std::size_t i = 0; i < lst.size(); ++i) {
            const auto first = std::find(lst.begin(), lst.end(), lst[i]);
            if (static_cast<std::size_t>(first - lst.begin()) != i) continue; // not its first occurrence
            if (std::find(lst.begin() + static_cast<std::ptrdiff_t>(i) + 1, lst.end(), lst[i]) != lst.end())
                duplicates.push_back(lst[i]);
        }
        return duplicates;
    }

    template <class Range, class T>
    static bool TryGetFirst(const Range& enumerable, T& first)
    {
        auto it = std::begin(enumerable);
        if (it == std::end(enumerable)) {
            first = T{};
            return false;
        }
        first = *it;
        return true;
    }
};

} // namespace Game
