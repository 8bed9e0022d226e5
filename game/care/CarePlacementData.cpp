/*
 * Supplies the raw rows from which carePlacement builds its four maps, each row giving one value
 * and the creatures that share it. The tables group creatures independently, so changing a
 * creature in one leaves its other placements alone. "wulfrane", for instance, has 826 for the
 * dropping's y, 0 for its offset, 80 for the food's x and 740 for the food's y. A new creature
 * needs an entry in every table that is read for it, or the lookup gives no value.
 */
#include "game/care/CarePlacement.hpp"

// The per-creature placement tables of droppings and food.

namespace game::care_data {

// poopY: y of a new dropping, by creature key (every key but ostraVineEgg).
std::vector<PlacementRow> poopYRows()
{
    // Keep each key in one row, here and in the tables below: a second entry would be ignored
    // without any error. To move a creature to another height, take its key out of the old row as
    // well. The egg and the grown creature are looked up separately, so "falquin" and "falquinEgg"
    // both appear although they share 776.
    return {
        {776, {"shadeWick", "ostraVine", "duskoRven",  "cindrAlow",   "pyrondel",   "skyvarren", "quenlip",
               "lumavere",  "undrevis",  "parvendo",   "wendrip",     "clikkard",   "dravolle",  "tobrisk",
               "wispell",   "smerlo",    "fiddrel",    "srrvokin",    "thuvrel",    "voltreska", "brontell",
               "holvarin",  "nocthrell", "quenlipEgg", "dravolleEgg", "tobriskEgg", "smerloEgg", "falquinEgg",
               "pinnabel",  "flarrowen", "grivalde",   "cresslo",     "falquin",    "verdasso"}},
        {826, {"wulfrane", "iroNvaunt", "morthAvel"}},
        {836, {"elowisse",  "esvandrel", "borrakin",  "nyrelle",    "brunnock",  "pelerath",   "plumaret",  "tuskavel",
               "quorinne",  "mirelisk",  "venspire",  "skitrel",    "tholgaran", "vastrokaNe", "fanghOlt",  "liravonne",
               "gillomar",  "rubrosk",   "snarlisk",  "havRestel",  "lorrodel",  "quivlet",    "sorvelith", "kythrevan",
               "cobalTrix", "brinDoval", "solbrEnth", "tenebRaxis", "caraPexis", "ferroBrand", "osserOth"}},
    };
}

// poopOffsetX: how far from the creature's edge a new dropping lands (no eggs: an egg never drops).
std::vector<PlacementRow> poopOffsetXRows()
{
    // The sign matters: a positive distance and a negative one lie on opposite sides of the
    // creature's edge. "ostraVine" has 40 and "nocthrell" has -200, which puts their droppings 240
    // apart when measured from each one's own edge. The row for 0 is needed too, because a
    // creature left out would have no offset at all rather than an offset of 0.
    return {
        {40, {"elowisse",  "esvandrel", "borrakin",  "nyrelle",   "brunnock",  "pelerath",   "plumaret",  "tuskavel",
              "quorinne",  "mirelisk",  "venspire",  "skitrel",   "tholgaran", "vastrokaNe", "fanghOlt",  "liravonne",
              "gillomar",  "rubrosk",   "snarlisk",  "havRestel", "lorrodel",  "quivlet",    "sorvelith", "kythrevan",
              "cobalTrix", "brinDoval", "solbrEnth", "ostraVine", "quenlip",   "falquin"}},
        {30, {"parvendo", "clikkard", "dravolle", "tobrisk", "smerlo", "cresslo"}},
        {0, {"cindrAlow", "pyrondel", "wendrip", "wulfrane", "pinnabel"}},
        {-10, {"shadeWick", "skyvarren", "wispell", "thuvrel", "flarrowen"}},
        {-20, {"fiddrel", "verdasso"}},
        {-50,
         {"tenebRaxis", "duskoRven", "undrevis", "voltreska", "brontell", "caraPexis", "grivalde", "ferroBrand",
          "osserOth", "iroNvaunt", "morthAvel"}},
        {-100, {"lumavere", "srrvokin", "holvarin"}},
        {-200, {"nocthrell"}},
    };
}

// foodX: x of the food while the creature eats (no eggs: an egg never eats).
std::vector<PlacementRow> foodXRows()
{
    // These are positions and not distances, unlike the dropping offsets above, so a smaller
    // number puts the food further left. The range runs from 140 down to 30 for "holvarin".
    // Sharing a row here says nothing about height: "fanghOlt" and "tenebRaxis" both have 70 here
    // and 720 in foodY, while "wulfrane" and "osserOth" share 80 and 740.
    return {
        {140, {"elowisse",  "esvandrel", "borrakin",  "nyrelle",   "brunnock",  "pelerath",   "plumaret",  "tuskavel",
               "quorinne",  "mirelisk",  "venspire",  "skitrel",   "tholgaran", "vastrokaNe", "liravonne", "gillomar",
               "rubrosk",   "snarlisk",  "havRestel", "lorrodel",  "quivlet",   "sorvelith",  "kythrevan", "cobalTrix",
               "solbrEnth", "brinDoval", "ostraVine", "cindrAlow", "pyrondel",  "quenlip",    "lumavere",  "parvendo",
               "wendrip",   "clikkard",  "dravolle",  "tobrisk"}},
        {120, {"fiddrel", "nocthrell"}},
        {100,
         {"shadeWick", "duskoRven", "skyvarren", "undrevis", "wispell", "smerlo", "srrvokin", "thuvrel", "voltreska",
          "brontell", "pinnabel", "cresslo", "falquin", "verdasso"}},
        {90, {"flarrowen", "grivalde"}},
        {80, {"wulfrane", "osserOth"}},
        {70, {"fanghOlt", "tenebRaxis", "ferroBrand"}},
        {50, {"caraPexis", "iroNvaunt", "morthAvel"}},
        {30, {"holvarin"}},
    };
}

// foodY: y of the food before the 100 it is lowered by (four eggs are listed but never read).
std::vector<PlacementRow> foodYRows()
{
    // The shift of 100 is applied after the lookup, so it must not be worked into these numbers as
    // well. A change to a value moves the food by the same amount: raising "undrevis" from 750 to
    // 760 shifts its food by 10. The keys "ostraVineEgg" and "falquinEgg" have no row and give no
    // value.
    return {
        {680,
         {"ostraVine", "cindrAlow", "pyrondel", "skyvarren", "quenlip", "lumavere", "quenlipEgg", "dravolleEgg",
          "tobriskEgg", "smerloEgg", "falquin", "verdasso"}},
        {700, {"parvendo", "fiddrel", "nocthrell"}},
        {710,
         {"shadeWick", "duskoRven", "wendrip", "dravolle", "tobrisk", "wispell", "smerlo", "srrvokin", "thuvrel",
          "voltreska", "brontell", "holvarin"}},
        {720,
         {"elowisse",  "esvandrel",  "borrakin",  "nyrelle",    "brunnock",  "pelerath",   "plumaret",  "tuskavel",
          "quorinne",  "mirelisk",   "venspire",  "skitrel",    "tholgaran", "vastrokaNe", "fanghOlt",  "liravonne",
          "gillomar",  "rubrosk",    "snarlisk",  "havRestel",  "lorrodel",  "quivlet",    "sorvelith", "kythrevan",
          "cobalTrix", "solbrEnth",  "brinDoval", "tenebRaxis", "clikkard",  "pinnabel",   "flarrowen", "caraPexis",
          "grivalde",  "ferroBrand", "iroNvaunt", "morthAvel"}},
        {740, {"wulfrane", "osserOth", "cresslo"}},
        {750, {"undrevis"}},
    };
}

} // namespace game::care_data
