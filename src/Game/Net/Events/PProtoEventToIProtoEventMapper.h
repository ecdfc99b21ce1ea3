#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Game/Net/Events/IProtoEvent.h"

namespace Game {

// Turns an answer's event envelope into the object of the event class named like its case. The classes are
// found in a table from case to factory, kept in the mapper's source file next to the includes of the classes
// it lists: every event class adds its row there.
class PProtoEventToIProtoEventMapper {
public:
    // Builds the event object from the envelope's payload (copied: the event owns it).
    using Factory = std::function<std::unique_ptr<IProtoEvent>(const PProtoEvent& protoEvent)>;

    // An envelope without a case gives an `EmptyProtoEvent` after the error record "failed create {0},
    // {1}='{2}', {3}={4}, {5}:\n{6}" (its local data stays uninitialised). A case without a class fails with
    // KeyNotFoundException; local data of the wrong type fails with InvalidCastException.
    static std::unique_ptr<IProtoEvent> Map(const PProtoEvent& protoEvent,
                                            std::shared_ptr<const IProtoEventLocalData> localData);

    // The factory of a case (a `PProtoEvent::DataCase` number), or an empty one.
    static const Factory* FindFactory(int dataCase);
    // Every case that has a class, in case order.
    static std::vector<int> RegisteredCases();

    // Puts a factory in place of a case's own (tests with their own event classes); an empty factory takes
    // the case out. Returns the factory there before.
    static Factory ReplaceFactory(int dataCase, Factory factory);

    // The factory of an event class: its constructor over the case's payload.
    template <class TEvent>
    static Factory FactoryOf()
    {
        return [](const PProtoEvent& protoEvent) -> std::unique_ptr<IProtoEvent> {
            return std::make_unique<TEvent>(typename TEvent::ProtoDataType(TEvent::Case.Get(protoEvent)));
        };
    }
};

} // namespace Game
