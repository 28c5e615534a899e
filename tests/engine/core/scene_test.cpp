/*
 * Loads scenes through the SceneManager and checks what is destroyed, what survives, what a load
 * returns and how it fails. A scene is a registered builder function that creates objects; a load
 * only starts when called and finishes while frames are pumped, so a test pumps before reading the
 * task. Objects marked DontDestroyOnLoad stay alive across loads and serve here as the contrast to
 * the scene's own objects.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "tests/engine/core/core_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

// Empty components that serve only as types to search for.
struct MenuScreen : Component {};
struct LevelScreen : Component {};

class SceneTest : public RuntimeTest {
protected:
    SceneManager& scenes() { return runtime->Scenes(); }
};

TEST_F(SceneTest, LoadDestroysTheOldSceneBeforeBuildingTheNewOne) {
    scenes().RegisterScene("Menu", [this] {
        journal.push_back("build Menu");
        Object::Create("menu")->AddComponent<Probe>(journal, "menu");
    });
    scenes().RegisterScene("Level", [this] {
        journal.push_back("build Level");
        Object* root = Object::Create("level");
        root->AddComponent<Probe>(journal, "level");
        Object::Create("board", root)->AddComponent<Probe>(journal, "board");
    });
    Object* keeper = Object::Create("keeper");
    keeper->AddComponent<Probe>(journal, "keeper");
    keeper->DontDestroyOnLoad();

    Task<> first = scenes().LoadSceneAsync("Menu");
    EXPECT_FALSE(first.IsCompleted());  // never synchronous
    ASSERT_TRUE(runtime->PumpUntil([&] { return first.IsCompleted(); }, 1000));
    first.Result();
    EXPECT_EQ(scenes().ActiveSceneName(), "Menu");
    // The keeper was created earlier, so the last root is the menu; the Ref tests false once that
    // object is destroyed.
    Ref<Object> menu(runtime->RootObjects().back());
    journal.clear();

    Task<> second = scenes().LoadSceneAsync("Level");
    ASSERT_TRUE(runtime->PumpUntil([&] { return second.IsCompleted(); }, 1000));
    second.Result();
    // Awake/OnEnable of the new scene run after its builder, when all of it exists. (Frames ran meanwhile.)
    std::erase_if(journal, [](const std::string& s) {
        return s.ends_with(".Update") || s.ends_with(".Start");
    });
    // The old scene is torn down before the new builder runs, and the keeper contributes nothing
    // because a load neither disables nor re-enables it.
    EXPECT_THAT(journal, ElementsAre("menu.OnDisable", "menu.OnDestroy", "build Level", "level.Awake",
                                     "level.OnEnable", "board.Awake", "board.OnEnable"));
    EXPECT_FALSE(menu);
    EXPECT_EQ(scenes().ActiveSceneName(), "Level");
    std::vector<std::string> names;
    for (Object* o : runtime->RootObjects()) names.push_back(o->Name());
    // The survivor keeps its place ahead of the new root, and "board" is absent because it is a
    // child.
    EXPECT_THAT(names, ElementsAre("keeper", "level"));
}

TEST_F(SceneTest, TypedLoadAnswersTheNewScenesComponentOrNull) {
    scenes().RegisterScene("MenuScene", [] {
        Object::Create("camera");
        Object* canvas = Object::Create("canvas");
        Object* hidden = Object::Create("hidden", canvas);
        hidden->SetActive(false);
        hidden->AddComponent<MenuScreen>();  // inactive: not the answer
        Object::Create("screen", canvas)->AddComponent<MenuScreen>();
    });
    scenes().RegisterScene("Empty", [] { Object::Create("nothing"); });
    // A survivor carrying a MenuScreen is not part of the new scene.
    Object* keeper = Object::Create("keeper");
    keeper->AddComponent<MenuScreen>();
    keeper->DontDestroyOnLoad();

    // The answer lies below the second root and behind an inactive sibling, so the search must
    // descend into children and skip inactive objects.
    Task<MenuScreen*> menu = scenes().LoadSceneAsync<MenuScreen>("MenuScene");
    ASSERT_TRUE(runtime->PumpUntil([&] { return menu.IsCompleted(); }, 1000));
    ASSERT_NE(menu.Result(), nullptr);
    EXPECT_EQ(menu.Result()->GetObject().Name(), "screen");
    // Unlike the typed load, these searches cover survivors too: the keeper comes first, and the
    // count of 2 is the keeper plus "screen", without the hidden one.
    EXPECT_EQ(SceneManager::FindObjectOfType<MenuScreen>(), keeper->GetComponent<MenuScreen>());
    EXPECT_EQ(SceneManager::FindObjectsOfType<MenuScreen>().size(), 2u);

    // This load destroys the scene that the pointer in the earlier result belongs to, so that
    // result is not read again.
    Task<LevelScreen*> none = scenes().LoadSceneAsync<LevelScreen>("Empty");
    ASSERT_TRUE(runtime->PumpUntil([&] { return none.IsCompleted(); }, 1000));
    // A scene without the component is a successful load with a null answer, not a fault.
    EXPECT_EQ(none.Result(), nullptr);
}

TEST_F(SceneTest, UnknownSceneFaults) {
    // The call itself does not throw; the error is stored in the task, in both the typed and the
    // plain form.
    Task<MenuScreen*> typed = scenes().LoadSceneAsync<MenuScreen>("Nowhere");
    Task<> plain = scenes().LoadSceneAsync("Nowhere");
    runtime->PumpFrames(1);
    for (const std::exception_ptr& fault : {typed.Exception(), plain.Exception()}) {
        ASSERT_TRUE(fault);
        try {
            std::rethrow_exception(fault);
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Scene not found: Nowhere");
        }
    }
}

TEST_F(SceneTest, BuilderFaultFailsTheLoad) {
    scenes().RegisterScene("Broken", [] {
        // Created before the throw, so the builder fails halfway with an object already in place.
        Object::Create("half");
        throw std::runtime_error("bad scene");
    });
    Task<> load = scenes().LoadSceneAsync("Broken");
    ASSERT_TRUE(runtime->PumpUntil([&] { return load.IsCompleted(); }, 1000));
    EXPECT_TRUE(load.IsFaulted());
    // A faulted task also counts as completed, and reading its result rethrows the builder's
    // exception.
    EXPECT_THROW(load.Result(), std::runtime_error);
}

}  // namespace
}  // namespace Engine::Testing
