#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Game {

// The start-up checks that warn about a misconfigured build: logged, and shown in the information window
// once the UI provides one. They only warn; start-up goes on.
class ExtraChecker {
public:
    // Shows a title and a rich text in the information window, as an error or not.
    using InfoWindow = std::function<void(const std::string& title, const std::string& text, bool isError)>;
    // Returns the window installed before. Without one the checks only log.
    static InfoWindow SetInfoWindow(InfoWindow window);

    static void CheckExtra();
    // The game is laid out for portrait screens: a screen at least as wide as it is high is an error.
    static void CheckScreenOrientation();
    // A release build must start the game itself; a custom session id in use is pointed out, masked.
    static void CheckGameMode();

    // A secret for logs and windows: its last four characters after as many "*" as the rest had, or only "*"
    // when it is too short to show any part of it.
    static std::string MaskSecret(std::string_view secret);
};

} // namespace Game
