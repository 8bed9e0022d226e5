// The per-creature layout tables, value by value as they were laid out on screen.

#include "game/home/CatalogueTables.hpp"

namespace game::catalogue {

// creatureScale: the scale of the sprite wherever the creature is drawn at its normal size.
std::vector<LayoutRow> creatureScaleRows()
{
    // Every creature, eggs included, stands in exactly one row here. To change a scale, move the
    // key instead of adding it to a second row: the rows run upward and tableFrom keeps the first
    // value, so falquin added under 1.1 but left under 1 would still be drawn at 1. Keys are
    // matched exactly, capitals included, so "cindralow" would not find cindrAlow.
    return {
        {1,
         {"cresslo", "falquin", "ferroBrand", "lorrodel", "osserOth", "ostraVine", "parvendo",
          "pinnabel", "quenlip", "shadeWick", "tenebRaxis", "thuvrel", "verdasso", "wendrip",
          "wulfrane"}},
        {1.1,
         {"caraPexis", "clikkard", "fiddrel", "grivalde", "smerlo", "srrvokin", "voltreska",
          "wispell"}},
        {1.2,
         {"brontell", "dravolle", "dravolleEgg", "duskoRven", "falquinEgg", "fanghOlt",
          "flarrowen", "gillomar", "holvarin", "iroNvaunt", "liravonne", "morthAvel",
          "smerloEgg", "tobrisk", "tobriskEgg", "undrevis", "vastrokaNe"}},
        {1.3, {"nocthrell", "ostraVineEgg", "quenlipEgg"}},
        {1.5,
         {"brinDoval", "brunnock", "cindrAlow", "cobalTrix", "elowisse", "esvandrel",
          "havRestel", "nyrelle", "plumaret", "pyrondel", "quivlet", "rubrosk", "skitrel",
          "snarlisk", "solbrEnth", "sorvelith", "tholgaran", "tuskavel"}},
        {1.8, {"kythrevan", "lumavere", "skyvarren"}},
        {2.3, {"borrakin", "mirelisk", "pelerath", "quorinne", "venspire"}},
    };
}

// homeY, as offsets from the centre line of the home screen (y 576); up is negative.
std::vector<LayoutRow> homeYOffsetRows()
{
    // buildLayoutTables adds 576 to each value, so enter offsets here, not screen positions. The
    // results run from 476 for flarrowen (576 - 100) to 741 for dravolle (576 + 165). returnToIdle
    // sets this y, and the walk changes only x, so the creature keeps its height while it moves.
    // The keys are the same as in creatureScaleRows; a new creature needs a row in both.
    return {
        {-100, {"flarrowen"}},
        {5, {"lumavere"}},
        {30, {"grivalde", "osserOth", "pinnabel", "undrevis"}},
        {62, {"nocthrell"}},
        {70,
         {"caraPexis", "cobalTrix", "ferroBrand", "iroNvaunt", "liravonne", "morthAvel",
          "tenebRaxis"}},
        {80, {"cresslo"}},
        {87, {"wulfrane"}},
        {90, {"clikkard"}},
        {100,
         {"borrakin", "brinDoval", "brunnock", "dravolleEgg", "elowisse", "esvandrel",
          "falquinEgg", "fanghOlt", "havRestel", "kythrevan", "lorrodel", "mirelisk",
          "nyrelle", "ostraVineEgg", "pelerath", "plumaret", "quenlipEgg", "quivlet",
          "quorinne", "rubrosk", "skitrel", "skyvarren", "smerloEgg", "snarlisk", "solbrEnth",
          "sorvelith", "tholgaran", "tobriskEgg", "tuskavel", "venspire", "verdasso",
          "voltreska"}},
        {105, {"brontell", "duskoRven"}},
        {118, {"srrvokin", "wispell"}},
        {120, {"vastrokaNe"}},
        {122, {"holvarin"}},
        {125, {"fiddrel"}},
        {130, {"cindrAlow", "parvendo", "pyrondel", "shadeWick", "thuvrel"}},
        {140, {"wendrip"}},
        {143, {"smerlo", "tobrisk"}},
        {160, {"falquin", "gillomar", "ostraVine", "quenlip"}},
        {165, {"dravolle"}},
    };
}

// statsCardScale: the scale on the stats card.
std::vector<LayoutRow> statsCardScaleRows()
{
    // These scales are stored as they stand and not derived from creatureScale, so changing one
    // table leaves the other alone. The two can differ either way: borrakin goes from 2.3 down to
    // 1, dravolle from 1.2 up to 1.4, while cindrAlow has 1.5 in both. ostraVineEgg has no row, so
    // a look-up for it gives no value.
    return {
        {0.6, {"fanghOlt", "lorrodel", "vastrokaNe"}},
        {0.65, {"osserOth"}},
        {0.7, {"ferroBrand", "holvarin", "srrvokin", "tenebRaxis", "voltreska", "wulfrane"}},
        {0.75, {"flarrowen", "undrevis"}},
        {0.8, {"caraPexis", "cresslo", "grivalde", "iroNvaunt", "morthAvel", "pinnabel", "verdasso"}},
        {0.9,
         {"brontell", "clikkard", "cobalTrix", "duskoRven", "nocthrell", "shadeWick", "smerlo",
          "thuvrel", "wispell"}},
        {1,
         {"borrakin", "brunnock", "dravolleEgg", "elowisse", "esvandrel", "falquin",
          "falquinEgg", "fiddrel", "gillomar", "havRestel", "kythrevan", "liravonne",
          "mirelisk", "nyrelle", "parvendo", "pelerath", "plumaret", "quenlipEgg", "quivlet",
          "quorinne", "rubrosk", "skitrel", "smerloEgg", "snarlisk", "sorvelith", "tholgaran",
          "tobriskEgg", "tuskavel", "venspire", "wendrip"}},
        {1.1, {"brinDoval", "ostraVine", "quenlip", "solbrEnth"}},
        {1.2, {"lumavere", "tobrisk"}},
        {1.25, {"skyvarren"}},
        {1.4, {"dravolle"}},
        {1.5, {"cindrAlow", "pyrondel"}},
    };
}

// statsCardY: y on the stats card, before the card adds 90.
std::vector<LayoutRow> statsCardYRows()
{
    // The 90 is not included here, so take it off a position measured on screen before entering
    // it: the common 440 ends at 530, flarrowen's 390 at 480 and wispell's 460 at 550. A creature
    // missing from this table does not fall back to 440; lookUp gives no value. The keys match
    // those of statsCardScaleRows, again without ostraVineEgg.
    return {
        {390, {"flarrowen"}},
        {400, {"pinnabel"}},
        {415, {"grivalde"}},
        {420, {"osserOth", "wulfrane"}},
        {430, {"brontell", "clikkard", "duskoRven", "lumavere"}},
        {440,
         {"borrakin", "brinDoval", "brunnock", "caraPexis", "cindrAlow", "cobalTrix",
          "cresslo", "dravolle", "dravolleEgg", "elowisse", "esvandrel", "falquin",
          "falquinEgg", "fanghOlt", "ferroBrand", "fiddrel", "gillomar", "havRestel",
          "holvarin", "iroNvaunt", "kythrevan", "liravonne", "lorrodel", "mirelisk",
          "morthAvel", "nyrelle", "ostraVine", "parvendo", "pelerath", "plumaret", "pyrondel",
          "quenlip", "quenlipEgg", "quivlet", "quorinne", "rubrosk", "shadeWick", "skitrel",
          "skyvarren", "smerlo", "smerloEgg", "snarlisk", "solbrEnth", "sorvelith", "srrvokin",
          "tenebRaxis", "tholgaran", "thuvrel", "tobrisk", "tobriskEgg", "tuskavel",
          "undrevis", "vastrokaNe", "venspire", "verdasso", "voltreska", "wendrip"}},
        {445, {"nocthrell"}},
        {460, {"wispell"}},
    };
}

// statsCardX: x on the stats card.
std::vector<LayoutRow> statsCardXRows()
{
    // Nearly all creatures lie between 585 and 595; falquinEgg at 440 is the one far to the left,
    // while the other eggs listed share 585. The keys are the same as in the other two stats-card
    // tables, so a creature added to one of them needs a row in all three to have a full set of
    // values.
    return {
        {440, {"falquinEgg"}},
        {585,
         {"borrakin", "brunnock", "clikkard", "cresslo", "dravolle", "dravolleEgg", "elowisse",
          "esvandrel", "falquin", "fanghOlt", "ferroBrand", "fiddrel", "flarrowen", "gillomar",
          "grivalde", "havRestel", "kythrevan", "liravonne", "lorrodel", "lumavere",
          "mirelisk", "nocthrell", "nyrelle", "osserOth", "ostraVine", "parvendo", "pelerath",
          "plumaret", "quenlip", "quenlipEgg", "quivlet", "quorinne", "rubrosk", "shadeWick",
          "skitrel", "skyvarren", "smerlo", "smerloEgg", "snarlisk", "sorvelith", "srrvokin",
          "tenebRaxis", "tholgaran", "thuvrel", "tobrisk", "tobriskEgg", "tuskavel",
          "undrevis", "vastrokaNe", "venspire", "verdasso", "wendrip", "wispell"}},
        {590,
         {"brinDoval", "caraPexis", "cindrAlow", "cobalTrix", "holvarin", "iroNvaunt",
          "morthAvel", "pinnabel", "pyrondel", "solbrEnth", "voltreska"}},
        {595, {"brontell", "duskoRven", "wulfrane"}},
    };
}

// battleX: x of the sprite's centre in the battle layouts turned by 90 degrees.
std::vector<LayoutRow> battleXRows()
{
    // With the layout turned, height on the home screen shows up as x: flarrowen, highest there at
    // offset -100, has the largest x, 300, and dravolle, lowest at 165, the smallest, 105.5. It is
    // no formula, though: falquin and gillomar share offset 160 but stand at 115 and 130, so a
    // changed home offset does not carry over. None of the six eggs has a row, and getXOppLocation
    // gives no value for them.
    return {
        {105.5, {"dravolle"}},
        {115, {"falquin"}},
        {116, {"ostraVine", "quenlip"}},
        {127, {"tobrisk"}},
        {130, {"gillomar"}},
        {133.5, {"smerlo"}},
        {134.5, {"parvendo"}},
        {138, {"wendrip"}},
        {147, {"cindrAlow", "fiddrel", "pyrondel"}},
        {150, {"holvarin"}},
        {155.5, {"wispell"}},
        {159, {"shadeWick", "thuvrel"}},
        {160, {"kythrevan"}},
        {170, {"brontell", "duskoRven", "voltreska"}},
        {178.5, {"clikkard"}},
        {180,
         {"cobalTrix", "cresslo", "fanghOlt", "quivlet", "rubrosk", "srrvokin", "vastrokaNe",
          "verdasso"}},
        {190, {"brinDoval", "havRestel", "solbrEnth"}},
        {195, {"skyvarren"}},
        {200,
         {"borrakin", "brunnock", "elowisse", "esvandrel", "ferroBrand", "liravonne",
          "mirelisk", "nyrelle", "pelerath", "plumaret", "quorinne", "skitrel", "snarlisk",
          "sorvelith", "tenebRaxis", "tholgaran", "tuskavel", "venspire"}},
        {209, {"caraPexis"}},
        {210, {"lorrodel"}},
        {211, {"nocthrell"}},
        {216, {"undrevis"}},
        {230, {"iroNvaunt", "morthAvel"}},
        {235, {"wulfrane"}},
        {242, {"lumavere"}},
        {245, {"grivalde", "osserOth", "pinnabel"}},
        {300, {"flarrowen"}},
    };
}

} // namespace game::catalogue
