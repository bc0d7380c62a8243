#pragma once
// The page-store tests include the catalogue helper by this path.
#include "support/KatalogPruefer.h"
