#pragma once

#include <vector>

#include "model/menu/MyRecipeItem.h"

class MyRecipeContainer;

// Walks the recipe books; false stops the walk.
class MyRecipeContainerIterateHandler {
public:
    virtual ~MyRecipeContainerIterateHandler() = default;
    virtual bool onIterate(MyRecipeContainer* container, MyRecipeItem& item, void* context) = 0;
};

// The 19 recipe books in BookId order, overlaid with the save's rows.
class MyRecipeContainer {
public:
    MyRecipeContainer() = default;
    virtual ~MyRecipeContainer() = default;
    MyRecipeContainer(const MyRecipeContainer&) = delete;
    MyRecipeContainer& operator=(const MyRecipeContainer&) = delete;

    // Builds the books once; the name's spelling is the one callers use.
    void initialzie(bool fromDatabase);
    // Null for an id without a book.
    MyRecipeItem* getRecipeItem(MyRecipeItem::BookId id);
    bool iterate(MyRecipeContainerIterateHandler* handler, void* context);

private:
    bool m_initialized = false;
    std::vector<MyRecipeItem> m_items;
};
