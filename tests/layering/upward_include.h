#pragma once
// A core header that reaches up into a folder above core: the layer check refuses it.
#include "mission/LevelManger.h"
