#pragma once

#include <memory>

#include "model/showcase/MyShowcaseGrade.h"

class MyShowCase;
class MyShowCaseContainer;
class MyShowCaseItem;

// Told of the dishes placed into and sold out of one showcase, and of its grade rising.
class MyShowCaseChangeEventListener {
public:
    virtual ~MyShowCaseChangeEventListener() = default;
    virtual void onShowCaseItemAdd(const MyShowCase* showcase,
                                   std::shared_ptr<MyShowCaseItem> item) = 0;
    virtual void onShowCaseItemRemove(const MyShowCase* showcase,
                                      std::shared_ptr<MyShowCaseItem> item) = 0;
    virtual void onChangeGrade(const MyShowCase* showcase, ShowcaseGrade newGrade,
                               ShowcaseGrade oldGrade, int newSlotLimit, int oldSlotLimit) = 0;
};

// Told of the counter's totals when a dish is placed or sold out: dishes on display and slots.
class MyShowcaseNoticeEventListener {
public:
    virtual ~MyShowcaseNoticeEventListener() = default;
    virtual void onAddShowcaseItem(MyShowCaseContainer* container, int itemTotal,
                                   int slotTotal) = 0;
    virtual void onRemoveShowcaseItem(MyShowCaseContainer* container, int itemTotal,
                                      int slotTotal) = 0;
};

// Told when a dish in a slot loses a portion.
class MyShowCaseItemUpdateSizeListener {
public:
    virtual ~MyShowCaseItemUpdateSizeListener() = default;
    virtual void onUpdateSize(MyShowCaseItem* item, int oldSize, int newSize) = 0;
};
