#pragma once
// RecordingGui: a Gui without a screen: it records each frame's calls and answers with the clicks, toggles
// and scrollbar drags a test queued for the next frame.
#include "platform/ui/Gui.h"

#include <map>
#include <string>
#include <vector>

namespace tf {

class RecordingGui : public Gui {
public:
    enum class Kind {
        Label,
        Button,
        Box,
        Toggle,
        HorizontalScrollbar,
        VerticalScrollbar,
        Texture,
        Space,
        BeginVertical,
        EndVertical
    };
    // One call: its kind, text, rectangle (placed calls only) and value (toggle state, scrollbar value, space).
    struct Call {
        Kind kind;
        std::string text;
        ui::Rect rect;
        float value = 0.f;
        bool layout = false;
        int fontSize = 0;
    };

    // Starts a frame: forgets the previous frame's calls.
    void BeginFrame();
    const std::vector<Call>& calls() const { return calls_; }
    // Texts of this frame's calls of one kind, in order.
    std::vector<std::string> Texts(Kind kind) const;
    bool Shows(Kind kind, std::string_view text) const;

    // The next button with this text reports a click.
    void ClickButton(std::string text) { buttonClicks_[std::move(text)]++; }
    // The next toggle with this text flips.
    void ClickToggle(std::string text) { toggleClicks_[std::move(text)]++; }
    // The next frame's scrollbar number index (0-based, in call order) returns value.
    void DragScrollbar(int index, float value) { scrollbarDrags_[index] = value; }

    void Label(const ui::Rect& rect, std::string_view text, const GuiStyle* style) override;
    bool Button(const ui::Rect& rect, std::string_view text) override;
    void Box(const ui::Rect& rect, std::string_view text) override;
    bool Toggle(const ui::Rect& rect, bool value, std::string_view text) override;
    float HorizontalScrollbar(const ui::Rect& rect, float value, float size, float left, float right) override;
    float VerticalScrollbar(const ui::Rect& rect, float value, float size, float top, float bottom) override;
    void DrawTexture(const ui::Rect& rect, const Texture* texture) override;
    void LayoutLabel(std::string_view text, const GuiStyle* style) override;
    bool LayoutButton(std::string_view text) override;
    bool LayoutToggle(bool value, std::string_view text) override;
    float LayoutHorizontalScrollbar(float value, float size, float left, float right, float width) override;
    void LayoutSpace(float pixels) override;
    void BeginVertical(bool box) override;
    void EndVertical() override;

private:
    bool TakeClick(std::map<std::string, int, std::less<>>& clicks, std::string_view text);
    float Scrollbar(Kind kind, const ui::Rect& rect, bool layout, float value, float size, float lo, float hi);

    std::vector<Call> calls_;
    std::map<std::string, int, std::less<>> buttonClicks_;
    std::map<std::string, int, std::less<>> toggleClicks_;
    std::map<int, float> scrollbarDrags_;
    int scrollbarIndex_ = 0;
};

} // namespace tf
