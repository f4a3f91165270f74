#pragma once
// GameShots: runs of the windowed game on an Xvfb display, each saving a screenshot, in a temporary folder
// of their own (removed afterwards unless TF_KEEP_SHOTS is set). The game's output is shown when a run fails.
#include "platform/render/ScreenshotImage.h"
#include "platform/render/XvfbServer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tf::test {

class GameShots {
public:
    GameShots()
        : dir_(std::filesystem::temp_directory_path() /
               ("tf-xvfb-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(dir_);
    }
    ~GameShots() {
        if (std::getenv("TF_KEEP_SHOTS")) return; // look at the pictures and logs afterwards
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    GameShots(const GameShots&) = delete;
    GameShots& operator=(const GameShots&) = delete;

    // Runs the game with args (every run of this object shares one data folder) and reads its screenshot.
    ScreenshotImage Shoot(const XvfbServer& x, std::vector<std::string> args, const std::string& name) {
        const auto png = dir_ / (name + ".png");
        const auto log = dir_ / (name + ".log");
        args.insert(args.end(), {"--data-dir", dataDir().string(), "--screenshot", png.string()});
        const int rc = RunGame(x, args, log);
        const std::string output = Output(name);
        EXPECT_EQ(rc, 0) << output;
        EXPECT_TRUE(std::filesystem::exists(png)) << output;
        return ScreenshotImage::Load(png);
    }

    // An input script file with this text.
    std::filesystem::path Script(const std::string& name, const std::string& text) {
        const auto file = dir_ / (name + ".input");
        std::ofstream(file) << text;
        return file;
    }

    // What the run of that name printed.
    std::string Output(const std::string& name) const {
        std::ifstream in(dir_ / (name + ".log"));
        std::stringstream output;
        output << in.rdbuf();
        return output.str();
    }

    // The saved-settings folder the runs share.
    std::filesystem::path dataDir() const { return dir_ / "data"; }
    // Forgets the saved settings (a fresh install for the next run).
    void ClearData() { std::filesystem::remove_all(dir_ / "data"); }

private:
    std::filesystem::path dir_;
};

} // namespace tf::test
