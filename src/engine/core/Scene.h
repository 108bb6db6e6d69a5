#pragma once

#include "engine/core/Global.h"
#include "engine/core/HookList.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"

#include <functional>

namespace Engine {

/// Fills in an inactive tree below the object that it is given, and wires it.
using BuildFunction = std::function<void(SceneObject& i_Root)>;

/// All objects of the running application, and the order in which their hooks run.
class Scene final {
public:
    /// Raised once a loaded scene's creation and enable hooks have run.
    static inline Global<Event<>> OnLoaded;

    /// An empty, active object at the top of the scene.
    static SceneObject& Create(std::string i_Name);
    /// Builds a tree and then activates it, unless the function deactivated its root. A pose overrides the built one.
    static SceneObject& Build(std::string i_Name, const BuildFunction& i_Build, SceneObject* i_Parent = nullptr,
                              std::optional<Pose> i_WorldPose = {});
    /// Replaces everything that is not kept across loads. Not from inside a frame: use Reload there.
    static SceneObject& Load(BuildFunction i_Build);
    /// Loads the last scene again when this frame ends.
    static void Reload();

    /// The top-level objects, active or not, as a copy.
    static std::vector<SceneObject*> Roots() { return top().Children(); }
    /// Every object of the scene, active or not, kept ones included.
    static int ObjectCount();
    /// The first match, depth first.
    template <class T>
    static T* Find(eSearch i_Search = eSearch::ActiveOnly) {
        return top().GetInChildren<T>(i_Search);
    }
    /// Every match, depth first.
    template <class T>
    static std::vector<T*> FindAll(eSearch i_Search = eSearch::ActiveOnly) {
        return top().GetAllInChildren<T>(i_Search);
    }
    /// The first object of that name, depth first, or null.
    static SceneObject* FindByName(std::string_view i_Name, eSearch i_Search = eSearch::ActiveOnly);
    /// The active objects that pass the test, depth first.
    static std::vector<SceneObject*> FindWhere(const std::function<bool(const SceneObject&)>& i_Test);
    /// The active objects with that tag, depth first.
    template <class Tag>
    static std::vector<SceneObject*> FindByTag(Tag i_Tag) {
        return FindWhere([i_Tag](const SceneObject& i_Object) { return i_Object.HasTag(i_Tag); });
    }

    /// The application makes the one scene; there is never another at the same time.
    Scene();
    Scene(const Scene&) = delete;
    ~Scene();

private:
    friend class Application;
    friend class Component;
    friend class SceneObject;

    enum class eNotice { Pause, Resume, Quit };
    struct Doomed {
        Ref<SceneObject> Object;
        double At; ///< game time
    };

    static Scene& current();
    static SceneObject& top() { return current().m_Top; }
    static void runDestroyHooks(std::vector<Component*> i_Components);
    int nextInstanceId() { return ++m_LastInstanceId; }
    void enlist(Component& i_Component);
    void runStartHooks();
    void notify(eNotice i_Notice);
    void destroyDoomed();
    void destroyComponent(Component& i_Component);
    void destroyEverything();
    void endFrame();

    SceneObject m_Top{"", 0}; ///< holds the top-level objects, without being their parent
    int m_LastInstanceId = 0;
    BuildFunction m_LastLoaded;
    bool m_IsReloadDue = false;

    std::vector<Ref<Component>> m_Unstarted;
    HookList m_PhysicsStepHooks, m_UpdateHooks, m_AfterPosingHooks, m_LateUpdateHooks;
    std::vector<Doomed> m_Doomed;
    std::vector<Ref<Component>> m_DoomedComponents;
    /// Destroyed, but kept in memory until the frame ends, since their code may be on the stack.
    std::vector<std::unique_ptr<Referable>> m_Remains;
    Scheduler m_Timers, m_Routines;
};

} // namespace Engine
