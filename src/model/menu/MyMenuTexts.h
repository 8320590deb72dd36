#pragma once

// The three texts of a dish in the device language: its name, its hint (the foodstuffs and the
// cookware that make it) and its description. The English hints and descriptions are put
// together from the dish, foodstuff, cookware and recipe tables; "" for an id outside 1 to 60.
struct MyMenuTexts {
    static const char* name(int menuId);
    static const char* hint(int menuId);
    static const char* description(int menuId);
};
