#pragma once
// Fixture for the catalog handlers: a data folder that survives "runs" of the app, a local catalog
// server, the three panels on a canvas, and a record of the store pages opened.
#include "common/EngineFixture.h"
#include "content/CrossPromoPanels.h"
#include "content/WidgetPrefabs.h"
#include "crosspromo/ItemView.h"
#include "crosspromo/MoreAppsHandler.h"
#include "crosspromo/MoreAppsScrollController.h"
#include "crosspromo/NativeAdsHandler.h"
#include "crosspromo/SelfCrossPromotionHandler.h"
#include "platform/files/ImageBytes.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/net/NetPump.h"
#include "platform/store/TempDir.h"

#include <nlohmann/json.hpp>

namespace tf::test {

// One app of a served catalog; its icon is served at "/icon/<position>.png" unless iconUrl is given.
struct ServedApp {
    std::string title;
    std::string id;
    std::string iconUrl{}; // empty: a PNG served by the test server
};

class CrossPromoFixture : public EngineFixture {
protected:
    static constexpr const char* kOwnId = "com.tractorfarm.game";

    CrossPromoFixture() { NewRun(); }
    ~CrossPromoFixture() override { engine.reset(); }

    // A fresh start of the app on the same data folder.
    void NewRun() {
        engine.reset();
        content::ResetGameStatics();
        engine = std::make_unique<Engine>(EngineConfig{dir.Path()});
        NetModule& net = NetModule::Of(*engine);
        net.appIdentifier = kOwnId;
        net.openUrlHook = [this](const std::string& url) { opened.push_back(url); };
        canvas = content::MakeCanvas(*engine, "Canvas", 0);
    }

    // The three panels, as the menu scene places them.
    void BuildPanels() {
        moreApps = content::BuildMoreAppsPage(canvas, config, {1090.f, 20.f, 170.f, 60.f});
        nativeAds = content::BuildNativeAdsPanel(canvas, config, {20.f, 560.f, 320.f, 140.f});
        selfPromo = content::BuildSelfCrossPromoPanel(canvas, config, {940.f, 560.f, 320.f, 140.f});
    }

    // Runs the first frame and then frames until every handler routine has ended.
    void Settle() {
        Step();
        ASSERT_TRUE(PumpUntil(
            *engine, [&] { return engine->runningRoutineCount() == 0 && NetModule::Of(*engine).activeCount() == 0; }));
        StepSeconds(0.2f);
    }

    // Serves a descriptor at "/catalog.json" and a distinct PNG icon per entry.
    std::string Serve(int version, const std::vector<ServedApp>& apps, const std::string& path = "/catalog.json") {
        nlohmann::json list = nlohmann::json::array();
        for (size_t i = 0; i < apps.size(); ++i) {
            std::string icon = apps[i].iconUrl;
            if (icon.empty()) {
                const std::string iconPath = "/icon/" + std::to_string(i) + ".png";
                server.Set(iconPath, {.body = IconBytes(i), .contentType = "image/png"});
                icon = server.Url(iconPath);
            }
            list.push_back({{"AppTitle", apps[i].title}, {"IconUrl", icon}, {"Id", apps[i].id}});
        }
        const std::string text =
            nlohmann::json{{"Version", version}, {"AppsList-Android", list}, {"AppsList-iOS", nlohmann::json::array()}}
                .dump();
        server.Set(path, {.body = text, .contentType = "application/json"});
        return text;
    }
    static std::string IconBytes(size_t index) {
        const auto png = EncodePng(4, 4, Solid(4, 4, static_cast<std::uint8_t>(10 * index), 100, 200));
        return std::string(png.begin(), png.end());
    }
    void PointAllAt(const std::string& path = "/catalog.json") {
        config.moreAppsUrl = config.nativeAdsUrl = config.selfCrossPromoUrl = server.Url(path);
    }

    std::vector<std::string> ListedTitles() const {
        std::vector<std::string> titles;
        auto* list = moreApps->GetComponent<Vantor512::MoreAppsPage::MoreAppsScrollController>();
        Transform& content = list->_fitter->transform();
        for (int i = 0; i < content.childCount(); ++i)
            titles.push_back(
                content.GetChild(i)->gameObject()->GetComponent<Vantor512::MoreAppsPage::ItemView>()->appName->text);
        return titles;
    }
    bool MoreAppsButtonShown() const { return moreApps->_moreAppsBtn->gameObject()->activeSelf(); }
    int LinesStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const LogLine& line : Log::Lines()) n += line.text.starts_with(prefix);
        return n;
    }
    std::filesystem::path Data(const std::string& file) const { return dir.Path() / file; }
    static std::string StorePage(const std::string& encodedId) {
        return "https://play.google.com/store/apps/details?id=" + encodedId;
    }

    TempDir dir;
    LocalHttpServer server;
    content::CrossPromoConfig config;
    SceneObject* canvas = nullptr;
    MoreAppsHandler* moreApps = nullptr;
    NativeAdsHandler* nativeAds = nullptr;
    SelfCrossPromotionHandler* selfPromo = nullptr;
    std::vector<std::string> opened;
};

} // namespace tf::test
