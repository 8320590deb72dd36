#pragma once

namespace SQLite {
class Database;
}
class MyDatabaseManager;

// A model object saved lazily: it marks itself changed, and the write-back at the end of a
// ticking frame writes every marked object in one transaction and clears the marks once that
// transaction is committed.
class MyDatabaseUpdateInterface {
public:
    virtual ~MyDatabaseUpdateInterface() = default;

    // Writes the object's row inside the caller's transaction; true when a row was written.
    virtual bool updateData(MyDatabaseManager& manager, SQLite::Database& db) = 0;
    // An object kept under a row id whose insert failed has nowhere to be written: the
    // write-back passes it by rather than write a row under an invalid id.
    virtual bool hasRow() const { return true; }

    bool isChanged() const { return m_changed; }
    void markChanged() {
        if (!m_changed) ++s_marks;
        m_changed = true;
    }
    void clearChanged() { m_changed = false; }
    // Marks made so far over all objects: the write-back walks its objects only when this has
    // moved, since most frames change nothing, and the walk met every object in a cold cache.
    static unsigned long long marksMade() { return s_marks; }

private:
    bool m_changed = false;
    static inline unsigned long long s_marks = 0;
};
