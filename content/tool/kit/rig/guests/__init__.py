"""The nine guests of the diner, each told apart at a glance from the front, side and back.

Their fronts are the cast sheet's; what each module draws is how its guest looks from the side
(facing left) and from behind, in head coordinates for hair (neck at (0, 127)) and in figure
space for bodies.
"""

from .grandpa import Grandpa
from .stout import Stout
from .office import OfficeLady
from .afro import Afro
from .otaku import Otaku
from .flower import FlowerWoman
from .shortcut import ShortHair
from .glasses import GlassesWoman
from .bear import BearHood

# By skeleton file stem, in the order of the visitor numbers that pick them.
GUESTS = {
    "visitor_men_grandpa": Grandpa,
    "visitor_men_fat": Stout,
    "visitor_women_ol": OfficeLady,
    "visitor_men_afro": Afro,
    "visitor_men_otaku": Otaku,
    "visitor_women_flower": FlowerWoman,
    "visitor_women_shortcut": ShortHair,
    "visitor_women_glass": GlassesWoman,
    "visitor_women_bear": BearHood,
}
