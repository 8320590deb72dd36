"""Where the floor screen puts things, in its own units: x from the left, y up from the bottom
of the 720 x 960 picture, as the screen's code places them. The pictures are sized from these so
that neighbours meet, and the mock screens are composed from them."""

SIZE = (720, 960)
WIDTH, HEIGHT = SIZE
VIEW = (90, 630)  # what a phone shows across

# Kitchen props (bottom centre) and the cooks' spots (feet).
FRIDGE = (183, 728)
STOVE = (301, 727)
GAS_FIRE = (550, 810)
KITCHEN_ROW = 707
FRONT_ROW = 683
KITCHEN_SPOTS = (183, 248, 301, 397, 471, 550)
FRONT_SPOTS = tuple((WIDTH - 498) / 2 + 41.5 + 83 * i for i in range(6))

# Entrance props, each by its skeleton's root: its corner plus where the skeleton stands in it.
GATE = (WIDTH / 2, 176)
LAMPS = ((209 + 20, 162), (468 + 20, 162))
FLOWERPOT = (80 + 62.5, 160)
MAILBOX = (612, 128)

# The showcase counter: the showcases stand on it, meeting at the middle.
SHOWCASE_Y = 635
SHOWCASE_WIDTH = 250
SHOWCASE_ROWS = (53.5, 113.5)  # dish centres above a showcase's foot
SHOWCASE_DISH_SCALE = 0.4453125


def showcase_slots(centre_x, grade):
    """The dish centres of a showcase standing at `centre_x`: four a row, two rows from grade 3."""
    left = centre_x - SHOWCASE_WIDTH / 2
    step = (SHOWCASE_WIDTH - 18) / 4
    rows = SHOWCASE_ROWS if grade >= 3 else SHOWCASE_ROWS[:1]
    return [(left + 9 + step / 2 + step * i, SHOWCASE_Y + row) for row in rows for i in range(4)]


# Tables by slot (0 to 3 the back row, right to left; 4 to 7 the front row), chairs 40 behind.
TABLES = (
    (WIDTH - 144, 456),
    (WIDTH - 229, 456),
    (229, 456),
    (144, 456),
    (WIDTH - 138, 311),
    (WIDTH - 223, 311),
    (223, 311),
    (138, 311),
)
CHAIR_BEHIND = 40
SEAT_Y = (485, 340)  # where a seated guest's feet are, back row and front row
TRAY_AT = 61  # above a table's foot
DISH_AT = 76
TABLE_DISH_WIDTH = 38

# The guests' way: along the street, up the queue to the register.
STREET_Y = 112
QUEUE = tuple((400, 561 - 77 * n) for n in range(5))
REGISTER = (319, 561)
PAYMENT = (318, 719)  # the payment pop-up's bottom centre

# The screen's controls, for a game area from y 0 to the top (no ad banner).
TOP = HEIGHT
STATUS = (179, 890)  # lower left of the 362 x 68 status display
STATUS_SIZE = (362, 68)
BUTTON_SIZE = (80, 86)
COOK_BUTTON = (VIEW[1] - 5 - BUTTON_SIZE[0] / 2, TOP - 5 - BUTTON_SIZE[1] / 2)
CHAT_BUTTON = (VIEW[0] + 5 + BUTTON_SIZE[0] / 2, TOP - 5 - BUTTON_SIZE[1] / 2)
ARROW_POINT = (COOK_BUTTON[0], COOK_BUTTON[1] - BUTTON_SIZE[1] / 2 - 40)
SUPPLY_BALLOON = (VIEW[1] - 5, ARROW_POINT[1] + 60)  # its top right corner
ABOVE_MENU_BAR = 116  # the bonus-time widgets and the mission caption stand on this line
