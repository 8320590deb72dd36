#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class MyShoppingCarManager;

// A car of the town map. It drives courses of straight legs between the road points: in at one
// edge of the map, through one or two street corners, out at another edge, or into the parking
// place in front of the player's shop, where it stops for 2 s before it leaves again. Nothing
// here touches the game.
class MyShoppingCarSprite : public eng::Sprite {
public:
    // Where cars enter and leave, just outside the map, and the parking place.
    static const eng::Vec2 g_pointLeft1, g_pointLeft2, g_pointLeft3, g_pointLeft4, g_pointLeft5,
        g_pointLeft6, g_pointUp1, g_pointUp2, g_pointRight1, g_pointRight2, g_pointRight3,
        g_pointShop;
    // The street corners; X9 lies in front of the shop.
    static const eng::Vec2 g_pointX1, g_pointX2, g_pointX3, g_pointX4, g_pointX5, g_pointX6,
        g_pointX7, g_pointX8, g_pointX9;

    // Exits by number; Right1 and Right2 are one place, counted twice.
    enum Exit : int {
        kLeft1 = 0,
        kLeft2 = 1,
        kLeft3 = 2,
        kLeft4 = 3,
        kLeft5 = 4,
        kLeft6 = 5,
        kUp1 = 6,
        kUp2 = 7,
        kRight1 = 8,
        kRight2 = 9,
        kRight3 = 10,
        kShop = 11,
    };
    static constexpr int kCornerCount = 9;
    static constexpr int kCornerShop = 8;
    static constexpr int kCourseCount = 11;
    // The course of a car leaving the parking place.
    static constexpr int kCourseLeaveShop = 11;
    static constexpr int kColourCount = 6;
    static constexpr float kSecondsPerUnit = 0.01f;
    static constexpr float kParkingSeconds = 2;

    static const eng::Vec2& exitPoint(int exit);
    static const eng::Vec2& cornerPoint(int corner);
    // "map_car_3u.png" or "map_car_3d.png".
    static void getSpriteFramePath(std::string& out, int colour, bool up);

    // Null without a manager or without the car's pictures.
    static MyShoppingCarSprite* create(MyShoppingCarManager* manager);
    bool init() override { return false; }
    bool init(MyShoppingCarManager* manager);

    // Starts the next course.
    void initialize();
    void onCompeleteMoveCorner();
    void onCompeleteMoveFinish();
    void onCompeleteParking();

    int getCourse() const { return m_course; }
    int getExit() const { return m_exit; }

private:
    // The exit a car that wants to park takes: the parking place when it is free (the car then
    // holds it), else Left6.
    int parkOrLeave();
    // Drives straight to the point in the given look, then runs next; first runs before.
    void drive(eng::Vec2 to, bool up, bool mirrored, void (MyShoppingCarSprite::*next)(),
               float wait = 0, bool freeParking = false);
    void showFrame();

    MyShoppingCarManager* m_manager = nullptr;
    int m_colour = 0;
    int m_course = 0;
    int m_corner = -1;
    int m_exit = -1;
    bool m_frameUp = false;
};
