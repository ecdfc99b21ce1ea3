#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Game {

class OtherExtension {
public:
    struct FileMatch {
        std::string fileName;
        int lineNumber = 0; // from 1
        std::string line;
    };

    // Pretty-prints JSON for the request logs: a line break and indentation after each comma outside
    // strings and around each bracket. An empty text is logged and returned as it is; more closing than
    // opening brackets fails with std::invalid_argument.
    static std::string FormatJson(const std::string& json);

    // Whole seconds, truncated towards zero.
    static double TruncateMilliseconds(double totalSeconds);

    // Whole charges in an energy: truncated towards zero. `energyInCharge` must be positive.
    static int CalcCurCharges(int energy, int energyInCharge);

    static Engine::Vector3 Mult(Engine::Vector3 v, float xFactor, float yFactor) { return {v.x * xFactor, v.y * yFactor, v.z}; }
    static Engine::Vector3 Mult(Engine::Vector3 v, Engine::Vector2 factor) { return Mult(v, factor.x, factor.y); }

    template <class T>
    static void Swap(T& lhs, T& rhs)
    {
        using std::swap;
        swap(lhs, rhs);
    }

    // Every line containing `substring` (case-insensitively) in the files under `path` whose lower-cased name
    // ends with one of the extensions. Files are scanned in parallel; the matches come in no defined order.
    static std::vector<FileMatch> GetFiles(const std::filesystem::path& path,
                                           const std::vector<std::string>& fileNameExtensions,
                                           std::string_view substring);
};

} // namespace Game
