#pragma once

#include "engine/core/Math.h"

#include <map>
#include <string>

namespace Tovemark::Engine {

class GpuTexture;

/// A GLSL ES 3.00 program. The sources leave out the version and precision lines.
class Shader {
public:
    Shader(std::string vertexSource, std::string fragmentSource);
    Shader(const Shader&) = delete;
    ~Shader();

    /// Makes it the current program, which the setters need. Throws when it does not compile.
    void Use();

    // A uniform that the program lacks is ignored.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vec2 value);
    void Set(std::string_view name, Vec3 value);
    void Set(std::string_view name, Vec4 value);
    void Set(std::string_view name, const Mat4& value);
    void Set(std::string_view name, const GpuTexture& texture, int unit = 0);

private:
    int Location(std::string_view name);

    std::string m_vertexSource;
    std::string m_fragmentSource;
    unsigned m_program = 0;
    std::map<std::string, int, std::less<>> m_locations;
};

} // namespace Tovemark::Engine
