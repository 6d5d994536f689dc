/*
 * Drives screens by sending show, create, hide and destroy events with a screen id, and checks
 * which hooks run on the controller registered under that id. A show loads the view through
 * VLUIViewLoader if needed, and a UIAddCanvas event has the canvas attach it. Controller hooks are
 * written to log and canvas events to heard, and Send clears both before each event. Object
 * destruction and deferred actions wait for the end of the frame, which EndFrame plays out.
 * Controllers must stay registered as long as a test uses its raw pointers to them.
 */
#include "framework/ui/VLUIMananger.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/event/VLEventManager.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUICanvas.h"
#include "framework/ui/VLUICtrlTemplate.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/ui/VLUILink.h"
#include "framework/ui/VLUIViewLoader.h"

namespace {

using Log = std::vector<std::string>;

// Two distinct view types, so that a template can carry a view of the wrong type for TestCtrl.
class TestView : public VLUIBaseView {};
class OtherView : public VLUIBaseView {};

// Opens the protected parts of the controller to the tests and writes each hook to a shared log as
// "id:hook", so the order across several screens can be compared.
class TestCtrl : public VLUICtrlTemplate<TestView> {
public:
    TestCtrl(const VLUIVo& vo, Log* log) : VLUICtrlTemplate(vo), m_Log(log) {}
    const VLArgs* Data() const { return UserData(); }
    void Close() { clickCloseUI(); }
    void Refresh() { ++refreshes; }
    void Poke() { ++pokes; }
    void Defer(const eng::Delegate<void()>& a) { addDeferredAction(a); }
    int refreshes = 0;
    int pokes = 0;

protected:
    void created() override { Record("created"); }
    void showed() override {
        // Without user data the entry ends in "none", otherwise in the first argument after the
        // id: a show with (A, 7, true) logs "50001:showed:7".
        const VLArgs* d = UserData();
        Record("showed:" + (d ? std::to_string(d->GetInt(0)) : std::string("none")));
    }
    void hided() override { Record("hided"); }
    // The view is still reachable while the screen is torn down.
    void destoryed() override { Record(View() ? "destoryed:view" : "destoryed:noview"); }

private:
    void Record(const std::string& s) { m_Log->push_back(std::to_string(m_uivo.UIID) + ":" + s); }
    Log* m_Log;
};

// The type matters as much as the number: the manager takes a screen id only as int32_t and throws
// on the same value sent as int64_t.
constexpr int32_t A = 50001;
constexpr int32_t B = 50002;

class VLUIManangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before SetHook, because Clean() also removes the loader hook.
        Clean();
        // The hook reads missingTemplate and wrongTemplate at each load, so a test can set them
        // after SetUp. A missing template is not counted in instantiated.
        VLUIViewLoader::SetHook([this](int32_t uiid) -> eng::GameObject* {
            if (uiid == missingTemplate) return nullptr;
            ++instantiated;
            auto* go = eng::GameObject::Create("View" + std::to_string(uiid));
            if (uiid == wrongTemplate) {
                go->AddComponent<OtherView>();
            } else {
                go->AddComponent<TestView>();
            }
            return go;
        });
        VLUICanvas::RegisterDefaultTemplate();
        auto* canvasGo = eng::Prefabs::Instantiate(VLUICanvas::TEMPLATE_NAME);
        // Keeps the canvas alive across the scene change in one of the tests, which shows a screen
        // again afterwards.
        eng::SceneManager::DontDestroyOnLoad(canvasGo);
        canvas = canvasGo->GetComponent<VLUICanvas>();
        canvas->init();
        mgr = VLUIMananger::SP();
        a = Register(A);
        b = Register(B);
        // The fixture listens to the canvas events next to the canvas itself, so a test can tell
        // whether a view was attached or removed and how often.
        VLEventManager::SP()->AddEvent(VLUIEvent::UIAddCanvas, VLEventHandler(this, &VLUIManangerTest::Heard), this);
        VLEventManager::SP()->AddEvent(VLUIEvent::UIRemoveCanvas, VLEventHandler(this, &VLUIManangerTest::Heard), this);
    }
    void TearDown() override {
        // Singletons end before the scene: controllers must let go of views that still exist.
        eng::SingletonRegistry::ResetAll();
        Clean();
    }
    static void Clean() {
        eng::SingletonRegistry::ResetAll();
        eng::SceneManager::Reset();
        eng::Prefabs::Clear();
        VLUIViewLoader::SetHook(nullptr);
    }

    // The manager's shared pointer keeps the controller alive. The returned raw pointer is good
    // only until the id is removed or the singletons are reset.
    TestCtrl* Register(int32_t id) {
        auto ctrl = std::make_shared<TestCtrl>(VLUIVo::Create(id, false), &log);
        mgr->RegisterUICtrl(id, ctrl);
        return ctrl.get();
    }
    // Writes "tag:id", with -1 when the event carries no view.
    void Heard(const std::string& tag, const VLArgs& args) {
        const VLUIBaseView* v = args.GetPtr<VLUIBaseView>(0);
        heard.push_back(tag + ":" + std::to_string(v ? v->UIID() : -1));
    }
    // ExecuteEvent runs its handlers before it returns, so the returned log holds just what this
    // event caused. Read heard before the next Send, which clears it.
    Log Send(const char* tag, VLArgs args) {
        log.clear();
        heard.clear();
        VLEventManager::SP()->ExecuteEvent(tag, args);
        return log;
    }
    // One frame in order: queued event work, then the scheduler pass that runs deferred actions,
    // then the destruction of marked objects.
    static void EndFrame() {
        VLEventManager::SP()->Update();
        VLSchedule::SP()->Update(0.016f);
        eng::SceneManager::RunDestroyPass();
    }
    eng::GameObject* ViewObject(TestCtrl* c) const { return c->GetView() ? c->GetView()->GetGameObject() : nullptr; }
    eng::Transform* CanvasRoot() const { return canvas->Root()->GetTransform(); }

    Log log;
    Log heard;
    int instantiated = 0;
    // -100 matches no screen used here, so by default the hook builds a correct view for each id.
    int32_t missingTemplate = -100;
    int32_t wrongTemplate = -100;
    VLUICanvas* canvas = nullptr;
    VLUIMananger* mgr = nullptr;
    TestCtrl* a = nullptr;
    TestCtrl* b = nullptr;
};

TEST_F(VLUIManangerTest, FirstShowLoadsCreatesAttachesAndShows) {
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(A)), (Log{"50001:created", "50001:showed:none"}));
    EXPECT_EQ(heard, (Log{"VLUIAddCanvas:50001"}));
    ASSERT_TRUE(a->IsUILoaded());
    EXPECT_TRUE(a->IsShow());
    // A show with nothing after the id gives null user data, not an empty argument list.
    EXPECT_EQ(a->Data(), nullptr);
    EXPECT_EQ(a->GetView()->GetTransform()->GetParent(), CanvasRoot());

    // Shown again with an argument: only showed(), with the new data; nothing is re-attached.
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(A, 7, true)), (Log{"50001:showed:7"}));
    ASSERT_NE(a->Data(), nullptr);
    // The id is taken off before the arguments reach the controller: three values were sent, two
    // remain, and 7 is at index 0.
    EXPECT_EQ(a->Data()->Size(), 2u);
    EXPECT_TRUE(a->Data()->GetBool(1));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(instantiated, 1);
}

TEST_F(VLUIManangerTest, CreateLoadsWithoutShowingUntilAShowArrives) {
    EXPECT_EQ(Send(VLUIEvent::UICreate, VLArgs::Of(A)), (Log{"50001:created"}));
    EXPECT_TRUE(a->IsUILoaded());
    EXPECT_FALSE(a->IsShow());
    // Loading alone does not attach the view; it stays at the top level of the scene until the
    // first show.
    EXPECT_EQ(a->GetView()->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(Send(VLUIEvent::UICreate, VLArgs::Of(A)), Log{}); // loaded already

    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(A, 3)), (Log{"50001:showed:3"}));
    EXPECT_EQ(a->GetView()->GetTransform()->GetParent(), CanvasRoot());
    EXPECT_EQ(instantiated, 1);
}

TEST_F(VLUIManangerTest, HideDeactivatesAndReshowKeepsTheStackingOrder) {
    Send(VLUIEvent::UIShow, VLArgs::Of(A));
    Send(VLUIEvent::UIShow, VLArgs::Of(B));
    EXPECT_EQ(ViewObject(b)->GetTransform()->GetSiblingIndex(), 1); // the later screen is on top

    EXPECT_EQ(Send(VLUIEvent::UIHide, VLArgs::Of(A)), (Log{"50001:hided"}));
    EXPECT_FALSE(ViewObject(a)->IsActiveSelf());
    EXPECT_FALSE(a->IsShow());
    EXPECT_FALSE(a->IsLogicShow());

    // Hidden and hidden again: no hook, but the user data is replaced.
    Send(VLUIEvent::UIShow, VLArgs::Of(A, 9));
    Send(VLUIEvent::UIHide, VLArgs::Of(A));
    // The screen is already hidden, so hided() does not run again, yet the 4 still replaces the
    // old user data. A later hide without arguments clears it.
    EXPECT_EQ(Send(VLUIEvent::UIHide, VLArgs::Of(A, 4)), Log{});
    EXPECT_EQ(a->Data()->GetInt(0), 4);
    EXPECT_EQ(Send(VLUIEvent::UIHide, VLArgs::Of(A)), Log{});
    EXPECT_EQ(a->Data(), nullptr);

    // Re-shown: activated in place, not created again and not moved above B.
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(A)), (Log{"50001:showed:none"}));
    EXPECT_TRUE(ViewObject(a)->IsActiveSelf());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ViewObject(a)->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(instantiated, 2);

    // Hiding an unloaded screen does nothing either.
    mgr->RemoveUICtrl(B);
    Register(B);
    EXPECT_EQ(Send(VLUIEvent::UIHide, VLArgs::Of(B)), Log{});
}

TEST_F(VLUIManangerTest, DestroyTearsDownAndTheNextShowLoadsAFreshView) {
    Send(VLUIEvent::UIShow, VLArgs::Of(A, 5));
    eng::GameObject* first = ViewObject(a);
    // A Ref turns false once its object is destroyed, which the raw pointer could not show.
    eng::Ref<eng::GameObject> firstRef(first);

    // The controller lets go of its view at once, while the object itself lives on until the
    // destroy pass in EndFrame.
    EXPECT_EQ(Send(VLUIEvent::UIDestory, VLArgs::Of(A)), (Log{"50001:destoryed:view"}));
    EXPECT_EQ(heard, (Log{"UIRemoveCanvas:50001"}));
    EXPECT_FALSE(a->IsUILoaded());
    EXPECT_FALSE(a->IsShow());
    EXPECT_FALSE(a->IsLogicShow());
    EXPECT_EQ(a->Data(), nullptr);
    EndFrame();
    EXPECT_FALSE(firstRef); // the object went at the end of the frame, without a second call back

    EXPECT_EQ(Send(VLUIEvent::UIDestory, VLArgs::Of(A)), Log{}); // unloaded: nothing
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(A)), (Log{"50001:created", "50001:showed:none"}));
    EXPECT_EQ(instantiated, 2);
}

TEST_F(VLUIManangerTest, DestroyAllUnloadsEveryLoadedScreenButKeepsThemRegistered) {
    Send(VLUIEvent::UIShow, VLArgs::Of(A));
    // B is loaded but never shown, and is still torn down: what counts is being loaded, not being
    // visible.
    Send(VLUIEvent::UICreate, VLArgs::Of(B));
    auto* c = Register(50003); // never loaded
    EXPECT_EQ(Send(VLUIEvent::UIDestoryAll, VLArgs()), (Log{"50001:destoryed:view", "50002:destoryed:view"}));
    EXPECT_FALSE(a->IsUILoaded());
    EXPECT_FALSE(b->IsUILoaded());
    EXPECT_EQ(mgr->GetUICtrl(A), a);
    EndFrame();
    // The show works without registering again, and created() runs once more because the view is
    // new.
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(B)), (Log{"50002:created", "50002:showed:none"}));
    EXPECT_FALSE(c->IsUILoaded());
}

TEST_F(VLUIManangerTest, ViewDestroyedFromOutsideUnloadsTheControllerOnce) {
    Send(VLUIEvent::UIShow, VLArgs::Of(A));
    log.clear();
    // Bypasses the UIDestory event. The view reports its own end during the destroy pass, and the
    // controller must run its teardown exactly once.
    eng::Destroy(ViewObject(a));
    eng::SceneManager::RunDestroyPass();
    EXPECT_EQ(log, (Log{"50001:destoryed:view"}));
    EXPECT_FALSE(a->IsUILoaded());
    EXPECT_FALSE(a->IsShow());

    // A view created but never shown lives in the scene, and a scene change ends it.
    Send(VLUIEvent::UICreate, VLArgs::Of(B));
    eng::SceneManager::RegisterScene("Other", [](eng::Scene&) {});
    log.clear();
    // LoadScene only files the request; the old scene and the view in it end in
    // ProcessPendingLoad.
    ASSERT_TRUE(eng::SceneManager::LoadScene("Other"));
    eng::SceneManager::ProcessPendingLoad();
    EXPECT_EQ(log, (Log{"50002:destoryed:view"}));
    EXPECT_FALSE(b->IsUILoaded());
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(B)), (Log{"50002:created", "50002:showed:none"}));
}

TEST_F(VLUIManangerTest, CloseRequestsHideThroughTheBus) {
    Send(VLUIEvent::UIShow, VLArgs::Of(A));
    log.clear();
    // Closing from the view and closing from the controller both lead to a single hided(). Neither
    // goes through Send, so the log is cleared by hand.
    a->GetView()->CloseView();
    EXPECT_EQ(log, (Log{"50001:hided"}));
    Send(VLUIEvent::UIShow, VLArgs::Of(A));
    log.clear();
    a->Close();
    EXPECT_EQ(log, (Log{"50001:hided"}));
}

TEST_F(VLUIManangerTest, RegistryErrorsAndUnknownIds) {
    // An unknown id is ignored without an error, whereas an id of the wrong type, as text or
    // int64_t, throws.
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(int32_t{40000})), Log{});
    EXPECT_THROW(Send(VLUIEvent::UIShow, VLArgs::Of("50001")), std::invalid_argument);
    EXPECT_THROW(Send(VLUIEvent::UIShow, VLArgs::Of(int64_t{A})), std::invalid_argument);
    // An id can hold one controller at a time; a second registration throws instead of replacing
    // the first.
    EXPECT_THROW(Register(A), std::logic_error);

    Send(VLUIEvent::UIShow, VLArgs::Of(A));
    // Taken before the removal, because afterwards neither the controller nor its view can be
    // reached through the manager.
    eng::Ref<eng::GameObject> view(ViewObject(a));
    log.clear();
    mgr->RemoveUICtrl(A);
    EXPECT_EQ(log, (Log{"50001:destoryed:view"}));
    EXPECT_EQ(mgr->GetUICtrl(A), nullptr);
    EndFrame();
    EXPECT_FALSE(view);
    mgr->RemoveUICtrl(A); // unknown now: nothing
}

TEST_F(VLUIManangerTest, MissingOrWrongTemplateLeavesTheScreenUnloaded) {
    int errors = 0;
    // The comparison adds 1 for each error line and 0 for other levels. One failed load per screen
    // gives the 2 expected below.
    int listener =
        eng::Log::AddListener([&](eng::Log::Level l, const std::string&) { errors += l == eng::Log::Level::Error; });
    missingTemplate = A;
    // The hook gives B an object with an OtherView, which its controller cannot use, so the object
    // has been created but must be thrown away.
    wrongTemplate = B;
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(A)), Log{});
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(B)), Log{});
    EXPECT_FALSE(a->IsUILoaded());
    EXPECT_FALSE(b->IsUILoaded());
    EXPECT_EQ(errors, 2);
    eng::Log::RemoveListener(listener);
    EndFrame();
    EXPECT_EQ(eng::GameObject::Find("View50002"), nullptr); // the useless object was destroyed
}

TEST_F(VLUIManangerTest, LinkAdoptsASceneObjectAsTheShownView) {
    Send(VLUIEvent::UIShow, VLArgs::Of(A));
    eng::Ref<eng::GameObject> loaded(ViewObject(a));
    log.clear();
    auto* go = eng::GameObject::Create("Linked");
    go->AddComponent<TestView>();
    // The link acts as soon as it is added, as the log check right after it shows. The view
    // component therefore has to be on the object first.
    go->AddComponent<VLUILink>(A);
    // The previously loaded view is destroyed first; the link runs created() but not showed().
    EXPECT_EQ(log, (Log{"50001:destoryed:view", "50001:created"}));
    EXPECT_EQ(ViewObject(a), go);
    // Counts as shown although no show event was sent, so a later hide treats it like any other
    // visible screen.
    EXPECT_TRUE(a->IsShow());
    EXPECT_TRUE(a->IsLogicShow());
    EndFrame();
    EXPECT_FALSE(loaded);

    int errors = 0;
    int listener =
        eng::Log::AddListener([&](eng::Log::Level l, const std::string&) { errors += l == eng::Log::Level::Error; });
    eng::GameObject::Create("Stray")->AddComponent<VLUILink>(int32_t{40000});
    EXPECT_EQ(errors, 1);
    eng::Log::RemoveListener(listener);
}

TEST_F(VLUIManangerTest, ViewsComeFromTheTemplatesOfTheAssetTable) {
    // Without the hook, the loader takes its normal route: screen id to a name in the asset table,
    // then that name to a registered template.
    VLUIViewLoader::SetHook(nullptr);
    eng::Prefabs::Register("UI/Probe", [](eng::GameObject* parent) {
        auto* go = eng::GameObject::Create("Probe", parent);
        go->AddComponent<TestView>();
        return go;
    });
    ASSERT_TRUE(VLAssetsMananger::SP()->Register(VLAssetsMananger::FACTROY_OBJECT, 50003, "UI/Probe"));
    // Three cases: 50003 has a table entry and a template, 50004 has an entry whose template was
    // never registered, and 50005 has no entry at all.
    ASSERT_TRUE(VLAssetsMananger::SP()->Register(VLAssetsMananger::FACTROY_OBJECT, 50004, "UI/Nothing"));
    TestCtrl* listed = Register(50003);
    TestCtrl* broken = Register(50004);
    TestCtrl* unlisted = Register(50005);

    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(int32_t{50003})), (Log{"50003:created", "50003:showed:none"}));
    EXPECT_EQ(ViewObject(listed)->GetName(), "Probe");
    Send(VLUIEvent::UIDestory, VLArgs::Of(int32_t{50003}));
    // No frame has ended since the destroy, so the destroy pass has not yet run on the old object
    // when the new view is made.
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(int32_t{50003})), (Log{"50003:created", "50003:showed:none"}));

    int errors = 0;
    int listener =
        eng::Log::AddListener([&](eng::Log::Level l, const std::string&) { errors += l == eng::Log::Level::Error; });
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(int32_t{50004})), Log{});
    EXPECT_EQ(Send(VLUIEvent::UIShow, VLArgs::Of(int32_t{50005})), Log{});
    eng::Log::RemoveListener(listener);
    // Only a lower bound, because a failed load may log more than one line.
    EXPECT_GE(errors, 2);
    EXPECT_FALSE(broken->IsUILoaded());
    EXPECT_FALSE(unlisted->IsUILoaded());
}

class VLUIManangerDeferredTest : public VLUIManangerTest {
protected:
    // Finds the manager's own scheduler entry by its target. The tests use it to see whether the
    // manager is waiting for a pass or idle.
    const VLBasicSchedule* Entry() const {
        for (const auto& s : VLSchedule::SP()->Registrations()) {
            if (s->GetTarget() == mgr) return s.get();
        }
        return nullptr;
    }
};

TEST_F(VLUIManangerDeferredTest, RepeatedRequestsRunOnceOnTheNextPassAndThenTheEntryPauses) {
    ASSERT_NE(Entry(), nullptr);
    // The entry exists from the start but stays paused while nothing is queued, so idle frames do
    // not call the manager.
    EXPECT_TRUE(Entry()->IsPaused());
    for (int i = 0; i < 3; ++i) a->Defer({a, &TestCtrl::Refresh});
    a->Defer({a, &TestCtrl::Poke});    // another method of the same object
    b->Defer({b, &TestCtrl::Refresh}); // the same method of another object
    // Five requests leave three actions: a's Refresh asked for three times counts once, plus a's
    // Poke and b's Refresh. Object and method together decide whether two requests are the same.
    EXPECT_EQ(mgr->PendingDeferredActions(), 3u);
    EXPECT_FALSE(Entry()->IsPaused());
    // Queuing runs nothing by itself; the work waits for the scheduler pass.
    EXPECT_EQ(a->refreshes, 0);

    EndFrame();
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(a->pokes, 1);
    EXPECT_EQ(b->refreshes, 1);
    EXPECT_TRUE(Entry()->IsPaused());
    EndFrame();
    EXPECT_EQ(a->refreshes, 1);
}

TEST_F(VLUIManangerDeferredTest, RequestsMadeWhileABatchRuns) {
    // A request for an action that already ran waits for the next pass; one for an action still
    // to run in this batch is folded into it.
    struct Chain {
        VLUIMananger* mgr;
        TestCtrl* ctrl;
        int firsts = 0;
        // Adds requests only on its first call, so the chain ends after two passes instead of
        // queuing itself for ever.
        void First() {
            if (++firsts == 1) {
                mgr->AddDeferredAction({this, &Chain::First});
                mgr->AddDeferredAction({ctrl, &TestCtrl::Refresh});
            }
        }
    } chain{mgr, a};
    // The order matters: First runs while Refresh is still waiting. Its own new request goes to
    // the next pass, and its request for Refresh joins the waiting one, giving counts of 1 and 1,
    // then 2 and 1.
    mgr->AddDeferredAction({&chain, &Chain::First});
    mgr->AddDeferredAction({a, &TestCtrl::Refresh});
    EndFrame();
    EXPECT_EQ(chain.firsts, 1);
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_FALSE(Entry()->IsPaused());
    EndFrame();
    EXPECT_EQ(chain.firsts, 2);
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_TRUE(Entry()->IsPaused());
}

TEST_F(VLUIManangerDeferredTest, AThrowingActionKeepsTheBatch) {
    struct Thrower {
        int calls = 0;
        void Run() {
            ++calls;
            throw std::runtime_error("refresh failed");
        }
    } thrower;
    // Queued in the order a, thrower, b, so one action has finished and one has not started when
    // the exception leaves the pass.
    a->Defer({a, &TestCtrl::Refresh});
    mgr->AddDeferredAction({&thrower, &Thrower::Run});
    b->Defer({b, &TestCtrl::Refresh});
    EXPECT_THROW(VLSchedule::SP()->Update(0.016f), std::runtime_error);
    EXPECT_EQ(a->refreshes, 1);
    EXPECT_EQ(b->refreshes, 0); // after the thrower: not run
    // The batch is kept whole, including a's Refresh, which has already run. Actions should
    // therefore tolerate being run again after another one throws.
    EXPECT_EQ(mgr->PendingDeferredActions(), 3u);
    EXPECT_FALSE(Entry()->IsPaused());
    // An empty delegate is refused when it is added, rather than failing later in the middle of a
    // pass.
    EXPECT_THROW(mgr->AddDeferredAction({}), std::invalid_argument);
}

} // namespace

TEST_F(VLUIManangerTest, AShowOfAnUnregisteredScreenReachesTheMissingScreenHandlerOnly) {
    std::vector<int32_t> missing;
    // The handler is given just the screen id; the extra argument 3 sent with the show is not
    // passed to it.
    mgr->SetMissingScreenHandler([&](int32_t id) { missing.push_back(id); });
    EXPECT_TRUE(Send(VLUIEvent::UIShow, VLArgs::Of(int32_t{50999}, 3)).empty());
    EXPECT_EQ(missing, std::vector<int32_t>{50999});
    // Registered screens, and the other tags, never reach it.
    Send(VLUIEvent::UIShow, VLArgs::Of(A));
    // Hiding the same unregistered id is ignored, so the list still holds the single entry from
    // the show.
    Send(VLUIEvent::UIHide, VLArgs::Of(int32_t{50999}));
    EXPECT_EQ(missing, std::vector<int32_t>{50999});
}
