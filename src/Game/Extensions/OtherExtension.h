#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"

namespace Engine {
class Camera;
class Canvas;
} // namespace Engine

namespace Game {

namespace BattleLogic {
class IOnyraCardData;
}

class OtherExtension {
public:
    struct FileMatch {
        std::string fileName;
        int lineNumber = 0; // from 1
        std::string line;
    };

    // The game's community page, opened where no platform store applies. A placeholder until the game has
    // a page of its own.
    static constexpr std::string_view communityPagePlaceholderUrl = "https://example.com/hollowmere/community";

    // The start-up system settings: the screen never sleeps, numbers are written and read with "." and
    // without grouping whatever the user's locale, 60 frames per second on mobile platforms, and an error
    // when vertical sync is not once per frame (nothing is changed for it).
    static void InitSystem();

    // Pretty-prints JSON for the request logs: a line break and indentation after each comma outside
    // strings and around each bracket. An empty text is logged and returned as it is; more closing than
    // opening brackets fails with std::invalid_argument.
    static std::string FormatJson(const std::string& json);

    // Whole seconds, truncated towards zero.
    static double TruncateMilliseconds(double totalSeconds);

    // Whole charges in an energy: truncated towards zero. `energyInCharge` must be positive.
    static int CalcCurCharges(int energy, int energyInCharge);

    // The special-card helpers read the battle's card data, so they are defined with the battle library
    // (Battle/BattleLogic/OtherExtension.OnyraCards.cpp); only code linking it calls them.
    // The card's "health" argument, else its "heal" argument; 0 (with an error logged) when neither is there.
    static int Healing(const BattleLogic::IOnyraCardData* onyraCardData);
    // Whole charges of the card's energy.
    static int CalcCurCharges(const BattleLogic::IOnyraCardData& onyraCardData);

    // Each axis eased on its own from `from` to `to` at `lifetimePercentage`, which is not clamped.
    static Engine::Vector3 EasedVector(Engine::Vector3 from, Engine::Vector3 to, float lifetimePercentage,
                                       Engine::Ease easeType);
    // The same with the kind first, as the timeline clips call it.
    static Engine::Vector3 EasedVector(Engine::Ease easeType, Engine::Vector3 from, Engine::Vector3 to,
                                       float lifetimePercentage)
    {
        return EasedVector(from, to, lifetimePercentage, easeType);
    }

    // The world point of `parentCanvas`'s plane that shows where `worldPos` appears on the screen through
    // `worldCamera` (the main camera when none is given). Fails with Engine::MissingReferenceException when
    // there is neither. A screen point the canvas plane cannot be reached at maps to the canvas's origin.
    static Engine::Vector3 WorldToUISpace(Engine::Vector3 worldPos, const Engine::Canvas& parentCanvas,
                                          const Engine::Camera* worldCamera = nullptr);

    // The application's store page on a mobile platform, else the community page.
    static void OpenAppPageInStore();

    static Engine::Vector3 Mult(Engine::Vector3 v, float xFactor, float yFactor)
    {
        return {v.x * xFactor, v.y * yFactor, v.z};
    }
    static Engine::Vector3 Mult(Engine::Vector3 v, Engine::Vector2 factor) { return Mult(v, factor.x, factor.y); }

    template <class T>
    static void Swap(T& lhs, T& rhs)
    {
        using std::swap;
        swap(lhs, rhs);
    }

    // The most threads GetFiles reads with, the calling one included.
    static constexpr std::size_t GetFilesWorkers = 4;

    // Every line containing `substring` (case-insensitively) in the files under `path` whose lower-cased name
    // ends with one of the extensions. Files are read by at most `GetFilesWorkers` threads; the matches come
    // in the order of the files' paths, each file's in line order.
    static std::vector<FileMatch> GetFiles(const std::filesystem::path& path,
                                           const std::vector<std::string>& fileNameExtensions,
                                           std::string_view substring);
};

} // namespace Game
