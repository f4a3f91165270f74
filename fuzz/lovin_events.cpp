// Fuzzes the AppLovin event text handler: each input is a run of event texts, one a line, delivered to a
// started Lovin_Qor in a fresh headless engine, with a reward kind that pays coins.
#include "ads/Lovin_Qor.h"
#include "core/Data_Qor.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/NetModule.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tf::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tf::Log::Clear();
    {
        tf::Engine engine;
        engine.AddModule<tf::AudioSystem>();
        tf::NetModule::Of(engine).reachable = true;
        tf::Lovin_Qor::sdkKey = "fuzz";
        tf::Data_Qor::AdType = 2;
        auto* lovin = engine.CreateObject("Lovin_Qor")->AddComponent<tf::Lovin_Qor>();
        engine.Frame(0.02f);

        std::string_view rest(reinterpret_cast<const char*>(data), size);
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            lovin->onAppLovinEventReceived(std::string(rest.substr(0, end)));
            if (lovin->count < 0 || lovin->count > tf::Lovin_Qor::kMaxRetries) __builtin_trap();
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
        engine.Frame(0.02f);
    }
    tf::Data_Qor::ResetStatics();
    tf::Lovin_Qor::sdkKey.clear();
    return 0;
}
