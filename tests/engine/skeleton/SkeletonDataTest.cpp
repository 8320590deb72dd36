/*
 * Checks the loader for skeleton and atlas files, the easing curves and the reading of animation
 * keys. Good input must arrive in full; malformed or missing input must give null and exactly one
 * log line that names the file at fault. The failure tests go through tables: they spoil one file
 * of the pair, leave the other good and load both, so the log shows which of them was blamed. The
 * curve test needs no files, and the last test parses from strings in memory.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonFixture.h"

namespace {

using eng::Curve;
using eng::SkeletonData;
using testutil::LogCapture;

class SkeletonFiles : public testutil::SkeletonTest {};

TEST_F(SkeletonFiles, ReadsEveryPartOfTheFormat) {
    eng::Ref<SkeletonData> data =
        SkeletonData::load("skeleton/figure.json", "skeleton/figure.atlas");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->bones.size(), 3u);
    // Parents are kept as indices into the same list, so bone 2 hangs on bone 1.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->bones[2].turn, 90);
    EXPECT_EQ(data->bones[0].scale, eng::Vec2(1, 1));
    ASSERT_EQ(data->slots.size(), 2u);
    EXPECT_EQ(*data->slots[1].picture, "sign");
    // Colour bytes become shares of 255, so an alpha of 128 is about 0.502.
    EXPECT_EQ(data->slots[1].tint, (eng::Tint{1, 0, 0, 128 / 255.0f}));
    ASSERT_EQ(data->skins.size(), 2u);
    EXPECT_EQ(data->skins[0].name, "default");
    // The page's path includes the atlas's folder, so it can be looked up from the assets root
    // like other files.
    EXPECT_EQ(data->atlas.pages[0].path, "skeleton/figure.png");
    EXPECT_EQ(data->atlas.regions.size(), 3u);
    const eng::Animation* walk = data->findAnimation("walk");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->length, 0.5f);
    ASSERT_EQ(walk->events.size(), 2u);
    // An event key stores an index into the skeleton's list of event names, not the name itself.
    EXPECT_EQ(data->events[static_cast<std::size_t>(walk->events[1].event)], "fry_start");
    EXPECT_EQ(data->findAnimation("blink")->length, 0);  // no length: its last key
    EXPECT_EQ(data->findAnimation("run"), nullptr);
}

TEST_F(SkeletonFiles, TheDocumentedExampleLoads) {
    writeFigure(R"({
      "format": 1,
      "bones": [{"name": "root"},
                {"name": "body", "parent": "root", "at": [0, 40], "turn": 0, "scale": [1, 1]}],
      "slots": [{"name": "body", "bone": "body", "picture": "emi-body", "tint": "ffffffff"},
                {"name": "sign", "bone": "body"}],
      "skins": {
        "default": {"body": {"emi-body": {"region": "emi_body", "at": [0, 0], "turn": 0,
                                           "scale": [1, 1], "size": [60, 80]}}},
        "english": {"sign": {"sign": {"region": "sign_e", "size": [80, 30]}}}
      },
      "events": ["fry_start"],
      "animations": {"walk": {"length": 0.8,
        "bones": {"body": {"turn": [[0, 0, "inout"], [0.4, 4, "inout"], [0.8, 0]],
                           "move": [[0, 0, 0, "out"], [0.4, 0, 6, "in"], [0.8, 0, 0]],
                           "scale": [[0, 1, 1]]}},
        "slots": {"body": {"picture": [[0, "emi-body"], [0.5, null]],
                           "tint": [[0, "ffffffff", "linear"], [0.8, "ffffff00"]]}},
        "events": [[0.5, "fry_start"]]}}
    })",
                "page emi.png 512 512\nregion emi_body 2 2 60 80\nregion sign_e 2 90 80 30\n");
    eng::Ref<SkeletonData> data =
        SkeletonData::load("skeleton/figure.json", "skeleton/figure.atlas");
    ASSERT_TRUE(data);
    // One entry for each timeline, not for each bone: the body alone has turn, move and scale.
    EXPECT_EQ(data->findAnimation("walk")->bones.size(), 3u);
}

TEST_F(SkeletonFiles, MalformedSkeletonsAreNullWithOneLineNamingTheFile) {
    struct Case {
        const char* why;
        std::string json;
    };
    // Leaves the outer object open. A case that uses it adds its own part and the closing brace,
    // so the error it is about is the only one in the text.
    const std::string prefix = R"({"format": 1, "bones": [{"name": "root"}], )";
    // Most cases are well-formed JSON that breaks a rule of the format, such as a parent listed
    // after its child or a key at 2 in an animation of length 1. The garbage case gives its length
    // of 8, since a plain literal would be cut at the first zero byte.
    const Case kCases[] = {
        {"empty", ""},
        {"truncated", std::string(testutil::kFigureJson).substr(0, 300)},
        {"garbage", std::string("\x89PNG\0\0\x01\x02", 8)},
        {"a list", "[1, 2]"},
        {"another format", R"({"format": 2, "bones": [{"name": "root"}]})"},
        {"no bones", R"({"format": 1, "bones": []})"},
        {"a nameless bone", R"({"format": 1, "bones": [{"at": [1, 2]}]})"},
        {"parent after child", R"({"format": 1, "bones": [{"name": "a", "parent": "b"},
                                                            {"name": "b"}]})"},
        {"a bone twice", R"({"format": 1, "bones": [{"name": "a"}, {"name": "a"}]})"},
        {"one number for a place", R"({"format": 1, "bones": [{"name": "a", "at": [1]}]})"},
        {"a slot on no bone", prefix + R"("slots": [{"name": "s", "bone": "x"}]})"},
        {"a bad tint", prefix + R"("slots": [{"name": "s", "bone": "root", "tint": "fff"}]})"},
        {"a region the atlas lacks", prefix + R"("slots": [{"name": "s", "bone": "root"}],
                     "skins": {"default": {"s": {"p": {"region": "nowhere"}}}}})"},
        {"a skin for no slot", prefix + R"("skins": {"default": {"s": {}}}})"},
        {"an animation of no bone",
         prefix + R"("animations": {"a": {"bones": {"x": {"turn": [[0, 1]]}}}}})"},
        {"falling key times",
         prefix + R"("animations": {"a": {"bones": {"root": {"turn": [[1, 1], [0.5, 2]]}}}}})"},
        {"a key after the end",
         prefix + R"("animations": {"a": {"length": 1, "bones": {"root": {"turn": [[2, 1]]}}}}})"},
        {"an unknown ease",
         prefix + R"("animations": {"a": {"bones": {"root": {"turn": [[0, 1, "wobble"]]}}}}})"},
        {"a three-number Bézier",
         prefix + R"("animations": {"a": {"bones": {"root": {"turn": [[0, 1, [0, 0, 1]]]}}}}})"},
        {"too many values",
         prefix + R"("animations": {"a": {"bones": {"root": {"move": [[0, 1, 2, 3, 4]]}}}}})"},
        {"an undeclared event", prefix + R"("animations": {"a": {"events": [[0, "boom"]]}}})"},
        {"a string for a number",
         prefix + R"("animations": {"a": {"bones": {"root": {"turn": [["0", 1]]}}}}})"},
        {"an unknown timeline",
         prefix + R"("animations": {"a": {"bones": {"root": {"shear": [[0, 1]]}}}}})"},
        {"a negative length", prefix + R"("animations": {"a": {"length": -1}}})"},
        {"infinity", R"({"format": 1, "bones": [{"name": "a", "turn": 1e999}]})"},
    };
    for (const Case& c : kCases) {
        // Both files are written again for each case under the same names, so this also relies on
        // an earlier failure not being remembered.
        writeFigure(c.json, testutil::kFigureAtlas);
        // Made anew in each round, because its constructor clears the lines of the case before.
        LogCapture log;
        EXPECT_EQ(SkeletonData::load("skeleton/figure.json", "skeleton/figure.atlas"), nullptr)
            << c.why;
        // The two checks belong together: one line in total, and that line names the skeleton
        // file.
        EXPECT_EQ(LogCapture::lines().size(), 1u) << c.why;
        EXPECT_EQ(LogCapture::count("skeleton/figure.json"), 1) << c.why;
    }
}

TEST_F(SkeletonFiles, MalformedAtlasesAreNullWithOneLineNamingTheFile) {
    // Regions must lie inside their page: 100 + 60 is 160, beyond a width of 128. The case with
    // 2147483647 twice is there for the sum, which doesn't fit in 32 bits; wrapped round to -2 it
    // would seem to fit the page.
    const char* kAtlases[] = {
        "",
        "region body 0 0 60 40\n",
        "page figure.png 128 64\nregion body 0 0 60\n",
        "page figure.png 128 64\nregion body 0 0 60 x40\n",
        "page figure.png 128 64\nregion body -1 0 60 40\n",
        "page figure.png 128 64\nregion body 100 0 60 40\n",
        "page figure.png 128 64\nregion body 2147483647 0 2147483647 40\n",
        "page figure.png 0 64\n",
        "pages figure.png 128 64\n",
        "\x89PNG\r\n\x1a\n",
    };
    for (const char* atlas : kAtlases) {
        writeFigure(testutil::kFigureJson, atlas);
        LogCapture log;
        EXPECT_EQ(SkeletonData::load("skeleton/figure.json", "skeleton/figure.atlas"), nullptr)
            << atlas;
        EXPECT_EQ(LogCapture::lines().size(), 1u) << atlas;
        // The skeleton file is good here, so the atlas must be the one that is named.
        EXPECT_EQ(LogCapture::count("skeleton/figure.atlas"), 1) << atlas;
    }
}

TEST_F(SkeletonFiles, MissingFilesAreNullWithOneLineNamingTheFile) {
    LogCapture log;
    EXPECT_EQ(eng::SkeletonNode::create("skeleton/none.json", "skeleton/figure.atlas"), nullptr);
    EXPECT_EQ(eng::SkeletonNode::create("skeleton/figure.json", "skeleton/none.atlas"), nullptr);
    // One capture spans both calls, so 2 means one line for each missing file.
    EXPECT_EQ(LogCapture::lines().size(), 2u);
    EXPECT_EQ(LogCapture::count("skeleton/none.json"), 1);
    EXPECT_EQ(LogCapture::count("skeleton/none.atlas"), 1);
    // A failed load is not remembered: once the file is there, it loads.
    folder.write("skeleton/none.json", testutil::kFigureJson);
    EXPECT_NE(eng::SkeletonNode::create("skeleton/none.json", "skeleton/figure.atlas"), nullptr);
}

TEST(SkeletonCurve, EasesGoFromZeroToOne) {
    struct Case {
        Curve curve;
        float at, expected;
    };
    // The sine eases are worked out by hand with 0.7853982, a quarter of pi. In at 0.5 gives about
    // 0.293, Out about 0.707, and InOut at 0.25 about 0.146. Step stays at 0 up to 0.99 and jumps
    // at 1. For the overshooting Bézier, x is 0.5 at the middle of the curve, where y is 0.375 *
    // 1.6 * 2 + 0.125 = 1.325.
    const Case kCases[] = {
        {{Curve::Kind::Linear}, 0.3f, 0.3f},
        {{Curve::Kind::Step}, 0.99f, 0},
        {{Curve::Kind::Step}, 1, 1},
        {{Curve::Kind::In}, 0.5f, 1 - std::cos(0.7853982f)},
        {{Curve::Kind::Out}, 0.5f, std::sin(0.7853982f)},
        {{Curve::Kind::InOut}, 0.25f, (1 - std::cos(0.7853982f)) / 2},
        {Curve::bezier(0, 0, 1, 1), 0.3f, 0.3f},
        {Curve::bezier(0.42f, 0, 0.58f, 1), 0.5f, 0.5f},
        // The familiar "ease" curve: about 0.8024 half way.
        {Curve::bezier(0.25f, 0.1f, 0.25f, 1), 0.5f, 0.8024f},
        // Overshooting handles go past 1 on the way.
        {Curve::bezier(0.3f, 1.6f, 0.7f, 1.6f), 0.5f, 1.325f},
        {Curve::bezier(0.25f, 0.1f, 0.25f, 1), 0, 0},
        {Curve::bezier(0.25f, 0.1f, 0.25f, 1), 1, 1},
    };
    for (const Case& c : kCases) {
        // A tolerance of 0.001 leaves room for float rounding and for expected values given to
        // four digits, such as 0.8024.
        EXPECT_NEAR(c.curve.apply(c.at), c.expected, 1e-3)
            << static_cast<int>(c.curve.kind) << " at " << c.at;
    }
}

}  // namespace

// A pose read with the cursors a running animation keeps lands where a fresh read lands, whether
// time steps on, repeats a key's time, jumps back (a new loop) or jumps far ahead.
TEST_F(SkeletonFiles, KeptCursorsReadTheKeysAFreshReadDoes) {
    // Two move keys share the time 0.1, which makes the position jump there, and the picture is
    // gone from 0.3 until 0.6. A cursor that is off by one key shows up at these places.
    const std::string json = R"({
      "format": 1,
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "picture": "body"}],
      "skins": {"default": {"body": {"body": {"region": "body"}}}},
      "animations": {"hop": {"length": 1,
        "bones": {"root": {"move": [[0, 0, 0], [0.1, 1, 0], [0.1, 2, 0], [0.2, 3, 0],
                                    [0.5, 4, 0], [1, 5, 0]]}},
        "slots": {"body": {"picture": [[0, "body"], [0.3, null], [0.6, "body"]]}}}}
    })";
    eng::Ref<SkeletonData> data =
        SkeletonData::parse(json, testutil::kFigureAtlas, 1, "hop.json", "skeleton/figure.atlas");
    ASSERT_TRUE(data);
    const eng::Animation& hop = *data->findAnimation("hop");
    // Two poses, so that neither read can hide a mistake of the other by overwriting its result.
    eng::SkeletonPose kept(*data), fresh(*data);
    // Carried from one time to the next without a reset, as it would be for a running animation.
    std::vector<std::uint32_t> cursors;
    // 0.1 comes twice in a row, 0.35 to 0.9 leaps over keys, and 1.0 to 0.05 goes back as a new
    // loop does. The final 0.3 is reached backwards and falls exactly on a picture key.
    for (float time : {0.0f, 0.05f, 0.1f, 0.1f, 0.15f, 0.2f, 0.35f, 0.9f, 1.0f, 0.05f, 0.1f, 0.7f,
                       0.0f, 0.45f, 0.3f}) {
        // Empty in every round, so this read has no earlier position to start from and serves as
        // the reference.
        std::vector<std::uint32_t> none;
        kept.apply(hop, time, cursors);
        fresh.apply(hop, time, none);
        // Compared exactly: both reads should pick the same keys and so do the same arithmetic.
        EXPECT_EQ(kept.bones()[0].position(), fresh.bones()[0].position()) << "at " << time;
        EXPECT_EQ(kept.slots()[0].picture, fresh.slots()[0].picture) << "at " << time;
    }
}
