import random

import pytest

from tool import pack


def _boxes(seed, count=120):
    rng = random.Random(seed)
    return [(f"f{i:03}", rng.randint(1, 90), rng.randint(1, 90)) for i in range(count)]


@pytest.mark.parametrize("seed", range(6))
def test_packing_never_overlaps_and_stays_on_the_page(seed):
    placed, (width, height) = pack.pack(_boxes(seed))
    assert len(placed) == 120
    for p in placed:
        assert 0 <= p.x and p.x + p.w <= width and 0 <= p.y and p.y + p.h <= height
    for i, a in enumerate(placed):
        for b in placed[i + 1 :]:
            apart = a.x + a.w <= b.x or b.x + b.w <= a.x or a.y + a.h <= b.y or b.y + b.h <= a.y
            assert apart, (a, b)


def test_packing_repeats_whatever_the_input_order():
    boxes = _boxes(7)
    shuffled = boxes[:]
    random.Random(1).shuffle(shuffled)
    assert pack.pack(boxes) == pack.pack(shuffled)


def test_packing_too_much_for_one_page_says_so():
    with pytest.raises(ValueError, match="do not fit"):
        pack.pack([(f"f{i}", 4000, 3000) for i in range(3)])
