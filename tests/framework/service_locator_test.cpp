/*
 * Exercises the service locator, a static registry keyed by the ServiceName a type declares,
 * together with the null-object fallback and the cache that maps dynamic types to names. Stub
 * interfaces carry the names, and stub classes add a counter of Destroy calls, so a test can tell
 * a replaced service from one that was merely forgotten. Compile-time checks pin which types the
 * templates accept; the run-time tests then follow a service from Provide into Resolve, TryResolve
 * or ServiceOrNull. Registrations outlive a test, so the fixture resets them on both sides, while
 * the name cache tests at the end need no fixture.
 */
#include "framework/service_locator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/tasks/completed_task.h"
#include "framework/default_scene_loader.h"
#include "framework/null_service.h"
#include "framework/observer_handle.h"
#include "framework/observer_manager.h"
#include "framework/service_name_cache.h"

namespace {

using Ovra::ServiceLocator;

// The virtual base leaves one shared IService when a class also derives from CountingService. That
// lets CountingService's Initialize and Destroy implement the functions seen through this
// interface.
struct IStoreManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "IStoreManager";
    virtual int Id() const = 0;
};

// The declared string, not the C++ type name, is the key: the lookup error for this interface has
// to say "OvraIAudioManager".
struct IAudioManager : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "OvraIAudioManager";
};

// A second interface that (wrongly) shares a name with another one.
struct IImpostor : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "IStoreManager";
};

struct IUnnamedHelper : virtual Ovra::IService {};

// Destroy only counts, so the object stays usable afterwards and a test can read the count through
// its own shared_ptr.
class CountingService : public virtual Ovra::IService {
public:
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override { ++destroyed; }
    int destroyed = 0;
};

// Inherits ServiceName from IStoreManager alone, as CountingService declares none. The id tells
// apart two stores registered under the same name.
class Store : public IStoreManager, public CountingService {
public:
    explicit Store(int id) : id_(id) {}
    int Id() const override { return id_; }

private:
    int id_;
};

class Audio : public IAudioManager, public CountingService {};
class Impostor : public IImpostor, public CountingService {};
class Unnamed : public IUnnamedHelper, public CountingService {};
class TwoNames : public IStoreManager, public IAudioManager, public CountingService {
public:
    int Id() const override { return 0; }
};

// The requires expression turns a rejected call into false instead of a compile error. It sees
// constraints on the declaration of Provide; a static_assert inside its body would not make this
// false.
template <class T>
concept Providable = requires(std::shared_ptr<T> p) { ServiceLocator::Provide(p); };
template <class T>
concept Resolvable = requires { ServiceLocator::Resolve<T>(); };

// A type without exactly one name does not compile where a run-time lookup would fail.
static_assert(Ovra::NamedService<IStoreManager>);
static_assert(Ovra::NamedService<Store>);  // inherits its interface's name
static_assert(!Ovra::NamedService<Ovra::IService>);
static_assert(!Ovra::NamedService<Unnamed>);
static_assert(!Ovra::NamedService<TwoNames>);  // ambiguous: two named interfaces
static_assert(Providable<Store>);
// A shared_ptr<Unnamed> converts implicitly to the shared_ptr<IService> that the untyped Provide
// takes. This assertion keeps that conversion from slipping past the name check; a caller has to
// hold the untyped pointer explicitly, as the tests below do.
static_assert(!Providable<Unnamed>);
static_assert(!Providable<TwoNames>);
static_assert(Resolvable<IStoreManager>);
static_assert(!Resolvable<Ovra::IService>);
static_assert(!Resolvable<IUnnamedHelper>);
static_assert(Ovra::DefaultSceneLoader::ServiceName == "ISceneLoader");

// The first reset hides what another test registered; the second stops the registry from keeping
// this test's services alive.
class ServiceLocatorTest : public ::testing::Test {
protected:
    ServiceLocatorTest() { ServiceLocator::Reset(); }
    ~ServiceLocatorTest() override { ServiceLocator::Reset(); }
};

// Returns the text of a runtime_error, or a marker that no expected message equals when nothing is
// thrown. Other exception types pass through and fail the test, so an invalid_argument is not
// taken for a failed lookup.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "<no error>";
}

TEST_F(ServiceLocatorTest, ResolvingBeforeProvideNamesTheService) {
    EXPECT_EQ(MessageOf([] { ServiceLocator::Resolve<IStoreManager>(); }),
              "Cannot find the requested service: IStoreManager");
    EXPECT_EQ(MessageOf([] { ServiceLocator::Resolve<IAudioManager>(); }),
              "Cannot find the requested service: OvraIAudioManager");
}

TEST_F(ServiceLocatorTest, ResolveAnswersTheProvidedService) {
    auto store = std::make_shared<Store>(1);
    ServiceLocator::Provide(store);
    // The comparison converts the Store pointer to its IStoreManager base first, so equality means
    // the same object.
    EXPECT_EQ(ServiceLocator::Resolve<IStoreManager>(), store);
    EXPECT_EQ(store->destroyed, 0);
}

// Provide calls Destroy on the service it displaces and leaves the newcomer alone, so of ids 1 and
// 2 the lookup answers 2.
TEST_F(ServiceLocatorTest, ProvidingUnderTheSameNameDestroysTheEarlierService) {
    auto first = std::make_shared<Store>(1);
    auto second = std::make_shared<Store>(2);
    ServiceLocator::Provide(first);
    ServiceLocator::Provide(second);
    EXPECT_EQ(first->destroyed, 1);
    EXPECT_EQ(second->destroyed, 0);
    EXPECT_EQ(ServiceLocator::Resolve<IStoreManager>()->Id(), 2);
}

// The same object gets no special treatment: the second Provide finds it as the earlier entry,
// destroys it and registers it again. Whoever provides an object twice must expect it to be
// resolved after its Destroy has run.
TEST_F(ServiceLocatorTest, ProvidingTheSameObjectTwiceDestroysItOnceAndKeepsIt) {
    auto store = std::make_shared<Store>(1);
    ServiceLocator::Provide(store);
    ServiceLocator::Provide(store);
    EXPECT_EQ(store->destroyed, 1);
    EXPECT_EQ(ServiceLocator::Resolve<IStoreManager>(), store);
}

TEST_F(ServiceLocatorTest, ServicesUnderOtherNamesAreUntouched) {
    auto store = std::make_shared<Store>(1);
    auto audio = std::make_shared<Audio>();
    ServiceLocator::Provide(store);
    ServiceLocator::Provide(audio);
    EXPECT_EQ(ServiceLocator::Resolve<IStoreManager>(), store);
    EXPECT_EQ(ServiceLocator::Resolve<IAudioManager>(), audio);
    // Both counts start at zero and only rise, so a zero sum means neither service was destroyed.
    EXPECT_EQ(store->destroyed + audio->destroyed, 0);
}

// The name matches an entry, but the object cannot be cast to IStoreManager, so the error is the
// same as for an empty slot. The entry itself stays and still answers for the interface it
// implements.
TEST_F(ServiceLocatorTest, RegisteredObjectThatDoesNotImplementTheInterfaceIsNotFound) {
    auto impostor = std::make_shared<Impostor>();
    ServiceLocator::Provide(impostor);  // registered as "IStoreManager"
    EXPECT_EQ(MessageOf([] { ServiceLocator::Resolve<IStoreManager>(); }),
              "Cannot find the requested service: IStoreManager");
    EXPECT_EQ(ServiceLocator::Resolve<IImpostor>(), impostor);
}

TEST_F(ServiceLocatorTest, TryResolveAnswersNullWhereResolveThrows) {
    EXPECT_EQ(ServiceLocator::TryResolve<IStoreManager>(), nullptr);  // nothing registered
    auto impostor = std::make_shared<Impostor>();
    ServiceLocator::Provide(impostor);  // registered as "IStoreManager", not implementing it
    EXPECT_EQ(ServiceLocator::TryResolve<IStoreManager>(), nullptr);
    EXPECT_EQ(ServiceLocator::TryResolve<IImpostor>(), impostor);
    auto store = std::make_shared<Store>(4);
    // Displaces the impostor, since both use the key "IStoreManager"; from here on the cast
    // succeeds.
    ServiceLocator::Provide(store);
    EXPECT_EQ(ServiceLocator::TryResolve<IStoreManager>(), store);
}

}  // namespace

// The id of -1 marks the null object, because the stores registered in these tests have positive
// ids.
class NullStore : public IStoreManager, public CountingService {
public:
    int Id() const override { return -1; }
};

// The unnamed namespace is closed above because a specialization must be declared in a namespace
// that encloses Ovra. It also has to come before the first use of NullServiceOf<IStoreManager>, or
// the primary template would already be instantiated.
template <>
struct Ovra::NullServiceOf<IStoreManager> {
    using type = NullStore;
};

namespace {

static_assert(Ovra::HasNullService<IStoreManager>);
static_assert(!Ovra::HasNullService<IAudioManager>);  // no null object declared

TEST_F(ServiceLocatorTest, ServiceOrNullAnswersTheServiceOrOneSharedNullObject) {
    struct Case {
        const char* name;
        std::shared_ptr<Ovra::IService> registered;
        bool answersRegistered;
    };
    const Case cases[] = {
        {"missing", nullptr, false},
        {"registered", std::make_shared<Store>(5), true},
        {"wrong type", std::make_shared<Impostor>(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture resets around the whole test, not around each case, so without this the
        // store of the second case would still be registered in the third.
        ServiceLocator::Reset();
        // Casting back to the concrete type selects the typed Provide; the untyped one would throw
        // for a type whose name has not been learnt. The null pointer of the first case fails both
        // casts, so nothing is registered.
        if (auto store = std::dynamic_pointer_cast<Store>(c.registered)) ServiceLocator::Provide(store);
        if (auto impostor = std::dynamic_pointer_cast<Impostor>(c.registered)) ServiceLocator::Provide(impostor);
        const std::shared_ptr<IStoreManager> answer = Ovra::ServiceOrNull<IStoreManager>();
        ASSERT_NE(answer, nullptr);
        if (c.answersRegistered) {
            EXPECT_EQ(answer, std::dynamic_pointer_cast<IStoreManager>(c.registered));
        } else {
            EXPECT_EQ(answer->Id(), -1);
            EXPECT_EQ(answer, Ovra::ServiceOrNull<IStoreManager>());  // the same null object every time
        }
    }
}

TEST_F(ServiceLocatorTest, SceneLoaderIsRegisteredAsISceneLoader) {
    auto loader = std::make_shared<Ovra::DefaultSceneLoader>();
    ServiceLocator::Provide(loader);
    EXPECT_EQ(ServiceLocator::Resolve<Ovra::ISceneLoader>(), loader);
}

// The untyped overload has only the dynamic type to go by. When no name is known for it, it throws
// before touching the registry, so the store neither disappears nor gets destroyed.
TEST_F(ServiceLocatorTest, UntypedProvideOfAnUnknownTypeFailsAndChangesNothing) {
    auto store = std::make_shared<Store>(1);
    ServiceLocator::Provide(store);
    std::shared_ptr<Ovra::IService> unnamed = std::make_shared<Unnamed>();
    EXPECT_EQ(MessageOf([&] { ServiceLocator::Provide(unnamed); }),
              "The requested service is not registered: Unnamed");
    EXPECT_EQ(ServiceLocator::Resolve<IStoreManager>(), store);
    EXPECT_EQ(store->destroyed, 0);
}

// Other tests of this fixture provide a Store through the typed overload, so in a shared process
// the first failure here also depends on Reset dropping the learnt names.
TEST_F(ServiceLocatorTest, UntypedProvideUsesTheNameLearntForTheDynamicType) {
    std::shared_ptr<Ovra::IService> store = std::make_shared<Store>(7);
    // Not known yet; a failed lookup is not remembered, so it is retried after the type is taught.
    EXPECT_EQ(MessageOf([&] { ServiceLocator::Provide(store); }),
              "The requested service is not registered: Store");
    ServiceLocator::RememberName<Store>();
    ServiceLocator::Provide(store);
    EXPECT_EQ(ServiceLocator::Resolve<IStoreManager>()->Id(), 7);

    // A typed Provide teaches the dynamic type too.
    ServiceLocator::Reset();
    // This first Audio matters only for the name it leaves behind; the second one, held as a plain
    // IService, displaces it.
    ServiceLocator::Provide(std::make_shared<Audio>());
    std::shared_ptr<Ovra::IService> audio = std::make_shared<Audio>();
    ServiceLocator::Provide(audio);
    EXPECT_EQ(ServiceLocator::Resolve<IAudioManager>(), audio);
}

TEST_F(ServiceLocatorTest, TypedProvideThroughTheInterfaceUsesTheInterfaceName) {
    std::shared_ptr<IStoreManager> store = std::make_shared<Store>(3);
    ServiceLocator::Provide(store);
    EXPECT_EQ(ServiceLocator::Resolve<IStoreManager>()->Id(), 3);
}

// The exception is a logic_error by descent, whereas a failed lookup is a runtime_error, so a
// caller can tell a bad argument from an absent service.
TEST_F(ServiceLocatorTest, NullServiceIsRejected) {
    EXPECT_THROW(ServiceLocator::Provide(std::shared_ptr<Store>()), std::invalid_argument);
    EXPECT_THROW(ServiceLocator::Provide(std::shared_ptr<Ovra::IService>()), std::invalid_argument);
}

TEST_F(ServiceLocatorTest, ResetForgetsWithoutDestroying) {
    auto store = std::make_shared<Store>(1);
    ServiceLocator::Provide(store);
    ServiceLocator::Reset();
    EXPECT_EQ(store->destroyed, 0);
    EXPECT_THROW(ServiceLocator::Resolve<IStoreManager>(), std::runtime_error);
}

// The usual shape of a game service: a named interface that is also an event source, implemented
// over ObserverManager.
struct BalanceObserver {
    std::function<void(int)> OnBalanceChanged;
};

// IObserverManager is a virtual base so that the ObserverManager mixed into Wallet can implement
// the very subobject this interface exposes.
struct IWallet : virtual Ovra::IService, virtual Ovra::IObserverManager<BalanceObserver> {
    static constexpr std::string_view ServiceName = "IWallet";
    virtual void Add(int amount) = 0;
};

class Wallet : public IWallet, public Ovra::ObserverManager<BalanceObserver>, public CountingService {
public:
    void Add(int amount) override {
        balance_ += amount;
        DispatchEvent([this](const BalanceObserver& o) {
            // A callback may be left unset, and calling an empty std::function throws
            // bad_function_call. The balance was changed before the dispatch, so observers get the
            // new total.
            if (o.OnBalanceChanged) o.OnBalanceChanged(balance_);
        });
    }

private:
    int balance_ = 0;
};

TEST_F(ServiceLocatorTest, ServiceThatIsAlsoAnObserverManager) {
    ServiceLocator::Provide(std::make_shared<Wallet>());
    auto wallet = ServiceLocator::Resolve<IWallet>();
    int seen = 0;
    {
        // The inner block ends the handle's life, and its destructor removes the observer.
        Ovra::ObserverHandle handle;
        handle.Bind(*wallet).AddObserver({[&](int b) { seen = b; }});
        wallet->Add(5);
        EXPECT_EQ(seen, 5);
    }
    // Raises the balance to 10, so a callback that was still registered would change seen.
    wallet->Add(5);
    EXPECT_EQ(seen, 5);  // the handle went away with its registration
}

namespace outer::inner {
template <class T>
struct Holder {};
}  // namespace outer::inner

TEST(ServiceNameCache, ShortTypeNameDropsTheNamespace) {
    using Ovra::Internal::ServiceNameCache;
    EXPECT_EQ(ServiceNameCache::ShortTypeName(typeid(Ovra::DefaultSceneLoader)), "DefaultSceneLoader");
    EXPECT_EQ(ServiceNameCache::ShortTypeName(typeid(Ovra::IService)), "IService");
    EXPECT_EQ(ServiceNameCache::ShortTypeName(typeid(Unnamed)), "Unnamed");
    // Only the qualifiers in front of the template name are dropped. Cutting at the last "::" of
    // the whole text would leave "IService>".
    EXPECT_EQ(ServiceNameCache::ShortTypeName(typeid(outer::inner::Holder<Ovra::IService>)), "Holder<Ovra::IService>");
}

TEST(ServiceNameCache, RemembersOnlySuccessfulLookups) {
    Ovra::Internal::ServiceNameCache cache;
    EXPECT_THROW(cache.GetServiceName(typeid(Store)), std::runtime_error);
    // The template overload reads the name at compile time and stores it under typeid(Store),
    // which is why the same run-time lookup that failed above now succeeds, until Clear.
    EXPECT_EQ(cache.GetServiceName<Store>(), "IStoreManager");
    EXPECT_EQ(cache.GetServiceName(typeid(Store)), "IStoreManager");
    cache.Clear();
    EXPECT_THROW(cache.GetServiceName(typeid(Store)), std::runtime_error);
}

}  // namespace
