/*
 * Checks a guard that puts a service into the ServiceLocator for one scope and brings back the
 * earlier state when the scope ends. Clock counts its Destroy calls, which lets the tests tell a
 * service that was only set aside from one that was destroyed. The locator's state is shared
 * between tests, so the fixture resets it before and after each one.
 */
#include "framework/scoped_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/tasks/completed_task.h"
#include "framework/service_locator.h"

namespace {

using Ovra::ScopedService;
using Ovra::ServiceLocator;

struct IClock : virtual Ovra::IService {
    static constexpr std::string_view ServiceName = "IClock";
    virtual int Id() const = 0;
};

class Clock final : public IClock {
public:
    explicit Clock(int id) : id_(id) {}
    Engine::Task<bool> Initialize() override { return Engine::FromResult(true); }
    void Destroy() override { ++destroyed; }
    int Id() const override { return id_; }
    int destroyed = 0;

private:
    int id_;
};

class ScopedServiceTest : public ::testing::Test {
protected:
    ScopedServiceTest() { ServiceLocator::Reset(); }
    ~ScopedServiceTest() override { ServiceLocator::Reset(); }
};

TEST_F(ScopedServiceTest, AnEmptyNameIsEmptyAgainAfterTheScope) {
    auto fake = std::make_shared<Clock>(1);
    {
        ScopedService<IClock> scoped(fake);
        EXPECT_EQ(ServiceLocator::Resolve<IClock>()->Id(), 1);
    }
    // Nothing was registered before the scope, so nothing is afterwards, and Resolve reports that
    // by throwing rather than with a null.
    EXPECT_THROW(ServiceLocator::Resolve<IClock>(), std::runtime_error);
    EXPECT_EQ(fake->destroyed, 1);
}

TEST_F(ScopedServiceTest, TheEarlierServiceComesBackUndestroyed) {
    auto real = std::make_shared<Clock>(1);
    ServiceLocator::Provide<IClock>(real);
    auto fake = std::make_shared<Clock>(2);
    {
        ScopedService<IClock> outer(fake);
        {
            // Scopes nest: 3 hides 2, and when the inner scope ends 2 comes back, not the 1
            // beneath it.
            ScopedService<IClock> inner(std::make_shared<Clock>(3));
            EXPECT_EQ(ServiceLocator::Resolve<IClock>()->Id(), 3);
        }
        EXPECT_EQ(ServiceLocator::Resolve<IClock>()->Id(), 2);
    }
    EXPECT_EQ(ServiceLocator::Resolve<IClock>(), real);
    // The displaced service was only set aside, so it returns without a Destroy call, while the
    // fake got exactly one from its own scope.
    EXPECT_EQ(real->destroyed, 0);
    EXPECT_EQ(fake->destroyed, 1);
}

TEST_F(ScopedServiceTest, AServiceProvidedMeanwhileStays) {
    auto fake = std::make_shared<Clock>(1);
    auto later = std::make_shared<Clock>(2);
    {
        ScopedService<IClock> scoped(fake);
        // The end of the scope must now neither take out later nor destroy fake a second time.
        ServiceLocator::Provide<IClock>(later);  // destroys the scoped one
    }
    EXPECT_EQ(ServiceLocator::Resolve<IClock>(), later);
    EXPECT_EQ(fake->destroyed, 1);
    EXPECT_EQ(later->destroyed, 0);
}

TEST_F(ScopedServiceTest, ANullServiceIsRefused) {
    EXPECT_THROW(ScopedService<IClock>(nullptr), std::invalid_argument);
}

}  // namespace
