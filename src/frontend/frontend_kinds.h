/*
 * Declares the call that adds the front end's kinds to a list.
 */
#pragma once

namespace grimbolt {

class KindList;

void add_frontend_kinds(KindList& list);

}  // namespace grimbolt
