/// Trees, clutter and fences: everything that fills a map once its ways are safe.
#pragma once

#include <string>
#include <vector>

#include "bake/maps/canvas.h"

namespace bake::maps {

using Props = std::vector<const Prop*>;

/// Packs the area with props that stand shoulder to shoulder. Neighbours tend to be alike.
void pack(Canvas& canvas, const Props& props, const Region& area, const Dice& dice);

/// Strews props over about `per_mille` of the area. None of them ever closes a way.
void scatter(Canvas& canvas, int per_mille, const Props& props, const Region& area,
             const Dice& dice);

/// Like scatter, as many as fit while staying `gap` tiles apart: lamps, an avenue.
void space_out(Canvas& canvas, int gap, const Props& props, const Region& area, const Dice& dice);

/// Lays out up to `count` beds of `soil`, each planted with one of the crops.
void plant_beds(Canvas& canvas, int count, const Terrain& soil, const Props& crops,
                const Region& area, const Dice& dice);

/// Fences the area with the props `kind`_post, _rail and _side, leaving gaps for the ways.
void fence(Canvas& canvas, const std::string& kind, const Region& area);

/// Gives each hidden item that stands in the open one of the props to lie in.
void hide_items(Canvas& canvas, const Props& props, const Dice& dice);

/// Puts a desk, up to three tiles wide, before each counter that has none.
void set_desks(Canvas& canvas, const Props& desks, const Dice& dice);

}  // namespace bake::maps
