#pragma once
// ImGuiDraw: drawing helpers on Dear ImGui draw lists: wrapped aligned text, images and fills.
#include "platform/math/Color.h"
#include "platform/ui/Text.h"

#include <imgui.h>

#include <string_view>

namespace tf::ui {

ImU32 ToImColor(const Color& c);

// Text wrapped to the rectangle's width and placed by the anchor.
void DrawTextInRect(ImDrawList& list, ImFont& font, float size, const ImVec2& min, const ImVec2& max, ImU32 color,
                    std::string_view text, TextAnchor anchor);

// A textured (or, with texture 0, flat) rectangle; uv0 is the top-left corner's texture coordinate.
void DrawImage(ImDrawList& list, ImTextureID texture, const ImVec2& min, const ImVec2& max, const ImVec2& uv0,
               const ImVec2& uv1, ImU32 color);

// The share amount (0..1) of the rectangle swept clockwise from twelve o'clock around its centre.
void DrawRadialFill(ImDrawList& list, ImTextureID texture, const ImVec2& min, const ImVec2& max, const ImVec2& uv0,
                    const ImVec2& uv1, ImU32 color, float amount);

} // namespace tf::ui
