#pragma once
// Moved into "Aufzaehlungstexte.h"; include that instead.
#include "Aufzaehlungstexte.h"
