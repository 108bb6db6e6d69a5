/*
 * Lays out a rectangle around the object's own origin by scaling the sides and moving sides,
 * corners and collider to match. The size is not stored but read back from the scales of the front
 * and left sides.
 */
#include "minigames/stealth/assassininhallway/AssassinInHallwayWall.h"

#include "engine/physics/Collider.h"

namespace Cellblock {

Vec2 AssassinInHallwayWall::Size() const {
    return isAllRefsCorrect() ? Vec2(m_Front->LocalScale().x, m_Left->LocalScale().z) : Vec2(0);
}

void AssassinInHallwayWall::SetSize(Vec2 i_Size) {
    if (!isAllRefsCorrect()) return;
    m_Front->SetLocalScale({i_Size.x, 1, 1});
    m_Back->SetLocalScale({i_Size.x, 1, 1});
    m_Left->SetLocalScale({1, 1, i_Size.y});
    m_Right->SetLocalScale({1, 1, i_Size.y});

    // Sides lie half the size from the centre: for a size of (4, 10), left and right go to x = -2
    // and 2, back and front to z = -5 and 5.
    const float x = i_Size.x / 2, z = i_Size.y / 2;
    m_Front->SetLocalPosition({0, 0, z});
    m_Back->SetLocalPosition({0, 0, -z});
    m_Left->SetLocalPosition({-x, 0, 0});
    m_Right->SetLocalPosition({x, 0, 0});
    m_CornerLeftFront->SetLocalPosition({-x, 0, z});
    m_CornerRightFront->SetLocalPosition({x, 0, z});
    m_CornerLeftBack->SetLocalPosition({-x, 0, -z});
    m_CornerRightBack->SetLocalPosition({x, 0, -z});
    // The size has no height, so the collider keeps its own.
    m_BoxCollider->SetSize({i_Size.x, m_BoxCollider->Size().y, i_Size.y});
}

bool AssassinInHallwayWall::isAllRefsCorrect() const {
    return m_Left && m_Right && m_Front && m_Back && m_CornerLeftFront && m_CornerRightFront && m_CornerLeftBack &&
           m_CornerRightBack && m_BoxCollider;
}

} // namespace Cellblock
