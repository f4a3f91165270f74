/*
 * Adds wrapped text, images and clock-like radial fills to an ImGui draw list, in the coordinates
 * of that list. Text is split into lines first, because the height of the whole block decides
 * where the first line goes. A partial radial fill is a fan of triangles around the rectangle's
 * centre, while a full one goes through DrawImage. An empty texture id means a flat colour for
 * both kinds of image.
 */
#include "platform/ui/detail/ImGuiDraw.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tf::ui {
namespace {
ImVec2 Lerp(const ImVec2& a, const ImVec2& b, float tx, float ty) {
    return {a.x + (b.x - a.x) * tx, a.y + (b.y - a.y) * ty};
}

// Flat shapes use the font atlas's white texel.
ImTextureID FlatTexture() { return ImGui::GetIO().Fonts->TexID; }
} // namespace

ImU32 ToImColor(const Color& c) {
    // Without the clamp a value outside 0 to 1 would spill into the neighbouring channels of the
    // packed colour. Halves round up, so 0.5 becomes 128.
    auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

void DrawTextInRect(ImDrawList& list, ImFont& font, float size, const ImVec2& min, const ImVec2& max, ImU32 color,
                    std::string_view text, TextAnchor anchor) {
    if (text.empty() || size <= 0.f) return;
    const float width = std::max(max.x - min.x, 1.f);
    const float scale = size / font.FontSize;
    // Break into lines that fit the width (words kept whole where possible).
    struct Line {
        const char* begin;
        const char* end;
    };
    std::vector<Line> lines;
    const char* s = text.data();
    const char* const end = text.data() + text.size();
    while (s < end) {
        const char* e = font.CalcWordWrapPositionA(scale, s, end, width);
        // Taking at least one byte guarantees progress when the wrap point is the start itself.
        if (e == s) e = s + 1;
        const char* lineEnd = e;
        // A line also ends at its first newline, wherever the wrap point lies.
        for (const char* p = s; p < e; ++p)
            if (*p == '\n') {
                lineEnd = p;
                e = p;
                break;
            }
        while (lineEnd > s && (lineEnd[-1] == ' ')) --lineEnd;
        lines.push_back({s, lineEnd});
        s = e;
        // Exactly one newline is consumed, so "a\n\nb" keeps its blank line and gives three lines.
        // After a wrap the spaces are skipped instead, so the next line does not start indented.
        if (s < end && *s == '\n') ++s;
        else
            while (s < end && *s == ' ') ++s;
    }
    const float lineHeight = size * 1.15f;
    const float total = lineHeight * static_cast<float>(lines.size());
    const int a = static_cast<int>(anchor);
    // The anchor's number counts row by row, three to a row: 4 is column 1, row 1, the middle of
    // the rectangle.
    const int column = a % 3, row = a / 3;
    // Two lines of size 20 take 46 pixels, so centred between y = 100 and 200 they start at 127.
    // Text taller than the rectangle runs past it, as nothing is clipped here.
    float y = row == 0 ? min.y : (row == 1 ? (min.y + max.y - total) * 0.5f : max.y - total);
    for (const Line& l : lines) {
        const float w = font.CalcTextSizeA(size, FLT_MAX, 0.f, l.begin, l.end).x;
        const float x = column == 0 ? min.x : (column == 1 ? (min.x + max.x - w) * 0.5f : max.x - w);
        // Whole pixel positions keep the glyphs sharp.
        list.AddText(&font, size, {std::floor(x), std::floor(y + (lineHeight - size) * 0.5f)}, color, l.begin, l.end);
        y += lineHeight;
    }
}

void DrawImage(ImDrawList& list, ImTextureID texture, const ImVec2& min, const ImVec2& max, const ImVec2& uv0,
               const ImVec2& uv1, ImU32 color) {
    if (!texture) {
        list.AddRectFilled(min, max, color);
        return;
    }
    list.AddImage(texture, min, max, uv0, uv1, color);
}

void DrawRadialFill(ImDrawList& list, ImTextureID texture, const ImVec2& min, const ImVec2& max, const ImVec2& uv0,
                    const ImVec2& uv1, ImU32 color, float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0.f) return;
    if (amount >= 1.f) {
        DrawImage(list, texture, min, max, uv0, uv1, color);
        return;
    }
    const bool flat = !texture;
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const float hw = (max.x - min.x) * 0.5f, hh = (max.y - min.y) * 0.5f;
    // The sweep's edge runs along the rectangle's border: the point where the ray at angle leaves it.
    auto edge = [&](float angle) {
        const float dx = std::sin(angle), dy = -std::cos(angle); // clockwise from twelve o'clock, y down
        // Distance along the ray to the left or right side, and next to the top or bottom. The
        // nearer one is where the ray leaves the rectangle. The huge value stands for a ray
        // parallel to those sides and avoids dividing by zero.
        const float sx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f;
        const float sy = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f;
        const float s = std::min(sx, sy);
        return ImVec2{centre.x + dx * s, centre.y + dy * s};
    };
    const float end = amount * 2.f * Mathf::PI;
    std::vector<float> angles = {0.f};
    // Corners of the rectangle in sweep order: top-right, bottom-right, bottom-left, top-left.
    const float c = std::atan2(hw, hh);
    for (float corner : {c, Mathf::PI - c, Mathf::PI + c, 2.f * Mathf::PI - c})
        if (corner < end) angles.push_back(corner);
    angles.push_back(end);

    auto uvAt = [&](const ImVec2& p) {
        if (flat) return white;
        return Lerp(uv0, uv1, (p.x - min.x) / std::max(max.x - min.x, 1e-6f),
                    (p.y - min.y) / std::max(max.y - min.y, 1e-6f));
    };
    // Set before reserving, because a change of texture can start a new draw command.
    list.PushTextureID(flat ? FlatTexture() : texture);
    const int triangles = static_cast<int>(angles.size()) - 1;
    // The triangles share no vertices, so each needs three of its own, and the loop must write
    // exactly the number reserved.
    list.PrimReserve(triangles * 3, triangles * 3);
    for (int i = 0; i < triangles; ++i) {
        const ImVec2 a = edge(angles[static_cast<size_t>(i)]), b = edge(angles[static_cast<size_t>(i) + 1]);
        // Read before the vertices are written, since each PrimWriteVtx moves the current index
        // on.
        const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
        list.PrimWriteVtx(centre, uvAt(centre), color);
        list.PrimWriteVtx(a, uvAt(a), color);
        list.PrimWriteVtx(b, uvAt(b), color);
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
    }
    list.PopTextureID();
}

} // namespace tf::ui
