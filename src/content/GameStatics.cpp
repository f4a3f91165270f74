#include "content/GameStatics.h"

namespace tf::content {

void ResetGameStatics() {
    // Each game folder adds its statics here as it gains them.
}

} // namespace tf::content
