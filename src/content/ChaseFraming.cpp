/*
 * Derives the camera's aim and standing point from two actors' positions; if either is gone, both
 * points stay put.
 */
#include "content/ChaseFraming.h"

#include "platform/engine/SceneObject.h"

namespace tf::content {

void ChaseFraming::Frame() {
    SceneObject* a = first.get();
    SceneObject* b = second.get();
    if (!a || !b) return;
    const Vector3 pa = a->transform().position();
    const Vector3 pb = b->transform().position();
    const Vector3 middle = (pa + pb) * 0.5f;
    if (SceneObject* point = aim.get()) point->transform().SetPosition(middle);
    // Actors 8 metres apart give 9 + 0.75 * 8 = 15 metres.
    const float back = nearDistance + perMetreApart * Vector3::Distance(pa, pb);
    transform().SetPosition(middle + direction.normalized() * back);
}

} // namespace tf::content
