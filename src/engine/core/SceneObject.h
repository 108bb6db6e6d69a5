#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Which objects a look-up sees. The object it starts from always counts.
enum class eSearch { ActiveOnly, IncludeInactive };
/// What stays as it is when an object is given another parent.
enum class eKeep { WorldPose, LocalPose };
enum class eContact { Enter, Stay, Exit };

/// A node of the scene: a name, a pose, components and children. It owns the last two.
class SceneObject final : public Referable {
public:
    /// Use AddChild, Scene::Create or Instantiate.
    explicit SceneObject(std::string i_Name, int i_InstanceId);
    /// Runs no hooks: destroy an object with Destroy, which does.
    ~SceneObject() override;

    /// Not unique: several objects may share a name.
    const std::string& Name() const { return m_Name; }
    /// Renames it; look-ups by name see the new one at once.
    void SetName(std::string i_Name) { m_Name = std::move(i_Name); }
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;
    /// Unique among the application's objects and components, and ascending in creation order.
    int InstanceId() const { return m_InstanceId; }
    /// A new child starts on its parent's layer.
    int Layer() const { return m_Layer; }
    /// Sets this object's layer only, not its children's.
    void SetLayer(int i_Layer) { m_Layer = i_Layer; }
    /// A tag is an enumerator of the game's; an object has at most one.
    template <class Tag>
    void SetTag(Tag i_Tag) {
        m_Tag = int(i_Tag);
    }
    /// Whether the object carries that tag; false when it has none.
    template <class Tag>
    bool HasTag(Tag i_Tag) const {
        return m_Tag == int(i_Tag);
    }
    /// Leaves the object without a tag.
    void ClearTag() { m_Tag = -1; }

    // Life

    /// The object's own flag, whatever its parents' are.
    bool IsActiveSelf() const { return m_IsActiveSelf; }
    /// Whether it and all its parents are active: only then do its hooks run.
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    /// The hooks that this causes run inside the call.
    void SetActive(bool i_IsActive);
    /// Destroys the object and all below it late in the frame.
    void Destroy();
    /// The same, after seconds of game time.
    void Destroy(float i_Delay);
    /// The same at once, with the destroy hooks inside the call; a second call does nothing.
    void DestroyNow();
    /// A top-level object so marked survives the loading of a scene.
    void KeepAcrossLoads() { m_IsKeptAcrossLoads = true; }

    // Tree

    /// Null for a top-level object.
    SceneObject* Parent() const { return m_Parent; }
    /// Null moves it to the top of the scene. It becomes the last child.
    void SetParent(SceneObject* i_Parent, eKeep i_Keep = eKeep::WorldPose);
    /// A new child, last among its siblings, on this object's layer and active as far as this one is.
    SceneObject& AddChild(std::string i_Name, Vec3 i_LocalPosition = {}, Vec3 i_LocalEuler = {});
    /// The number of direct children.
    int ChildCount() const { return int(m_Children.size()); }
    /// The direct child at that index; throws for one out of range.
    SceneObject& Child(int i_Index) const { return *m_Children.at(size_t(i_Index)); }
    /// A copy of the list, safe to walk while the tree changes.
    std::vector<SceneObject*> Children() const;
    /// Its place among its parent's children, or among the top-level objects, from 0.
    int SiblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(int i_Index);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& i_Ancestor) const;
    /// The first child of that name, active or not.
    SceneObject* FindChild(std::string_view i_Name) const;
    /// The first object of that name below this one, depth first.
    SceneObject* FindDescendant(std::string_view i_Name, eSearch i_Search = eSearch::IncludeInactive) const;

    // Components. Look-ups match subclasses and interfaces, and go depth first.

    /// On an active object the creation and enable hooks run inside the call.
    template <class T, class... Args>
    T& Add(Args&&... i_Arguments) {
        auto owned = std::make_unique<T>(std::forward<Args>(i_Arguments)...);
        T& component = *owned;
        attach(std::move(owned), Component::frameHooksOf<T>());
        return component;
    }
    /// The first component of type T on this object, active or not, or null.
    template <class T>
    T* Get() const {
        return findFirst<T>(eReach::Self, eSearch::IncludeInactive);
    }
    /// Like Get, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) throwMissing(typeid(T));
        return *found;
    }
    /// The first component of type T on this object, added if there is none.
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The first component of type T on this object or below it, depth first, or null.
    template <class T>
    T* GetInChildren(eSearch i_Search = eSearch::ActiveOnly) const {
        return findFirst<T>(eReach::Below, i_Search);
    }
    /// The first component of type T on this object or above it, nearest first, or null.
    template <class T>
    T* GetInParent(eSearch i_Search = eSearch::ActiveOnly) const {
        return findFirst<T>(eReach::Above, i_Search);
    }
    /// Every component of type T on this object, in the order they were added.
    template <class T>
    std::vector<T*> GetAll() const {
        return findAll<T>(eReach::Self, eSearch::IncludeInactive);
    }
    /// Every component of type T on this object and below it, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(eSearch i_Search = eSearch::ActiveOnly) const {
        return findAll<T>(eReach::Below, i_Search);
    }
    /// The object's own components, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// The physics step calls these to run the contact hooks of this object's components.
    void ReportTrigger(eContact i_Contact, Collider& i_Other);
    /// The same for a collision of a body of this object's.
    void ReportCollision(eContact i_Contact, const Collision& i_Collision);

    // Pose, relative to the parent

    /// Metres in the parent's space.
    Vec3 LocalPosition() const { return m_LocalPosition; }
    /// Relative to the parent's rotation.
    Quat LocalRotation() const { return m_LocalRotation; }
    /// The local rotation as Euler angles in degrees.
    Vec3 LocalEuler() const { return ToEuler(m_LocalRotation); }
    /// The scale along its own axes, 1 for none.
    Vec3 LocalScale() const { return m_LocalScale; }
    /// Moves it within its parent; its children move with it.
    void SetLocalPosition(Vec3 i_Position);
    /// Turns it within its parent; its children turn with it.
    void SetLocalRotation(Quat i_Rotation);
    /// The same from Euler angles in degrees, applied z, then x, then y.
    void SetLocalEuler(Vec3 i_Degrees) { SetLocalRotation(Euler(i_Degrees)); }
    /// Scales it along its own axes; its children scale with it.
    void SetLocalScale(Vec3 i_Scale);

    // Pose, in the world

    /// Metres in the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    /// In the world.
    Quat Rotation() const { return resolved().Rotation; }
    /// The world rotation as Euler angles in degrees.
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from here up, which ignores shear.
    Vec3 WorldScale() const { return resolved().Scale; }
    /// The world position and rotation together.
    Pose WorldPose() const { return {Position(), Rotation()}; }
    /// From this object's space to the world's, scale included; worked out when first asked after a change.
    const Mat4& WorldMatrix() const { return resolved().Matrix; }
    /// Its +z axis in the world, of length 1.
    Vec3 Forward() const { return Rotation() * k_Forward; }
    /// Its +x axis in the world, of length 1.
    Vec3 Right() const { return Rotation() * k_Right; }
    /// Its +y axis in the world, of length 1.
    Vec3 Up() const { return Rotation() * k_Up; }
    /// Changes whenever the world pose may have, so that what depends on it need not be worked out every frame.
    unsigned PoseVersion() const { return resolved().Version; }

    /// Moves it to a world position, whatever its parents' poses.
    void SetPosition(Vec3 i_Position);
    /// Turns it to a world rotation, whatever its parents' poses.
    void SetRotation(Quat i_Rotation);
    /// The same from Euler angles in degrees.
    void SetEulerAngles(Vec3 i_Degrees) { SetRotation(Euler(i_Degrees)); }
    /// Sets the world position and rotation in one go.
    void SetWorldPose(const Pose& i_Pose);
    /// Turns its +z axis towards the point, its +y axis as near to `i_Up` as it can be; at the point, nothing.
    void LookAt(Vec3 i_Point, Vec3 i_Up = k_Up);
    /// Turns by Euler angles about its own axes.
    void Rotate(Vec3 i_Degrees) { SetLocalRotation(m_LocalRotation * Euler(i_Degrees)); }

    /// A point of this object's space in the world's, scale included.
    Vec3 TransformPoint(Vec3 i_Local) const { return Vec3(WorldMatrix() * Vec4(i_Local, 1)); }
    /// An axis that is scaled to nothing reads 0.
    Vec3 InverseTransformPoint(Vec3 i_World) const;
    /// A direction of this object's space in the world's, by rotation only.
    Vec3 TransformDirection(Vec3 i_Local) const { return Rotation() * i_Local; }
    /// A world direction in this object's space, by rotation only.
    Vec3 InverseTransformDirection(Vec3 i_World) const { return Inverse(Rotation()) * i_World; }

private:
    friend class Scene;
    enum class eReach { Self, Below, Above };
    /// Returns true to end the search.
    using Visitor = bool (*)(Component&, void* io_Result);

    struct World {
        Mat4 Matrix;
        Quat Rotation;
        Vec3 Scale{1};
        unsigned Version = 0;
    };

    template <class T>
    T* findFirst(eReach i_Reach, eSearch i_Search) const {
        T* found = nullptr;
        visit(i_Reach, i_Search, &found, [](Component& i_Component, void* io_Found) {
            return (*static_cast<T**>(io_Found) = dynamic_cast<T*>(&i_Component)) != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> findAll(eReach i_Reach, eSearch i_Search) const {
        std::vector<T*> found;
        visit(i_Reach, i_Search, &found, [](Component& i_Component, void* io_Found) {
            if (T* match = dynamic_cast<T*>(&i_Component)) static_cast<std::vector<T*>*>(io_Found)->push_back(match);
            return false;
        });
        return found;
    }
    bool visit(eReach i_Reach, eSearch i_Search, void* io_Result, Visitor i_Visitor) const;
    [[noreturn]] void throwMissing(const std::type_info& i_Type) const;

    void attach(std::unique_ptr<Component> i_Component, unsigned i_FrameHooks);
    SceneObject& holder() const;
    SceneObject& adopt(std::unique_ptr<SceneObject> i_Child);
    std::unique_ptr<SceneObject> detach();
    void refreshActivity();
    void spreadActivity(std::vector<Component*>& io_Affected);
    void markDestroyed(std::vector<Component*>& io_Components);
    void expireTree();
    template <class Call>
    void reportContact(Call i_Call);

    const World& resolved() const {
        if (m_IsWorldStale) resolve();
        return m_World;
    }
    void resolve() const;
    void markWorldStale();

    std::string m_Name;
    int m_InstanceId;
    int m_Layer = Layers::k_Default;
    int m_Tag = -1;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsUnderConstruction = false;
    bool m_IsBeingDestroyed = false;
    bool m_IsKeptAcrossLoads = false;
    mutable bool m_IsWorldStale = true;

    SceneObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    mutable World m_World;
};

} // namespace Engine
