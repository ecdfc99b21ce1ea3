#pragma once

#include <functional>
#include <string>

namespace Engine {

// The system clipboard, for game code (copy an id, paste a dump id). The backend that has a platform clipboard
// installs its handler; without one (headless, tests) the text is kept inside the process, so copy and paste
// still meet. Process-wide, like the platform's clipboard; main thread only.
class Clipboard {
public:
    struct Handler {
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
        explicit operator bool() const { return get && set; }
    };

    static std::string Text();
    static void SetText(const std::string& text);
    // Returns the handler installed before. An empty handler restores the in-process one.
    static Handler SetHandler(Handler handler);
};

} // namespace Engine
