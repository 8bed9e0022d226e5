#pragma once

#include "tools/assetgen/Canvas.hpp"

#include <string_view>

namespace assetgen {

// The shape a family is built on.
enum class BodyPlan { blob, biped, quadruped, bird, floater, bug, fish, egg };

// Extra parts; a later form keeps its earlier form's parts and adds some.
enum Feature : unsigned {
    ears = 1u << 0,
    horns = 1u << 1,
    wings = 1u << 2,
    tail = 1u << 3,
    spikes = 1u << 4,
    tusks = 1u << 5,
    antennae = 1u << 6,
    crest = 1u << 7,
    fins = 1u << 8,
    mane = 1u << 9,
    crown = 1u << 10,
    flame = 1u << 11,
    leaf = 1u << 12,
    stinger = 1u << 13,
    armour = 1u << 14,
    spots = 1u << 15,
};

// How one creature looks: family body plan, line colours, growth stage (1 to 6, eggs 0).
struct CreatureLook {
    std::string_view key;
    BodyPlan plan = BodyPlan::blob;
    int stage = 1;
    Rgba body;
    Rgba belly;
    Rgba accent;
    unsigned features = 0;
    Rgba eye = rgb(0x1a1030);

    [[nodiscard]] bool has(Feature f) const { return (features & f) != 0; }
};

// The look of a creature key; an unknown key gets a plain grey blob.
CreatureLook lookFor(std::string_view key);

} // namespace assetgen
