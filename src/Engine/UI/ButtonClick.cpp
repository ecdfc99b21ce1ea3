#include "Engine/UI/ButtonClick.h"

#include <memory>

#include "Engine/Objects/Ref.h"
#include "Engine/Tasks/FrameQueue.h"
#include "Engine/UI/Button.h"

namespace Engine {

Task<void> NextClick(Button& button, CancellationToken token)
{
    const Ref<Button> alive(&button);
    // The listener only notes the click: the waiter resumes in the frame loop, never inside the button's call list.
    const auto clicked = std::make_shared<bool>(false);
    const Subscription listener = button.AddListener([clicked] { *clicked = true; });
    // A named awaiter: the compiler destroys a temporary of the await expression twice, and this one holds a share.
    auto wait = WaitUntil([clicked, alive] { return *clicked || !alive; }, token);
    co_await wait;
    if (!*clicked) throw MissingReferenceException("The button was destroyed before its next click");
}

} // namespace Engine
