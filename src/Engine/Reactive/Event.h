#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Reactive/HandlerList.h"
#include "Engine/Reactive/Subscription.h"

namespace Engine {

// A list of callbacks that the owner raises. Each subscriber gets a handle; dropping or disposing the handle
// unsubscribes. During a raise, handlers subscribed in it are first called by the next raise, and handlers
// unsubscribed before their turn are skipped. Destroying the event (even from inside one of its handlers)
// ends the raise: the handlers not yet reached are not called. An exception from a handler leaves the
// raise and reaches the caller of `Raise`; the handlers after it are not called.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { handlers->Clear(); }

    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        const auto id = handlers->Add(std::move(handler));
        return Detail::SubscriptionTo(handlers, id);
    }

    void Raise(Args... args)
    {
        // Held for the whole round: a handler may destroy this event.
        auto list = handlers;
        list->ForEach([&](Handler& handler) {
            handler(args...);
            return true;
        });
    }

    // Drops every handler (an owner handing a pooled object on); their subscriptions then end nothing.
    void Clear() { handlers->Clear(); }

    std::size_t HandlerCount() const { return handlers->Count(); }
    bool HasHandlers() const { return !handlers->IsEmpty(); }

private:
    std::shared_ptr<Detail::HandlerList<Handler>> handlers = std::make_shared<Detail::HandlerList<Handler>>();
};

} // namespace Engine
