/*
 * Compiles and links two GLSL sources at the first Use and sets uniforms by name. Use has to come
 * before any setter, because Location asks m_program and the glUniform calls write to the current
 * program. A source that fails ends in a runtime_error with the driver's log.
 */
#include "engine/render/gpu/Shader.h"

#include "engine/render/gpu/Gpu.h"
#include "engine/render/gpu/GpuTexture.h"

#include <GLES3/gl3.h>

namespace Tovemark::Engine {
namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
    // The version must stand before everything else in GLSL ES. A fragment shader has no default
    // precision for floats, and sampler2D would default to a low one.
    const std::array lines{"#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, lines.size(), lines.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, so its status and log can still be read
    // below; it goes with the program.
    glDeleteShader(shader);

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
    }
}

// Mismatches between the two stages show up here, as Attach sees each one alone.
void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not link: ") + log.data());
    }
}

} // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource)) {}

Shader::~Shader() {
    if (Gpu::IsOpen()) {
        glDeleteProgram(m_program);
    }
}

void Shader::Use() {
    if (m_program == 0) {
        const DriverTime time;
        m_program = glCreateProgram();
        Attach(m_program, GL_VERTEX_SHADER, m_vertexSource);
        Attach(m_program, GL_FRAGMENT_SHADER, m_fragmentSource);
        Link(m_program);
    }
    glUseProgram(m_program);
}

// A name that the program lacks gives -1, which is remembered like any other and which glUniform
// ignores.
int Shader::Location(std::string_view name) {
    auto found = m_locations.find(name);
    if (found == m_locations.end()) {
        found = m_locations.emplace(name, glGetUniformLocation(m_program, std::string(name).c_str())).first;
    }
    return found->second;
}

void Shader::Set(std::string_view name, int value) {
    glUniform1i(Location(name), value);
}

void Shader::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Shader::Set(std::string_view name, Vec2 value) {
    glUniform2fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, Vec3 value) {
    glUniform3fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, Vec4 value) {
    glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(std::string_view name, const Mat4& value) {
    // GLM stores columns one after another, as GLSL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// The sampler is given the unit's number, not the texture's. Textures for the same draw need
// different units, and unit 15 is rebound by uploads.
void Shader::Set(std::string_view name, const GpuTexture& texture, int unit) {
    texture.Bind(unit);
    Set(name, unit);
}

} // namespace Tovemark::Engine
