#include "app/app_constants.h"

#include "engine/host.h"

namespace mindloft {

std::string AppConstants::Configured::operator()() const { return Host::Current().Setting(key); }

}  // namespace mindloft
