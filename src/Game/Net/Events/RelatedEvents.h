#pragma once

namespace Game {

// The builder of an event class's envelope together with the events a game server sends with it
// (`Local_CreateWithRelatedEvents`: experience with its level-ups, a pet with its notification marks, ...), for the
// classes that have one. Only the local server builds such answers, so it defines the builder for each of them
// (`template <> struct RelatedEvents<PetAddedProtoEvent>`); the server client only names it, and the classes let it
// build their envelopes, which nothing else may build alone.
template <class TEvent>
struct RelatedEvents;

} // namespace Game
