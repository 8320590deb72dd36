"""The entrance's props: the shop front with its lanterns, the lamps by the door, the cherry
tree in its pot and the mailbox with its visiting sparrow."""

from floor.entrance import pieces

OUTPUTS = [
    pieces.gate().rule("skeleton/floor_gate"),
    pieces.lamp().rule("skeleton/floor_gate_light"),
    pieces.flowerpot().rule("skeleton/floor_gate_flowerpot"),
    pieces.mailbox().rule("skeleton/floor_mailbox"),
]
