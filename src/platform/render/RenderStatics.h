#pragma once
// The process-wide drawing state (screen, quality, lighting, shader levels), reset together.
namespace tf {

void ResetRenderStatics();

} // namespace tf
