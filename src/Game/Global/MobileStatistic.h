#pragma once

#include <functional>
#include <string>

namespace Game {

// The analytics events of the game. Reports go to the analytics service installed with `SetReporter`, else to
// the runtime's analytics, and only in production builds; without either, or outside production builds, they
// do nothing.
class MobileStatistic {
public:
    using Reporter = std::function<void(const std::string& eventName)>;

    // Returns the reporter it replaces; an empty one removes it.
    static Reporter SetReporter(Reporter reporter);
    // "Level{level}".
    static void SendNewLevel(int level);

private:
    static Reporter& CurrentReporter();
};

} // namespace Game
