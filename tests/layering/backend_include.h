#pragma once
// A game-folder header that reaches a backend directly: the layer check refuses it.
#include "platform/engine/Log.h"
#include <sqlite3.h>
