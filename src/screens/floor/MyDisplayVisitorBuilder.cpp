/*
 * Turns the guests held by the model into sprites on the floor. The build step walks the visitor
 * container, has the class picked by the guest's number, and hands each new figure both to the
 * floor as a child and to the array of floor objects. The first figure that can't be made stops
 * the walk.
 */
#include "screens/floor/MyDisplayVisitorBuilder.h"

#include "model/game/MyGameManager.h"
#include "model/visitor/MyVisitor.h"
#include "model/visitor/MyVisitorContainer.h"
#include "screens/floor/MyDisplayFloorLayer.h"
#include "screens/floor/MyDisplayObjectArray.h"
#include "screens/floor/MyDisplayVisitorKinds.h"

// Reads the guest at once, so it must not be null; build filters out empty pointers before
// calling.
MyDisplayVisitor* MyDisplayVisitorBuilder::create(MyDisplayFloorLayer* floor,
                                                  const std::shared_ptr<MyVisitor>& visitor,
                                                  const eng::Size& floorSize,
                                                  eng::ActionManager* actions) {
    switch (visitor->getNo()) {
        case 2:
            return MyDisplayVisitorMenFat::create(floor, visitor, floorSize, actions);
        case 3:
            return MyDisplayVisitorWomanOl::create(floor, visitor, floorSize, actions);
        case 4:
            return MyDisplayVisitorManAfro::create(floor, visitor, floorSize, actions);
        case 5:
            return MyDisplayVisitorManOtaku::create(floor, visitor, floorSize, actions);
        case 6:
            return MyDisplayVisitorWomanFlower::create(floor, visitor, floorSize, actions);
        case 7:
            return MyDisplayVisitorWomanShortcut::create(floor, visitor, floorSize, actions);
        case 8:
            return MyDisplayVisitorWomanGlass::create(floor, visitor, floorSize, actions);
        case 9:
            return MyDisplayVisitorWomanBear::create(floor, visitor, floorSize, actions);
        // Numbers 2 to 9 have a case of their own; 0, 1 or 12 all end up here.
        default:
            return MyDisplayVisitorMenGrandpa::create(floor, visitor, floorSize, actions);
    }
}

bool MyDisplayVisitorBuilder::build(MyDisplayFloorLayer* floor, MyDisplayObjectArray& floorObjects,
                                    const eng::Size& floorSize, eng::ActionManager* actions) {
    if (floor == nullptr || actions == nullptr) return false;
    return MyGameManager::sharedManager()->getVisittorContainer()->iterate(
        [&](const std::shared_ptr<MyVisitor>& visitor, int) {
            // An empty slot is skipped: true lets the walk go on to the next guest.
            if (!visitor) return true;
            MyDisplayVisitor* figure = create(floor, visitor, floorSize, actions);
            // False ends the walk and becomes build's own result; figures added before it stay on
            // the floor.
            if (figure == nullptr) return false;
            floor->addChild(figure);
            floorObjects.addSprite(figure);
            return true;
        });
}
