/*
 * Schedules the destruction of its own object whenever it is enabled.
 */
#include "ads/DestroyAdsLoadPannel.h"

#include "platform/engine/Engine.h"

namespace tf {

void DestroyAdsLoadPannel::OnEnable() { engine().Destroy(gameObject(), kLifetime); }

} // namespace tf
