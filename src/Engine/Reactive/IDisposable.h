#pragma once

namespace Engine {

// Something that holds a resource, a subscription or a pending effect until it is disposed.
// Disposing twice must be harmless.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
