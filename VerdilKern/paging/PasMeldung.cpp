/*
 * Turns a message number of the page file engine into a report to the message core, then decides
 * whether control comes back to the caller. The public functions differ in the arguments they hand
 * over and all meet in Melde, which reports first and then throws PasAbbruch for the numbers that
 * end the operation. Code after such a report does not run, so a caller must have put its data in
 * order before it reports.
 */
#include "paging/PasMeldung.h"

#include "services/Meldekern.h"
#include "services/PasString.h"

#include <climits>

namespace Verdil {

namespace {

// Same order as the enum Ppas, which counts from 1: the third entry, delma, is number 3. A new
// message needs its place in both, and the count in pas_module has to follow.
const EmsgEntry kPpas[] = {
    {3, "accdf", "cannot access deleted page frame for page file &0 "},
    {3, "lckdf", "cannot lock deleted page frame for page file &0 "},
    {1, "delma", "cannot delete multiply accessed page frame for page file &0"},
    {1, "dellk", "cannot delete locked page frame for page file &0"},
    {1, "disda", "cannot dispose deaccessed page frame for page file &0"},
    {1, "unlul", "cannot unlock page frame not locked for page file &0"},
    {1, "acccl", "&1 page frames still accessed on close of page file &0"},
    {1, "lckcl", "&1 page frames still locked on close of page file &0"},
    {3, "ivaen", "invalid anchor element number for page file &0"},
    {2, "pfcex", "capacity of page file &0 exceeded "},
    {3, "pfnsp", "no such page present on page file &0"},
    {0, "pfsup", "already existing page file &0 superseded "},
    {2, "pfnmb", "bad page file name &0"},
    {2, "pfnex", "no such page file &0"},
    {2, "pfdvf", "device full, cannot allocate space for page file &0 "},
    {2, "pfnac", "page file &0 in use, protected, or not accessible"},
    {2, "pfwro", "write attempted on read-only page file &0"},
    {2, "pfioe", "io error on page file &0, system error code &1"},
    {3, "ppexf", "page pool extension failed"},
    {3, "ppdpl", "page pool depleted (pages allocated: &0)"},
    {3, "dsalf", "pas data structure allocation failed"},
    {3, "stkof", "re-use exit recursion stack overflow"},
};

// Exit level 3 ends the operation; the warnings (level 2) let it go on.
bool BeendetOperation(Ppas nummer)
{
    // A number without a case here throws, so a new message after which work goes on needs its own
    // case.
    switch (nummer) {
    case Ppas::delma:
    case Ppas::dellk:
    case Ppas::disda:
    case Ppas::unlul:
    case Ppas::acccl:
    case Ppas::lckcl:
        return false;
    default:
        return true;
    }
}

void Melde(Ppas nummer, int anzahl, PasString* a0, PasString* a1)
{
    PasString* args[] = {a0, a1};
    emsg_report(&pas_module, int16_t(nummer), anzahl, args);
    if (BeendetOperation(nummer))
        throw PasAbbruch{};
}

PasString* AlsZahl(long long zahl)
{
    // Clamped to the range of int: 3000000000 is reported as 2147483647 instead of wrapping to a
    // negative number.
    return pstr_from_int(int(zahl < INT_MIN ? INT_MIN : zahl > INT_MAX ? INT_MAX : zahl));
}

} // namespace

const EmsgModule pas_module = {"Ppas", 22, kPpas};

void pas_report(Ppas nummer)
{
    Melde(nummer, 0, nullptr, nullptr);
}

void pas_report(Ppas nummer, PasString* name)
{
    Melde(nummer, 1, name, nullptr);
}

void pas_report(Ppas nummer, PasString* name, long long zahl)
{
    Melde(nummer, 2, name, AlsZahl(zahl));
}

void pas_report_count(Ppas nummer, long long zahl)
{
    Melde(nummer, 1, AlsZahl(zahl), nullptr);
}

} // namespace Verdil
