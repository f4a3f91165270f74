/*
 * Publishes itself on waking, unless an earlier checker is still there.
 */
#include "ads/CheckInternetPing_Qor.h"

namespace tf {

void CheckInternetPing_Qor::Awake() {
    if (!_instance) _instance = this;
}

} // namespace tf
