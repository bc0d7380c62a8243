#pragma once
// The classes of every element type of the kernel containers (the list in
// AggregatElementtypen.h), complete, for the units that build the instances.

#include "AnyType.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "Text.h"
