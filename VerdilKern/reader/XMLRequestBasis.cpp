/*
 * Gives the reader's worker requests their tracing, locked deletion and failure handling. A
 * request that catches an exception passes it to HalteFehler, which rethrows it to sort it by
 * type, keeps a copy in the request, writes a report where wanted and then calls finished. One
 * process-wide region serialises construction traces and deletions.
 */
#include "reader/XMLRequestBasis.h"

#include "AlsText.h"
#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "LoggingConditional.h"
#include "Sync.h"
#include "Umgebung.h"
#include "reader/Requestmeldungen.h"
#include "structured_exception.h"
#include "xml/Exception.h"

#include <unistd.h>

namespace Verdil {

namespace M = Requestmeldung;

int XMLRequestBasis::cycles() const
{
    LoggingConditional trace(2, __LINE__, "cycles", const_cast<XMLRequestBasis*>(this));
    return 10000;
}

void XMLRequestBasis::check()
{
    LoggingConditional trace(1, __LINE__, "check", this);
}

void XMLRequestBasis::destroy()
{
    LoggingConditional trace(1, __LINE__, "destroy", this);
    Sync::RegionLock sperre(&Klassensperre());
    // Nothing may touch a member after this; the lock can still be released, since the guard is on
    // the stack and the region is static.
    delete this;
}

Sync::CriticalRegion& XMLRequestBasis::Klassensperre()
{
    // Created on first use, which C++ guards against concurrent calls, and shared by the request
    // classes derived from this one.
    static Sync::CriticalRegion sperre;
    return sperre;
}

void XMLRequestBasis::TraceKonstruktion(int zeile, char const* name)
{
    Sync::RegionLock sperre(&Klassensperre());
    // Declared after the lock, so the trace is closed while the lock is still held.
    LoggingConditional trace(4, zeile, name, this);
}

Text XMLRequestBasis::Faden()
{
    return Text(M::kThread) + AlsText(static_cast<unsigned int>(::gettid()), true);
}

void XMLRequestBasis::Melde(Text const& text)
{
    Umgebung::Melde(-1, text, mt_fehler, pt_meldungen);
}

Text XMLRequestBasis::Debugtext(std::exception_ptr fehler, eMeldTyp stufeBehaelter, char const* sonst)
{
    try {
        // Throwing again is the way to sort an exception pointer by type; the pointer must not be
        // null.
        std::rethrow_exception(fehler);
    } catch (AusnahmeBehaelter const& e) {
        return e.GibDebugMeldung(stufeBehaelter);
    } catch (Ausnahme const& e) {
        return e.GibDebugMeldung(mt_logging);
    } catch (structured_exception const& e) {
        return GibDebugMeldung(&e);
    } catch (...) {
        return Text(sonst);
    }
}

int XMLRequestBasis::HalteFehler(std::exception_ptr fehler, VerdilObjekt* objekt, bool melden)
{
    // Errors and aborts are reported where they happen; warnings and below
    // the loading thread reports when it meets the copy.
    auto meldeSchwer = [melden](eMeldTyp schwere, Text const& debug) {
        // Smaller severities are the graver ones, so a warning is not reported here.
        if (melden && schwere < mt_warnung)
            Melde(Faden() + Text(M::kTrenner) + debug);
    };
    int code = 0;
    try {
        std::rethrow_exception(fehler);
    } catch (XercesXML::Exception const& e) {
        // A toolkit failure has a slot of its own and can be kept beside an Ausnahme; in either
        // slot the first failure stays.
        if (m_pXmlAusnahme == nullptr)
            HalteAusnahme(e);
        code = 1;
    } catch (AusnahmeBehaelter const& e) {
        if (m_pAusnahme == nullptr && e.GibAusnahme() != nullptr)
            HalteAusnahme(*e.GibAusnahme());
        meldeSchwer(e.GibSchwere(), e.GibDebugMeldung(mt_warnung));
        code = static_cast<int>(e.GibCode());
    } catch (Ausnahme const& e) {
        if (m_pAusnahme == nullptr)
            HalteAusnahme(e);
        meldeSchwer(e.GibSchwere(), e.GibDebugMeldung(mt_warnung));
        code = static_cast<int>(e.GibCode());
    } catch (structured_exception const& e) {
        Text const debug = GibDebugMeldung(&e);
        if (m_pAusnahme == nullptr)
            HalteAusnahme(AbbruchFehler(debug, at_FatalerFehler, mt_abbruch, objekt));
        if (melden)
            Melde(Faden() + Text(M::kTrenner) + debug);
        code = static_cast<int>(at_FatalerFehler);
    } catch (...) {
        // Not a failure of this system's kinds: kept as an abort all the same,
        // so that the loading thread learns of it.
        if (m_pAusnahme == nullptr)
            HalteAusnahme(AbbruchFehler(Text(M::kUnbekannt), at_FatalerFehler, mt_abbruch, objekt));
        code = static_cast<int>(at_FatalerFehler);
    }
    // The copy is in place before finished files the request as failed.
    finished();
    return code;
}

} // namespace Verdil
