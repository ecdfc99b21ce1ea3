#pragma once

namespace Game {

// One case of an envelope's oneof `Data` with the envelope's generated accessors of that case, so that a
// request or event class names its case once and the base sets and reads it with the types checked.
template <class TEnvelope, class TPayload>
struct EnvelopeCase {
    using Getter = const TPayload& (TEnvelope::*)() const;
    using MutableGetter = TPayload* (TEnvelope::*)();

    int number;
    Getter get;
    MutableGetter mutableGet;

    const TPayload& Get(const TEnvelope& envelope) const { return (envelope.*get)(); }
    bool IsSetOn(const TEnvelope& envelope) const { return static_cast<int>(envelope.Data_case()) == number; }
    // Sets the case (any other case is cleared) to the payload and returns the payload now in the envelope.
    const TPayload& Set(TEnvelope& envelope, TPayload payload) const
    {
        TPayload* held = (envelope.*mutableGet)();
        *held = std::move(payload);
        return *held;
    }
};

} // namespace Game
