"""The story's pictures and scenes: the frame with its window, the room behind the stage, the
opening's three scenes and the rank-up stories."""

from story import scenes, sets
from tool.recipes import composed, picture

OUTPUTS = [
    picture("image/opening_background.png", composed("frame", sets.frame_picture()), sets.SIZE),
    picture("image/opening_background_001.png", composed("room", sets.room_picture()), sets.SIZE),
    scenes.opening_home(),
    scenes.opening_idea(),
    scenes.opening_street(),
    scenes.rank2_night(),
    scenes.rank3_sigh(),
    scenes.rank3_point(),
    scenes.rank3_getaway(),
    scenes.rank3_poster_girl(),
    scenes.rank3_catalogue(),
    scenes.rank4_debut(),
    scenes.rank4_photo(),
    scenes.rank5_welcome(),
    scenes.rank5_menu_board(),
    scenes.rank5_memory(),
    scenes.rank5_scooter(),
    scenes.rank6_kitchen(),
    scenes.rank6_tasting(),
    scenes.rank7_fryer(),
    scenes.rank7_taster(),
    scenes.rank7_phone(),
    scenes.rank8_visit(),
    scenes.rank9_serving(),
    scenes.rank9_triumph(),
]
