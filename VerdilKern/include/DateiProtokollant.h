#pragma once
// A logger that writes each message as one line into a file output, which the
// host owns and keeps. The logger opens the output with its first message and
// closes it when it goes; it becomes the output's owner, so that either of the
// two may be destroyed first. Line form: the severity word and ": " (not for
// info, logging and statistics), "(number) " while the environment writes
// message numbers and the message has one, then the text.

#include "Protokollant.h"

namespace Verdil {

class DateiAusgabe;

class DateiProtokollant : public Protokollant {
public:
    // A new logger over the output (not owned; null gives a logger that writes
    // nothing); it takes the output's encoding. Owned by the caller: Vernichte.
    static DateiProtokollant* Erzeuge(DateiAusgabe* ausgabe);

    Text GibKlassenname() const override;
    // Writes and flushes one line. Messages of several threads are written one
    // after the other; a message raised on the writing thread while it writes one
    // (a report of its output) is dropped. An output that cannot be opened throws FehlerOeffnen; the next
    // message tries again.
    void Melde(int nummer, Text const& text, eMeldTyp typ) override;
    // Forgets the output when it goes.
    void Austragen(VerdilObjekt* objekt) override;

protected:
    // Closes the output if the logger opened it and lets go of it.
    ~DateiProtokollant() override;

private:
    explicit DateiProtokollant(DateiAusgabe* ausgabe);
    DateiProtokollant(DateiProtokollant const&) = delete;
    DateiProtokollant& operator=(DateiProtokollant const&) = delete;

    DateiAusgabe* m_pAusgabe;
    bool m_bGeoeffnet;    // the logger opened the output
    bool m_bBeschaeftigt; // a message is being written; under the delivery lock
};

} // namespace Verdil
