"""The food pictures: foodstuffs, cookware and the dishes made of them."""
