#pragma once

#include "engine/core/Scene.h"

#include <type_traits>

namespace Engine {

/// Makes copies of something: a function that builds a tree with a T on its root. It may capture Refs to the outside.
template <class T = SceneObject>
class Template {
public:
    /// An empty template, or one that builds by the function; another's copies if theirs are Ts.
    Template() = default;
    Template(std::string i_Name, BuildFunction i_Build) : m_Name(std::move(i_Name)), m_Build(std::move(i_Build)) {}
    template <class U>
    requires(std::is_same_v<T, SceneObject> || std::is_convertible_v<U*, T*>) Template(const Template<U>& i_Other)
        : Template(i_Other.Name(), i_Other.Builder()) {}

    /// Whether it has a function to build with.
    explicit operator bool() const { return bool(m_Build); }
    /// The name that each copy gets.
    const std::string& Name() const { return m_Name; }
    /// The function that fills in each copy.
    const BuildFunction& Builder() const { return m_Build; }

private:
    std::string m_Name;
    BuildFunction m_Build;
};

/// Builds a copy under the parent (null: at the top of the scene), at the world pose if one is given.
/// Its creation and enable hooks have run by the time this returns. An empty template throws.
template <class T>
T& Instantiate(const Template<T>& i_Template, SceneObject* i_Parent = nullptr, std::optional<Pose> i_WorldPose = {}) {
    SceneObject& root = Scene::Build(i_Template.Name(), i_Template.Builder(), i_Parent, i_WorldPose);
    if constexpr (std::is_same_v<T, SceneObject>) {
        return root;
    } else {
        return root.Require<T>();
    }
}

} // namespace Engine
