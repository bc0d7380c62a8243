// Every test of this program runs with the built sample catalogue as its schema
// database (support/Katalogvorbereitung.h).

#include "support/Katalogvorbereitung.h"

VERDIL_MIT_BEISPIELKATALOG
