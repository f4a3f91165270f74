/*
 * Switches its own object off through one delayed call made in Start.
 */
#include "frontend/LoadingScript.h"

namespace tf {

void LoadingScript::Start() { Invoke(&LoadingScript::False, time); }

void LoadingScript::False() { gameObject()->SetActive(false); }

} // namespace tf
