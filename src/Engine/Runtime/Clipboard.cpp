/*
 * Routes both directions through the installed handler, or through a string in the process while
 * there is none.
 */
#include "Engine/Runtime/Clipboard.h"

#include <utility>

namespace Engine {

namespace {
struct ClipboardState {
    Clipboard::Handler handler;
    std::string text;
};

ClipboardState& State()
{
    static ClipboardState state;
    return state;
}
} // namespace

std::string Clipboard::Text()
{
    ClipboardState& state = State();
    // A handler lacking either function counts as absent, so reading and writing always use the
    // same store.
    return state.handler ? state.handler.get() : state.text;
}

void Clipboard::SetText(const std::string& text)
{
    ClipboardState& state = State();
    if (state.handler) {
        state.handler.set(text);
    } else {
        state.text = text;
    }
}

Clipboard::Handler Clipboard::SetHandler(Handler handler)
{
    return std::exchange(State().handler, std::move(handler));
}

} // namespace Engine
