#include "engine/ui/rich_label.h"

namespace mindloft {

REGISTER(RichLabel)

}  // namespace mindloft
