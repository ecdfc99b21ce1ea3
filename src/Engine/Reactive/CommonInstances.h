#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Reactive/IObservable.h"
#include "Engine/Reactive/IObserver.h"
#include "Engine/Reactive/IReadOnlyReactiveProperty.h"
#include "Engine/Reactive/PropertyCore.h"
#include "Engine/Reactive/ReactiveProperty.h"

// Properties of these value types are in nearly every model and view: their machinery is compiled once, in
// CommonInstances.cpp, instead of in every unit that uses one (a debug build would otherwise generate it
// again in each of them). Other value types are instantiated where they are used, as before.
#define HM_REACTIVE_COMMON_INSTANCES(prefix, T)                                                                        \
    prefix template class Engine::IObserver<T>;                                                                        \
    prefix template class Engine::Detail::CallbackObserver<T>;                                                         \
    prefix template class Engine::IObservable<T>;                                                                      \
    prefix template class Engine::Observable<T>;                                                                       \
    prefix template class Engine::IReadOnlyReactiveProperty<T>;                                                        \
    prefix template class Engine::Detail::ValueChangeWait<T>;                                                          \
    prefix template class Engine::Detail::PropertyCore<T, std::equal_to<T>>;                                           \
    prefix template class Engine::Detail::PropertyFront<T, std::equal_to<T>>;                                          \
    prefix template class Engine::Detail::WeakSource<T, Engine::Detail::PropertyCore<T, std::equal_to<T>>>;            \
    prefix template class Engine::Detail::SharedObservable<T>;                                                         \
    prefix template class Engine::ReactiveProperty<T>;

#define HM_REACTIVE_FOR_COMMON_TYPES(prefix)                                                                           \
    HM_REACTIVE_COMMON_INSTANCES(prefix, int)                                                                          \
    HM_REACTIVE_COMMON_INSTANCES(prefix, float)                                                                        \
    HM_REACTIVE_COMMON_INSTANCES(prefix, double)                                                                       \
    HM_REACTIVE_COMMON_INSTANCES(prefix, bool)                                                                         \
    HM_REACTIVE_COMMON_INSTANCES(prefix, std::string)

HM_REACTIVE_FOR_COMMON_TYPES(extern)
