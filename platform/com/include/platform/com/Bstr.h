#pragma once
// COM's text: a block of UTF-16 units with their count in front and a zero unit
// behind, handed around as the address of the first unit. The count is of UTF-16
// units, not of bytes; a text may hold zero units inside. A null BSTR is the empty
// text: every function here takes it so.
//
// Blocks come from the process's C heap, so one module may make a BSTR and
// another free it. Each is owned by whoever it was handed to, who frees it with
// SysFreeString.

#include <cstdint>

using OLECHAR = char16_t;
using BSTR = OLECHAR*;

// A new BSTR of the units up to the first zero; null for null or when memory
// runs out.
BSTR SysAllocString(OLECHAR const* text);
// A new BSTR of exactly laenge units copied from text (zeros included), or of
// laenge zero units when text is null; null when memory runs out.
BSTR SysAllocStringLen(OLECHAR const* text, uint32_t laenge);
// Frees the BSTR; nothing for null.
void SysFreeString(BSTR text);
// The number of UTF-16 units; 0 for null.
uint32_t SysStringLen(BSTR text);
