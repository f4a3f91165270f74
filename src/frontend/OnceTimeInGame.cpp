/*
 * Sets its own object's visibility from a saved value; 1 hides it.
 */
#include "frontend/OnceTimeInGame.h"

#include "core/PrefsManager.h"

namespace tf {

void OnceTimeInGame::OnEnable() { gameObject()->SetActive(PrefsManager::GetOnceTime() != 1); }

} // namespace tf
