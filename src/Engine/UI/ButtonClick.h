#pragma once

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

class Button;

// Completes at the button's next click (by a tap or by `Click`); its listener is gone once it completes. Throws
// OperationCanceledException on cancellation, and MissingReferenceException when the button is destroyed first,
// so no waiter is left hanging on a button that will never be clicked again.
Task<void> NextClick(Button& button, CancellationToken token = {});

} // namespace Engine
