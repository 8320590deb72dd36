#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

// Named engine-wide events with no payload, such as the game coming back to the foreground.
// Observers may observe or forget from inside a post; a new observer hears the next post.
class Notifications {
public:
    using Id = int;

    static Notifications& shared();

    Id observe(const std::string& name, std::function<void()> fn);
    void forget(Id id);
    void post(const std::string& name);

private:
    struct Observer {
        Id id;
        std::string name;
        std::function<void()> fn;
    };
    std::vector<Observer> m_observers;
    Id m_nextId = 1;
};

// Posted when the drawing surface was made anew after a return to the foreground.
inline constexpr const char* kComeToForeground = "event_come_to_foreground";

}  // namespace eng
