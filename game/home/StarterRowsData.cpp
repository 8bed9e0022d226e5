/*
 * Supplies the fixed table behind the first-run pick, built on the first call and then shared by
 * later callers through one const reference.
 */
#include "game/home/StarterRows.hpp"

namespace game {

// Row number i maps to element i - 1, so row 6 is rubrosk at element 5; reordering rows changes
// what a row number means.
const std::vector<StarterRow>& starterRows()
{
    // The line tells rows apart, while creature can repeat: quenlipEgg serves both pyrondel and
    // gillomar. The string views point at literals, which last as long as the program.
    static const std::vector<StarterRow> rows = {
        {"quenlipEgg", "pyrondel", "glimmetSelect/pyrondelImageSheet.png", 1.5f, "Pyrondel"},
        {"quenlipEgg", "gillomar", "glimmetSelect/gillomarImageSheet.png", 1.2f, "Gillomar"},
        {"falquinEgg", "pinnabel", "glimmetSelect/pinnabelImageSheet.png", 1.0f, "Pinnabel"},
        {"ostraVineEgg", "cindrAlow", "glimmetSelect/cindrAlowImageSheet.png", 1.5f, "CindrAlow"},
        {"dravolleEgg", "wulfrane", "glimmetSelect/wulfraneImageSheet.png", 1.0f, "Wulfrane"},
        {"rubrosk", "rubrosk", "glimmetSelect/rubroskImageSheet.png", 1.5f, "Rubrosk"},
        {"falquinEgg", "verdasso", "glimmetSelect/verdassoImageSheet.png", 1.0f, "Verdasso"},
        {"tobriskEgg", "wispell", "glimmetSelect/wispellImageSheet.png", 1.0f, "Wispell"},
        {"smerloEgg", "clikkard", "glimmetSelect/clikkardImageSheet.png", 1.0f, "Clikkard"},
        {"quivlet", "quivlet", "glimmetSelect/quivletImageSheet.png", 1.3f, "Quivlet"},
        {"esvandrel", "esvandrel", "glimmetSelect/esvandrelSprite.png", 1.3f, "Esevandrel"},
        {"nyrelle", "nyrelle", "glimmetSelect/nyrelleSprite.png", 1.3f, "Nyrelle"},
        {"brunnock", "brunnock", "glimmetSelect/brunnockSprite.png", 1.3f, "Brunnock"},
        {"plumaret", "plumaret", "glimmetSelect/plumaretSprite.png", 1.3f, "Plumaret"},
        {"mirelisk", "mirelisk", "glimmetSelect/mireliskSprite.png", 1.8f, "Mirelisk"},
        {"skitrel", "skitrel", "glimmetSelect/skitrelSprite.png", 1.3f, "Skitrel"},
    };
    // The static outlives the call, so the reference stays valid.
    return rows;
}

} // namespace game
