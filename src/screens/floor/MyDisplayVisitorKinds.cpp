/*
 * Supplies the factory for each kind of guest figure, and the paying animations of the one guest
 * who is drawn from the side. A factory does no more than name its concrete class to eng::create,
 * and that choice brings in the balloon heights and the skeleton path of the class. The builder
 * reaches the factories through its switch on the guest's number. The two animation methods
 * replace the base class's versions, so code that starts a purchase needn't know which guest it
 * has.
 */
#include "screens/floor/MyDisplayVisitorKinds.h"

#include "engine/action/ActionManager.h"
#include "model/visitor/MyVisitor.h"

// Floor, guest, size and action manager pass through unchanged; the builder tests the result for
// null before it adds the figure to the floor.
MyDisplayVisitorMenGrandpa* MyDisplayVisitorMenGrandpa::create(
    MyDisplayFloorLayer* floor, const std::shared_ptr<MyVisitor>& visitor,
    const eng::Size& floorSize, eng::ActionManager* actions) {
    return eng::create<MyDisplayVisitorMenGrandpa>(floor, visitor, floorSize, actions);
}

// A further kind takes the same three things as this one: a class with heights and path, a
// factory, and a case in the builder's switch. Without the case its number would yield the
// grandfather.
MyDisplayVisitorMenFat* MyDisplayVisitorMenFat::create(MyDisplayFloorLayer* floor,
                                                       const std::shared_ptr<MyVisitor>& visitor,
                                                       const eng::Size& floorSize,
                                                       eng::ActionManager* actions) {
    return eng::create<MyDisplayVisitorMenFat>(floor, visitor, floorSize, actions);
}

MyDisplayVisitorWomanOl* MyDisplayVisitorWomanOl::create(MyDisplayFloorLayer* floor,
                                                         const std::shared_ptr<MyVisitor>& visitor,
                                                         const eng::Size& floorSize,
                                                         eng::ActionManager* actions) {
    return eng::create<MyDisplayVisitorWomanOl>(floor, visitor, floorSize, actions);
}

MyDisplayVisitorManAfro* MyDisplayVisitorManAfro::create(MyDisplayFloorLayer* floor,
                                                         const std::shared_ptr<MyVisitor>& visitor,
                                                         const eng::Size& floorSize,
                                                         eng::ActionManager* actions) {
    return eng::create<MyDisplayVisitorManAfro>(floor, visitor, floorSize, actions);
}

MyDisplayVisitorManOtaku* MyDisplayVisitorManOtaku::create(
    MyDisplayFloorLayer* floor, const std::shared_ptr<MyVisitor>& visitor,
    const eng::Size& floorSize, eng::ActionManager* actions) {
    return eng::create<MyDisplayVisitorManOtaku>(floor, visitor, floorSize, actions);
}

MyDisplayVisitorWomanFlower* MyDisplayVisitorWomanFlower::create(
    MyDisplayFloorLayer* floor, const std::shared_ptr<MyVisitor>& visitor,
    const eng::Size& floorSize, eng::ActionManager* actions) {
    return eng::create<MyDisplayVisitorWomanFlower>(floor, visitor, floorSize, actions);
}

MyDisplayVisitorWomanShortcut* MyDisplayVisitorWomanShortcut::create(
    MyDisplayFloorLayer* floor, const std::shared_ptr<MyVisitor>& visitor,
    const eng::Size& floorSize, eng::ActionManager* actions) {
    return eng::create<MyDisplayVisitorWomanShortcut>(floor, visitor, floorSize, actions);
}

MyDisplayVisitorWomanGlass* MyDisplayVisitorWomanGlass::create(
    MyDisplayFloorLayer* floor, const std::shared_ptr<MyVisitor>& visitor,
    const eng::Size& floorSize, eng::ActionManager* actions) {
    return eng::create<MyDisplayVisitorWomanGlass>(floor, visitor, floorSize, actions);
}

MyDisplayVisitorWomanBear* MyDisplayVisitorWomanBear::create(
    MyDisplayFloorLayer* floor, const std::shared_ptr<MyVisitor>& visitor,
    const eng::Size& floorSize, eng::ActionManager* actions) {
    return eng::create<MyDisplayVisitorWomanBear>(floor, visitor, floorSize, actions);
}

// Same clip name as in the base class, but played on the side skeleton instead of the front one,
// so her side skeleton has to hold a purchase_good clip.
eng::TrackEntry* MyDisplayVisitorWomanShortcut::setPurchaseGoodAnimation(
    MyDisplayVisitorCurrentAnimation& current) {
    return show(sideSkeleton(), "purchase_good", false, current);
}

// The same swap for the clip with the bag. There is no such override for purchase_bad, which still
// plays on her front skeleton.
eng::TrackEntry* MyDisplayVisitorWomanShortcut::setPurchaseGoodBagAnimation(
    MyDisplayVisitorCurrentAnimation& current) {
    return show(sideSkeleton(), "purchase_good_bag", false, current);
}
