#pragma once
// Gameplay scenes with physics for the zone scripts: the mission HUD and level manager of MissionFixture plus
// the HUD's station and washing bars, an objective chain, machine markers and a hidden finish zone for every
// level, and builders of bodies and trigger zones. A test adds its own objects through `scene`; bodies move
// by placing their Transform, and the physics step finds the overlaps and sends the messages.
#include "MissionFixture.h"
#include "mission/ObjectiveHandler.h"
#include "mission/TriggerObject.h"
#include "platform/net/NetModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

#include <functional>
#include <string>
#include <vector>

namespace tf::test {

// Children of every machine marker: 0..4, each with two children of its own (a model and its parts).
constexpr int kMarkerChildren = 5;

// What the zone builder added, refreshed on every load of the gameplay scene.
struct ZoneScene {
    ui::Image *filling = nullptr, *washing = nullptr;
    SceneObject* ratePanel = nullptr;
    ObjectiveHandler* chain = nullptr;
};

class ZoneFixture : public MissionFixture {
protected:
    ZoneFixture() {
        NetModule::Of(*engine).reachable = false;
        engine->scenes().Register(kGameplayScene, "gameplay", [this](Engine& e) {
            BuildGameplay(e);
            BuildZoneHud(e);
            if (scene) scene(e);
        });
    }

    // Opens a level and presses continue on its statement, so game time and physics run.
    void Play(int level, const std::string& mode = "challange") {
        StartGameplay(level, mode);
        Continue();
    }

    // A static trigger box with a tag.
    SceneObject* Zone(const std::string& name, const std::string& tag, const Vector3& position,
                      const Vector3& size = {2, 2, 2}, SceneObject* parent = nullptr) {
        SceneObject* o = engine->CreateObject(name, parent);
        o->tag = tag;
        o->transform().SetPosition(position);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return o;
    }
    // A trigger box moving with its parent's body.
    SceneObject* CarriedZone(SceneObject* parent, const std::string& name, const std::string& tag,
                             const Vector3& size = {1, 1, 1}) {
        return Zone(name, tag, parent->transform().position(), size, parent);
    }
    // A floating body (no gravity) with a solid box, tagged "Player", moved by placing it.
    SceneObject* Body(const std::string& name, const Vector3& position, const std::string& tag = "Player") {
        SceneObject* o = engine->CreateObject(name);
        o->tag = tag;
        o->transform().SetPosition(position);
        auto batch = engine->BatchActivation();
        o->AddComponent<BoxCollider>();
        o->AddComponent<Rigidbody>()->SetUseGravity(false);
        return o;
    }
    // The player's vehicle: a floating body with TriggerObject, six carried machines (hidden), the attach
    // marker, a coin effect and the dirt and foam materials. Machine 1 (the plow) has its blade as child 0.
    TriggerObject* Vehicle(const std::string& name, const Vector3& position) {
        SceneObject* o = Body(name, position);
        auto batch = engine->BatchActivation();
        auto* t = o->AddComponent<TriggerObject>();
        for (int i = 0; i < 6; ++i) {
            SceneObject* machine = o->CreateChild("Machine" + std::to_string(i));
            machine->CreateChild("Blade" + std::to_string(i));
            machine->SetActive(false);
            t->AttachMachines.push_back(machine);
        }
        t->Joint3DText = o->CreateChild("Joint3DText");
        SceneObject* effect = o->CreateChild("CoinEffect");
        effect->AddComponent<ParticleSystem>()->playOnAwake = false;
        effect->AddComponent<AudioSource>()->clip = MakeClip("coinSound", 0.2f);
        effect->SetActive(false);
        t->coinEffect = effect;
        t->Dirt = std::make_shared<Material>(Color{0.4f, 0.3f, 0.2f, 1.f});
        t->SoapFoam = std::make_shared<Material>(Color{0.9f, 0.9f, 1.f, 1.f});
        return t;
    }
    SceneObject* Ground() {
        SceneObject* g0 = engine->CreateObject("Ground");
        g0->AddComponent<PlaneCollider>();
        return g0;
    }
    static void MoveTo(SceneObject* o, const Vector3& p) { o->transform().SetPosition(p); }
    static SceneObject* Child(SceneObject* o, int i) { return o->transform().GetChild(i)->gameObject(); }

    // The record, markers and finish zone of a level.
    PathsOfLevels& Record(int level) { return g.guide->pathsOfLevels[static_cast<size_t>(level - 1)]; }
    SceneObject* Marker(int level, int k) { return Record(level).MachinesOfTractors[static_cast<size_t>(k)].get(); }
    SceneObject* FinishPoint(int level) { return Record(level).FinishPoint.get(); }
    // The guide stage on show: the one visible path of the saved level, -1 when none or several are.
    int Stage() {
        const PathsOfLevels& r = Record(PrefsManager::GetCurrentLevel());
        int shown = -1;
        for (size_t s = 0; s < r.Paths.size(); ++s) {
            if (!r.Paths[s]->activeSelf()) continue;
            if (shown >= 0) return -1;
            shown = static_cast<int>(s);
        }
        const std::string expected =
            "Level " + std::to_string(PrefsManager::GetCurrentLevel()) + " stage " + std::to_string(shown);
        return g.guide->Guiding->text == expected ? shown : -1;
    }
    SceneObject* ObjectiveBox() { return g.guide->levelInObjective.get(); }

    // Steps for seconds; each time the panel shows, it is hidden again and counted.
    int Showings(SceneObject* panel, float seconds) {
        int count = 0;
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            Step();
            if (panel->activeSelf()) {
                ++count;
                panel->SetActive(false);
            }
        }
        return count;
    }

    std::function<void(Engine&)> scene;
    ZoneScene z;

private:
    void BuildZoneHud(Engine& e) {
        z = ZoneScene{};
        SceneObject* canvas = e.Find("HudCanvas");
        SceneObject* filling = Panel(canvas, "FillingBar", false);
        z.filling = filling->GetComponent<ui::Image>();
        z.filling->type = ui::Image::Type::Filled;
        z.filling->SetFillAmount(0.f);
        SceneObject* washing = Panel(canvas, "WashingBar", false);
        z.washing = washing->GetComponent<ui::Image>();
        z.washing->type = ui::Image::Type::Filled;
        z.washing->SetFillAmount(0.f);
        z.ratePanel = Panel(canvas, "RateUsPanel", false);
        g.hud->Filling = z.filling;
        g.hud->WashingFiller = z.washing;
        g.hud->RateUsPanel = z.ratePanel;

        z.chain = e.CreateObject("Objectives")->AddComponent<ObjectiveHandler>();
        z.chain->toFade = Panel(canvas, "ObjectiveFade", false)->GetComponent<ui::Image>();
        for (int level = 1; level <= kLevels; ++level)
            z.chain->AllObjectives.push_back(Level{{Objective{}, Objective{}}});

        // The snap moves the first two parts of each of the level manager's vehicles.
        for (SceneObject* player : g.players)
            for (const char* part : {"Body", "Cabin"}) player->CreateChild(part);

        for (int level = 1; level <= kLevels; ++level) {
            PathsOfLevels& record = Record(level);
            SceneObject* root = g.levelRoots[static_cast<size_t>(level - 1)];
            record.MachinesOfTractors.clear();
            record.arays.clear();
            for (int k = 0; k < 4; ++k) {
                SceneObject* marker = root->CreateChild("Marker" + std::to_string(k));
                for (int c = 0; c < kMarkerChildren; ++c) {
                    SceneObject* model = marker->CreateChild("Marker" + std::to_string(k) + "_" + std::to_string(c));
                    model->CreateChild("Part0")->SetActive(false);
                    model->CreateChild("Part1")->SetActive(false);
                    model->SetActive(false);
                }
                record.MachinesOfTractors.push_back(marker);
                record.arays.push_back(false);
            }
            SceneObject* finish = Zone("Finish" + std::to_string(level), "Finish", {0, 0, -50}, {4, 4, 4}, root);
            finish->SetActive(false);
            record.FinishPoint = finish;
        }
    }
};

} // namespace tf::test
