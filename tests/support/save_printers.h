#pragma once

// How a failed assertion prints the save floor's values, as support/pet_printers.h does the pet's.
#include "save/save_file.h"
#include "save/whole_file.h"
#include "support/pet_printers.h"

#include <ostream>

namespace ponipuramu {

inline void PrintTo(KeptBeside::What what, std::ostream* out)
{
    printEnumerator(what, {"Nothing", "OtherVersion", "AlreadyKept", "ForeignLink"}, out);
}

inline void PrintTo(Displaced::Kind kind, std::ostream* out)
{
    printEnumerator(kind, {"File", "Link", "ForeignLink", "NoFile"}, out);
}

} // namespace ponipuramu
