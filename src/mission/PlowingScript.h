#pragma once
// PlowingScript: one work patch of a field, or a loading point for trolleys. A machine zone entering the patch
// works it and counts it; the last patch ends the level's field-work stage. A loading point fills a trolley
// with eight heaps, one every 4 seconds.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <cstdint>

namespace tf {

class PlowingScript : public Script {
public:
    // The field-work stage of the current level is done; cleared at level start and when the machine is set down.
    static inline bool Done = false;

    bool Maize = false;             // this loading point serves corn (wins over Cotton)
    bool Cotton = false;            // this loading point serves cotton; wheat when neither is set
    std::int32_t AmountOfWheat = 0; // heaps loaded so far, whatever the crop
    Ref<SceneObject> GObject;       // the trolley zone that last entered this loading point
    // The look the work leaves on the patch, shown with its mesh: a child, since the patch itself carries the
    // zone and must keep its size while the look grows in.
    Ref<SceneObject> workedLook;

    // Loading steps of each crop; each waits 4 s of game time, adds a heap and goes on until the trolley is full.
    Routine WheatLoaded();
    Routine MaizeLoaded();
    Routine CottonLoaded();

    // A machine has worked this patch. The last patch of a field keeps its script once worked.
    bool Worked() const { return worked_; }

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnDisable() override;

private:
    // Heap group of the trolley and loading effect child of the point.
    enum class Crop { Wheat = 0, Maize = 1, Cotton = 2 };

    // Plowing, sowing and watering: marker of the machine and whether its pro model was chosen.
    void FieldWork(int marker, bool pro);
    void Spray(Collider& zone);
    void Harvest(Collider& zone);
    void Load(Collider& zone);
    // Counts this patch and takes away its zone and this script, so it counts once.
    void CountPatch();
    void ShowMesh();
    void ReportLoading();
    void StartLoading(Crop crop);
    Routine Loaded(Crop crop);
    void TrolleyFull(Crop crop);

    bool counted_ = false;
    bool worked_ = false;
    bool loading_ = false;       // a loading routine is under way
    double heapStartedAt_ = 0.0; // game time the heap being loaded began
};

} // namespace tf
