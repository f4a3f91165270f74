#include "platform/ui/detail/ImGuiLayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/FrameTimeOverlay.h"
#include "platform/ui/GuiLayer.h"
#include "platform/ui/Theme.h"
#include "platform/ui/UiInputModule.h"
#include "platform/ui/detail/ImGuiGui.h"
#include "platform/ui/detail/UiRenderer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>
#include <vector>

namespace tf {
namespace {
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kTitleFontFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kIconFontFile = "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf";
// Interface text is drawn from a large atlas so scaled-down labels stay sharp.
constexpr float kWidgetFontPixels = 48.f;
constexpr float kTitleFontPixels = 64.f;
constexpr float kGuiFontPixels = 18.f;
// Latin-1 and the ellipsis of the HUD's "Hitching…" readouts.
constexpr ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2026, 0x2026, 0};

// The icons' code points as font glyph ranges (one range per icon), ended by 0.
const ImWchar* IconRanges() {
    static const std::vector<ImWchar> ranges = [] {
        std::vector<ImWchar> r;
        for (int i = 1; i < ui::kIconCount; ++i) {
            const auto c = static_cast<ImWchar>(ui::IconCodepoint(static_cast<ui::Icon>(i)));
            r.push_back(c);
            r.push_back(c);
        }
        r.push_back(0);
        return r;
    }();
    return ranges.data();
}

// A face from file at pixels with the icons merged into it; nullptr when the file is missing.
ImFont* LoadFace(ImGuiIO& io, const char* file, float pixels) {
    if (!std::filesystem::exists(file)) return nullptr;
    // These faces are only ever drawn at or below their size, where sub-pixel placement gains nothing; without
    // the extra horizontal samples the atlas is a third as wide and is built before the first frame far sooner.
    ImFontConfig face;
    face.OversampleH = 1;
    ImFont* font = io.Fonts->AddFontFromFileTTF(file, pixels, &face, kGlyphs);
    if (!font) return nullptr;
    if (std::filesystem::exists(kIconFontFile)) {
        ImFontConfig merge;
        merge.OversampleH = 1;
        merge.MergeMode = true;
        merge.GlyphMinAdvanceX = pixels;
        io.Fonts->AddFontFromFileTTF(kIconFontFile, pixels * 0.9f, &merge, IconRanges());
    }
    return font;
}
} // namespace

struct ImGuiLayer::Impl {
    Engine& engine;
    ImGuiContext* context = nullptr;
    ImFont* widgetFont = nullptr;
    ImFont* titleFont = nullptr;
    std::unique_ptr<ui::UiRenderer> ui;
    std::unique_ptr<ImGuiGui> gui;
    bool pointerOverGui = false;

    explicit Impl(Engine& e) : engine(e) {}
};

ImGuiLayer::ImGuiLayer(Engine& engine, RenderSystem& renderer) : impl_(std::make_unique<Impl>(engine)) {
    IMGUI_CHECKVERSION();
    impl_->context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().FrameRounding = 4.f;

    ImFont* guiFont = nullptr;
    if (std::filesystem::exists(kFontFile)) {
        guiFont = io.Fonts->AddFontFromFileTTF(kFontFile, kGuiFontPixels, nullptr, kGlyphs);
        impl_->widgetFont = LoadFace(io, kFontFile, kWidgetFontPixels);
    }
    if (!guiFont || !impl_->widgetFont) {
        Log::Error(std::string("Interface font missing (") + kFontFile + "); using the built-in font");
        guiFont = impl_->widgetFont = io.Fonts->AddFontDefault();
    }
    if (!std::filesystem::exists(kIconFontFile))
        Log::Error(std::string("Icon font missing (") + kIconFontFile + "); icons are left out");
    impl_->titleFont = LoadFace(io, kTitleFontFile, kTitleFontPixels);
    if (!impl_->titleFont) {
        Log::Error(std::string("Title font missing (") + kTitleFontFile + "); titles use the interface font");
        impl_->titleFont = impl_->widgetFont;
    }
    io.FontDefault = guiFont;
    // The bold face of <b> words in layout labels; without it they are drawn twice, a pixel apart.
    ImFont* boldFont = LoadFace(io, kBoldFontFile, kWidgetFontPixels);

    ImGui_ImplSDL2_InitForOpenGL(renderer.window().handle(), renderer.window().context());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    impl_->ui = std::make_unique<ui::UiRenderer>(engine, *impl_->widgetFont, *impl_->titleFont);
    impl_->gui = std::make_unique<ImGuiGui>(*impl_->widgetFont, boldFont);
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(impl_->context);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(impl_->context);
}

void ImGuiLayer::HandleEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(impl_->context);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::AfterEvents() {
    // A press on an OnGUI control must not also reach the canvas below it.
    if (auto* pointer = impl_->engine.GetModule<ui::UiInputModule>()) pointer->SetBlocked(impl_->pointerOverGui);
}

void ImGuiLayer::Draw(int, int) {
    ImGui::SetCurrentContext(impl_->context);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    impl_->ui->Draw(*ImGui::GetBackgroundDrawList(), size.x, size.y);
    impl_->gui->BeginFrame(size.x, size.y);
    impl_->engine.RunOnGUI(*impl_->gui);
    if (const auto* overlay = impl_->engine.GetModule<FrameTimeOverlay>()) overlay->Draw(*impl_->gui);
    impl_->gui->EndFrame();
    impl_->pointerOverGui = ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

std::unique_ptr<WindowLayer> MakeGuiLayer(Engine& engine, RenderSystem& renderer) {
    return std::make_unique<ImGuiLayer>(engine, renderer);
}

} // namespace tf
