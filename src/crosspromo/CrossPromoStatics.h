#pragma once
// The run-wide flags of the catalog handlers, put back to their launch values together.
namespace tf {

void ResetCrossPromoStatics();

} // namespace tf
