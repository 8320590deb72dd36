/*
 * Writes the running game's state as lines of text, so that two states can be compared as strings
 * and a difference shows up as a readable line. It starts from the shared game manager, takes the
 * manager's own values and its clock first, then walks the containers one after another. It reads
 * through getters and callbacks and keeps nothing between calls. Values come in the order the
 * containers give them, so that order is part of the comparison.
 */
#pragma once

#include <sstream>
#include <string>

#include "model/game/MyGameManager.h"

namespace modeltest {

// Everything the save keeps, as text: two equal descriptions mean the same game. Farm plots
// leave out whether they sprouted, which a plot only saves with its next change.
inline std::string describeModel() {
    // The manager must exist and be started by now, because it and its containers are dereferenced
    // straight away.
    MyGameManager& game = *MyGameManager::sharedManager();
    std::ostringstream out;
    out << "manager " << game.getId() << " " << game.getMoney() << " " << game.getMoneyAtToday()
        << " " << game.getTotalProfits() << " " << game.getNumberOfVisitors() << " "
        << game.getTotalExperiencePoints() << " rank " << game.getRank() << " tutorial "
        << game.isFinishTutorial() << " bonus " << game.isBonusTime() << " "
        << game.getBonusTimeStart() << " " << game.getBonusTimeEnd() << " "
        << game.getBonusTimeNext() << " now " << game.getTimeNow() << "\n";
    // The clock's counted seconds are listed apart from the manager's own time, so a difference
    // between the two shows.
    const MyTimeObject& clock = *game.getTimeObject();
    out << "clock " << clock.getCountedTime() << " " << clock.getStartTime() << " "
        << clock.getElapsedTime() << "\n";
    out << "bank " << game.getEarningsBank()->getId() << " " << game.getEarningsBank()->getMoney()
        << "\n";
    // The callbacks return true to go on to the next element; a walk cut short would drop lines
    // from the text.
    game.getShowcaseContainer()->iterate([&](std::shared_ptr<MyShowCase> showcase, int) {
        out << "showcase " << showcase->getId() << " " << showcase->getNo() << " grade "
            << showcase->getGrade() << "\n";
        // Dishes are indented under their showcase, which ties a dish to its place without
        // repeating the showcase's number.
        showcase->iterate([&](MyShowCase*, std::shared_ptr<MyShowCaseItem> item) {
            out << "  dish " << item->getId() << " " << item->getMenuId() << " slot "
                << item->getIndex() << " portions " << item->getSize() << " since "
                << item->getStartTime() << "\n";
            return true;
        });
        return true;
    });
    game.getFloorContainer()->iterate([&](std::shared_ptr<MyTable> table, int) {
        out << "table " << table->getId() << " " << table->getNo() << " " << table->isReserve()
            << "\n";
        return true;
    });
    MyVisitorContainer& visitors = *game.getVisittorContainer();
    visitors.iterate([&](std::shared_ptr<MyVisitor> v, int) {
        out << "visitor " << v->getId() << " " << v->getNo() << " " << v->getVisitorStateName()
            << " line " << v->getLineNo() << " table " << v->getReserveTableNo() << " bought "
            << v->getFoodMenuId() << " " << v->getDrinkMenuId() << " since " << v->getStartTimeT()
            << "\n";
        return true;
    });
    // The container's own counters come after the visitors, so a count that disagrees with the
    // listed visitors can be seen.
    out << "visitors " << visitors.getId() << " now " << visitors.getNowTime() << " register "
        << visitors.getPurchaceVisitorId() << " waiting " << visitors.getWaitingCount() << " queue "
        << visitors.getLineCount() << "\n";
    game.getMenu()->iterate([&](MyMenu&, MyMenuItem& dish) {
        // The three flags print as digits with no space between them, so 101 means discovered, no
        // purchase hint, new.
        out << "menu " << dish.getMenuId() << " " << dish.isDiscovered() << dish.isPurchaseHint()
            << dish.isNew() << " " << dish.getCountOfSales() << "\n";
        return true;
    });
    for (auto& [id, stuff] : game.getFoodstuffContainer()->items()) {
        out << "stuff " << id << " " << stuff.isDiscoverd() << stuff.canPurchase() << " "
            << stuff.getSize() << "\n";
    }
    for (auto& [id, cookware] : game.getCookwareContainer()->items()) {
        out << "cookware " << id << " " << cookware.isPurchased() << "\n";
    }
    // Books are numbered from 0 without gaps as far as this loop goes: the first null ends it, and
    // a book after a missing number wouldn't be listed.
    for (int book = 0; MyRecipeItem* item = game.getReceipeContainer()->getRecipeItem(book);
         ++book) {
        out << "book " << book << " " << item->isPurchased() << "\n";
    }
    // Start and end time stand in for the growth, which makes a restarted plot visible.
    game.getFarmContainer()->iterate([&](MyFarmContainer&, std::shared_ptr<MyFarmItem> plot) {
        out << "plot " << plot->getId() << " area " << plot->getArea() << " object "
            << plot->getObjectId() << " bought " << plot->isPurchased() << " "
            << plot->getStartTime() << "-" << plot->getEndTime() << "\n";
        return true;
    });
    // Relies on the areas being consecutive with grandpa's last; an area numbered after it
    // wouldn't be printed. The counter is an int because an enum has no ++, hence the cast.
    for (int area = MyFarmItem::kAreaTree; area < MyFarmItem::kAreaGrandpa; ++area) {
        out << "bought plots " << area << " "
            << game.getFarmContainer()->getPurchasedCount(static_cast<MyFarmItem::Area>(area))
            << "\n";
    }
    const MyNotificationContainer& queue = *game.getNotificationContainer();
    out << "notifications " << queue.getSize();
    // The queue is const here, so looking at the oldest entry doesn't remove it. An empty queue
    // gives null, and the line then ends after the 0.
    if (auto oldest = queue.peekItem()) out << " first " << oldest->getData();
    out << "\n";
    return out.str();
}

}  // namespace modeltest
