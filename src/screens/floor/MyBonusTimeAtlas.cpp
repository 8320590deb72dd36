/*
 * Chooses the start picture and its plist by the same language test, so the two paths belong
 * together, and builds the endless star twinkle.
 */
#include "screens/floor/MyBonusTimeAtlas.h"

#include "engine/system/Language.h"

namespace MyBonusTimeAtlas {

const char* startImage() {
    return eng::Language::isJapanese() ? "image/floor_bonustime_start_textures.png"
                                       : "image/floor_bonustime_start_textures_e.png";
}

const char* startPlist() {
    return eng::Language::isJapanese() ? "image/floor_bonustime_start_textures.plist"
                                       : "image/floor_bonustime_start_textures_e.plist";
}

eng::Action* twinkle(bool dimFirst) {
    // b is the first target: with dimFirst a star goes to 255 first and ends the round at 80,
    // which suits one that starts dim.
    const std::uint8_t a = dimFirst ? 80 : 255;
    const std::uint8_t b = dimFirst ? 255 : 80;
    return eng::spawn({
        eng::repeatForever(eng::rotateBy(3, 360)),
        eng::repeatForever(eng::sequence({
            eng::fadeTo(0.75f, b),
            eng::fadeTo(0.75f, a),
            eng::fadeTo(0.75f, b),
            eng::fadeTo(0.75f, a),
        })),
    });
}

}  // namespace MyBonusTimeAtlas
