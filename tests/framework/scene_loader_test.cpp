/*
 * Checks loading a scene and getting back a component of the requested type from it. The fixture
 * registers two small scenes whose callbacks create their objects, and Pump runs frames until a
 * load completes, after which the result can be read. A scene without a matching active component
 * gives null, while an unknown scene faults the task.
 */
#include "framework/default_scene_loader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"

namespace {

class MenuScreen : public Engine::Component {};
class LevelScreen : public Engine::Component {};

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        runtime.Scenes().RegisterScene("MenuScene", [] {
            Engine::Object::Create("Canvas")->AddComponent<MenuScreen>();
        });
        runtime.Scenes().RegisterScene("LevelScene", [] {
            // The component exists but its object is inactive, which separates a search that skips
            // inactive objects from a type that is simply not there.
            auto* hidden = Engine::Object::Create("Hidden");
            hidden->AddComponent<LevelScreen>();
            hidden->SetActive(false);
        });
    }

    template <class T>
    void Pump(const Engine::Task<T>& task) {
        // At most 20 frames, so a load that never ends fails the test instead of hanging it.
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) runtime.RunFrame(1.0f / 60);
        // Inside a helper ASSERT leaves only Pump; the test body carries on after it.
        ASSERT_TRUE(task.IsCompleted());
    }

    Engine::Runtime runtime;
    Ovra::DefaultSceneLoader loader;
};

TEST_F(SceneLoaderTest, InitializeIsAlreadyTrue) {
    const auto ready = loader.Initialize();
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_TRUE(ready.Result());
}

TEST_F(SceneLoaderTest, AnswersTheScenesController) {
    const auto task = loader.LoadScene<MenuScreen>("MenuScene");
    Pump(task);
    MenuScreen* menu = task.Result();
    // The pointer is dereferenced next, so a null has to end the test here.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetObject().Name(), "Canvas");
    EXPECT_EQ(runtime.Scenes().ActiveSceneName(), "MenuScene");
}

TEST_F(SceneLoaderTest, NoActiveObjectOfTheTypeAnswersNull) {
    const auto wrongType = loader.LoadScene<LevelScreen>("MenuScene");
    Pump(wrongType);
    EXPECT_EQ(wrongType.Result(), nullptr);

    const auto inactive = loader.LoadScene<LevelScreen>("LevelScene");
    Pump(inactive);
    EXPECT_EQ(inactive.Result(), nullptr);
}

TEST_F(SceneLoaderTest, ThroughTheInterface) {
    // A member template cannot be virtual, so this shows that the interface offers the typed
    // LoadScene itself.
    Ovra::ISceneLoader& service = loader;
    const auto task = service.LoadScene<MenuScreen>("MenuScene");
    Pump(task);
    EXPECT_NE(task.Result(), nullptr);
}

TEST_F(SceneLoaderTest, UnknownSceneFaults) {
    const auto task = loader.LoadScene<MenuScreen>("NoSuchScene");
    // A faulted task counts as completed too, so Pump's assertion holds here.
    Pump(task);
    ASSERT_TRUE(task.IsFaulted());
    try {
        // Rethrows the exception stored in the task; FAIL covers the case that it returns instead.
        task.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Scene not found: NoSuchScene");
    }
}

}  // namespace
