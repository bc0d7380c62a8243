// Undoing the value records of the transaction log.

#include "Transaktion.h"

#include "Ausnahmen.h"

namespace Verdil {

void Transaktion::StelleWertWiederHer(Operation const&)
{
    throw NichtImplementiert(Text("Transaktion: Werte können noch nicht zurückgesetzt werden"), at_NichtImpl,
                             mt_fehler, nullptr);
}

} // namespace Verdil
