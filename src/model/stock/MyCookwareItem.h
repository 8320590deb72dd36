#pragma once

// One piece of cookware and whether the player owns it. Its row is written at once whenever
// ownership changes.
class MyCookwareItem {
public:
    using CookwareId = int;
    // Using the foodstuffs as they are: always owned.
    static constexpr CookwareId kRaw = 0;

    MyCookwareItem(CookwareId id, bool purchased, int price);
    virtual ~MyCookwareItem() = default;

    CookwareId getCookwareId() const { return m_id; }
    bool isPurchased() const { return m_purchased; }
    int getPrice() const { return m_price; }

    void setPurchased(bool purchased);
    // Takes no money: the shop checks and takes it first.
    void purchase();

    const char* getName() const { return getName(m_id); }
    static const char* getName(CookwareId id);

private:
    CookwareId m_id;
    bool m_purchased;
    int m_price;
};
