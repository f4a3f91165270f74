#include "mission/CrashZone.h"

#include "mission/TriggerObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace tf {

void CrashZone::OnTriggerEnter(Collider& other) {
    // Only the player's vehicle goes in: props and robots falling in make no show.
    const TriggerObject* vehicle = other.gameObject()->GetComponentInParent<TriggerObject>();
    if (!vehicle) return;
    if (ParticleSystem* burst = effect.get()) {
        // Under the vehicle, at the effect's own height (the water's surface).
        Transform& at = burst->transform();
        const Vector3 where = vehicle->transform().position();
        at.SetPosition({where.x, at.position().y, where.z});
        burst->gameObject()->SetActive(true);
        burst->Play();
        CancelInvoke(&CrashZone::EndBurst);
        Invoke(&CrashZone::EndBurst, kBurstSeconds);
    }
    if (AudioSource* s = sound.get()) s->Play();
}

void CrashZone::EndBurst() {
    if (ParticleSystem* burst = effect.get()) burst->Stop();
}

} // namespace tf
