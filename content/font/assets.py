"""The system font with its licence, and the bitmap font drawn from it."""

from tool import fonts
from tool.recipes import bitmap_font, copy

OUTPUTS = [
    copy("font/RocknRollOne-Regular.ttf", fonts.FILE),
    copy("font/RocknRollOne-LICENSE.txt", fonts.LICENCE),
    bitmap_font("image/font_round_bold.fnt", size=32, bold=1),
]
