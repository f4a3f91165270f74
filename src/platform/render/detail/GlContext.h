#pragma once
// GlContext: whether the GL context is alive, so GPU objects outliving it are not deleted into a dead context.
namespace tf::gl {

bool ContextAlive();
void SetContextAlive(bool alive);
// Logs any pending GL errors with where; true when there were none.
bool CheckErrors(const char* where);

} // namespace tf::gl
