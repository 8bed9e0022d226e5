// The art direction of every creature: each family has one body plan and one line colour,
// later forms grow bigger and gain parts, forks tint the colour (the unhappy branch darker),
// and the black variants wear the dark colours of their own line.

#include "tools/assetgen/CreatureLook.hpp"

#include <array>

namespace assetgen {

namespace {

struct Row {
    std::string_view key;
    BodyPlan plan;
    int stage;
    int body, belly, accent;
    unsigned features;
};

using enum BodyPlan;

constexpr std::array<Row, 69> kLooks = {{
    // Quenlip family: little green dragons; the fire branch turns orange, the water branch blue.
    {"quenlip", blob, 1, 0x5fcf6f, 0xf4f0b0, 0xff9d3a, horns | tail},
    {"thuvrel", biped, 2, 0x4cbf6a, 0xf4f0b0, 0xff9d3a, tail | horns},
    {"pyrondel", biped, 3, 0xf08a3c, 0xffe6a0, 0xffd23f, tail | horns | flame},
    {"gillomar", biped, 3, 0x4a8fe0, 0xc6ecff, 0x7ff0ff, tail | fins},
    {"brontell", biped, 4, 0xe0603a, 0xffe0a0, 0xffd23f, tail | horns | spikes | flame},
    {"liravonne", biped, 4, 0xe86aa8, 0xffe0f0, 0xffd23f, tail | horns | wings},
    {"undrevis", biped, 4, 0x3a6fd0, 0xb8e4ff, 0x7ff0ff, tail | fins | spikes},
    {"skyvarren", biped, 4, 0x6ab8f0, 0xeaf8ff, 0xffffff, tail | wings | fins},
    {"ferroBrand", biped, 5, 0xc84a32, 0xffd890, 0xb8c4d0, tail | horns | spikes | armour | flame},
    {"osserOth", biped, 5, 0x8a5ab0, 0xe8d8c0, 0xf0e8d8, tail | horns | spikes | wings},
    {"iroNvaunt", biped, 6, 0x8a96a8, 0xd8e0e8, 0xff7a3a, tail | horns | spikes | armour},
    {"kythrevan", biped, 6, 0xe0b030, 0xfff0b0, 0xff5a5a, tail | horns | spikes | wings | crown},
    // The black variants of the same line: charcoal with ember accents.
    {"ostraVine", blob, 1, 0x4a4660, 0xa8a0c0, 0xff5a5a, horns | tail},
    {"shadeWick", biped, 2, 0x403c58, 0x9890b8, 0xff5a5a, tail | horns},
    {"cindrAlow", biped, 3, 0x3a3650, 0x8a80a8, 0xff6a3a, tail | horns | flame},
    {"duskoRven", biped, 4, 0x34304a, 0x7a70a0, 0xff4a5a, tail | horns | spikes | flame},
    {"tenebRaxis", biped, 5, 0x2e2a44, 0x6a6090, 0xc04aff, tail | horns | spikes | armour | wings},
    {"morthAvel", biped, 6, 0x28243c, 0x5a5080, 0xff3a6a, tail | horns | spikes | armour | wings | crown},
    // Dravolle family: sturdy beasts, sandy to steel blue.
    {"dravolle", blob, 1, 0xd8a060, 0xfff0d0, 0x8a5a3a, ears | tail},
    {"parvendo", quadruped, 2, 0xc89050, 0xfff0d0, 0x8a5a3a, ears | tail},
    {"wulfrane", quadruped, 3, 0x9aa0b8, 0xf0f0f8, 0x5a6080, ears | tail | mane},
    {"holvarin", quadruped, 4, 0x7a88b0, 0xe8ecf8, 0xffd23f, ears | tail | mane | horns},
    {"brinDoval", quadruped, 5, 0x5a70a8, 0xd8e4f8, 0x7ff0ff, ears | tail | mane | horns | armour},
    {"cobalTrix", quadruped, 6, 0x3a5ab8, 0xc8dcff, 0x7ff0ff, ears | tail | mane | horns | armour | spikes},
    // Smerlo family: bright beetles that crackle with charge.
    {"smerlo", blob, 1, 0xf0d040, 0xfff8c0, 0x4a3a2a, antennae},
    {"fiddrel", bug, 2, 0xe8c030, 0xfff0b0, 0x4a3a2a, antennae},
    {"clikkard", bug, 3, 0xe0b020, 0xfff0a0, 0x3a3a5a, antennae | horns},
    {"voltreska", bug, 4, 0xf8d020, 0xfff8c0, 0x3a8aff, antennae | horns | wings},
    {"srrvokin", bug, 4, 0xd84a3a, 0xffd0b0, 0x3a3a3a, antennae | horns | spikes},
    {"caraPexis", bug, 5, 0xe0a018, 0xfff0b0, 0x3a8aff, antennae | horns | wings | armour},
    {"vastrokaNe", bug, 6, 0xc88a10, 0xfff0b0, 0x7ff0ff, antennae | horns | wings | armour | crown},
    // Tobrisk family: soft spirits; the bright line glows gold, the dark one goes navy.
    {"tobrisk", blob, 1, 0xb8a0f0, 0xf4f0ff, 0xffe080, flame},
    {"wendrip", floater, 2, 0xa890f0, 0xf0ecff, 0xffe080, flame},
    {"wispell", floater, 3, 0x9a80f0, 0xf0ecff, 0xffe080, ears | flame},
    {"lumavere", floater, 4, 0xf0e0a0, 0xfffff0, 0xffb040, ears | flame | wings},
    {"nocthrell", floater, 4, 0x3a3a80, 0x8a90d0, 0xffe040, ears | flame | horns},
    {"solbrEnth", floater, 5, 0xffc840, 0xfff8d0, 0xff7030, ears | flame | wings | crown},
    // Falquin family: birds; the happy branch leafy green, the other pink.
    {"falquin", blob, 1, 0xf06a5a, 0xfff0e0, 0xffc040, crest},
    {"cresslo", bird, 2, 0xe8604a, 0xfff0e0, 0xffc040, crest | tail},
    {"verdasso", bird, 3, 0x5ab85a, 0xf0ffe0, 0xffc040, crest | tail | leaf},
    {"pinnabel", bird, 3, 0xf080b8, 0xfff0f8, 0xffc040, crest | tail},
    {"grivalde", bird, 4, 0x3a9a5a, 0xe0f8d0, 0xffc040, crest | tail | leaf | spikes},
    {"flarrowen", bird, 4, 0xff7040, 0xfff0c0, 0xffe040, crest | tail | flame},
    {"fanghOlt", bird, 6, 0x2a7a4a, 0xd0f0c0, 0xffd040, crest | tail | leaf | spikes | crown},
    // Quivlet family: fish that learn to float.
    {"quivlet", fish, 3, 0x4ac8d8, 0xe0fcff, 0xffa040, fins | tail},
    {"sorvelith", fish, 5, 0x2a98c8, 0xd0f4ff, 0xffd040, fins | tail | spikes | crown},
    // Rubrosk family: red stone golems.
    {"rubrosk", biped, 3, 0xc0584a, 0xe8b8a0, 0xffd040, armour},
    {"snarlisk", biped, 4, 0xa84a40, 0xe0b0a0, 0xffd040, armour | spikes},
    {"havRestel", biped, 5, 0x8a3e3a, 0xd8a898, 0xffb040, armour | spikes | horns},
    {"lorrodel", biped, 6, 0x6e3232, 0xd09888, 0xff7040, armour | spikes | horns | crown},
    // Nyrelle family: flower fairies.
    {"nyrelle", floater, 4, 0xffa0c8, 0xfff0f6, 0x80e080, wings | leaf},
    {"elowisse", floater, 5, 0xf080b0, 0xffeef6, 0x60d070, wings | leaf | crown},
    // Esvandrel family: purple imps.
    {"esvandrel", biped, 3, 0x9a60d0, 0xe8d8f8, 0xffd040, horns | tail | ears},
    {"borrakin", biped, 4, 0x7a48b8, 0xe0d0f8, 0xffd040, horns | tail | ears | wings},
    // Brunnock family: tusked boars growing into mammoths.
    {"brunnock", quadruped, 3, 0xa06a40, 0xf0d8b8, 0xfff8e8, ears | tusks | tail},
    {"tuskavel", quadruped, 4, 0x8a5a38, 0xe8d0b0, 0xfff8e8, ears | tusks | tail | mane},
    {"tholgaran", quadruped, 5, 0x6e4a30, 0xe0c8a8, 0xfff8e8, ears | tusks | tail | mane | armour},
    // Plumaret family: blue birds with a plume.
    {"plumaret", bird, 3, 0x5a8af0, 0xeaf2ff, 0xffd040, crest | tail},
    {"pelerath", bird, 4, 0x3a6ae0, 0xe0eaff, 0xffd040, crest | tail | spikes},
    // Mirelisk family: swamp lizards.
    {"mirelisk", quadruped, 3, 0x6aa048, 0xe8f0b0, 0xe0503a, tail | crest},
    {"quorinne", quadruped, 4, 0x4a8a40, 0xe0f0a8, 0xe0503a, tail | crest | spikes},
    // Skitrel family: orange wasps.
    {"skitrel", bug, 3, 0xf09030, 0xfff0c0, 0x3a2a2a, antennae | wings | stinger},
    {"venspire", bug, 4, 0xe06a20, 0xfff0c0, 0x3a2a2a, antennae | wings | stinger | spikes},
    // Eggs: the colour of the line that hatches from them.
    {"quenlipEgg", egg, 0, 0xf4f0d8, 0xffffff, 0x5fcf6f, spots},
    {"dravolleEgg", egg, 0, 0xf4ead0, 0xffffff, 0xd8a060, spots},
    {"tobriskEgg", egg, 0, 0xf0ecff, 0xffffff, 0xb8a0f0, spots},
    {"smerloEgg", egg, 0, 0xfff8d8, 0xffffff, 0xf0d040, spots},
    {"falquinEgg", egg, 0, 0xfff0ea, 0xffffff, 0xf06a5a, spots},
    {"ostraVineEgg", egg, 0, 0x8a86a0, 0xc8c4e0, 0x4a4660, spots},
}};

} // namespace

CreatureLook lookFor(std::string_view key)
{
    for (const Row& row : kLooks) {
        if (row.key == key) {
            return {row.key, row.plan, row.stage, rgb(row.body), rgb(row.belly), rgb(row.accent), row.features};
        }
    }
    return {key, BodyPlan::blob, 1, rgb(0xa0a0a0), rgb(0xe0e0e0), rgb(0x606060), 0};
}

} // namespace assetgen
