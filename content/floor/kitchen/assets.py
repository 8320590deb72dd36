"""The kitchen's props: the fridge whose four doors the cooks open, the rice stove with its
fire and cover, and the cooker's flame."""

from floor.kitchen import fixtures

OUTPUTS = [
    fixtures.fridge().rule("skeleton/floor_refrigerator"),
    fixtures.stove().rule("skeleton/floor_cooking_stove"),
    fixtures.gas_range().rule("skeleton/floor_gas_range"),
]
