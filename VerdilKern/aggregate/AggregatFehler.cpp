/*
 * Maps each refusal of the container tables to one exception type with a fixed German message.
 * None of the functions returns, so a table can call one as a guard and go on below it without a
 * return of its own.
 */
#include "AggregatFehler.h"

#include "Aggregat.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"

#include <stdexcept>

namespace Verdil {

namespace {

char const* const kIteratorUnbelegt = "Iterator ist unbelegt.";
char const* const kElementAmEnde = "Iterator steht am Ende und bezeichnet kein Element.";
char const* const kListeLeer = "Liste ist leer.";
char const* const kSchrittUeberEnde = "Iterator steht am Ende der Menge und kann nicht weiter.";
char const* const kSchrittVorAnfang = "Iterator steht am Anfang der Menge und kann nicht zurück.";
char const* const kFremdePosition = "Position gehört zu einem anderen Behälter.";
// The text callers of the standard set know from its refusal.
char const* const kMengenendeEntfernen = "invalid map/set<T> iterator";

} // namespace

void WerfeIteratorUnbelegt()
{
    throw AusnahmeBehaelter(Text("AbbruchFehler"), Text(kIteratorUnbelegt), at_ObjektFehlt, mt_fehler,
                            nullptr);
}

void WerfeElementAmEnde()
{
    throw EndeErreicht(Text(kElementAmEnde), at_AmEnde);
}

void WerfeListeLeer()
{
    throw EndeErreicht(Text(kListeLeer), at_AmEnde);
}

void WerfeSchrittUeberEnde()
{
    throw FehlerBewegen(Text(kSchrittUeberEnde), at_AmEnde);
}

void WerfeSchrittVorAnfang()
{
    throw FehlerBewegen(Text(kSchrittVorAnfang), at_AmEnde);
}

// The flag picks only the exception type: insert passes false and gets FehlerEintragen, erase
// passes true and gets FehlerEntfernen. Text and code are the same for both.
void WerfeFremdePosition(bool entfernen)
{
    if (entfernen)
        throw FehlerEntfernen(Text(kFremdePosition), at_IndexFalsch);
    throw FehlerEintragen(Text(kFremdePosition), at_IndexFalsch);
}

// Set erase gets here with a position of the right set that stands at its end. List erase throws
// nothing there and hands back the first position.
void WerfeMengenendeEntfernen()
{
    throw std::out_of_range(kMengenendeEntfernen);
}

} // namespace Verdil
