#pragma once
// A core header using only its own folder, platform and the standard library: the layer check lets it pass.
#include "core/PrefsManager.h"
#include "platform/engine/Log.h"

#include <string>
