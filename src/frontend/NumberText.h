#pragma once
// NumberText: a float written the short way for log lines ("0.45", "1"), not with six fixed decimals.
#include <string>

namespace tf {

std::string NumberText(float value);

} // namespace tf
