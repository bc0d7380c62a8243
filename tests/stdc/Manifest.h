#pragma once
// The C interface's generated manifest, with the arguments its callers read
// (support/Tabellenaufruf.h), for the tests that call functions by their rows.

#include "support/Tabellenaufruf.h"

namespace StdCManifest {
struct Argumente : VerdilTest::Tabellenargumente {};
} // namespace StdCManifest

#include "StdCManifest.h"
