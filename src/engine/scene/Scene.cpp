/*
 * Takes the director's window size as the content size at init.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace eng {

bool Scene::init() {
    setContentSize(Director::shared().winSize());
    return true;
}

}  // namespace eng
