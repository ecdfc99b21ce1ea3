/*
 * Resolves shader names against the current runtime's world and turns down source text.
 */
#include "Engine/Rendering/Shader.h"

#include "Engine/Debug/Debug.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/World/WorldSystem.h"

namespace Engine {

std::shared_ptr<const Shader> Shader::Find(std::string_view name)
{
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime || name.empty() || !runtime->World().IsKnownShader(name)) return nullptr;
    // Each successful call makes a new object, so two finds of one name give different pointers;
    // compare names instead.
    return std::make_shared<const Shader>(std::string(name));
}

std::shared_ptr<const Shader> Shader::FromSource(std::string_view source)
{
    Debug::LogError("Shader source text is never compiled; refused " + std::to_string(source.size()) +
                    " characters of it. Name a known shader instead.");
    return nullptr;
}

} // namespace Engine
