#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scenes/SceneManager.h"
#include "Engine/UI/PointerEventData.h"

namespace Game {

// The application and platform facts game code asks for, in the game's terms.
class ApplicationExtension {
public:
    // The store page forms, completed with the application's identifier.
    static constexpr std::string_view androidStorePagePrefix = "market://details?id=";
    static constexpr std::string_view iPhoneStorePagePrefix = "itms-apps://itunes.apple.com/app/";

    // True on a device; false only in the editor's authoring previews.
    static bool IsPlayMode();
    static bool IsEditMode();
    static void QuitApp();
    static const std::string& DeviceUniqueIdentifier();

    // The version text without its first "." read as a number: "1.23" gives 123. A version with more than
    // one point, or one that is not a number once the point is gone, fails with std::invalid_argument.
    static std::int32_t VersionInt();
    static std::int32_t VersionInt(std::string_view version);

    // The application's store page on a mobile platform, elsewhere `defaultUrl`; logged, then opened.
    static void OpenAppPageInStore(const std::string& defaultUrl);
    static std::string AppPageAddress(const std::string& defaultUrl);

    // The pointer's place as a fraction of the screen's width and height, each clamped to 0..1.
    static Engine::Vector2 GetNormalizedScreenPosition(const Engine::PointerEventData& eventData);

    // Every component of type T in `scene`, or (without one) in every loaded scene and the surviving
    // objects' scene: inactive objects and disabled components included, roots in order, depth-first.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeIncludingDisabled(const Engine::Scene* scene = nullptr)
    {
        return Engine::Runtime::Current().Scenes().FindObjectsOfTypeIncludingDisabled<T>(scene);
    }
};

} // namespace Game
