#pragma once

#include <exception>
#include <vector>

#include "Engine/Debug/Debug.h"
#include "Engine/Objects/ComponentCast.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

// The pointer events a component can take: it implements the interface, and the input module (or anyone, through
// Events::Send) calls it while the component runs.
class IPointerDown {
public:
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUp {
public:
    virtual ~IPointerUp() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClick {
public:
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnter {
public:
    virtual ~IPointerEnter() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExit {
public:
    virtual ~IPointerExit() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Told at the press when a drag could follow (the object would take it).
class IInitializePotentialDrag {
public:
    virtual ~IInitializePotentialDrag() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDrag {
public:
    virtual ~IBeginDrag() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDrag {
public:
    virtual ~IDrag() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDrag {
public:
    virtual ~IEndDrag() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// Told when a drag ends over it.
class IDrop {
public:
    virtual ~IDrop() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
class IScroll {
public:
    virtual ~IScroll() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

// Which method of a receiver interface an event calls.
template <class I>
struct EventCall;
template <>
struct EventCall<IPointerDown> {
    static void Call(IPointerDown& h, PointerEventData& d) { h.OnPointerDown(d); }
};
template <>
struct EventCall<IPointerUp> {
    static void Call(IPointerUp& h, PointerEventData& d) { h.OnPointerUp(d); }
};
template <>
struct EventCall<IPointerClick> {
    static void Call(IPointerClick& h, PointerEventData& d) { h.OnPointerClick(d); }
};
template <>
struct EventCall<IPointerEnter> {
    static void Call(IPointerEnter& h, PointerEventData& d) { h.OnPointerEnter(d); }
};
template <>
struct EventCall<IPointerExit> {
    static void Call(IPointerExit& h, PointerEventData& d) { h.OnPointerExit(d); }
};
template <>
struct EventCall<IInitializePotentialDrag> {
    static void Call(IInitializePotentialDrag& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); }
};
template <>
struct EventCall<IBeginDrag> {
    static void Call(IBeginDrag& h, PointerEventData& d) { h.OnBeginDrag(d); }
};
template <>
struct EventCall<IDrag> {
    static void Call(IDrag& h, PointerEventData& d) { h.OnDrag(d); }
};
template <>
struct EventCall<IEndDrag> {
    static void Call(IEndDrag& h, PointerEventData& d) { h.OnEndDrag(d); }
};
template <>
struct EventCall<IDrop> {
    static void Call(IDrop& h, PointerEventData& d) { h.OnDrop(d); }
};
template <>
struct EventCall<IScroll> {
    static void Call(IScroll& h, PointerEventData& d) { h.OnScroll(d); }
};

// Delivering pointer events by hand (the input module delivers them the same way).
class Events {
public:
    // Calls the event on every running component of `target` that takes it; whether there was one. A handler
    // that throws is logged and the others still run.
    template <class I>
    static bool Send(GameObject* target, PointerEventData& data);
    // The nearest object from `start` up (itself first) with a running component that takes the event.
    template <class I>
    static GameObject* FindHandler(GameObject* start);
    // Sends to that object; it, or null when there is none.
    template <class I>
    static GameObject* SendUpwards(GameObject* start, PointerEventData& data)
    {
        GameObject* handler = FindHandler<I>(start);
        if (handler) Send<I>(handler, data);
        return handler;
    }

private:
    template <class I>
    static std::vector<I*> Handlers(const GameObject& object)
    {
        std::vector<I*> handlers;
        ForEachComponentOf<Component>(object, [&](Component& component) {
            if (!component.IsActiveAndEnabled()) return;
            CastCache* cache = CastCacheOf(object);
            if (I* handler = cache ? cache->Cast<I>(component) : dynamic_cast<I*>(&component))
                handlers.push_back(handler);
        });
        return handlers;
    }
};

template <class I>
bool Events::Send(GameObject* target, PointerEventData& data)
{
    if (!target || target->IsDestroyed()) return false;
    const std::vector<I*> handlers = Handlers<I>(*target);
    for (I* handler : handlers) {
        // A handler may disable or destroy the ones after it.
        const auto* component = dynamic_cast<const Component*>(handler);
        const Ref<Component> alive(const_cast<Component*>(component));
        if (!alive || !component->IsActiveAndEnabled()) continue;
        const auto keep = alive.Lock();
        try {
            EventCall<I>::Call(*handler, data);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    return !handlers.empty();
}

template <class I>
GameObject* Events::FindHandler(GameObject* start)
{
    for (GameObject* at = start; at && !at->IsDestroyed();) {
        if (!Handlers<I>(*at).empty()) return at;
        const Transform* parent = at->GetTransform().Parent();
        at = parent ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

} // namespace Engine
