/*
 * Resets the transform of a dialog and answers, with log output, whether a minimise or restore
 * request goes ahead. The checks change nothing on the dialog: they read its state, log and return
 * a flag that the caller has to act on.
 */
#include "Game/UI/Framework/Dialogs/DialogPlacement.h"

#include <fmt/format.h>

#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Time.h"
#include "Game/Extensions/TransformExtension.h"
#include "Game/UI/Framework/Views/AbstractViewBase.h"
#include "Game/Utils/Logger.h"

namespace Game {

Logger& DialogPlacement::DialogLogger()
{
    static Logger& logger = Logger::Create("AbstractDialog");
    return logger;
}

void DialogPlacement::MoveToBase(Engine::Component& dialog)
{
    auto& transform = dialog.GetTransform();
    auto position = transform.LocalPosition();
    position.z = 0;
    transform.SetLocalPosition(position);
    transform.SetLocalScale({1, 1, 1});
}

void DialogPlacement::SetAsLastSibling(Engine::Component& dialog)
{
    dialog.GetTransform().SetAsLastSibling();
}

bool DialogPlacement::CheckMinimize(const AbstractViewBase& dialog, bool isIgnoreMinimize)
{
    if (isIgnoreMinimize) {
        Engine::Debug::Log(
            fmt::format("stop Minimize because {0}={1}, {2}", "IsIgnoreMinimize", "True", dialog.ToString()));
        return false;
    }
    // Being minimised already only earns a warning. The answer is still true, so the caller goes
    // on with the repeated request.
    if (dialog.StateType() == AbstractViewStateType::Minimized)
        DialogLogger().LogWarning(
            fmt::format("!!! Already {0}, this:{1}", dialog.StateTypeString(), dialog.ToString()));
    return true;
}

bool DialogPlacement::CheckRestore(const AbstractViewBase& dialog, bool isIgnoreMinimize, bool needRefreshOnEnable)
{
    // Both flags are needed: a dialog that ignores minimising but has needRefreshOnEnable false
    // gets false.
    const bool refresh = isIgnoreMinimize && needRefreshOnEnable;
    if (refresh) {
        Engine::Debug::Log(fmt::format("{0}, Restore -> Refresh, {1}:{2}, this:{3}, \n hierarchy:{4}",
                                       Engine::Time::FrameCount(), "StateType", dialog.StateTypeString(),
                                       dialog.ToString(),
                                       TransformExtension::GetHierarchyString(dialog.GetTransform())));
    }
    // As in CheckMinimize, a repeated request is logged and not stopped: the returned value
    // depends on the two flags alone.
    if (dialog.StateType() == AbstractViewStateType::Restored)
        DialogLogger().LogWarning(
            fmt::format("!!! Already {0}, this:{1}", dialog.StateTypeString(), dialog.ToString()));
    return refresh;
}

} // namespace Game
