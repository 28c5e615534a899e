#pragma once
// The shop pages' answer to too few coins: "You don't have enough coin", then the coin page.
namespace Ruskel {

class IShopDialog;

namespace ShopMessages {

inline constexpr const char* NotEnoughCoinText = "You don't have enough coin";

// An info box on the shop's canvas; when it has closed, the shop (if still open) shows the coin page.
void NotEnoughCoin(IShopDialog* shop);

}  // namespace ShopMessages
}  // namespace Ruskel
