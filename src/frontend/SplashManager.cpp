/*
 * Runs the splash as two coroutines: one waits, then starts the other, which loads the menu scene
 * and updates the text once a frame. LoadButton starts the second directly, without the wait.
 */
#include "frontend/SplashManager.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "frontend/NumberText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <cmath>

namespace tf {

std::string SplashManager::ProgressText(float progress) {
    // Rounds to the nearest whole percent: 0.456 becomes 46.
    return "Loading " + std::to_string(std::lround(progress * 100.f)) + "%";
}

void SplashManager::Start() { StartCoroutine(Splash()); }

void SplashManager::LoadButton() { StartCoroutine(LoadScene()); }

Routine SplashManager::Splash() {
    // Wiped before the wait, so the menu scene loads with no saved keys.
    if (deletePrefs) PrefsManager::DeleteAll();
    co_await WaitForSeconds{kSplashSeconds};
    StartCoroutine(LoadScene());
}

Routine SplashManager::LoadScene() {
    co_await NextFrame{};
    auto load = engine().LoadSceneAsync(kMenuScene);
    // Holds the scene back until the loop sees progress reach kActivateAt.
    load->allowSceneActivation = false;
    Log::Info("Pro :" + NumberText(load->progress()));
    while (!load->isDone()) {
        SetLabel(m_Text, ProgressText(load->progress()));
        // Compared as float: the engine's 0.9 is the float nearest 0.9.
        if (load->progress() >= kActivateAt) load->allowSceneActivation = true;
        co_await NextFrame{};
    }
}

} // namespace tf
