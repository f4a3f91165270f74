/*
 * Shows its object at start unless the saved once-time value is 1.
 */
#include "frontend/StartButton.h"

#include "core/PrefsManager.h"

namespace tf {

void StartButton::Start() { gameObject()->SetActive(PrefsManager::GetOnceTime() != 1); }

} // namespace tf
