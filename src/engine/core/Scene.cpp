/*
 * Keeps the tree of objects below one hidden top object and runs the start, notice and destroy
 * hooks of their components in runsBefore order. The static functions reach the single live Scene
 * through s_Current. Components enlist here and wait in m_Unstarted until runStartHooks takes
 * them. Destruction runs the hooks first, then expires the component so that Refs read null, and
 * parks its memory in m_Remains until endFrame.
 */
#include "engine/core/Scene.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

Scene* s_Current = nullptr;

int countBelow(const SceneObject& i_Object) {
    int count = i_Object.ChildCount();
    for (int i = 0; i < i_Object.ChildCount(); ++i) count += countBelow(i_Object.Child(i));
    return count;
}

void collectActive(const SceneObject& i_Object, const std::function<bool(const SceneObject&)>& i_Test,
                   std::vector<SceneObject*>& io_Found) {
    for (int i = 0; i < i_Object.ChildCount(); ++i) {
        SceneObject& child = i_Object.Child(i);
        // An inactive child is skipped together with its whole subtree.
        if (!child.IsActiveInHierarchy()) continue;
        if (i_Test(child)) io_Found.push_back(&child);
        collectActive(child, i_Test, io_Found);
    }
}

} // namespace

Scene::Scene()
    : m_PhysicsStepHooks(Component::eFrameHook::PhysicsStep, &Component::OnPhysicsStep),
      m_UpdateHooks(Component::eFrameHook::Update, &Component::OnUpdate),
      m_AfterPosingHooks(Component::eFrameHook::AfterPosing, &Component::OnAfterPosing),
      m_LateUpdateHooks(Component::eFrameHook::LateUpdate, &Component::OnLateUpdate) {
    m_Top.m_IsActiveInHierarchy = true;
    s_Current = this;
}

Scene::~Scene() {
    // Cleared before the members are destroyed, so a static call made during their destruction
    // throws from current() instead of reaching a half-destroyed scene.
    s_Current = nullptr;
}

Scene& Scene::current() {
    if (!s_Current) throw std::logic_error("no application is running");
    return *s_Current;
}

SceneObject& Scene::Create(std::string i_Name) {
    return top().AddChild(std::move(i_Name));
}

SceneObject& Scene::Build(std::string i_Name, const BuildFunction& i_Build, SceneObject* i_Parent,
                          std::optional<Pose> i_WorldPose) {
    SceneObject& root = (i_Parent ? *i_Parent : top()).AddChild(std::move(i_Name));
    root.m_IsUnderConstruction = true;
    // The root stays inactive while the function fills it in; refreshActivity settles its state
    // once the tree is complete and posed.
    root.m_IsActiveInHierarchy = false;
    try {
        i_Build(root);
    } catch (...) {
        // A build that throws leaves no partial tree behind, and the caller still gets the error.
        root.DestroyNow();
        throw;
    }
    if (i_WorldPose) root.SetWorldPose(*i_WorldPose);
    root.m_IsUnderConstruction = false;
    root.refreshActivity();
    return root;
}

SceneObject& Scene::Load(BuildFunction i_Build) {
    // Roots returns a copy, so destroying a root doesn't disturb this loop.
    for (SceneObject* root : Roots()) {
        if (!root->m_IsKeptAcrossLoads) root->DestroyNow();
    }
    current().m_LastLoaded = i_Build;
    SceneObject& root = Build("Scene", i_Build);
    OnLoaded.Raise();
    return root;
}

void Scene::Reload() {
    current().m_IsReloadDue = true;
}
int Scene::ObjectCount() {
    return countBelow(top());
}
SceneObject* Scene::FindByName(std::string_view i_Name, eSearch i_Search) {
    return top().FindDescendant(i_Name, i_Search);
}

std::vector<SceneObject*> Scene::FindWhere(const std::function<bool(const SceneObject&)>& i_Test) {
    std::vector<SceneObject*> found;
    collectActive(top(), i_Test, found);
    return found;
}

void Scene::enlist(Component& i_Component) {
    if (!i_Component.m_HasHadStart) m_Unstarted.emplace_back(i_Component);
    for (HookList* list : {&m_PhysicsStepHooks, &m_UpdateHooks, &m_AfterPosingHooks, &m_LateUpdateHooks}) {
        list->Offer(i_Component);
    }
}

void Scene::runStartHooks() {
    // What a first-frame hook activates starts in the same frame.
    while (!m_Unstarted.empty()) {
        std::vector<Component*> due(m_Unstarted.begin(), m_Unstarted.end());
        // Emptied before any hook runs, so components enlisted by those hooks land in the next
        // round of the loop rather than being lost.
        m_Unstarted.clear();
        // Refs whose component has been destroyed since it enlisted convert to null and are
        // dropped before sorting dereferences them.
        std::erase(due, nullptr);
        std::ranges::sort(due, &Component::runsBefore);
        for (Component* component : due) component->startIfDue();
    }
}

void Scene::notify(eNotice i_Notice) {
    // Indexed by eNotice, so the order must match Pause, Resume, Quit.
    constexpr std::array k_Hooks{&Component::OnPause, &Component::OnResume, &Component::OnQuit};
    std::vector<Component*> components = FindAll<Component>();
    std::ranges::sort(components, &Component::runsBefore);
    for (Component* component : components) {
        if (component->m_HasHadCreate && !component->m_IsBeingDestroyed) component->call(k_Hooks[size_t(i_Notice)]);
    }
}

void Scene::runDestroyHooks(std::vector<Component*> i_Components) {
    // Marks each component and drops those already marked in one step, so a nested or repeated
    // destruction can't run the same hooks twice.
    std::erase_if(i_Components,
                  [](Component* i_Component) { return std::exchange(i_Component->m_IsBeingDestroyed, true); });
    std::ranges::sort(i_Components, &Component::runsBefore);
    // Two passes: the whole group has its routines stopped and is disabled before the first
    // OnDestroy runs.
    for (Component* component : i_Components) {
        component->StopAllRoutines();
        component->disableIfDue();
    }
    for (Component* component : i_Components) {
        if (component->m_HasHadCreate) component->call(&Component::OnDestroy);
    }
}

void Scene::destroyDoomed() {
    // By index, because the hooks may doom more.
    for (size_t i = 0; i < m_DoomedComponents.size(); ++i) {
        if (Component* component = m_DoomedComponents[i]) destroyComponent(*component);
    }
    m_DoomedComponents.clear();
    for (size_t i = 0; i < m_Doomed.size(); ++i) {
        // Entries due later stay in the list; those whose object is already gone are skipped here
        // and erased below.
        if (m_Doomed[i].Object && m_Doomed[i].At <= Time::PreciseNow()) m_Doomed[i].Object->DestroyNow();
    }
    std::erase_if(m_Doomed, [](const Doomed& i_Doomed) { return !i_Doomed.Object; });
}

void Scene::destroyComponent(Component& i_Component) {
    runDestroyHooks({&i_Component});
    // Refs must read null from now on, although the memory lives until m_Remains is cleared.
    i_Component.expire();
    auto& siblings = i_Component.m_Object->m_Components;
    const auto place = std::ranges::find(siblings, &i_Component, &std::unique_ptr<Component>::get);
    // Ownership moves out first, so the erase removes only an empty pointer and no destructor runs
    // here.
    m_Remains.push_back(std::move(*place));
    siblings.erase(place);
}

void Scene::destroyEverything() {
    // Hooks may create objects as they go; whatever still does so after a few rounds is dropped without its own.
    constexpr int k_Rounds = 8;
    for (int round = 0; round < k_Rounds && m_Top.ChildCount() > 0; ++round) {
        for (SceneObject* root : Roots()) root->DestroyNow();
    }
    m_Top.expireTree();
    // Otherwise the endFrame call below would load the last scene again.
    m_IsReloadDue = false;
    endFrame();
    m_Top.m_Children.clear();
}

void Scene::endFrame() {
    // The flag is reset before loading, so a Reload requested by the new scene's hooks waits for
    // the next endFrame. Load takes its function by value, which lets it assign m_LastLoaded while
    // being given it.
    if (std::exchange(m_IsReloadDue, false) && m_LastLoaded) Load(m_LastLoaded);
    m_Timers.Sweep();
    m_Routines.Sweep();
    m_Remains.clear();
}

} // namespace Engine
