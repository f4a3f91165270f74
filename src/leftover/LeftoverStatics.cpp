/*
 * Empties the static GameHandler reference until the next handler's Start sets it again.
 */
#include "leftover/LeftoverStatics.h"

#include "leftover/GameHandler.h"

namespace tf {

void ResetLeftoverStatics() { GameHandler::Instance = nullptr; }

} // namespace tf
