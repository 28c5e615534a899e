/*
 * Checks that an identifier turns into a market link only when its characters and its length are
 * acceptable. The fixture replaces the global URL opener with a recorder, so no link leaves the
 * test, and an empty record after a refusal shows that the opener was not even reached.
 */
#include "game/ui/menu_dialogs/store_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/url/url_opener.h"

namespace Ruskel {
namespace {

class StorePageTest : public ::testing::Test {
protected:
    StorePageTest() {
        Engine::UrlOpener::Override([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The callback holds `this`, so it is taken out before `opened` is destroyed; left in place,
    // it would dangle into the next test.
    ~StorePageTest() override { Engine::UrlOpener::Override(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(StorePageTest, OpensTheMarketLinkOfAValidIdentifier) {
    EXPECT_TRUE(StorePage::Open("com.ovra.quorvane_2"));
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.ovra.quorvane_2"}));
}

TEST_F(StorePageTest, RefusesIdentifiersOutsideTheAllowedCharacters) {
    // Dots alone are fine, as the test above shows; "com.x/../y" fails by its slashes. The last
    // entry is a letter, but not an ASCII one.
    for (const char* id : {"", "a b", "a;rm -rf ~", "a&b", "com.x/../y", "$(id)", "a\nb", "é"}) {
        EXPECT_FALSE(StorePage::Open(id)) << id;
    }
    EXPECT_TRUE(opened.empty());
}

// An identifier from the setting may be of any length: a check that recursed per character overflowed
// the stack at 10,000 characters.
TEST_F(StorePageTest, RefusesOverLongIdentifiersWithoutOverflowingTheStack) {
    struct Case {
        std::size_t length;
        bool valid;
    };
    // The limit is inclusive: a length of exactly MaxPackageIdLength passes and one more fails.
    // The text is all 'a', so nothing but the length can decide.
    for (const Case c : {Case{1, true}, Case{StorePage::MaxPackageIdLength, true},
                         Case{StorePage::MaxPackageIdLength + 1, false}, Case{10'000, false}, Case{1'000'000, false}}) {
        EXPECT_EQ(StorePage::IsValidPackageId(std::string(c.length, 'a')), c.valid) << c.length;
    }
    EXPECT_FALSE(StorePage::Open(std::string(10'000, 'a')));
    EXPECT_TRUE(opened.empty());
}

TEST_F(StorePageTest, TheBuiltInIdentifierIsValid) {
    EXPECT_TRUE(StorePage::IsValidPackageId(StorePage::DefaultApplicationId));
}

}  // namespace
}  // namespace Ruskel
