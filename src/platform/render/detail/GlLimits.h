#pragma once
// What the current GL context can draw into: the largest side of any window-sized buffer.

namespace tf::gl {

// The game never asks for more than this a side, whatever the driver allows: a buffer this size already takes
// a quarter of a gigabyte, and a frame of it takes a software renderer seconds.
inline constexpr int kMaxFramebufferSide = 8192;

// The largest width or height a window-sized buffer may have on the current context: the smallest of the
// texture, renderbuffer and viewport limits, and kMaxFramebufferSide.
int MaxFramebufferSide();

} // namespace tf::gl
