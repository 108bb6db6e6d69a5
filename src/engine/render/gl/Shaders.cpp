/*
 * Builds GLSL programs on demand and sets their uniforms. The sources are read once; asking for a
 * name with a set of options looks up that variant, and the first time puts the same defines
 * before both stages, compiles, links and keeps the result. Both caches hold views of the names
 * they are given, so those characters must outlive them.
 */
#include "engine/render/gl/Shaders.h"

#include "engine/core/Errors.h"
#include "engine/platform/Assets.h"
#include "engine/render/Light.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine {
namespace {

// In the order of eSampler, since the position here becomes the texture unit; the two must change
// together.
constexpr const char* k_SamplerNames[] = {"u_MainTex", "u_SecondTex", "u_NoiseTex", "u_MaskTex", "u_ShadowMap"};

// The version directive has to come first, and the last line restarts the numbering so that errors
// point at lines of the shader's file. Options 129, k_Lit with k_Unshadowed, define only LIT,
// while 0 still defines SHADOWED.
std::string preamble(unsigned i_Options) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    if (i_Options & Shaders::k_Lit) text += "#define LIT\n";
    if (i_Options & Shaders::k_Texture) text += "#define TEXTURE\n";
    if (i_Options & Shaders::k_Effects) text += "#define EFFECTS\n";
    if (i_Options & Shaders::k_OneLamp) text += "#define LAMPS 1\n";
    if (i_Options & Shaders::k_AllLamps) text += fmt::format("#define LAMPS {}\n", Light::k_MaxVisible);
    if (i_Options & Shaders::k_Outline) text += "#define OUTLINE\n";
    if (i_Options & Shaders::k_Clip) text += "#define CLIP\n";
    if (!(i_Options & Shaders::k_Unshadowed)) text += "#define SHADOWED\n";
    return text + "#line 1\n";
}

} // namespace

Program::Program(const std::string& i_Name, const std::string& i_Vertex, const std::string& i_Fragment) {
    char log[512] = "";
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        const char* source = (stage == GL_VERTEX_SHADER ? i_Vertex : i_Fragment).c_str();
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        // Compile status is not asked for: a stage that failed makes the link fail, and the first
        // log that is not empty gives the reason.
        if (!log[0]) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glAttachShader(m_Program, shader);
        // This only marks it for deletion; GL keeps it while it is attached.
        glDeleteShader(shader);
    }
    glLinkProgram(m_Program);
    GLint isLinked = 0;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        if (!log[0]) glGetProgramInfoLog(m_Program, sizeof log, nullptr, log);
        const std::string_view reason = log;
        throw LaunchError(fmt::format("The shader {} is invalid: {}", i_Name, reason.substr(0, reason.find('\n'))));
    }
    // Uniforms are set on the program in use, so this must come before the units, which then stay
    // set.
    Use();
    for (int unit = 0; const char* sampler : k_SamplerNames) glUniform1i(location(sampler), unit++);
}

void Program::Use() const {
    glUseProgram(m_Program);
}

void Program::Set(std::string_view i_Name, float i_Value) {
    glUniform1f(location(i_Name), i_Value);
}

void Program::Set(std::string_view i_Name, Vec2 i_Value) {
    glUniform2f(location(i_Name), i_Value.x, i_Value.y);
}

void Program::Set(std::string_view i_Name, std::span<const Vec3> i_Values) {
    glUniform3fv(location(i_Name), GLsizei(i_Values.size()), &i_Values.data()->x);
}

void Program::Set(std::string_view i_Name, std::span<const Vec4> i_Values) {
    glUniform4fv(location(i_Name), GLsizei(i_Values.size()), &i_Values.data()->x);
}

void Program::Set(std::string_view i_Name, const glm::mat3& i_Value) {
    glUniformMatrix3fv(location(i_Name), 1, GL_FALSE, &i_Value[0].x);
}

void Program::Set(std::string_view i_Name, const Mat4& i_Value) {
    glUniformMatrix4fv(location(i_Name), 1, GL_FALSE, &i_Value[0].x);
}

// The -1 of a missing uniform is kept too, so it is queried once; GL ignores what is set at -1.
int Program::location(std::string_view i_Name) {
    const auto [entry, isNew] = m_Locations.try_emplace(i_Name);
    if (isNew) entry->second = glGetUniformLocation(m_Program, std::string(i_Name).c_str());
    return entry->second;
}

Shaders::Shaders() {
    for (const std::string name : {"mesh", "batch", "solid", "blur"})
        for (const char* stage : {".vert", ".frag"}) m_Sources[name + stage] = Assets::Read("shaders/" + name + stage);
}

Program& Shaders::Use(std::string_view i_Name, unsigned i_Options) {
    auto found = m_Programs.find({i_Name, i_Options});
    if (found == m_Programs.end()) {
        const std::string name(i_Name), head = preamble(i_Options);
        Program program(name, head + m_Sources.at(name + ".vert"), head + m_Sources.at(name + ".frag"));
        // Stored only after it was built, so a failed compile leaves no entry behind.
        found = m_Programs.emplace(std::pair(i_Name, i_Options), std::move(program)).first;
    }
    found->second.Use();
    return found->second;
}

} // namespace Engine
