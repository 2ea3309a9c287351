#pragma once

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <memory>
#include <type_traits>

namespace ponipuramu {

// Handles of the program's own that free themselves once: movable, not copyable.
struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
// A brush, font or bitmap.
template <class Handle> using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, DeleteGdiObject>;
using OwnedFont = GdiObject<HFONT>;

struct DestroyAccelerators {
    void operator()(HACCEL table) const { DestroyAcceleratorTable(table); }
};
using OwnedAccelerators = std::unique_ptr<std::remove_pointer_t<HACCEL>, DestroyAccelerators>;

} // namespace ponipuramu
