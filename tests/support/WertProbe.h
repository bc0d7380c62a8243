#pragma once
// Shared by the value tests: the access structs of the value classes, and the
// check that a call throws a kernel exception (support/Ausnahmeprobe.h).

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Koordinate.h"
#include "PasIdentifizierer.h"
#include "Text.h"
#include "support/AnyTypeZugriff.h"
#include "support/Ausnahmeprobe.h"
#include "support/BinaerdatenZugriff.h"
#include "support/DatumZugriff.h"
#include "support/KoordinateZugriff.h"

#include <gtest/gtest.h>

#include <string>
