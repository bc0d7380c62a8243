#pragma once
// The generated manifests of both facades, with the arguments their callers
// read (support/Tabellenaufruf.h), for the COM tests that call methods by their
// rows: the table tests and the runs of the family tests.

#include "Slotnummer.h"
#include "support/Tabellenaufruf.h"

namespace COMManifest {
struct Argumente : VerdilTest::Tabellenargumente {};
} // namespace COMManifest
namespace StdCManifest {
struct Argumente : VerdilTest::Tabellenargumente {};
} // namespace StdCManifest

#include "COMManifest.h"
#include "StdCManifest.h"
