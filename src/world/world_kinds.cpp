/*
 * Registers the building's pieces in the kind list, pairing each kind with its class and the
 * arguments to construct it.
 */
#include "world/world_kinds.h"

#include "runtime/scene/kind_list.h"
#include "world/baslangic.h"
#include "world/building/asansor.h"
#include "world/building/oda_kor.h"
#include "world/building/scenery.h"
#include "world/effects/ps.h"

namespace grimbolt {

void add_world_kinds(KindList& list) {
  const auto add_strip = [&](Kind kind, SpriteId picture, int depth) {
    // The kind goes in twice, as the entry's key and as an argument, because one class serves
    // several kinds.
    list.add<ThemedScenery>(kind, kind, picture, depth);
  };
  add_strip(Kind("duvar"), "spr_duvar"_sprite, depths::wall);
  add_strip(Kind("zemin"), "spr_zemin"_sprite, depths::strip);
  add_strip(kinds::zemin_yol, "spr_zemin_yol"_sprite, depths::strip);
  add_strip(kinds::zemin_tavan, "spr_zemin_tavan"_sprite, depths::strip);
  list.add<ZeminTaban>(kinds::zemin_taban);
  list.add<Pencere1>(Pencere1::own_kind);
  // Passes a reference to the static description instead of copying it.
  list.add<Asansor>(Asansor::first.kind, std::cref(Asansor::first));
  list.add<Asansor>(Asansor::second.kind, std::cref(Asansor::second));
  list.add<OdaKor>(kinds::oda_kor);
  list.add<Ps>(kinds::ps);
  list.add<Baslangic>(kinds::baslangic);
}

}  // namespace grimbolt
