/*
 * Builds small object trees and checks how the engine orders, searches, copies and frees them, and
 * how prefabs and the don't-destroy-on-load flag behave. Tests compare pointers, or ordered lists
 * of strings, with what the engine did. The component types act as probes: some write to a vector
 * from their destructor, Counter notes in Awake what it finds around it, and the empty ones only
 * give lookups a class to match. Vectors are held by reference or pointer, so they must outlive
 * the components that write to them; tests with a local vector free the tree before it goes out of
 * scope.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/prefabs.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "tests/engine/core/core_test_support.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class ObjectTest : public RuntimeTest {
protected:
    // Builders registered by a test can capture the fixture by reference, so they must not outlast
    // it. This destructor runs before the base class is torn down, while the journal still exists.
    ~ObjectTest() override { Prefabs::Clear(); }
};

struct Shape : Component {};
struct Circle : Shape {};
struct Square : Shape {};
// Declares no Clone, and the test of a refused Instantiate depends on that.
struct Marker : Component {};
// Can be cloned and is still found by GetComponent<Marker>(), since Marker is its base.
struct CloneableMarker : Cloneable<CloneableMarker, Marker> {};

TEST_F(ObjectTest, ChildrenKeepTheirOrder) {
    Object* root = Object::Create("root");
    Object* a = Object::Create("a", root);
    Object* b = Object::Create("b", root);
    Object* c = Object::Create("c", root);
    // From a, b, c this gives c, a, b; sending `a` to the end then gives c, b, a, which leaves b
    // at index 1.
    c->SetSiblingIndex(0);
    EXPECT_THAT(root->Children(), ElementsAre(c, a, b));
    a->SetAsLastSibling();
    EXPECT_THAT(root->Children(), ElementsAre(c, b, a));
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetChild(2), a);
    // One past the last of three children: the answer is null, not an exception.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->FindChild("b"), b);
    // A null parent turns b into a root, listed after the root that was there before it.
    b->SetParent(nullptr);
    EXPECT_THAT(root->Children(), ElementsAre(c, a));
    EXPECT_THAT(runtime->RootObjects(), ElementsAre(root, b));
}

// Records its name in `freed` when freed.
struct FreeRecorder : Component {
    FreeRecorder(std::string name, std::vector<std::string>& freed) : name(std::move(name)), freed(freed) {}
    // Recorded in the destructor, not in OnDestroy, so the list shows the order of the freeing
    // itself.
    ~FreeRecorder() override { freed.push_back(name); }
    std::string name;
    std::vector<std::string>& freed;
};

TEST_F(ObjectTest, AFreedObjectFreesItsChildrenFirstToLastThenItsComponentsNewestFirst) {
    std::vector<std::string> freed;
    Object* root = Object::Create("root");
    root->AddComponent<FreeRecorder>("root 1", freed);
    root->AddComponent<FreeRecorder>("root 2", freed);
    for (const char* name : {"a", "b", "c"}) {
        Object* child = Object::Create(name, root);
        child->AddComponent<FreeRecorder>(std::string(name) + " 1", freed);
        child->AddComponent<FreeRecorder>(std::string(name) + " 2", freed);
        // The grandchild is made after the child's components but is freed before them: children
        // go first whatever the order of creation. For `a` that gives "a below", "a 2", "a 1".
        Object::Create("grandchild", child)->AddComponent<FreeRecorder>(std::string(name) + " below", freed);
    }
    Object::DestroyImmediate(root);
    EXPECT_THAT(freed, ElementsAre("a below", "a 2", "a 1", "b below", "b 2", "b 1", "c below", "c 2", "c 1", "root 2",
                                   "root 1"));
}

// Reads the names of its object's siblings when freed.
struct SiblingReader : Component {
    explicit SiblingReader(std::vector<std::string>& seen) : seen(seen) {}
    ~SiblingReader() override {
        // Runs while the component is being freed, so GetObject() and Parent() must still work at
        // that point.
        for (const Object* sibling : GetObject().Parent()->Children()) seen.push_back(sibling->Name());
    }
    std::vector<std::string>& seen;
};

TEST_F(ObjectTest, AChildBeingFreedFindsNoSiblingHalfFreed) {
    std::vector<std::string> seen;
    Object* root = Object::Create("root");
    for (const char* name : {"a", "b", "c"}) Object::Create(name, root)->AddComponent<SiblingReader>(seen);
    Object::DestroyImmediate(root);
    // The parent's list is emptied before its children go: a sibling freed first is never read.
    EXPECT_THAT(seen, ::testing::IsEmpty());
}

TEST_F(ObjectTest, LookupByBaseClassAndInTheHierarchy) {
    Object* root = Object::Create("root");
    Object* hidden = Object::Create("hidden", root);
    Object* shown = Object::Create("shown", root);
    Object* deep = Object::Create("deep", hidden);
    // Root holds a Marker, hidden a Square, shown a Circle and deep, below hidden, another Circle.
    // Switching hidden off makes deep inactive too, though its own flag is never touched.
    root->AddComponent<Marker>();
    auto& square = hidden->AddComponent<Square>();
    auto& circle = shown->AddComponent<Circle>();
    auto& deepCircle = deep->AddComponent<Circle>();
    hidden->SetActive(false);

    // GetComponent looks at the object alone: root has only a Marker, and the shapes below it do
    // not count.
    EXPECT_EQ(root->GetComponent<Shape>(), nullptr);
    EXPECT_EQ(shown->GetComponent<Shape>(), &circle);
    EXPECT_EQ(shown->GetComponent<Component>(), &circle);
    EXPECT_EQ(circle.GetComponent<Circle>(), &circle);
    // Depth-first, self first; inactive subtrees are skipped unless asked for.
    EXPECT_EQ(root->GetComponentInChildren<Shape>(), &circle);
    EXPECT_EQ(root->GetComponentInChildren<Shape>(true), &square);
    EXPECT_THAT(root->GetComponentsInChildren<Shape>(), ElementsAre(&circle));
    // The order is hidden, then deep below it, then shown, so deepCircle comes before circle
    // although it lies one level lower.
    EXPECT_THAT(root->GetComponentsInChildren<Shape>(true), ElementsAre(&square, &deepCircle, &circle));
    EXPECT_THAT(root->GetComponentsInChildren<Circle>(true), ElementsAre(&deepCircle, &circle));
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), root->GetComponent<Marker>());
    EXPECT_EQ(hidden->GetComponentInChildren<Square>(), nullptr);  // itself inactive
    // Parents: self first, then up.
    EXPECT_EQ(deepCircle.GetComponentInParent<Marker>(true), root->GetComponent<Marker>());
    EXPECT_EQ(deepCircle.GetComponentInParent<Shape>(true), &deepCircle);
    // Both deep and hidden are passed over, so neither the Circle nor the Square is found. The
    // search still climbs on to root, as the Marker lookup shows.
    EXPECT_EQ(deep->GetComponentInParent<Shape>(), nullptr);  // inactive objects are skipped
    EXPECT_EQ(deep->GetComponentInParent<Marker>(), root->GetComponent<Marker>());
    EXPECT_EQ(shown->GetComponentInParent<Marker>(), root->GetComponent<Marker>());
    EXPECT_THAT(shown->GetComponents<Component>(), ElementsAre(&circle));
}

class Counter : public Cloneable<Counter> {
public:
    explicit Counter(int v) : value(v) {}
    int value;
    std::vector<int> items;
    // The pointer is copied along with the component, so a clone writes to the same journal as its
    // original. Null means nothing is recorded.
    std::vector<std::string>* journal = nullptr;
    std::string seenSibling;

protected:
    void Awake() override {
        // The whole clone exists before any Awake: siblings and children are found.
        if (GetComponent<Marker>()) seenSibling = "marker";
        if (journal) journal->push_back("Awake " + GetObject().Name());
    }
};

// With Counter as the base, a Boss is found and used as a Counter. Cloneable hands the 99 to
// Counter's constructor, so `value` starts at 99.
class Boss : public Cloneable<Boss, Counter> {
public:
    Boss() : Cloneable(99) {}
};

TEST_F(ObjectTest, GetOrAddComponentAddsOnlyWhenThereIsNone) {
    Object* object = Object::Create("object");
    auto& circle = object->AddComponent<Circle>();
    EXPECT_EQ(&object->GetOrAddComponent<Circle>(), &circle);
    EXPECT_EQ(&object->GetOrAddComponent<Shape>(), &circle);  // a base class matches too
    // The Circle does not match here: it shares the base Shape with Square but is not a Square, so
    // a second component is added.
    auto& square = object->GetOrAddComponent<Square>();
    EXPECT_EQ(object->GetComponent<Square>(), &square);
    EXPECT_EQ(&object->GetOrAddComponent<Square>(), &square);
    EXPECT_EQ(object->ComponentCount(), 2u);
    // No frame runs after this, so the old square is only marked and keeps its memory. The
    // replacement therefore cannot land on the same address, and comparing addresses is
    // meaningful.
    Object::Destroy(&square);
    auto& replacement = object->GetOrAddComponent<Square>();  // a destroyed one no longer counts
    EXPECT_NE(&replacement, &square);
}

TEST_F(ObjectTest, GetOrAddComponentMakesTheNewComponentFromItsArguments) {
    Object* object = Object::Create("object");
    auto& added = object->GetOrAddComponent<Counter>(7);
    EXPECT_EQ(added.value, 7);
    auto& found = object->GetOrAddComponent<Counter>(8);  // the arguments are used only to add one
    EXPECT_EQ(&found, &added);
    EXPECT_EQ(found.value, 7);
    EXPECT_EQ(object->ComponentCount(), 1u);
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndItsComponents) {
    Object* original = Object::Create("enemy");
    original->GetTransform().SetLocalPosition({1, 2, 3});
    original->GetTransform().SetLocalRotationZ(-90);
    original->GetTransform().SetLocalScale({2, 2, 1});
    auto& counter = original->AddComponent<Counter>(5);
    counter.items = {1, 2};
    counter.journal = &journal;
    Object* gun = Object::Create("gun", original);
    gun->SetActive(false);
    gun->AddComponent<Boss>().SetEnabled(false);
    journal.clear();

    Object* parent = Object::Create("level");
    Object* clone = Object::Instantiate(*original, parent);

    EXPECT_NE(clone, original);
    EXPECT_EQ(clone->Name(), "enemy");
    EXPECT_EQ(clone->Parent(), parent);
    EXPECT_EQ(clone->GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(clone->GetTransform().LocalRotationZ(), -90);
    EXPECT_EQ(clone->GetTransform().LocalScale(), Vec3(2, 2, 1));
    auto* copy = clone->GetComponent<Counter>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &counter);
    EXPECT_EQ(copy->value, 5);
    // Gives the copy three items while the original must stay at two.
    copy->items.push_back(3);  // copied, not shared
    EXPECT_EQ(counter.items.size(), 2u);
    ASSERT_EQ(clone->ChildCount(), 1u);
    Object* gunClone = clone->GetChild(0);
    EXPECT_FALSE(gunClone->ActiveSelf());
    auto* boss = gunClone->GetComponent<Boss>();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->IsEnabled());
    EXPECT_EQ(boss->value, 99);
    // One entry only: the cloned Counter writes through its copied pointer, while the Boss on the
    // gun never had a journal.
    EXPECT_THAT(journal, ElementsAre("Awake enemy"));

    // The overload with a name sets the clone's name and, given no parent, leaves it a root.
    Object* renamed = Object::Instantiate(*original, "enemy 2");
    EXPECT_EQ(renamed->Name(), "enemy 2");
    EXPECT_EQ(renamed->Parent(), nullptr);
    // Instantiating a component answers with its counterpart on the clone, not with the clone
    // object.
    Counter* viaComponent = Object::Instantiate(counter, parent);
    ASSERT_NE(viaComponent, nullptr);
    EXPECT_NE(viaComponent, &counter);
    EXPECT_EQ(viaComponent->GetObject().Parent(), parent);
}

TEST_F(ObjectTest, AwakeOfAClonedComponentSeesItsSiblings) {
    Object* original = Object::Create("o");
    // Kept inactive until both components are in place. Counter is added first, so an Awake run
    // straight away would find no marker.
    original->SetActive(false);
    original->AddComponent<Counter>(1);
    original->AddComponent<CloneableMarker>();
    original->SetActive(true);  // the original awakes with both present too
    EXPECT_EQ(original->GetComponent<Counter>()->seenSibling, "marker");
    Object* clone = Object::Instantiate(*original);
    EXPECT_EQ(clone->GetComponent<Counter>()->seenSibling, "marker");
}

TEST_F(ObjectTest, InstantiateRefusesAComponentThatCannotBeCloned) {
    Object* original = Object::Create("o");
    original->AddComponent<Counter>(1);
    Object::Create("child", original)->AddComponent<Marker>();
    // Counted before the attempt, so that a half-built clone left among the roots after the throw
    // would show. The root's Counter can be cloned; only the child's Marker cannot.
    std::size_t rootsBefore = runtime->RootObjects().size();
    try {
        Object::Instantiate(*original);
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& e) {
        // The message must name both the component type and the object that holds it, so the
        // culprit can be found in a deep tree.
        EXPECT_THAT(e.what(), ::testing::HasSubstr("Marker"));
        EXPECT_THAT(e.what(), ::testing::HasSubstr("child"));
    }
    EXPECT_EQ(runtime->RootObjects().size(), rootsBefore);
}

TEST_F(ObjectTest, PrefabsBuildANewObjectNamedAfterThePath) {
    Prefabs::Register("Prefabs/UI/BlockDialog", [&](Object& o) {
        auto& counter = o.AddComponent<Counter>(7);
        counter.journal = &journal;
        journal.push_back("built");
        // Added after the Counter on purpose: the Counter can only report "marker" if its Awake
        // waits for the builder to return.
        o.AddComponent<Marker>();
        Object::Create("Panel", &o);
    });
    EXPECT_TRUE(Prefabs::Has("Prefabs/UI/BlockDialog"));
    EXPECT_FALSE(Prefabs::Has("Prefabs/UI/Other"));
    Object* canvas = Object::Create("canvas");
    Object* dialog = Prefabs::Instantiate("Prefabs/UI/BlockDialog", canvas);
    ASSERT_NE(dialog, nullptr);
    // The name is the part of the path after the last slash.
    EXPECT_EQ(dialog->Name(), "BlockDialog");
    EXPECT_EQ(dialog->Parent(), canvas);
    EXPECT_EQ(dialog->ChildCount(), 1u);
    // Awake runs after the builder, with the whole object in place.
    EXPECT_THAT(journal, ElementsAre("built", "Awake BlockDialog"));
    EXPECT_EQ(dialog->GetComponent<Counter>()->seenSibling, "marker");
    // The typed form answers with the component instead of the object. It runs the builder again
    // and adds to the journal, so the journal is checked before this.
    Counter* typed = Prefabs::Instantiate<Counter>("Prefabs/UI/BlockDialog");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->value, 7);
}

TEST_F(ObjectTest, UnknownPrefabAnswersNullAndLogsOnce) {
    LogCapture log;
    EXPECT_EQ(Prefabs::Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(Prefabs::Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Prefabs/Missing"));
    // Neither failed call may leave an empty object behind.
    EXPECT_TRUE(runtime->RootObjects().empty());
}

TEST_F(ObjectTest, DontDestroyOnLoadOnlyForRoots) {
    Object* root = Object::Create("root");
    Object* child = Object::Create("child", root);
    LogCapture log;
    child->DontDestroyOnLoad();
    EXPECT_FALSE(child->IsDontDestroyOnLoad());
    // Checked before the call on root, so the single warning belongs to the refused call on the
    // child.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    root->DontDestroyOnLoad();
    EXPECT_TRUE(root->IsDontDestroyOnLoad());
}

}  // namespace
}  // namespace Engine::Testing
