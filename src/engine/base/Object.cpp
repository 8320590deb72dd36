/*
 * Counts references and queues deferred releases.
 */
#include "engine/base/Object.h"

namespace eng {

void Object::release() {
    if (--m_refs == 0) delete this;
}

Object* Object::autorelease() {
    ReleasePool::shared().add(this);
    return this;
}

ReleasePool& ReleasePool::shared() {
    static ReleasePool pool;
    return pool;
}

void ReleasePool::drain() {
    std::vector<Object*> objects;
    // Emptying the queue first keeps the loop valid when a destructor queues more objects; they
    // wait for the next drain.
    objects.swap(m_objects);
    for (Object* object : objects) object->release();
}

}  // namespace eng
