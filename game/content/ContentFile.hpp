#pragma once

#include <string>

namespace game::content {

// What kind of thing a content group holds; the generator draws or synthesises each group
// its own way, and the check after the build reads images and sounds differently.
enum class ContentGroup {
    creatureSheet,   // "imageSheets/<key>Sprite.png", cut by a sheet module or equal frames
    poopSheet,       // "imageSheets/poopSprite.png"
    pickSheet,       // "glimmetSelect/...": two frames of one creature, stacked
    silhouette,      // "white/<key>White.png"
    eggImage,        // "eggs/<egg>Image.png"
    foodImage,       // "food/apple.png", "food/pizza.png"
    foodSheet,       // "food/appleSprite.png", "food/pizzaSprite.png"
    button,          // "buttons/..." and "colorButtons/..."
    background,      // "colorBackgrounds/..."
    backgroundThumb, // "colorBackrounds/..." (the folder is spelt so)
    interfaceImage,  // "MISCimages/..."
    figureSheet,     // world people, the nurse and the player's figure
    worldImage,      // other single images of the world ("map/!.png")
    sound,           // "sounds/..."
};

// One file the game names. Sizes are in the file's own pixels. Sheets of equal frames also
// give the frame size and count (two creature sheets have fractional frame heights); sheets
// cut by a module give only the count, the module holds the rectangles.
struct ContentFile {
    std::string path; // exactly as the game names it
    ContentGroup group = ContentGroup::interfaceImage;
    // What the file shows: a creature key, a colour set and button ("red/clean"), an image's
    // own name ("ready"), a sound's name.
    std::string subject;
    int width = 0;
    int height = 0;
    int frameCount = 0; // 0 for a single image
    double frameWidth = 0;
    double frameHeight = 0;

    [[nodiscard]] bool isImage() const { return group != ContentGroup::sound; }
    [[nodiscard]] bool isSheet() const { return frameCount > 0; }
};

} // namespace game::content
