#pragma once

#include "Engine/Objects/Component.h"

namespace Game {

class AbstractViewBase;
class Logger;

// The stack's requests carried out on a dialog's object, the same for every model type.
class DialogPlacement {
public:
    static Logger& DialogLogger();
    // Depth 0 with x and y kept, scale one: where every dialog of the stack sits, far or at base.
    static void MoveToBase(Engine::Component& dialog);
    static void SetAsLastSibling(Engine::Component& dialog);
    // Whether the minimise goes on; logs why it does not.
    static bool CheckMinimize(const AbstractViewBase& dialog, bool isIgnoreMinimize);
    // Whether the restore must refresh itself (a dialog never deactivated gets no enable to do it).
    static bool CheckRestore(const AbstractViewBase& dialog, bool isIgnoreMinimize, bool needRefreshOnEnable);
};

} // namespace Game
