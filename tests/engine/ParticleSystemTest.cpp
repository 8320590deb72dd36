/*
 * Checks how particles are born, age, move, draw and load from effect files. Most tests call
 * update() themselves with fixed steps, so the system needs no stage and the expected counts can
 * be worked out by hand. A plain config from still() is altered where a test needs it, run()
 * advances the time, and centres() draws into a list that the test may then examine vertex by
 * vertex. The file tests point the assets root at a temporary folder, and the last test lets the
 * engine's own frames drive the system.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "TempFolder.h"
#include "engine/particles/FlowerEffect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"
#include "engine/system/Files.h"

namespace {

// Steady particles that neither move nor vary, so that counts and places are exact.
eng::ParticleConfig still(float rate, int max, float life) {
    eng::ParticleConfig config;
    config.emissionRate = rate;
    config.maxParticles = max;
    config.lifespan = life;
    config.startSize = 4;
    return config;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    // The texture cache and the release pool are shared by the whole process. Emptying them keeps
    // a texture loaded from one test's folder from answering to the same path in a later test.
    void TearDown() override {
        eng::TextureCache::shared().removeAll();
        eng::ReleasePool::shared().drain();
    }
    static void run(eng::ParticleSystem* system, int steps, float dt) {
        for (int i = 0; i < steps; ++i) system->update(dt);
    }
    // The centres of the drawn particles.
    std::vector<eng::Vec2> centres(eng::Node* root) {
        // Without this the vertices of an earlier call would be counted again.
        list.clear();
        root->visit(list, eng::Affine::identity(), true);
        std::vector<eng::Vec2> out;
        // Each particle is four vertices, of which the first and last are opposite corners, so
        // their mean is the centre. Adding 3 to the index, rather than taking it off the unsigned
        // size, also keeps an empty list from wrapping round.
        for (std::size_t i = 0; i + 3 < list.vertices().size(); i += 4) {
            const eng::Vertex& a = list.vertices()[i];
            const eng::Vertex& d = list.vertices()[i + 3];
            out.push_back({(a.x + d.x) / 2, (a.y + d.y) / 2});
        }
        return out;
    }
    // A member rather than a local, so that tests can look at vertices and batches after centres()
    // returns.
    eng::DrawList list;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsLimit) {
    // At 4 a second and 1 s of life, births and deaths balance at 4 alive. Three steps of 0.05 s
    // at 10 a second make 1.5 births, of which one is whole. With no rate, 20 over 2 s gives 10 a
    // second, hence 10 after 1 s.
    const struct {
        float rate;
        int max;
        float life;
        int steps;
        float dt;
        std::size_t expected;
    } cases[] = {
        {4, 100, 10, 8, 0.25f, 8},    // one a step
        {4, 5, 10, 8, 0.25f, 5},      // full
        {4, 100, 1, 40, 0.25f, 4},    // as many die as are born
        {10, 100, 10, 3, 0.05f, 1},   // births wait for a whole particle
        {0, 20, 2, 4, 0.25f, 10},     // no rate: max over life, 10 a second
        {100, 100, 10, 1, 0.5f, 50},  // a long frame makes up its births at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " " << c.max << " " << c.life);
        eng::Ref<eng::ParticleSystem> system =
            eng::ParticleSystem::create(still(c.rate, c.max, c.life), nullptr);
        run(system, c.steps, c.dt);
        EXPECT_EQ(system->particleCount(), c.expected);
    }
}

TEST_F(ParticleSystemTest, DurationStopsEmittingAndResetStartsAgain) {
    eng::ParticleConfig config = still(4, 100, 10);
    config.duration = 1;
    eng::Ref<eng::ParticleSystem> system = eng::ParticleSystem::create(config, nullptr);
    run(system, 4, 0.25f);
    EXPECT_FALSE(system->isActive());
    run(system, 4, 0.25f);
    // The emitter stopped after 1 s with 4 births. They live 10 s, so all are still there after
    // the second.
    EXPECT_EQ(system->particleCount(), 4u);

    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // A reset drops the living particles as well as starting the emitter's time anew.
    EXPECT_EQ(system->particleCount(), 0u);
    run(system, 2, 0.25f);
    EXPECT_EQ(system->particleCount(), 2u);
    system->stopSystem();
    run(system, 2, 0.25f);
    // Stopping, unlike a reset, ends only the births: the two living particles stay.
    EXPECT_EQ(system->particleCount(), 2u);
}

TEST_F(ParticleSystemTest, FinishedSystemWithAutoRemoveLeavesItsParent) {
    eng::ParticleConfig config = still(4, 100, 0.5f);
    config.duration = 0.5f;
    for (bool autoRemove : {true, false}) {
        eng::Ref<eng::Node> parent = eng::Node::create();
        // The Ref keeps the system readable after its parent has dropped it.
        eng::Ref<eng::ParticleSystem> system = eng::ParticleSystem::create(config, nullptr);
        system->setAutoRemoveOnFinish(autoRemove);
        parent->addChild(system);
        run(system, 2, 0.25f);  // the emitter stops; its last particle lives 0.5 s more
        EXPECT_FALSE(system->isActive());
        run(system, 1, 0.25f);
        // At 0.75 s the particle born at 0.5 s is still alive, so even with auto-remove the system
        // has to stay.
        EXPECT_EQ(parent->childCount(), 1u);
        run(system, 1, 0.25f);
        EXPECT_EQ(system->particleCount(), 0u);
        EXPECT_EQ(parent->childCount(), autoRemove ? 0u : 1u);
    }
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAMovingEmitter) {
    for (auto type : {eng::ParticlePositionType::Free, eng::ParticlePositionType::Relative}) {
        eng::ParticleConfig config = still(4, 100, 10);
        config.positionType = type;
        eng::Ref<eng::Node> layer = eng::Node::create();
        // The layer's offset shows in the drawn centres: an emitter at x 100 draws at 110.
        layer->setPosition(10, 0);
        eng::ParticleSystem* system = eng::ParticleSystem::create(config, nullptr);
        layer->addChild(system);
        system->setPosition(100, 100);
        run(system, 1, 0.25f);
        system->setPosition(200, 100);
        run(system, 1, 0.25f);
        std::vector<eng::Vec2> at = centres(layer);
        ASSERT_EQ(at.size(), 2u);
        const bool free = type == eng::ParticlePositionType::Free;
        // The older particle comes first. Free, it stays at 110 where it was born; relative, it
        // moves along with the emitter to 210.
        EXPECT_EQ(at[0], eng::Vec2(free ? 110 : 210, 100));
        EXPECT_EQ(at[1], eng::Vec2(210, 100));
    }
}

TEST_F(ParticleSystemTest, ParticlesMoveFadeAndGrowOverTheirLife) {
    eng::ParticleConfig config = still(4, 100, 1);
    config.angle = 0;
    config.speed = 10;
    config.gravityY = -8;
    config.startSize = 2;
    config.endSize = 6;
    config.startColor = {1, 0, 0, 1};
    config.endColor = {1, 0, 0, 0};
    config.additive = true;
    eng::Ref<eng::ParticleSystem> system = eng::ParticleSystem::create(config, nullptr);
    run(system, 1, 0.25f);  // born
    // Stopping right after the first birth leaves a single particle to follow.
    system->stopSystem();
    run(system, 2, 0.25f);  // half its life
    centres(system);
    ASSERT_EQ(list.vertices().size(), 4u);
    const eng::Vertex& a = list.vertices()[0];
    const eng::Vertex& d = list.vertices()[3];
    // The step that gives birth doesn't move or age the particle, so only the two later steps
    // count: 10 times 0.5 s is 5.
    EXPECT_NEAR((a.x + d.x) / 2, 10 * 0.5f, 1e-4);
    // Velocity changes before the place does: -2 for the first quarter second and -4 for the
    // second give -0.5 - 1 = -1.5.
    EXPECT_NEAR((a.y + d.y) / 2, -8 * (0.25f * 0.25f + 0.5f * 0.25f), 1e-4);  // per-step gravity
    EXPECT_NEAR(d.x - a.x, 4, 1e-4);
    // Alpha is halfway from 1 to 0, and 127.5 rounds to 128. The red is multiplied by that alpha,
    // so it is 128 too, not 255.
    EXPECT_EQ(a.color, (eng::Color4{128, 0, 0, 128}));
    EXPECT_EQ(list.batches()[0].blend, eng::Blend::Additive);
}

TEST_F(ParticleSystemTest, EffectFileNamesItsPictureBesideIt) {
    testutil::TempFolder assets;
    eng::Files::setAssetsRoot(assets.path());
    // The folder has to exist before the picture can be saved into it.
    std::filesystem::create_directories(assets.file("particles"));
    // Two by two pixels of four bytes each make the 16.
    ASSERT_TRUE((eng::Image{2, 2, std::vector<std::uint8_t>(16, 255)})
                    .savePng(assets.file("particles/spark.png")));
    assets.write("particles/shine.plist",
                 "<plist><dict><key>texture</key><string>spark.png</string>"
                 "<key>maxParticles</key><integer>30</integer>"
                 "<key>angle</key><real>45.5</real>"
                 "<key>endSize</key><real>-1</real>"
                 "<key>startColor</key><string>1 0.5 0 1</string>"
                 "<key>additive</key><true/>"
                 "<key>positionType</key><string>relative</string></dict></plist>");
    eng::Ref<eng::ParticleSystem> system = eng::ParticleSystem::create("particles/shine.plist");
    ASSERT_TRUE(system);
    // The file says only spark.png, and the name is looked up in the effect's own folder. The
    // cache returning the same texture for the full path proves it.
    EXPECT_EQ(system->texture(), eng::TextureCache::shared().get("particles/spark.png"));
    const eng::ParticleConfig& config = system->config();
    EXPECT_EQ(config.maxParticles, 30);
    EXPECT_FLOAT_EQ(config.angle, 45.5f);
    EXPECT_EQ(config.endSize, eng::ParticleConfig::kKeepStartSize);
    EXPECT_FLOAT_EQ(config.startColor.g, 0.5f);
    EXPECT_TRUE(config.additive);
    EXPECT_EQ(config.positionType, eng::ParticlePositionType::Relative);
    // The file has no duration key, so the default applies.
    EXPECT_EQ(config.duration, eng::ParticleConfig::kForEver);
}

TEST_F(ParticleSystemTest, MalformedEffectIsNullAndOneLine) {
    testutil::TempFolder assets;
    eng::Files::setAssetsRoot(assets.path());
    // No such picture is in the folder, yet rows with another fault must log the effect's name and
    // not the picture's. So the values have to be checked before the texture is loaded.
    const char* kTexture = "<key>texture</key><string>spark.png</string>";
    const struct {
        const char* what;
        std::string body;
    } cases[] = {
        {"truncated", std::string("<plist><dict>") + kTexture + "<key>angle</key><real>4"},
        {"text where a number goes", std::string("<plist><dict>") + kTexture +
                                         "<key>angle</key><string>up</string></dict></plist>"},
        {"bad colour", std::string("<plist><dict>") + kTexture +
                           "<key>endColor</key><string>1 1</string></dict></plist>"},
        {"unknown position type", std::string("<plist><dict>") + kTexture +
                                      "<key>positionType</key><string>x</string></dict></plist>"},
        {"too many particles", std::string("<plist><dict>") + kTexture +
                                   "<key>maxParticles</key><real>1e9</real></dict></plist>"},
        {"no texture", "<plist><dict><key>angle</key><real>4</real></dict></plist>"},
        {"missing texture", std::string("<plist><dict>") + kTexture + "</dict></plist>"},
        {"not a dict", "<plist><array/></plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        assets.write("fx.plist", c.body);
        testutil::LogCapture log;
        EXPECT_EQ(eng::ParticleSystem::create("fx.plist"), nullptr);
        // One line a failure: a fault reported by an inner step must not be reported again further
        // out.
        EXPECT_EQ(log.lines().size(), 1u);
        // When the picture is what's missing, the line names the picture instead of the effect
        // file.
        EXPECT_EQ(log.count(c.what == std::string("missing texture") ? "spark.png" : "fx.plist"),
                  1);
    }
}

TEST_F(ParticleSystemTest, FlowerEffectNeedsNoFile) {
    eng::Ref<eng::FlowerEffect> flowers = eng::FlowerEffect::create();
    ASSERT_TRUE(flowers);
    EXPECT_EQ(flowers->config().positionType, eng::ParticlePositionType::Free);
    const eng::Image& picture = flowers->texture()->image();
    ASSERT_FALSE(picture.empty());
    // Pixels are rows of four bytes with alpha last. In a picture 8 wide, the alpha of (1, 2) is
    // at (2 * 8 + 1) * 4 + 3 = 71.
    auto alpha = [&](int x, int y) { return picture.pixels[(y * picture.width + x) * 4 + 3]; };
    EXPECT_EQ(alpha(picture.width / 2, picture.height / 2), 255);
    EXPECT_EQ(alpha(0, 0), 0);
    // Premultiplied: no channel outshines its alpha.
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4) {
        for (int k = 0; k < 3; ++k) ASSERT_LE(picture.pixels[i + k], picture.pixels[i + 3]);
    }
    flowers->config().lifespan = 0.5f;
    flowers->config().lifespanVariance = 0.2f;
    // Ten steps cover a sixth of a second, less than even 0.5 - 0.2 = 0.3 s of life, so the
    // particles born are still alive.
    run(flowers, 10, 1.0f / 60);
    EXPECT_GT(flowers->particleCount(), 0u);
}

using ParticlesOnStage = enginetest::EngineTest;

TEST_F(ParticlesOnStage, RunOnlyOnStageAndLeaveFromTheirOwnUpdate) {
    eng::Scene* scene = stage();
    eng::ParticleConfig config = still(60, 100, 0.1f);
    config.duration = 0.5f;
    eng::Ref<eng::ParticleSystem> system = eng::ParticleSystem::create(config, nullptr);
    system->setAutoRemoveOnFinish(true);
    frames(3);
    EXPECT_EQ(system->particleCount(), 0u);  // not on stage yet

    scene->addChild(system);
    system->setPosition(100, 200);
    frames(3);
    // At 60 a second, three frames give three births, one a frame. The frames spent off stage add
    // none.
    EXPECT_EQ(system->particleCount(), 3u);
    EXPECT_EQ(director.lastFrame().vertices().size(), 4u * 3);
    // Emitting for 0.5 s and a last life of 0.1 s take about 36 frames, so 60 see the system out.
    // It then leaves the scene from inside its own update.
    frames(60);
    EXPECT_EQ(system->parent(), nullptr);
    EXPECT_EQ(scene->childCount(), 0u);
}

}  // namespace
