/*
 * Turns a protocol envelope into the event object that matches its data case. A registry shared by
 * the whole program pairs each case number with a factory; Map looks the factory up, runs it and
 * hands the local data to the new event. ReplaceFactory edits that same registry, so a change
 * there affects every later Map call.
 */
#include "Game/Proto/Events/PProtoEventToIProtoEventMapper.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "Game/Proto/Events/EmptyProtoEvent.h"
#include "Game/Proto/Events/Initialization/InitializationAuthorizedProtoEvent.h"
#include "Game/Proto/Events/Initialization/InitializationInitedProtoEvent.h"
#include "Game/Proto/Events/Initialization/TimeChangedProtoEvent.h"
#include "Game/Proto/Requests/ProtoTexts.h"
#include "Game/Protocol/OneofCase.h"
#include "Game/Utils/Exceptions.h"
#include "Game/Utils/Logger.h"

namespace Game {

namespace {

// Takes the key from the event class itself, so an event is registered by adding one Row and its
// number is written nowhere else here.
template <class TEvent>
std::pair<const int, PProtoEventToIProtoEventMapper::Factory> Row()
{
    return {TEvent::Case.number, PProtoEventToIProtoEventMapper::FactoryOf<TEvent>()};
}

// The event classes, by case.
std::map<int, PProtoEventToIProtoEventMapper::Factory>& Registry()
{
    // Built on the first call, which makes it usable whatever the order of static initialization.
    static std::map<int, PProtoEventToIProtoEventMapper::Factory> registry{
        Row<InitializationAuthorizedProtoEvent>(),
        Row<InitializationInitedProtoEvent>(),
        Row<TimeChangedProtoEvent>(),
        Row<EmptyProtoEvent>(),
    };
    return registry;
}

} // namespace

std::unique_ptr<IProtoEvent> PProtoEventToIProtoEventMapper::Map(const PProtoEvent& protoEvent,
                                                                 std::shared_ptr<const IProtoEventLocalData> localData)
{
    // An unset case is logged and answered with an empty event, unlike a case that is set but has
    // no factory, which throws below. This return comes before InitLocalData, so the local data is
    // dropped.
    if (protoEvent.Data_case() == PProtoEvent::DATA_NOT_SET) {
        Logger::LogErrorStatic(fmt::format("failed create {0}, {1}='{2}', {3}={4}, {5}:\n{6}", "pData", "pTypeStr",
                                           "None", "protoEvent", ProtoTexts::ToMaskedString(protoEvent), "e",
                                           "the envelope names no event: its case is None"));
        return std::make_unique<EmptyProtoEvent>(PEmptyProtoEvent());
    }
    const Factory* factory = FindFactory(static_cast<int>(protoEvent.Data_case()));
    if (!factory) {
        throw KeyNotFoundException(fmt::format("No event class for case '{0}' ({1})",
                                               Protocol::CaseName(protoEvent, "Data"),
                                               static_cast<int>(protoEvent.Data_case())));
    }
    std::unique_ptr<IProtoEvent> event = (*factory)(protoEvent);
    // The factory sees just the envelope; the local data follows before the caller gets the event.
    event->InitLocalData(std::move(localData));
    return event;
}

const PProtoEventToIProtoEventMapper::Factory* PProtoEventToIProtoEventMapper::FindFactory(int dataCase)
{
    const auto& registry = Registry();
    const auto found = registry.find(dataCase);
    // Points into the map, so it holds until ReplaceFactory erases that case.
    return found == registry.end() ? nullptr : &found->second;
}

std::vector<int> PProtoEventToIProtoEventMapper::RegisteredCases()
{
    // In ascending order, as the map is sorted by case number.
    std::vector<int> cases;
    for (const auto& [dataCase, factory] : Registry()) cases.push_back(dataCase);
    return cases;
}

// An empty factory unregisters the case, and an empty result means that none was registered.
// Passing the result back therefore restores the earlier state in both situations.
PProtoEventToIProtoEventMapper::Factory PProtoEventToIProtoEventMapper::ReplaceFactory(int dataCase, Factory factory)
{
    auto& registry = Registry();
    Factory previous;
    if (auto found = registry.find(dataCase); found != registry.end()) {
        previous = std::move(found->second);
        // Erased first because emplace leaves an existing key as it is, and because an empty
        // factory must leave no entry behind.
        registry.erase(found);
    }
    if (factory) registry.emplace(dataCase, std::move(factory));
    return previous;
}

} // namespace Game
