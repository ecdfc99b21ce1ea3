#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Game {

// The message a player sends to the maker's support from the profile: its text, the form with the device's
// and the player's details, and the post of that form.
class SupportMessage {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // What the player wrote, tidied: every run of two or more spaces made one, then the ends trimmed.
    static std::string GetTrimmedString(std::string_view text);
    // "App Version: '<version>'", a line break, the text.
    static std::string MessageText(std::string_view version, std::string_view text);
    // "ios" on an iPhone, "andr" on Android, the platform's name elsewhere.
    static std::string PlatformField();
    // "model: <model>, os: <system>, name: <device name>".
    static std::string DeviceField();
    // The form's fields in the order the endpoint reads them.
    static Fields Form(std::string_view uid, std::string_view fullId, std::string_view email, std::string_view name,
                       std::string_view message);
    // "name=value&..." with every name and value percent-encoded, so no text of the player's adds or changes a
    // field.
    static std::string FormBody(const Fields& fields);

    struct Result {
        bool isSuccess = false;
        // What went wrong, for the error window and the log.
        std::string error;
    };
    // Posts the form to the endpoint's path "send" (10 seconds at most) with the blocking overlay on under
    // `overlayKey` until it ends, however it ends. Only a 2xx answer is a success; a cancelled post is an
    // unsuccessful result with the error "canceled".
    static Engine::Task<Result> Post(std::string endpoint, Fields fields, std::string overlayKey,
                                     Engine::CancellationToken token = {});
};

} // namespace Game
