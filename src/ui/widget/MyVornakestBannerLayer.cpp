/*
 * Builds a black colour layer from the width of size and the separate height, ignoring
 * size.height.
 */
#include "ui/widget/MyVornakestBannerLayer.h"

MyVornakestBannerLayer* MyVornakestBannerLayer::create(eng::Size size, float height) {
    return eng::create<MyVornakestBannerLayer>(size, height);
}

bool MyVornakestBannerLayer::init(eng::Size size, float height) {
    return eng::ColorLayer::init(eng::Color4{0, 0, 0, 255}, eng::Size(size.width, height));
}
