/*
 * Publishes this checker on waking unless an earlier one still holds the place.
 */
#include "ads/CheckInternetConnectivity_SMS.h"

namespace tf {

void CheckInternetConnectivity_SMS::Awake() {
    if (!_instance) _instance = this;
}

} // namespace tf
