/*
 * Relies on default stream formatting, which keeps six significant digits and drops trailing
 * zeros.
 */
#include "frontend/NumberText.h"

#include <sstream>

namespace tf {

std::string NumberText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace tf
