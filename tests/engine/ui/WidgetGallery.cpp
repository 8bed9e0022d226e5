/*
 * Lays out the engine's widgets at fixed coordinates in one new group and returns that group. The
 * list, switches, spinner, fields and text box are created with the group as their parent, while
 * the list's rows and labels are handed to the list itself. Plain rectangles are pushed behind the
 * widgets at the end, where the order of the calls decides the stacking. The alert is raised
 * through the engine rather than the group, so it is not part of what the caller gets back.
 */
#include "tests/engine/ui/WidgetGallery.hpp"

#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Spinner.hpp"
#include "engine/ui/Switch.hpp"
#include "engine/ui/TextBox.hpp"
#include "engine/ui/TextField.hpp"

#include <string>

namespace engine::test {

GroupPtr buildWidgetGallery(Engine& engine)
{
    Display& display = engine.display();
    GroupPtr scene = display.newGroup();
    scene->name = "widgetGallery";
    // Positions are centres, so 320 with a width of 640 covers x from 0 to 640, and 576 with a
    // height of 1152 covers y from 0 to 1152.
    auto back = display.newRect(scene.get(), 320, 576, 640, 1152);
    back->fill = Paint::gradient({0.30f, 0.55f, 0.85f, 1}, {0.10f, 0.20f, 0.40f, 1});

    auto list = ScrollView::create(engine,
                                   {.x = 320,
                                    .y = 200,
                                    .width = 590,
                                    .height = 280,
                                    .backgroundColor = Color{0, 0, 0, 1},
                                    .horizontalScrollDisabled = true,
                                    .name = "galleryList"},
                                   scene.get());
    for (int i = 0; i < 8; ++i) {
        // Rows start without a parent because the list takes them in below. Centres 110 apart with
        // a height of 100 leave gaps of 10: row 0 covers 10 to 110 and row 7, centred at 830, ends
        // at 880, far past the list's height of 280, so there is something to scroll.
        auto row = display.newRect(nullptr, 295, 60 + 110.0f * static_cast<float>(i), 570, 100);
        row->fill = Paint::solid(i % 2 ? Color{0.25f, 0.25f, 0.30f, 1} : Color{0.35f, 0.35f, 0.42f, 1});
        list->insert(row);
        auto label = display.newText(nullptr, "Row " + std::to_string(i + 1), 40, row->y, font::system, 38);
        // Anchoring at the left edge makes x = 40 the start of the text, so labels of different
        // widths line up.
        label->anchorX = 0.0f;
        list->insert(label);
    }
    list->scrollToPosition({.y = -50.0f, .time = 0}); // a row cut by the top edge shows the clip

    Switch::create(engine, {.x = 120, .y = 400, .initialSwitchState = false, .name = "switchOff"}, scene.get());
    Switch::create(engine, {.x = 260, .y = 400, .initialSwitchState = true, .name = "switchOn"}, scene.get());
    auto big =
        Switch::create(engine, {.x = 460, .y = 400, .initialSwitchState = true, .name = "switch2x"}, scene.get());
    // The scale goes on the widget's view after creation; both axes get the same factor, which
    // keeps the proportions.
    big->view()->xScale = big->view()->yScale = 2.0f;

    auto spinner = Spinner::create(engine, {.x = 320, .y = 770, .name = "gallerySpinner"}, scene.get());
    spinner->start();

    TextField::create(engine, {.x = 320, .y = 850, .width = 500, .text = "A text field", .name = "fieldText"},
                      scene.get());
    auto search = TextField::create(
        engine, {.x = 320, .y = 920, .width = 500, .placeholder = "Search", .name = "fieldPlaceholder"}, scene.get());
    search->setFocus(); // shows the focused frame and the caret
    TextBox::create(engine,
                    {.x = 320,
                     .y = 1040,
                     .width = 500,
                     .height = 130,
                     .font = font::pixel,
                     .fontSize = 16,
                     .textColor = {0.8f, 0.8f, 0.8f, 1},
                     .hasBackground = false,
                     .text = "A text box without a background of its own, over a faint "
                             "backing rectangle, wrapping its lines.",
                     .name = "galleryBox"},
                    scene.get());
    auto backing = display.newRect(scene.get(), 320, 1040, 500, 130);
    backing->fill = Paint::solid(1, 1, 1, 0.05f);
    // The last call to toBack ends up lowest. The faint backing goes down first and the opaque
    // gradient after it; swapped, the gradient would cover the backing.
    backing->toBack();
    back->toBack();

    engine.alerts().show("KORVEX", "Are you sure you want to delete file 1?", {"Cancel", "Delete"});
    return scene;
}

} // namespace engine::test
