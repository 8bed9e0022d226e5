/*
 * Plays the change from the old creature to the new one over a black cover. zentivolve saves the
 * new key, moves the pet to the centre and hands over to startTimeline, which books the particles,
 * the new form, the flicker and the beam as timers counted from one moment. The beam's frame
 * listener leads on to reveal and then lastStep, which clears the evolving flag. The steps share
 * the silhouettes, cover and beam through members, and their timers and transitions carry the
 * token of m_scope, renewed at each start.
 */
#include "game/battle/EvolutionScene.hpp"

#include "game/Game.hpp"
#include "game/battle/HomeAccess.hpp"
#include "game/battle/SilhouetteTables.hpp"
#include "game/home/ActiveSlot.hpp"
#include "game/home/CreatureSprites.hpp"
#include "game/home/GrowthRules.hpp"

#include <algorithm>
#include <random>

namespace game {

namespace {

constexpr double kFlickerFirstMs = 500.0;
constexpr double kFlickerShrinkMs = 40.0;
constexpr double kFlickerShortestMs = 50.0;
constexpr double kFlickerLengthMs = 5300.0;
constexpr double kParticlesFromMs = 1000.0;
constexpr double kParticlesUntilMs = EvolutionScene::T + 3000.0;
// The beam starts 100 ms after the flicker has settled on the new silhouette.
constexpr double kBeamAtMs = EvolutionScene::T + 5400.0;
constexpr double kFadeMs = 2000.0;
constexpr double kThirtieth = 1000.0 / 30.0;

// The extra 0.4 enlarges only the silhouette of this key; the sprite made in newForm uses the
// plain creature scale.
float silhouetteScale(Game& game, const std::string& key)
{
    return home_access::creatureScale(game, key) + (key == "parvendo" ? 0.4f : 0.0f);
}

void show(const engine::DisplayPtr& obj, bool visible)
{
    if (obj) {
        obj->isVisible = visible;
        // Silhouettes are created with alpha 0, so visibility alone would not bring the new one
        // up.
        obj->alpha = 1.0f;
    }
}

} // namespace

// The beam listener captures this and must not outlive the scene; an id of 0 means that none is
// registered.
EvolutionScene::~EvolutionScene()
{
    if (m_beamListener != 0) {
        m_game.engine.removeEnterFrameListener(m_beamListener);
    }
}

// The delay counts from this call, not from the start of the scene, so a step booked inside
// another step adds to that step's time.
void EvolutionScene::at(double ms, std::function<void()> fn)
{
    m_game.engine.timers().performWithDelay(ms, std::move(fn), 1, m_scope.token());
}

// Without a targetKey the growth rules choose the new creature. With noFightEnd the scene
// recentres the background and does not run the battle's finish; rotated turns the sprite and
// silhouettes by 90 degrees for the battle layout.
void EvolutionScene::zentivolve(std::optional<std::string> targetKey, bool noFightEnd, bool rotated)
{
    m_scope.renew();
    m_noFightEnd = noFightEnd;
    m_rotated = rotated;
    auto& flags = home_access::flags(m_game);
    flags.isZENTIVOLVING = true;
    flags.isActivityRunning = true; // the battle end or the caller clears it

    auto& display = m_game.engine.display();
    const float cx = display.contentWidth * 0.5f;
    const float cy = display.contentHeight * 0.5f;
    m_cover = display.newRect(nullptr, cx, cy, 2000, 2000);
    m_cover->name = "zentivolveCover";
    m_cover->setFillColor(0, 0, 0);
    auto& pet = home_access::petSprite(m_game);
    if (pet) {
        pet->pause();
        pet->setFrame(1);
    }

    auto& slot = home_access::slot(m_game);
    const std::string oldKey = slot.creatureKey();
    // Made before the key changes: the fallback in makeSilhouette asks for the pet's sheet without
    // passing a key, so the old form has to be drawn while the slot still holds it.
    m_oldSilhouette = makeSilhouette(oldKey);
    m_oldSilhouette->name = "oldSilhouette";
    m_oldSilhouette->alpha = 0.0f;

    // The key is saved before anything else is shown: the fork reads today's happiness.
    if (targetKey) {
        slot.setCreatureKey(*targetKey);
    } else {
        home_access::growth(m_game).setNewGlimmet();
    }
    // Read back from the slot because in the second case the growth rules made the choice.
    m_newKey = slot.creatureKey();
    // Cleared so that a silhouette from an earlier run is not shown or removed again; newForm
    // makes the new one. With m_newShown false, the first flicker shows the new form.
    m_newSilhouette.reset();
    m_newShown = false;

    // Without a pet there is no move whose completion could start the timeline, so it starts at
    // once.
    if (!pet) {
        startTimeline();
        return;
    }
    m_game.engine.transitions().to(pet, {.time = moveToCentreMs,
                                         .x = cx,
                                         .y = cy,
                                         .onComplete = [this] { startTimeline(); },
                                         .scope = m_scope.token()});
}

// Tries three sources in turn: a ready white image when the key has a listed size, a polygon
// traced from a sheet frame, and a plain rectangle when the outline is too short. Position, scale
// and rotation are then set the same way for all three.
engine::DisplayPtr EvolutionScene::makeSilhouette(const std::string& key)
{
    auto& display = m_game.engine.display();
    const float x = display.contentWidth * 0.5f - 30.0f;
    const float y = display.contentHeight * 0.5f;
    engine::DisplayPtr silhouette;
    if (const auto size = silhouetteImageSize(key)) {
        silhouette = display.newImageRect(nullptr, "white/" + key + "White.png", size->width, size->height);
    } else {
        auto& sprites = home_access::sprites(m_game);
        const std::string path = sprites.getPetSheetImage();
        const auto sheet = sprites.imageSheet(path, sprites.getPetSheetOptions());
        int frame = 1;
        // The table gives either a frame number or the owner of a sheet module. In the second case
        // the frame is looked up as standing1, and frame 1 is used when the module or the name is
        // not found.
        const OutlineFrame which = outlineFrameByCreature(key);
        if (const auto* number = std::get_if<int>(&which)) {
            frame = *number;
        } else if (const auto* module = m_game.sheets.moduleOf(std::get<NamedOutlineFrame>(which).moduleOwner)) {
            frame = module->getFrameIndex("standing1").value_or(1);
        }
        const auto outline = display.newOutline(2.0f, path, frame, sheet);
        if (outline.size() >= 6) {
            silhouette = display.newPolygon(nullptr, x, y, outline);
        } else {
            // An unreadable sheet still gets a white shape of the frame's size.
            const auto& rect = sheet->frame(frame);
            silhouette = display.newRect(nullptr, x, y, rect.displayWidth(), rect.displayHeight());
        }
        silhouette->setFillColor(1, 1, 1);
    }
    silhouette->x = x;
    silhouette->y = y;
    const float scale = silhouetteScale(m_game, key);
    silhouette->xScale = scale;
    silhouette->yScale = scale;
    if (m_rotated) {
        silhouette->rotation = 90;
    }
    return silhouette;
}

// The steps booked here all count from the same moment. The old silhouette fades in over T,
// newForm runs 200 ms before that ends, the flicker lasts from T + 500 to T + 5300, and the beam
// follows at T + 5400.
void EvolutionScene::startTimeline()
{
    auto& engine = m_game.engine;
    engine.transitions().to(m_oldSilhouette,
                            {.time = T, .easing = engine::easing::inSine, .alpha = 1.0f, .scope = m_scope.token()});
    at(1, [this] {
        if (m_game.isAndroid()) {
            auto& audio = m_game.engine.audio();
            audio.play(audio.loadStream("sounds/zentivolveSong.mp3"));
        }
    });
    at(kParticlesFromMs, [this] { startParticles(); });
    at(kParticlesUntilMs, [this] { m_particlesOn = false; });
    // Has to come before the first flicker, since show skips a null silhouette and the new form
    // would then be missing from the alternation.
    at(T - 200, [this] { newForm(); });
    // An absolute engine time, unlike the delays given to at, because flicker compares it with
    // getTimer.
    m_flickerEndMs = engine.getTimer() + T + kFlickerLengthMs;
    at(T + kFlickerFirstMs, [this] { flicker(kFlickerFirstMs); });
    // The alternation can stop on either silhouette, so the new one is put up explicitly.
    at(T + kFlickerLengthMs, [this] {
        show(m_newSilhouette, true);
        show(m_oldSilhouette, false);
    });
    at(kBeamAtMs, [this] { startBeam(); });
}

// Swaps the pet sprite while the scene still hides it. The new sprite starts with alpha 0 and
// stays invisible until reveal.
void EvolutionScene::newForm()
{
    auto& display = m_game.engine.display();
    const float cx = display.contentWidth * 0.5f;
    const float cy = display.contentHeight * 0.5f;
    // Set only now, after the new key was chosen; setting it earlier would change the happiness
    // which that choice reads.
    home_access::slot(m_game).set(happinessKeys, 6);
    // A reference, so assigning the new sprite also changes what the home screen and later steps
    // see as the pet.
    auto& pet = home_access::petSprite(m_game);
    if (pet) {
        pet->removeSelf();
    }
    const float scale = home_access::creatureScale(m_game, m_newKey);
    pet = home_access::sprites(m_game).newPetSprite(cx, cy, scale, scale);
    pet->name = "petSprite";
    pet->setSequence("standing");
    pet->setFrame(1);
    pet->alpha = 0.0f;
    if (m_rotated) {
        pet->rotation = 90;
    }
    home_access::growth(m_game).updateStats();
    m_newSilhouette = makeSilhouette(m_newKey);
    m_newSilhouette->name = "newSilhouette";
    m_newSilhouette->alpha = 0.0f;
}

// Swaps the two silhouettes and books the next swap 40 ms sooner than the last. The waits run 500,
// 460, 420 and so on down to 60, then stay at 50. Once the end time is reached the call returns
// without booking another.
void EvolutionScene::flicker(double interval)
{
    if (m_game.engine.getTimer() >= m_flickerEndMs) {
        return;
    }
    m_newShown = !m_newShown;
    show(m_newSilhouette, m_newShown);
    show(m_oldSilhouette, !m_newShown);
    const double next = std::max(kFlickerShortestMs, interval - kFlickerShrinkMs);
    at(next, [this, next] { flicker(next); });
}

// Resets the pace for a new run: the gap between squares starts at 100 ms and the reach, which
// shortens their flight, at 0.
void EvolutionScene::startParticles()
{
    m_particlesOn = true;
    m_particleInterval = 100.0;
    m_particleReach = 0.0f;
    particle();
}

void EvolutionScene::particle()
{
    // The timer that is already pending ends the chain here once the flag is cleared; squares in
    // flight still finish and remove themselves.
    if (!m_particlesOn) {
        return;
    }
    m_particleReach = std::min(800.0f, m_particleReach + 5.0f);
    auto& rng = m_game.random;
    const auto draw = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const float side = static_cast<float>(draw(10, 40));
    auto square = m_game.engine.display().newRect(nullptr, static_cast<float>(draw(1, 640)),
                                                  static_cast<float>(draw(1, 1152)), side, side);
    square->setFillColor(1, 1, 1);
    // Looked up for each square, because newForm replaces the sprite while particles are running.
    const auto& pet = home_access::petSprite(m_game);
    const float tx = pet ? pet->x : m_game.engine.display().contentWidth * 0.5f;
    const float ty = pet ? pet->y : m_game.engine.display().contentHeight * 0.5f;
    const int reach = static_cast<int>(m_particleReach);
    // The reach grows by 5 a square up to 800, so flights speed up: the first takes 995 to 1495
    // ms, and from the 160th on they take 200 to 700 ms.
    m_game.engine.transitions().to(square, {.time = static_cast<double>(draw(1000 - reach, 1500 - reach)),
                                            .easing = engine::easing::inSine,
                                            .x = tx,
                                            .y = ty,
                                            .alpha = 0.1f,
                                            .onComplete = [square] { square->removeSelf(); },
                                            .scope = m_scope.token()});
    // Booked before the gap shrinks, so the first wait is the full 100 ms, the next 99, and so on
    // down to 20.
    at(m_particleInterval, [this] { particle(); });
    m_particleInterval = std::max(20.0, m_particleInterval - 1.0);
}

void EvolutionScene::startBeam()
{
    auto& display = m_game.engine.display();
    m_beam = display.newRect(nullptr, display.contentWidth / 2, 0, 25, 0);
    m_beam->name = "evolutionBeam";
    // Anchored at the top edge, so that adding height makes the beam grow downwards only.
    m_beam->anchorY = 0.0f;
    m_beam->setFillColor(1, 1, 1);
    // Set before the listener is added, so the first frame measures its time from the beam's
    // start.
    m_beamLastMs = m_game.engine.getTimer();
    m_beamListener = m_game.engine.addEnterFrameListener([this] { beamFrame(); }, m_scope.token());
}

// Grows the beam by elapsed time, not by frame count: a frame of 33.3 ms adds 10 to the height and
// one of 16.7 ms adds 5. It first lengthens past the content height, then widens by 70 per
// thirtieth of a second until it is wider than the content.
void EvolutionScene::beamFrame()
{
    auto& display = m_game.engine.display();
    const double now = m_game.engine.getTimer();
    const auto thirtieths = static_cast<float>((now - m_beamLastMs) / kThirtieth);
    m_beamLastMs = now;
    m_beam->toFront();
    if (m_beam->height <= display.contentHeight) {
        m_beam->height += 10.0f * thirtieths;
        return;
    }
    m_beam->width += 70.0f * thirtieths;
    if (m_beam->width > display.contentWidth) {
        // Removed before reveal so that reveal runs once; the id is zeroed so that the destructor
        // does not remove it a second time.
        m_game.engine.removeEnterFrameListener(m_beamListener);
        m_beamListener = 0;
        reveal();
    }
}

// Runs when the beam covers the whole content area, so the change from silhouettes to sprite
// happens out of sight.
void EvolutionScene::reveal()
{
    if (m_oldSilhouette) {
        m_oldSilhouette->isVisible = false;
    }
    if (m_newSilhouette) {
        m_newSilhouette->isVisible = false;
    }
    if (auto& pet = home_access::petSprite(m_game)) {
        pet->alpha = 1.0f;
        pet->toFront();
    }
    // The pet was just moved to the front, so the beam has to be raised again or the pet would
    // show before the fade.
    m_beam->toFront();
    auto beam = m_beam;
    m_game.engine.transitions().to(beam, {.time = kFadeMs,
                                          .easing = engine::easing::inSine,
                                          .alpha = 0.0f,
                                          .onComplete =
                                              [this, beam] {
                                                  beam->removeSelf();
                                                  // Booked when the fade ends, so lastStep runs about
                                                  // 4000 ms after reveal.
                                                  at(kFadeMs, [this] { lastStep(); });
                                              },
                                          .scope = m_scope.token()});
}

// Fades the cover away and lets the new creature stand, moving it to its battle place when the
// scene is rotated. The cover and silhouettes are removed when the fade completes.
void EvolutionScene::lastStep()
{
    auto& engine = m_game.engine;
    auto& pet = home_access::petSprite(m_game);
    if (pet) {
        home_access::play(pet, "standing");
        if (m_rotated) {
            engine.transitions().to(
                pet,
                {.time = kFadeMs, .x = home_access::battleX(m_game, m_newKey), .y = 1060.0f, .scope = m_scope.token()});
        }
    }
    auto cover = m_cover;
    auto oldSilhouette = m_oldSilhouette;
    auto newSilhouette = m_newSilhouette;
    engine.transitions().to(cover, {.time = kFadeMs,
                                    .alpha = 0.0f,
                                    .onComplete =
                                        [cover, oldSilhouette, newSilhouette] {
                                            cover->removeSelf();
                                            oldSilhouette->removeSelf();
                                            // The old silhouette is made at every start, but the
                                            // new one exists only once newForm has run, hence the
                                            // check.
                                            if (newSilhouette) {
                                                newSilhouette->removeSelf();
                                            }
                                        },
                                    .scope = m_scope.token()});
    if (m_noFightEnd) {
        // Moved at once, while the cover is still opaque, so the jump is not seen.
        if (auto background = home_access::background(m_game)) {
            background->x = engine.display().contentWidth * 0.5f;
            background->y = engine.display().contentHeight * 0.5f;
        }
    }
    // Timed to the cover's fade, so the evolving flag stays set until the scene has cleared, and
    // the battle's finish follows only after that.
    at(kFadeMs, [this] {
        home_access::flags(m_game).isZENTIVOLVING = false;
        if (!m_noFightEnd) {
            m_game.battle.runFightFinished();
        }
    });
}

} // namespace game
