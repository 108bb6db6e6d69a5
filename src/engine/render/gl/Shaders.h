#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

/// The texture unit that each sampler of that name reads, in every shader.
enum class eSampler { MainTex, SecondTex, NoiseTex, MaskTex, ShadowMap };

/// A linked pair of shaders. Uniforms are named by string literals; one that it lacks is ignored.
class Program final {
public:
    /// Throws a LaunchError when the sources do not compile.
    Program(const std::string& i_Name, const std::string& i_Vertex, const std::string& i_Fragment);

    /// Makes it the program that draws and that the setters below reach.
    void Use() const;
    /// Sets a uniform of the program in use, which must be this one; so do the overloads below.
    void Set(std::string_view i_Name, float i_Value);
    /// A two-component uniform.
    void Set(std::string_view i_Name, Vec2 i_Value);
    /// A three-component uniform.
    void Set(std::string_view i_Name, Vec3 i_Value) { Set(i_Name, std::span(&i_Value, 1)); }
    /// A four-component uniform.
    void Set(std::string_view i_Name, Vec4 i_Value) { Set(i_Name, std::span(&i_Value, 1)); }
    /// An array of three-component uniforms.
    void Set(std::string_view i_Name, std::span<const Vec3> i_Values);
    /// An array of four-component uniforms.
    void Set(std::string_view i_Name, std::span<const Vec4> i_Values);
    /// A 3 x 3 matrix uniform.
    void Set(std::string_view i_Name, const glm::mat3& i_Value);
    /// A 4 x 4 matrix uniform.
    void Set(std::string_view i_Name, const Mat4& i_Value);

private:
    int location(std::string_view i_Name);

    GlObject m_Program{GlObject::eKind::Program};
    std::unordered_map<std::string_view, int> m_Locations;
};

/// The files of assets/shaders/, each variant compiled when it is first used.
class Shaders final {
public:
    /// k_Unshadowed leaves out the sun's shadow map, for what no shadow can fall on.
    enum eOption : unsigned {
        k_Lit = 1,
        k_Texture = 2,
        k_Effects = 4,
        k_OneLamp = 8,
        k_AllLamps = 16,
        k_Outline = 32,
        k_Clip = 64,
        k_Unshadowed = 128
    };

    /// Reads every source, so that a missing one is found at launch.
    Shaders();
    /// Puts the named shader with those options in use, compiling it the first time; an unknown name throws.
    Program& Use(std::string_view i_Name, unsigned i_Options = 0);

private:
    std::map<std::string, std::string> m_Sources;
    std::map<std::pair<std::string_view, unsigned>, Program> m_Programs;
};

} // namespace Engine
