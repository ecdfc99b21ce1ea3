#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Random.h"
#include "Game/Utils/Exceptions.h"

namespace Game {

// A fixed vocabulary of names (ability kinds, character kinds, sprite names) as a list of values, with random
// draws from it. `T` derives from it and lists its constants, in declaration order, in
// `static std::vector<std::string_view> DeclaredValues()`.
template <class T>
class GenericNamesCollection {
public:
    // The values in declaration order. A value listed under two names is there twice.
    static const std::vector<std::string>& Values()
    {
        static const std::vector<std::string> values = [] {
            const auto declared = T::DeclaredValues();
            return std::vector<std::string>(declared.begin(), declared.end());
        }();
        return values;
    }

    // One of the values that start with `valuePrefix`, are not the prefix itself and are not excluded, each
    // equally likely (a value listed twice twice as likely), drawn with the engine's global generator.
    // Fails with InvalidOperationException when there is none.
    static std::string GetRandomValue(std::string_view valuePrefix = {},
                                      const std::vector<std::string>& excludedValues = {})
    {
        std::vector<const std::string*> candidates;
        for (const std::string& value : Values()) {
            if (value == valuePrefix || !value.starts_with(valuePrefix)) continue;
            if (std::find(excludedValues.begin(), excludedValues.end(), value) != excludedValues.end()) continue;
            candidates.push_back(&value);
        }
        if (candidates.empty())
            throw InvalidOperationException("No value of the collection starts with '" + std::string(valuePrefix) +
                                            "' and is left after the exclusions");
        return *candidates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    }

protected:
    GenericNamesCollection() = default;
};

} // namespace Game
