#pragma once
// The table of driver objects of one library. A handle is a slot index plus 1; the table
// grows in steps of 10 slots and a freed slot is reused by the next object (lowest first).

#include <memory>

class CLdDriverInterface;

// Largest capacity at which the table still grows; it never holds more than this + 10.
inline constexpr int kLdInstanceTableGrowthLimit = 16383;

// Takes the object; its handle, or 0 (-7 for no object, -9 when the table is full or
// memory runs out; the object is then deleted).
int LdAddInstance(std::unique_ptr<CLdDriverInterface> object);
// Deletes the object of the handle and frees its slot; 1, or 0 with -2.
short LdRemoveInstance(int handle);
// 1 for a handle of a living object, else 0 with -2.
short LdCheckHandle(int handle);
// The object of a valid handle, else null with -2.
CLdDriverInterface* LdGetInstance(int handle);
