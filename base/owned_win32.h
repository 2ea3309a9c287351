#pragma once

#include "owned.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace ponipuramu {

// A kernel object (a file, a folder, a process, a mutex): the calls that open one fail with
// INVALID_HANDLE_VALUE or with null, and either is none.
struct HandleTraits {
    using Value = HANDLE;
    static HANDLE none() { return INVALID_HANDLE_VALUE; }
    static bool valid(HANDLE handle) { return handle && handle != INVALID_HANDLE_VALUE; }
    static bool release(HANDLE handle) { return CloseHandle(handle); }
};
using OwnedHandle = Owned<HandleTraits>;

// A GDI object: a brush, a font or a bitmap.
template <class Object> struct GdiTraits {
    using Value = Object;
    static Object none() { return nullptr; }
    static bool valid(Object object) { return object; }
    static bool release(Object object) { return DeleteObject(object); }
};
template <class Object> using OwnedGdi = Owned<GdiTraits<Object>>;
using OwnedFont = OwnedGdi<HFONT>;

struct AcceleratorTraits {
    using Value = HACCEL;
    static HACCEL none() { return nullptr; }
    static bool valid(HACCEL table) { return table; }
    static bool release(HACCEL table) { return DestroyAcceleratorTable(table); }
};
using OwnedAccelerators = Owned<AcceleratorTraits>;

// A COM interface, released once.
template <class Interface> struct ComTraits {
    using Value = Interface*;
    static Interface* none() { return nullptr; }
    static bool valid(Interface* object) { return object; }
    static bool release(Interface* object) { return object->Release(), true; }
};
template <class Interface> using ComRef = Owned<ComTraits<Interface>>;

} // namespace ponipuramu
