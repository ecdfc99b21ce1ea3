#pragma once

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Game/Utils/Logger.h"

namespace Engine {
class Camera;
class Canvas;
class Director;
} // namespace Engine

namespace Game {

// What the special-card helpers read of a card: its arguments (a bag with IsEmpty and TryGetInt), kind, level,
// energy and energy per charge. The battle's card data (BattleLogic::IOnyraCardData) is one; the helpers are
// templates on it so that they live here, whole, and the foundation needs nothing of the battle.
template <class T>
concept SpecialCardReadable = requires(const T& card)
{
    {
        card.Args().IsEmpty()
        } -> std::convertible_to<bool>;
    {
        card.Args().TryGetInt(std::string_view())
        } -> std::convertible_to<std::optional<int>>;
    {
        card.Kind()
        } -> std::convertible_to<std::string>;
    {
        card.Level()
        } -> std::convertible_to<int>;
    {
        card.Energy()
        } -> std::convertible_to<int>;
    {
        card.EnergyInCharge()
        } -> std::convertible_to<int>;
};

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

    // The card's "health" argument, else its "heal" argument; 0 (with an error logged) when there is no card,
    // the card has no arguments, or neither is there.
    template <SpecialCardReadable TCard>
    static int Healing(const TCard* onyraCardData)
    {
        if (!onyraCardData) return Healing(nullptr);
        const auto& args = onyraCardData->Args();
        // An empty bag is what a card without arguments carries.
        if (args.IsEmpty()) {
            Logger::LogErrorStatic(
                fmt::format("null {0}, kind='{1}', level={2}", "args", onyraCardData->Kind(), onyraCardData->Level()));
            return 0;
        }
        if (auto health = args.TryGetInt("health")) return *health;
        if (auto heal = args.TryGetInt("heal")) return *heal;
        Logger::LogErrorStatic(
            fmt::format("no key in {0}, kind='{1}', level={2}", "args", onyraCardData->Kind(), onyraCardData->Level()));
        return 0;
    }
    static int Healing(std::nullptr_t)
    {
        Logger::LogErrorStatic("null onyraCardData");
        return 0;
    }
    // Whole charges of the card's energy.
    template <SpecialCardReadable TCard>
    static int CalcCurCharges(const TCard& onyraCardData)
    {
        return CalcCurCharges(onyraCardData.Energy(), onyraCardData.EnergyInCharge());
    }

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

    // Takes a director off the frame clock: no play on awake, and it advances only when told, so a tick group
    // can drive it.
    static void AdjustToManualDirector(Engine::Director& director);
    // The name the timeline code knows it by.
    static void AdjustToManualPlayableDirector(Engine::Director& director) { AdjustToManualDirector(director); }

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
