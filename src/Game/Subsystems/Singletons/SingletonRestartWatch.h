#pragma once

#include <string_view>

namespace Game {

// Whether the soft restart is under way: from the moment it begins tearing the singletons down until the
// main scene has loaded again. A singleton made in that window outlives the teardown and is shared by the new
// scenes, which is rarely what its caller meant, so its creation is logged as a warning naming the type.
class SingletonRestartWatch {
public:
    static bool IsRestarting();
    static void SetRestarting(bool value);
    // Called by the singletons when they make an instance.
    static void NoteCreated(std::string_view typeName);
};

} // namespace Game
