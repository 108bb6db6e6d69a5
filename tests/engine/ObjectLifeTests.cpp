/*
 * Checks when components get their hooks and what survives when objects are switched off,
 * destroyed or loaded away in the middle of them. Probes write each hook to a shared log as name
 * and hook, and a test takes the log, which empties it, to compare the order. An action planted in
 * a probe runs inside the named hook, which lets a test disturb the scene at that very moment.
 */
#include "engine/core/Template.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Global<std::vector<std::string>> s_Log;
Global<Event<int>> s_OnPing;

std::vector<std::string> takeLog() {
    return std::exchange(s_Log.Value(), {});
}

/// Logs each of its hooks, and runs the test's action in one of them.
class Probe : public Component {
public:
    explicit Probe(std::string i_Name, int i_Order = 0) : m_Name(std::move(i_Name)), m_Order(i_Order) {}
    int ExecutionOrder() const override { return m_Order; }

    // Keyed by the names passed to log; each action runs once, at the next hook of that name.
    std::map<std::string, Action> In;

protected:
    void OnCreate() override { log("create"); }
    void OnEnable() override {
        // Done anew on every enabling; the event tests expect a disabled probe to get no later
        // event.
        Listen(s_OnPing, &Probe::pingCallback);
        log("enable");
    }
    void OnStart() override { log("start"); }
    void OnUpdate() override { log("update"); }
    void OnLateUpdate() override { log("late"); }
    void OnDisable() override { log("disable"); }
    void OnDestroy() override { log("destroy"); }
    void OnPause() override { log("pause"); }
    void OnResume() override { log("resume"); }
    void OnQuit() override { log("quit"); }

private:
    void pingCallback() { log("ping"); }
    void log(const std::string& i_Hook) {
        s_Log.push_back(m_Name + "." + i_Hook);
        // Taken out of the map before it runs, because the action may destroy this probe. Nothing
        // of the probe is touched afterwards, and a hook that the action sets off again finds the
        // entry empty.
        if (const Action action = std::exchange(In[i_Hook], {})) action();
    }

    std::string m_Name;
    int m_Order;
};

struct DerivedProbe final : Probe {
    using Probe::Probe;
};

class ObjectLife : public testing::Test {
protected:
    Probe& add(const std::string& i_Name) { return Scene::Create(i_Name).Add<Probe>(i_Name); }

    Harness m_App;
};

TEST_F(ObjectLife, HooksRunInExecutionOrderOnceTheTemplateIsWired) {
    const Template<Probe> tree("Tree", [](SceneObject& i_Root) {
        i_Root.Add<Probe>("a", 5);
        i_Root.AddChild("Child").Add<DerivedProbe>("b", -5);
        i_Root.Add<Probe>("off").SetEnabled(false);
        EXPECT_THAT(takeLog(), IsEmpty());
    });
    const Ref<Probe> root = Instantiate(tree);
    // Order -5 comes before 0 and 5, whatever the place in the tree. A disabled component is
    // created all the same, but gets no enable and no frame hooks.
    EXPECT_THAT(takeLog(), ElementsAre("b.create", "off.create", "a.create", "b.enable", "a.enable"));

    m_App.Step();
    EXPECT_THAT(takeLog(), ElementsAre("b.start", "a.start", "b.update", "a.update", "b.late", "a.late"));

    root->Object().Destroy();
    // Destroy waits for the end of the frame, so the object gets its update and late hooks once
    // more.
    EXPECT_TRUE(root);
    m_App.Step();
    EXPECT_THAT(takeLog(), ElementsAre("b.update", "a.update", "b.late", "a.late", "b.disable", "a.disable",
                                       "b.destroy", "off.destroy", "a.destroy"));
    EXPECT_FALSE(root);
}

TEST_F(ObjectLife, AnActivationSkipsWhatItsOwnHooksDeactivate) {
    Ref<SceneObject> second;
    Scene::Build("Tree", [&](SceneObject& i_Root) {
        second = i_Root.AddChild("Second");
        second->Add<Probe>("b", 1);
        i_Root.Add<Probe>("a").In["create"] = [&] {
            EXPECT_EQ(Scene::FindAll<Probe>().size(), 2u);
            // b has a higher order and is not yet created here, so it must get no hook until it is
            // activated below.
            second->SetActive(false);
        };
    });
    EXPECT_THAT(takeLog(), ElementsAre("a.create", "a.enable"));

    second->SetActive(true);
    second->SetActive(true);
    EXPECT_THAT(takeLog(), ElementsAre("b.create", "b.enable"));
}

TEST_F(ObjectLife, WhatIsMadeInMidFrameWaitsForItsFirstFrameHook) {
    add("a").In["update"] = [&] { add("b"); };
    takeLog();
    m_App.Step();
    // b is created and enabled at once, but its start and update, and even the late hook of this
    // frame, have to wait.
    EXPECT_THAT(takeLog(), ElementsAre("a.start", "a.update", "b.create", "b.enable", "a.late"));
}

TEST_F(ObjectLife, AComponentMayDestroyItselfOrItsParentFromAnyHook) {
    for (const char* hook : {"create", "enable", "start", "update", "late", "ping", "disable", "destroy"}) {
        for (const bool isParent : {false, true}) {
            SCOPED_TRACE(hook);
            const Ref<SceneObject> parent = Scene::Create("Parent");
            Ref<Probe> probe;
            Scene::Build(
                "Child",
                [&](SceneObject& i_Root) {
                    probe = i_Root.Add<Probe>("a");
                    probe->In[hook] = [&] { (isParent ? *parent : i_Root).DestroyNow(); };
                },
                parent);
            m_App.Step();
            s_OnPing.Raise(1);
            // For the disable and destroy hooks, which have not run so far; in the other rounds
            // the probe is already gone.
            if (probe) probe->Object().Destroy();
            m_App.Step();
            EXPECT_FALSE(probe);
            EXPECT_EQ(std::ranges::count(takeLog(), "a.destroy"), 1);
        }
    }
}

TEST_F(ObjectLife, AnEventRunsOverASnapshotButSkipsTheDestroyed) {
    Probe &a = add("a"), &b = add("b"), &c = add("c");
    a.In["ping"] = [&] {
        b.SetEnabled(false);
        c.Object().DestroyNow();
        add("d");
        takeLog();
    };
    s_OnPing.Raise(1);
    // a's own entry is wiped by its action. b is called although just disabled, as it was
    // listening when the event was raised; c is destroyed and d came too late.
    EXPECT_THAT(takeLog(), ElementsAre("b.ping"));
    s_OnPing.Raise(2);
    EXPECT_THAT(takeLog(), ElementsAre("a.ping", "d.ping"));
}

TEST_F(ObjectLife, ACopiedEventKeepsItsOwnListeners) {
    struct Counter final : Component {
        int Sum = 0;
        void Once(int i_Value) { Sum += i_Value; }
        void Twice(int i_Value) { Sum += 2 * i_Value; }
    };
    auto& counter = Scene::Create("Counter").Add<Counter>();
    Event<int> event;
    event.Subscribe(counter, &Counter::Once);
    event.Subscribe(counter, &Counter::Twice);
    const Event<int> copy = event;
    event.Unsubscribe(counter, &Counter::Twice);
    event.Raise(1);
    copy.Raise(10);
    // The original gives 1 through Once alone, the copy 10 + 20 through both.
    EXPECT_EQ(counter.Sum, 31);
}

TEST_F(ObjectLife, ANullRefIsRecordedAndTheFrameGoesOn) {
    add("a").In["update"] = [] { Ref<SceneObject>()->SetActive(true); };
    add("b");
    m_App.Step();
    EXPECT_THAT(takeLog(), testing::Contains("b.update"));
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("null Ref<Engine::SceneObject>")));
}

TEST_F(ObjectLife, ARelaunchResetsGlobalsAndStandsHooksThatCreateObjects) {
    static Global<int> s_Count = 7;
    s_Count = 9;
    // A plain local, since the log is a Global too and is reset by the relaunch.
    bool hasQuit = false;
    Probe& probe = add("a");
    probe.In["quit"] = [&] { hasQuit = true; };
    probe.In["destroy"] = [&] { add("late"); };
    m_App.Relaunch();
    EXPECT_TRUE(hasQuit);
    EXPECT_EQ(s_Count, 7);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(ObjectLife, ALoadIsAnnouncedAfterItsEnableHooksAndAPauseOnlyOnAChange) {
    Scene::OnLoaded.Subscribe([] { s_Log.push_back("loaded"); });
    Scene::Load([](SceneObject& i_Root) { i_Root.Add<Probe>("a"); });
    // Starting unpaused, only the second and the fourth call change anything.
    for (const bool isPaused : {false, true, true, false}) m_App.App().SetPaused(isPaused);
    EXPECT_THAT(takeLog(), ElementsAre("a.create", "a.enable", "loaded", "a.pause", "a.resume"));
}

TEST_F(ObjectLife, ALoadKeepsOnlyWhatIsMarked) {
    const Ref<Probe> kept = add("kept"), lost = add("lost");
    kept->Object().KeepAcrossLoads();
    Scene::Load([](SceneObject&) {});
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

} // namespace
} // namespace Engine
