#pragma once

#include <coroutine>
#include <memory>

#include "Engine/Tasks/Awaitable.h"
#include "Game/Subsystems/Tickable/ITimer.h"

namespace Game::BattleLogic {

class CFighter;

// A fighter's own wait on its performer's clock (`CFighter::Wait`), awaited in place by the one routine that waits:
// no routine, task or stopped handler of its own. While it is linked it stands in its fighter's list of waits, which
// pause and resume with the fighter, in the order they started; a wait whose timer has ended is passed over. It
// leaves the list when its result is read (its waiter resumes) or when it goes, whichever comes first. It holds nothing
// of its fighter: whoever awaits it holds the fighter until it goes.
class [[nodiscard]] FighterWait {
public:
    FighterWait(CFighter& owner, std::shared_ptr<ITimer> timer);
    FighterWait(const FighterWait&) = delete;
    FighterWait& operator=(const FighterWait&) = delete;
    // Forced inline, as the test: the routines that await a wait are past the compiler's inlining budget, and
    // nearly every wait has left its list when it goes.
    [[gnu::always_inline]] ~FighterWait()
    {
        if (owner) Leave();
    }

    bool IsCompleted() const { return awaitable.IsCompleted(); }
    // True when the timer ran out, false when it was stopped or its token cancelled.
    bool GetResult()
    {
        if (owner) Leave();
        return awaitable.Awaiter().GetResult();
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> continuation) { awaitable.Awaiter().OnCompleted(continuation); }
    bool await_resume() { return GetResult(); }

private:
    friend class CFighter;
    // Out of the list, once: the callers test that it is still in.
    void Leave() noexcept;
    // While linked: not ended yet, so its fighter's pause reaches it.
    bool Running() const { return !awaitable.IsCompleted(); }

    // Null once the wait has left its fighter's list.
    CFighter* owner;
    std::shared_ptr<ITimer> timer;
    Engine::Awaitable<bool> awaitable;
    // The list is a ring on its first wait's `previous`: the first's is the last, the last's `next` is null.
    FighterWait* previous = nullptr;
    FighterWait* next = nullptr;
};

} // namespace Game::BattleLogic
