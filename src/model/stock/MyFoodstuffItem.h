#pragma once

#include "model/save/MyDatabaseUpdateInterface.h"

// One foodstuff: its group and base price, whether the player has found it, and the units in
// the kitchen (0 to 99 through purchases and additions). Saved lazily.
class MyFoodstuffItem : public MyDatabaseUpdateInterface {
public:
    using StuffId = int;
    using Kind = int;
    static constexpr StuffId kNone = -1;
    static constexpr int kStockLimit = 99;
    // An undiscovered foodstuff costs ten times its base price.
    static constexpr int kUndiscoveredPriceFactor = 10;

    MyFoodstuffItem(Kind kind, StuffId id, bool discovered, bool canPurchase, int basePrice);
    ~MyFoodstuffItem() override;

    Kind getKind() const { return m_kind; }
    StuffId getStuffId() const { return m_stuffId; }
    StuffId getDiscoveredStuffId() const { return m_discovered ? m_stuffId : 0; }
    bool isDiscoverd() const { return m_discovered; }
    bool canPurchase() const { return m_canPurchase; }
    int getSize() const { return m_size; }
    int getPrice() const;

    void setDiscoverd(bool discovered, bool fromDatabase);
    void setPurchasedFromDb(bool canPurchase) { m_canPurchase = canPurchase; }
    // Loading (and the cooking tutorial) set a stock directly, without a cap or a mark.
    bool setSize(int size);

    // Buying discovers the foodstuff; both are refused once 99 units are in stock.
    bool purchase();
    // The units now in stock, or 0 when refused (a full stock, or fewer than 1 unit asked).
    int purchase(int n);
    // Additions stop at 99; each answers whether the stock changed.
    bool increase();
    bool increase(int n);
    // Takes units only when that many are in stock.
    bool decrease();
    bool decrease(int n);

    const char* getName() const { return getName(m_stuffId); }
    static const char* getName(StuffId id);

    void registerDatabaseUpdateInterface();
    bool updateData(MyDatabaseManager& manager, SQLite::Database& db) override;

private:
    Kind m_kind;
    StuffId m_stuffId;
    bool m_discovered;
    bool m_canPurchase;
    int m_basePrice;
    int m_size = 0;
};
