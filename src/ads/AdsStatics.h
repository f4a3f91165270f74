#pragma once
// The advertising scripts' process-wide statics, reset together.
namespace tf {

// Identifiers, priorities, the request counter, the adapters' ads and the published instances back to launch.
void ResetAdsStatics();

} // namespace tf
