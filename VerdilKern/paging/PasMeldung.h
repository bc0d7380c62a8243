// The page file engine's message module "Ppas" and how its reports leave an
// engine operation.
#pragma once

#include <cstdint>

namespace Verdil {

struct EmsgModule;
struct PasString;

/// Not hidden: the message core's tests report through it.
extern const EmsgModule pas_module;

} // namespace Verdil

#pragma GCC visibility push(hidden)

namespace Verdil {

/// Message numbers of "Ppas" by key.
enum class Ppas : int16_t {
    accdf = 1,
    lckdf,
    delma,
    dellk,
    disda,
    unlul,
    acccl,
    lckcl,
    ivaen,
    pfcex,
    pfnsp,
    pfsup,
    pfnmb,
    pfnex,
    pfdvf,
    pfnac,
    pfwro,
    pfioe,
    ppexf,
    ppdpl,
    dsalf,
    stkof,
};

/// Leaves the engine operation in progress after a fatal report (exit level 3);
/// caught at the entry of every engine operation, which then returns 0.
struct PasAbbruch {};

/// Reports with no argument, with &0 = `name`, or with &0 = `name` and &1 = `zahl`;
/// pas_report_count gives &0 = `zahl`. Throws PasAbbruch after messages of exit
/// level 3; warnings return.
void pas_report(Ppas nummer);
void pas_report(Ppas nummer, PasString* name);
void pas_report(Ppas nummer, PasString* name, long long zahl);
void pas_report_count(Ppas nummer, long long zahl);

} // namespace Verdil

#pragma GCC visibility pop
