/*
 * Keeps a tree in which each object owns its children and components, and runs component hooks as
 * the tree changes. Top-level objects have a null m_Parent but sit in the child list of
 * Scene::top(); holder() and adopt() translate between the two. Changes of activity go through
 * refreshActivity, which gathers the affected components before it runs a hook. Destruction marks
 * the tree, runs the hooks, expires what is there and only then detaches it.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

SceneObject::SceneObject(std::string i_Name, int i_InstanceId)
    : m_Name(std::move(i_Name)), m_InstanceId(i_InstanceId) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool i_IsActive) {
    m_IsActiveSelf = i_IsActive;
    refreshActivity();
}

// Gathering comes first, so that the hooks follow the runsBefore order across the whole subtree
// and not the order of the tree. Whatever changes takes the same new state as this object, so its
// flag picks the branch; with no change the list is empty. Every createIfDue comes before the
// first enableIfDue, so enable hooks run after the whole group has had its turn at creation.
void SceneObject::refreshActivity() {
    std::vector<Component*> affected;
    spreadActivity(affected);
    std::ranges::sort(affected, &Component::runsBefore);
    if (m_IsActiveInHierarchy) {
        for (Component* component : affected) component->createIfDue();
        for (Component* component : affected) component->enableIfDue();
    } else {
        for (Component* component : affected) component->disableIfDue();
    }
}

void SceneObject::spreadActivity(std::vector<Component*>& io_Affected) {
    const bool isActive = m_IsActiveSelf && !m_IsUnderConstruction && !m_IsBeingDestroyed &&
                          (!m_Parent || m_Parent->m_IsActiveInHierarchy);
    // An unchanged object cuts off its subtree, whose state hangs on its own. When a parent is
    // switched on, a child with its own flag off compares false with false and stays out, with all
    // below it.
    if (isActive == m_IsActiveInHierarchy) return;
    // Must be set before the children are visited, as they read it through m_Parent.
    m_IsActiveInHierarchy = isActive;
    for (const auto& component : m_Components) {
        if (!isActive) component->StopAllRoutines();
        io_Affected.push_back(component.get());
    }
    for (const auto& child : m_Children) child->spreadActivity(io_Affected);
}

void SceneObject::Destroy() {
    Scene::current().m_Doomed.push_back({this, 0});
}
// The due time is fixed at the call: 2 seconds asked for at 12.5 gives 14.5.
void SceneObject::Destroy(float i_Delay) {
    Scene::current().m_Doomed.push_back({this, Time::PreciseNow() + i_Delay});
}

void SceneObject::DestroyNow() {
    if (m_IsBeingDestroyed) return;
    std::vector<Component*> components;
    // Marking the tree before any hook runs makes a nested DestroyNow on a marked object return at
    // once.
    markDestroyed(components);
    Scene::runDestroyHooks(std::move(components));
    // A hook may have destroyed an object above this one, and taken this one along.
    if (!Life().IsAlive()) return;
    expireTree();
    // Handed to the scene and not freed here, so this call does not delete an object whose hook is
    // still on the stack.
    Scene::current().m_Remains.push_back(detach());
}

void SceneObject::markDestroyed(std::vector<Component*>& io_Components) {
    m_IsBeingDestroyed = true;
    m_IsActiveInHierarchy = false;
    for (const auto& component : m_Components) io_Components.push_back(component.get());
    for (const auto& child : m_Children) child->markDestroyed(io_Components);
}

void SceneObject::expireTree() {
    expire();
    // Set again to cover children that a hook added after markDestroyed had passed.
    m_IsBeingDestroyed = true;
    for (const auto& component : m_Components) component->expire();
    for (const auto& child : m_Children) child->expireTree();
}

SceneObject& SceneObject::holder() const {
    return m_Parent ? *m_Parent : Scene::top();
}

SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> i_Child) {
    i_Child->m_Parent = this == &Scene::top() ? nullptr : this;
    // The cached world values belong to the child's former place in the tree.
    i_Child->markWorldStale();
    return *m_Children.emplace_back(std::move(i_Child));
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& siblings = holder().m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    // Moved out first, so that erase drops an empty slot and not the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* i_Parent, eKeep i_Keep) {
    if (i_Parent == m_Parent || m_IsBeingDestroyed || (i_Parent && i_Parent->m_IsBeingDestroyed)) return;
    if (i_Parent && i_Parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become a child of itself");

    // Read while the old parent still applies, since the move changes what world values are worked
    // out from.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();
    (i_Parent ? *i_Parent : Scene::top()).adopt(detach());
    if (i_Keep == eKeep::WorldPose) {
        SetWorldPose(pose);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
        SetLocalScale(i_Parent ? SafeDivide(scale, i_Parent->WorldScale()) : scale);
    }
    // Goes by index because a hook may add components, which can move the vector's storage.
    for (size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->OnParentChanged(i_Keep == eKeep::WorldPose);
    refreshActivity();
}

SceneObject& SceneObject::AddChild(std::string i_Name, Vec3 i_LocalPosition, Vec3 i_LocalEuler) {
    SceneObject& child = adopt(std::make_unique<SceneObject>(std::move(i_Name), Scene::current().nextInstanceId()));
    child.m_Layer = m_Layer;
    // Copied without refreshActivity: a new child has no components yet, so there are no hooks to
    // run. The pose fields can be written directly too, as a new object starts out stale.
    child.m_IsActiveInHierarchy = m_IsActiveInHierarchy;
    child.m_LocalPosition = i_LocalPosition;
    if (i_LocalEuler != Vec3(0)) child.m_LocalRotation = Euler(i_LocalEuler);
    return child;
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.push_back(child.get());
    return children;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = holder().m_Children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

// Rotates only the span between the two places, so the other siblings keep their order. In A B C
// D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
void SceneObject::SetSiblingIndex(int i_Index) {
    if (m_IsBeingDestroyed) return;
    auto& siblings = holder().m_Children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(i_Index, 0, int(siblings.size()) - 1);
    if (from == to) return;
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

bool SceneObject::IsWithin(const SceneObject& i_Ancestor) const {
    return this == &i_Ancestor || (m_Parent && m_Parent->IsWithin(i_Ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view i_Name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == i_Name) return child.get();
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view i_Name, eSearch i_Search) const {
    for (const auto& child : m_Children) {
        // Skips the child and all below it. The test is the child's own flag, so a search can
        // still find things inside a tree whose top is inactive.
        if (i_Search == eSearch::ActiveOnly && !child->m_IsActiveSelf) continue;
        if (child->m_Name == i_Name) return child.get();
        if (SceneObject* found = child->FindDescendant(i_Name, i_Search)) return found;
    }
    return nullptr;
}

bool SceneObject::visit(eReach i_Reach, eSearch i_Search, void* io_Result, Visitor i_Visitor) const {
    const auto isSeen = [&](const SceneObject& i_Object) {
        return i_Search == eSearch::IncludeInactive || i_Object.m_IsActiveSelf;
    };
    for (const auto& component : m_Components) {
        if (i_Visitor(*component, io_Result)) return true;
    }
    if (i_Reach == eReach::Below) {
        for (const auto& child : m_Children) {
            if (isSeen(*child) && child->visit(i_Reach, i_Search, io_Result, i_Visitor)) return true;
        }
    } else if (i_Reach == eReach::Above) {
        for (const SceneObject* above = m_Parent; above; above = above->m_Parent) {
            // Self limits each ancestor to its own components. An inactive ancestor is passed
            // over, but the climb goes on above it.
            if (isSeen(*above) && above->visit(eReach::Self, i_Search, io_Result, i_Visitor)) return true;
        }
    }
    return false;
}

void SceneObject::throwMissing(const std::type_info& i_Type) const {
    throw std::logic_error(Path() + " has no " + TypeName(i_Type));
}

// The fields are filled in before the hooks run, so that a hook finds its object and id in place.
// The reference survives a hook that adds more components, because the vector moves pointers and
// not the components.
void SceneObject::attach(std::unique_ptr<Component> i_Component, unsigned i_FrameHooks) {
    Component& component = *m_Components.emplace_back(std::move(i_Component));
    component.m_Object = this;
    component.m_InstanceId = Scene::current().nextInstanceId();
    component.m_Order = component.ExecutionOrder();
    component.m_FrameHooks = i_FrameHooks;
    component.createIfDue();
    component.enableIfDue();
}

// Size and activity are read again at each turn: a hook may add a component, or switch the object
// off, which ends the round. startIfDue comes first so that a component's start precedes its first
// contact; one that still has not started is skipped.
template <class Call>
void SceneObject::reportContact(Call i_Call) {
    for (size_t i = 0; i < m_Components.size() && m_IsActiveInHierarchy; ++i) {
        Component& component = *m_Components[i];
        component.startIfDue();
        if (component.m_HasHadStart) Guarded(typeid(component).name(), [&] { i_Call(component); });
    }
}

void SceneObject::ReportTrigger(eContact i_Contact, Collider& i_Other) {
    // Indexed by eContact, so the order must match the enumerators: Exit is 2 and picks
    // OnTriggerExit.
    constexpr std::array k_Hooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    reportContact([&](Component& i_Component) { (i_Component.*k_Hooks[size_t(i_Contact)])(i_Other); });
}

void SceneObject::ReportCollision(eContact i_Contact, const Collision& i_Collision) {
    constexpr std::array k_Hooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                 &Component::OnCollisionExit};
    reportContact([&](Component& i_Component) { (i_Component.*k_Hooks[size_t(i_Contact)])(i_Collision); });
}

} // namespace Engine
