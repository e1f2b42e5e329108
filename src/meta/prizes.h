#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace mindloft {

/// What the wheel, the reward box or the login bonus pays.
struct Prize {
  int coins = 0, hints = 0, skips = 0;

  /// Adds it to the profile, which is saved.
  void Grant() const;
};

/// Seeds the shared generator from the clock's milliseconds, and draws a number below `total`.
int DrawByClock(int total);

/// Draws a row with a chance in proportion to its `percentage`. Throws when no row has a positive one.
template <class Row>
const Row& DrawWeighted(const std::vector<Row>& rows) {
  std::vector<const Row*> lots;
  for (const Row& row : rows) lots.insert(lots.end(), std::max(row.percentage, 0), &row);
  return *lots.at(DrawByClock(static_cast<int>(lots.size())));
}

/// Offers a prize once more, over the map, for an advertisement. It ends with `watched` false also when the
/// offer goes away unanswered, or when the player has left the map.
Routine OfferSecondPrize(std::string offer, std::string buttonTextKey, std::string placement, bool& watched);

}  // namespace mindloft
