"""Bonus time on the floor: the start button and the reward-video badge and question (one atlas
and its English twin), the countdown notice with its figures, the clock with its ring, the start
effect, and the particles of both."""

from tool.kit import button, palette
from tool.recipes import atlas, composed, digits, frame, particle, picture

from floor.bonustime import mock, pieces as p


def drawn(name, japanese, size, english=None):
    twin = composed(name + " (en)", english) if english else None
    return frame(name, composed(name, japanese), twin, size)


def dialog_buttons(name, japanese, english, style, size=22):
    """A dialog button and no pressed twin: the floor tints the pressed one."""
    w, h = 170, 66
    return frame(
        name,
        composed(name, button.draw(w, h, japanese, style, size)),
        english=composed(name + " (en)", button.draw(w, h, english, style, size)),
        size=(w, h),
    )


QUESTION = (["動画を見ると", "すぐにボーナスタイム!", "見てみる?"], 1)
QUESTION_EN = (["Watch a short video", "for a bonus time now!", "Shall we?"], 1)
AGAIN = (["わかりました。", "このおさそい、", "もう出さないでおく?"], 2)
AGAIN_EN = (["All right.", "Shall I stop", "asking you?"], 2)

START = [
    drawn(
        "floor_bonustime_start_button_off.png",
        p.start_button(("ボーナス", "タイム!"), "スタート"),
        p.START,
        p.start_button(("BONUS", "TIME!"), "Start!"),
    ),
    drawn(
        "floor_bonustime_start_button_on.png",
        p.start_button(("ボーナス", "タイム!"), "スタート", True),
        p.START,
        p.start_button(("BONUS", "TIME!"), "Start!", True),
    ),
    drawn("floor_bonustime_start_button_star.png", p.star(), p.STAR),
    drawn("floor_bonustime_start_video_ads_background.png", p.video_background(), p.BADGE),
    drawn("floor_bonustime_start_video_ads_coin.png", p.video_coin(), p.COIN),
    drawn("floor_bonustime_start_video_ads_start.png", p.video_spark(), p.SPARK),
    drawn(
        "floor_bonustime_start_video_ads_label.png",
        p.video_label("動画を見る"),
        p.VIDEO_LABEL,
        p.video_label("Watch!"),
    ),
    drawn("floor_bonustime_confirm_background.png", p.dialog(), p.DIALOG),
    drawn(
        "floor_bonustime_confirm_message1.png",
        p.message(*QUESTION),
        p.MESSAGE,
        p.message(*QUESTION_EN),
    ),
    drawn(
        "floor_bonustime_confirm_message2.png", p.message(*AGAIN), p.MESSAGE, p.message(*AGAIN_EN)
    ),
    drawn("floor_bonustime_confirm_pig.png", p.dialog_pig(), p.PIG),
    dialog_buttons(
        "floor_bonustime_confirm_button_cancel.png", "やめておく", "No thanks", button.SECONDARY
    ),
    dialog_buttons("floor_bonustime_confirm_button_play.png", "見る!", "Watch!", button.PRIMARY, 26),
    dialog_buttons(
        "floor_bonustime_confirm_button_donot_again.png",
        "もう出さない",
        "Stop asking",
        button.SECONDARY,
        20,
    ),
    dialog_buttons(
        "floor_bonustime_confirm_button_donot_now.png", "今はいい", "Not now", button.PRIMARY
    ),
]

COUNT = [
    drawn("floor_bonustime_count_background.png", p.count_background(), p.NOTICE),
    drawn(
        "floor_bonustime_count_label_next.png",
        p.count_label("次のボーナスタイムまで"),
        p.NEXT_LABEL,
        p.count_label("Next bonus time in"),
    ),
    drawn("floor_bonustime_count_pig.png", p.count_pig(), p.COUNT_PIG),
]

CLOCK = [
    drawn("floor_bonustime_clock.png", p.clock(), p.CLOCK),
    drawn("floor_bonustime_label_bonustime.png", p.clock_label(), p.CLOCK_LABEL),
    drawn("floor_bonustime_value_circle.png", p.ring(), (p.RING, p.RING)),
    drawn("floor_bonustime_clock_effect.png", p.clock_spark(), p.CLOCK_SPARK),
]

EFFECT = [
    drawn("floor_bonustime_effect_sunray.png", p.effect_sunray(), p.EFFECT_SUNRAY),
    drawn("floor_bonustime_effect_label.png", p.effect_label(), p.EFFECT_LABEL),
]

COINS = dict(
    maxParticles=80,
    duration=0.6,
    emissionRate=130,
    lifespan=1.4,
    lifespanVariance=0.4,
    angle=90,
    angleVariance=70,
    speed=520,
    speedVariance=160,
    gravityX=0,
    gravityY=-900,
    startSize=30,
    startSizeVariance=8,
    endSize=22,
    endSizeVariance=6,
    startSpin=0,
    startSpinVariance=180,
    endSpin=360,
    endSpinVariance=360,
    startColor=(1, 0.84, 0.3, 1),
    startColorVariance=(0, 0.1, 0.1, 0),
    endColor=(1, 0.7, 0.2, 0),
    endColorVariance=(0, 0, 0, 0),
    positionVarianceX=60,
    positionVarianceY=20,
    additive=False,
    positionType="free",
)
SPARKS = dict(
    maxParticles=24,
    duration=-1,
    emissionRate=10,
    lifespan=1.1,
    lifespanVariance=0.3,
    angle=90,
    angleVariance=180,
    speed=40,
    speedVariance=20,
    gravityX=0,
    gravityY=20,
    startSize=22,
    startSizeVariance=8,
    endSize=2,
    endSizeVariance=2,
    startSpin=0,
    startSpinVariance=45,
    endSpin=90,
    endSpinVariance=45,
    startColor=(1, 0.95, 0.6, 1),
    startColorVariance=(0, 0.05, 0.2, 0),
    endColor=(1, 1, 1, 0),
    endColorVariance=(0, 0, 0, 0),
    positionVarianceX=60,
    positionVarianceY=60,
    additive=True,
    positionType="relative",
)

OUTPUTS = [
    atlas("image/floor_bonustime_start_textures", START),
    atlas("image/floor_bonustime_count_textures", COUNT),
    digits(
        "image/floor_bonustime_count_number.png",
        46,
        (255, 255, 255),
        3,
        palette.rgb(palette.INDIGO),
        "0123456789:",
        cell=(40, 44),
    ),
    atlas("image/floor_bonustime_textures", CLOCK),
    atlas("image/floor_bonustime_effect_textures", EFFECT),
    picture(
        "image/floor_bonustime_effect_particle.png", composed("coin", p.coin_particle()), p.PARTICLE
    ),
    particle(
        "image/floor_bonustime_effect_particle.plist",
        "floor_bonustime_effect_particle.png",
        **COINS,
    ),
    picture(
        "particles/floor_bonustime_start_video_ads_particle.png",
        composed("spark", p.spark_particle()),
        p.PARTICLE,
    ),
    particle(
        "particles/floor_bonustime_start_video_ads_particle.plist",
        "floor_bonustime_start_video_ads_particle.png",
        **SPARKS,
    ),
]

SCENES = mock.scenes()
