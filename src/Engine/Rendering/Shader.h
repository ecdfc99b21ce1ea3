#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A shader is a name here ("Unlit/Color"): whoever presents the frame decides what a name looks like. Names
// are known when the engine brings them or the resource "Shaders/ShaderList" lists them
// ({"kind": "shaders", "names": ["Game/Water", ...]}). Shader source text is never compiled, from content,
// configuration or anywhere else: it would be code from outside running on the device.
class Shader {
public:
    explicit Shader(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    // The shader of a known name in the current runtime; null when the name is unknown.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Refuses: logs an error and gives null, whatever the text.
    static std::shared_ptr<const Shader> FromSource(std::string_view source);

private:
    std::string name;
};

} // namespace Engine
