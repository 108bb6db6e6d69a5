#pragma once

#include <string>
#include <variant>

namespace Engine {

class Referable;

/// A label that tweens can be killed by: a number, a text or an object. Ids of different types never match.
class TweenId final {
public:
    /// No id; it matches nothing, not even itself.
    TweenId() = default;
    TweenId(int i_Number) : m_Value(i_Number) {}
    TweenId(std::string i_Text) : m_Value(std::move(i_Text)) {}
    TweenId(const char* i_Text) : m_Value(std::string(i_Text)) {}
    TweenId(const Referable& i_Object) : m_Value(&i_Object) {}

    /// Whether both are the same number, text or object; an empty id matches nothing.
    bool Matches(const TweenId& i_Other) const { return m_Value.index() != 0 && m_Value == i_Other.m_Value; }

private:
    std::variant<std::monostate, int, std::string, const Referable*> m_Value;
};

} // namespace Engine
