#pragma once
// MoneyCounterAdd: counts the reward and the balance up on the level complete panel, with a coin sound.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Text.h"

#include <memory>
#include <vector>

namespace tf {

class MoneyCounterAdd : public Script {
public:
    float rate = 0.f; // seconds of game time between steps
    Ref<AudioSource> coinsSource;
    std::shared_ptr<AudioClip> coinsCountSound;
    std::vector<Ref<ui::Text>> rewradMoneyText; // 0 reward, 1 balance
    std::vector<int> addCointList;
    int tempMoney = 0;
    Ref<SceneObject> startsObj; // the stars
    Ref<SceneObject> AllButton; // the panel's buttons, shown once the count is done
    int reward = 0;             // the amount counted on the first label; the scene provides it or leaves 0

protected:
    void OnEnable() override;

private:
    void ShowStars();
    void StartCounting();
    Routine AddCoins();
};

} // namespace tf
