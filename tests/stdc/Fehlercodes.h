#pragma once
// The exception codes that several of the C interface's tests expect, as
// numbers: a host reads them so.

#include <cstdint>

inline constexpr uint32_t kAbbruch = 0xA0490001u;
inline constexpr uint32_t kGesichert = 0xA0490003u;
inline constexpr uint32_t kSchreibenVerboten = 0xA0490008u;
inline constexpr uint32_t kTypUngueltig = 0xA0493000u;
inline constexpr uint32_t kTypUnpassend = 0xA0493003u;
