#pragma once

#include <array>
#include <functional>
#include <string>

#include "model/save/MyDatabaseUpdateInterface.h"

// A dish id, 1 to 60 (-1: none), and its group, 0 to 4; group 4 are the soups.
using MenuId = int;
using MenuKind = int;

// One dish: its group and profits, the player's progress with it (found, hint known, new,
// portions sold) and the rarity that the sales give it. Saved lazily.
class MyMenuItem : public MyDatabaseUpdateInterface {
public:
    using Rarity = int;
    using RarityUpCallback = std::function<void(MyMenuItem&)>;
    static constexpr MenuId kNone = -1;
    static constexpr MenuKind kKindSoup = 4;
    static constexpr int kRarities = 6;
    static constexpr Rarity kTopRarity = kRarities - 1;
    // Sales from which each rarity 1 to 5 holds.
    static constexpr int kRarityFromSales[kTopRarity] = {3, 30, 60, 200, 800};
    // Experience a rarity stands for: each rise to rarity r adds r.
    static constexpr int kExperienceOfRarity[kRarities] = {0, 1, 3, 6, 10, 15};
    static constexpr const char* kUnknownText = "??????";
    static constexpr const char* kUnknownProfit = "$???";

    // The placeholder answered for ids outside the catalogue.
    MyMenuItem();
    MyMenuItem(MenuKind kind, MenuId id, RarityUpCallback callback, bool discovered,
               const std::array<int, kRarities>& profits);
    // Copies the dish but neither its changed mark nor its registration.
    MyMenuItem(const MyMenuItem& other);
    MyMenuItem& operator=(const MyMenuItem&) = delete;
    ~MyMenuItem() override;

    const char* getName() const;
    const char* getHint() const;
    const char* getDescription() const;
    static const char* getName(MenuId id);
    static const char* getHint(MenuId id);
    static const char* getDescription(MenuId id);
    Rarity getRarity() const { return m_rarity; }
    Rarity getDiscoveredRarity() const { return isDiscovered() ? m_rarity : -1; }
    // Doubled while bonus time runs; the profit text never is.
    int getProfit() const;
    const char* getProfitFormattedString() const;
    MenuId getMenuId() const { return m_menuId; }
    MenuId getDiscoveredMenuId() const { return isDiscovered() ? m_menuId : 0; }

    bool updateRarity(bool announce);
    void updateMemberValue();
    void registerDatabaseUpdateInterface();

    bool updateData(MyDatabaseManager& manager, SQLite::Database& db) override;
    virtual MenuKind getMenuKind() const { return m_menuKind; }
    virtual bool isDiscovered() const { return m_discovered; }
    virtual void setDiscovered(bool discovered, bool fromDatabase);
    virtual bool isPurchaseHint() const { return m_purchaseHint; }
    virtual void setPurchaseHint(bool hint, bool fromDatabase);
    virtual bool isNew() const { return m_isNew; }
    virtual void setNew(bool isNew, bool fromDatabase);
    virtual int getCountOfSales() const { return m_countOfSales; }
    virtual bool setCountOfSales(int count, bool fromDatabase);
    virtual bool incrementCountOfSales();
    virtual int getNextRankExperiencePoints() const;
    virtual int getTotalExperiencePoints() const;

    static Rarity rarityFromSales(int count);

private:
    MenuKind m_menuKind;
    MenuId m_menuId;
    bool m_discovered;
    bool m_purchaseHint = false;
    bool m_isNew = true;
    std::array<std::string, kRarities> m_profitTexts;
    std::array<int, kRarities> m_profits;
    Rarity m_rarity = 0;
    int m_countOfSales = 0;
    RarityUpCallback m_rarityUp;
    bool m_registered = false;
};

// The shared stand-in for a dish id outside the catalogue: never found, never changed, sales
// accepted and dropped.
class MyMenuItemInvalid : public MyMenuItem {
public:
    bool isDiscovered() const override { return false; }
    void setDiscovered(bool, bool) override {}
    bool isPurchaseHint() const override { return false; }
    void setPurchaseHint(bool, bool) override {}
    bool isNew() const override { return false; }
    void setNew(bool, bool) override {}
    int getCountOfSales() const override { return 0; }
    bool setCountOfSales(int, bool) override { return true; }
    bool incrementCountOfSales() override { return true; }
    int getNextRankExperiencePoints() const override { return -1; }
    int getTotalExperiencePoints() const override { return 0; }
};
