/*
 * Holds the fixed table behind the new-creature chooser and hands it out as a read-only view: six
 * egg entries come first, then eight entries whose last value is set to true.
 */
#include "game/care/PetChooser.hpp"

namespace game {

namespace {

constexpr std::array<ChooserLine, 14> kChooserLines = {{
    {"quenlipEgg", "eggs/quenlipEggImage.png", "Quenlip"},
    {"dravolleEgg", "eggs/dravolleEggImage.png", "Dravolle"},
    {"tobriskEgg", "eggs/tobriskEggImage.png", "Tobrisk"},
    {"smerloEgg", "eggs/smerloEggImage.png", "Smerlo"},
    {"falquinEgg", "eggs/falquinEggImage.png", "Falquin"},
    {"ostraVineEgg", "eggs/ostraVineEggImage.png", "ostraVine", 1.5f, 40.0f},
    {"quivlet", "", "Quivlet", 1.5f, 50.0f, true},
    {"rubrosk", "", "Rubrosk", 1.5f, 50.0f, true},
    {"esvandrel", "", "Esvandrel", 1.5f, 50.0f, true},
    {"nyrelle", "", "Nyrelle", 1.5f, 50.0f, true},
    {"brunnock", "", "Brunnock", 1.5f, 50.0f, true},
    {"plumaret", "", "Plumaret", 1.5f, 50.0f, true},
    {"mirelisk", "", "Mirelisk", 1.8f, 50.0f, true},
    {"skitrel", "", "Skitrel", 1.5f, 50.0f, true},
}};

} // namespace

std::span<const ChooserLine> chooserLines()
{
    // The array has static storage, so the returned span stays valid for the whole run of the
    // program.
    return kChooserLines;
}

} // namespace game
