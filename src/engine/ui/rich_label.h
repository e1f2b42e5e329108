#pragma once

#include "engine/ui/label.h"

namespace mindloft {

/// A label that shows a right-to-left language through its own `rightToLeft` flag, where a plain one has its
/// lines rearranged.
class RichLabel : public Label {
  COMPONENT(RichLabel, Label)
};

}  // namespace mindloft
