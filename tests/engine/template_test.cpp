#include "engine/content/template.h"
