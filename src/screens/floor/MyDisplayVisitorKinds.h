/*
 * Declares the concrete guest figures, each a thin layer of data over the shared visitor class.
 * The constructor sets the balloon heights, constructData names the skeleton path, and the static
 * factory builds the object for the builder. Walking, queueing, paying and eating are left to the
 * base class, which calls back through virtual methods where a kind may differ. One kind uses this
 * for more than its skeletons and replaces two of the purchase animations.
 */
#pragma once

#include "screens/floor/MyDisplayVisitor.h"

// The nine guests. Each is its four skeletons and the heights its balloons ride at; the
// short-haired student also pays in profile.

// The grandfather in his cardigan, who comes first and for any number without a figure of its own.
class MyDisplayVisitorMenGrandpa : public MyDisplayVisitor {
public:
    // The builder's default case calls this, so it also serves numbers outside 2 to 9.
    static MyDisplayVisitorMenGrandpa* create(MyDisplayFloorLayer* floor,
                                              const std::shared_ptr<MyVisitor>& visitor,
                                              const eng::Size& floorSize,
                                              eng::ActionManager* actions);
    // The only constructor takes no arguments, so the heights are in place before the floor, the
    // guest and the action manager reach the object.
    MyDisplayVisitorMenGrandpa() { setBalloonHeights(160, 180); }

protected:
    // One path stands for the whole set of skeletons: front, side, back and eating. As a virtual
    // method this must run after construction, since a call from the base constructor wouldn't
    // reach the override.
    bool constructData() override { return constructSkeletons("skeleton/visitor_men_grandpa"); }
};

// The round salaryman with a big appetite.
class MyDisplayVisitorMenFat : public MyDisplayVisitor {
public:
    static MyDisplayVisitorMenFat* create(MyDisplayFloorLayer* floor,
                                          const std::shared_ptr<MyVisitor>& visitor,
                                          const eng::Size& floorSize, eng::ActionManager* actions);
    // The lowest pair of all the kinds.
    MyDisplayVisitorMenFat() { setBalloonHeights(130, 160); }

protected:
    bool constructData() override { return constructSkeletons("skeleton/visitor_men_fat"); }
};

// The office worker on her lunch break.
class MyDisplayVisitorWomanOl : public MyDisplayVisitor {
public:
    static MyDisplayVisitorWomanOl* create(MyDisplayFloorLayer* floor,
                                           const std::shared_ptr<MyVisitor>& visitor,
                                           const eng::Size& floorSize, eng::ActionManager* actions);
    MyDisplayVisitorWomanOl() { setBalloonHeights(160, 170); }

protected:
    // The folder says women where the class says Woman, so the path can't be derived from the
    // class name.
    bool constructData() override { return constructSkeletons("skeleton/visitor_women_ol"); }
};

// The young man whose hair stands tall, so his balloons ride higher.
class MyDisplayVisitorManAfro : public MyDisplayVisitor {
public:
    static MyDisplayVisitorManAfro* create(MyDisplayFloorLayer* floor,
                                           const std::shared_ptr<MyVisitor>& visitor,
                                           const eng::Size& floorSize, eng::ActionManager* actions);
    // The highest pair, and with the fan's one of two where the first height is above the second.
    MyDisplayVisitorManAfro() { setBalloonHeights(210, 200); }

protected:
    // Here too the path differs from the class: men, not man.
    bool constructData() override { return constructSkeletons("skeleton/visitor_men_afro"); }
};

// The fan with his backpack.
class MyDisplayVisitorManOtaku : public MyDisplayVisitor {
public:
    static MyDisplayVisitorManOtaku* create(MyDisplayFloorLayer* floor,
                                            const std::shared_ptr<MyVisitor>& visitor,
                                            const eng::Size& floorSize,
                                            eng::ActionManager* actions);
    // The first height is 10 above the second, while the grandfather's is 20 below it.
    MyDisplayVisitorManOtaku() { setBalloonHeights(180, 170); }

protected:
    bool constructData() override { return constructSkeletons("skeleton/visitor_men_otaku"); }
};

// The woman with a flower in her hair.
class MyDisplayVisitorWomanFlower : public MyDisplayVisitor {
public:
    static MyDisplayVisitorWomanFlower* create(MyDisplayFloorLayer* floor,
                                               const std::shared_ptr<MyVisitor>& visitor,
                                               const eng::Size& floorSize,
                                               eng::ActionManager* actions);
    // The student, the woman in glasses and the girl in the hood use this same pair; each sets it
    // for itself, so a change here moves only this guest's balloons.
    MyDisplayVisitorWomanFlower() { setBalloonHeights(160, 165); }

protected:
    bool constructData() override { return constructSkeletons("skeleton/visitor_women_flower"); }
};

// The short-haired student, who turns to the side as she pays.
class MyDisplayVisitorWomanShortcut : public MyDisplayVisitor {
public:
    static MyDisplayVisitorWomanShortcut* create(MyDisplayFloorLayer* floor,
                                                 const std::shared_ptr<MyVisitor>& visitor,
                                                 const eng::Size& floorSize,
                                                 eng::ActionManager* actions);
    MyDisplayVisitorWomanShortcut() { setBalloonHeights(160, 165); }

    // Both overrides must keep the base signature: the caller passes in the record of the current
    // animation and gets back the track entry, which can be null.
    eng::TrackEntry* setPurchaseGoodAnimation(MyDisplayVisitorCurrentAnimation& current) override;
    eng::TrackEntry* setPurchaseGoodBagAnimation(
        MyDisplayVisitorCurrentAnimation& current) override;

protected:
    // This set needs the two good purchase clips in its side skeleton, where the other kinds need
    // them in the front one.
    bool constructData() override { return constructSkeletons("skeleton/visitor_women_shortcut"); }
};

// The woman in glasses.
class MyDisplayVisitorWomanGlass : public MyDisplayVisitor {
public:
    static MyDisplayVisitorWomanGlass* create(MyDisplayFloorLayer* floor,
                                              const std::shared_ptr<MyVisitor>& visitor,
                                              const eng::Size& floorSize,
                                              eng::ActionManager* actions);
    MyDisplayVisitorWomanGlass() { setBalloonHeights(160, 165); }

protected:
    bool constructData() override { return constructSkeletons("skeleton/visitor_women_glass"); }
};

// The girl in the bear-eared hood.
class MyDisplayVisitorWomanBear : public MyDisplayVisitor {
public:
    // Reached for guest number 9, the last with a case of its own in the builder.
    static MyDisplayVisitorWomanBear* create(MyDisplayFloorLayer* floor,
                                             const std::shared_ptr<MyVisitor>& visitor,
                                             const eng::Size& floorSize,
                                             eng::ActionManager* actions);
    MyDisplayVisitorWomanBear() { setBalloonHeights(160, 165); }

protected:
    bool constructData() override { return constructSkeletons("skeleton/visitor_women_bear"); }
};
