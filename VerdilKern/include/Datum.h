#pragma once
// Date and time value: a calendar date with an optional time of day to the
// millisecond, or one of two special dates, "unbekannt" (the unknown date, the
// default) and "offen" (the open end of an interval). Dates before 15 October 1582
// follow the Julian calendar; the ten days of the calendar reform do not exist.
//
// A date is two 32-bit words and holds nothing on the heap, so that property
// values and containers copy it by value:
//   date word  year * 10000 + month * 100 + day; 0 unknown, 99990000 open
//   time word  ((hour * 100 + minute) * 100 + second) * 1000 + millisecond;
//              -1 no time of day
// A date word 0 with a time word is a time of day only. Setters store the words
// as asked; only the factories and parsers check the calendar.

#include "Text.h"
#include "Textwerkzeuge.h"
#include "VerdilObjekt.h"

#include <cstdint>
#include <list>

namespace Verdil {

class AnyType;
struct DatumZugriff;

class Datum : public VerdilObjekt {
    friend class AnyType;
    friend class Fachobjekt;
    friend class Umgebung;
    friend class CTETokenizer;  // reads the date texts of exchange files
    friend class XMLAdapter;    // reads the date texts of XML documents
    friend struct Elementsatz;  // builds a date from its two words read back from the object file
    friend struct DatumZugriff; // the tests' access (tests/support)

public:
    static constexpr int32_t kUnbekannt = 0;
    static constexpr int32_t kOffen = 99990000;
    static constexpr int32_t kOhneZeit = -1;

    // The two words, as a property value holds a date in its value slot.
    struct DateVal {
        int32_t m_nDatum;
        int32_t m_nZeit;

        DateVal() : m_nDatum(kUnbekannt), m_nZeit(kOhneZeit) {}
        DateVal(int32_t datum, int32_t zeit) : m_nDatum(datum), m_nZeit(zeit) {}
        DateVal(Datum const& datum) : m_nDatum(datum.m_Wert.m_nDatum), m_nZeit(datum.m_Wert.m_nZeit) {}
        DateVal& operator=(Datum const& datum)
        {
            m_nDatum = datum.m_Wert.m_nDatum;
            m_nZeit = datum.m_Wert.m_nZeit;
            return *this;
        }
        bool operator==(DateVal const& w) const { return m_nDatum == w.m_nDatum && m_nZeit == w.m_nZeit; }
        bool operator==(Datum const& d) const { return *this == d.m_Wert; }
        // Nothing to release.
        void cleanup() {}
    };

    // The unknown date.
    Datum();
    // Copies both words and the destroyable flag.
    Datum(Datum const& andere);
    ~Datum() override;
    // Copies the two words only.
    Datum& operator=(Datum const& andere);

    // Checked dates (DatumUngueltig 0xA0490101 for a date outside the calendar):
    // year 1 to 9998, month 1 to 12, day within the month, not 5 to 14 October
    // 1582. 0, 0, 0 gives the unknown and 9999, 0, 0 the open date unchecked.
    // Erzeuge: a heap date owned by the caller (Vernichte); Gib: by value, not
    // destroyable.
    static Datum* Erzeuge(int jahr, int monat, int tag);
    static Datum* Erzeuge(int jahr, int monat, int tag, int stunde, int minute, int sekunde,
                          int millisekunde);
    // ISO 8601 ("2003-05-01T12:30:45.250+01:00"; the zone is read and ignored).
    // DateConversionError 0xA0499011 for a text that is none.
    static Datum* Erzeuge(Text const& iso);
    static Datum Gib(int jahr, int monat, int tag);
    static Datum Gib(int jahr, int monat, int tag, int stunde, int minute, int sekunde, int millisekunde);
    static Datum Gib(Text const& iso);
    // Today (no time of day) and now (to the second), local time; owned by the caller.
    static Datum* Heute();
    static Datum* Jetzt();
    // Owned by the caller.
    Datum* Kopiere() const;
    // The local date and time now as "yyyy-mm-ddThh:mm:ss".
    static Text Zeitstempel();

    Text GibKlassenname() const override;

    // "unbekannt", "offen", dd.mm.yyyy, or the time of day of a time-only value.
    Text GibText() const;
    // The date part as dd.mm.yyyy; "unbekannt" for the unknown date; with
    // besonders also "offen" for the open date.
    Text GibDatum(bool besonders) const;
    // hh:mm:ss, or the empty text without a time of day.
    Text GibUhrzeit() const;

    // A new heap date that many days later (earlier for a negative count); the
    // special dates stay; the time word is kept. Owned by the caller.
    // DatumUngueltig 0xA0490101 when a step would leave the years 1 to 9998.
    Datum* Plus(int tage) const;
    // Days from the other date to this one (positive when this one is later); 0
    // when either is a special date or the pointer is null.
    int Minus(Datum const* andere) const;

    bool operator==(Datum const& andere) const;
    // Time words decide only between equal date words when this one has a time.
    bool operator<(Datum const& andere) const;
    // False for null.
    bool IstGleich(Datum const* andere) const;
    bool IstGroesser(Datum const* andere) const;
    bool IstKleiner(Datum const* andere) const;
    // The date word.
    operator int() const { return m_Wert.m_nDatum; }

    int Jahr() const { return m_Wert.m_nDatum / 10000; }
    int Monat() const { return m_Wert.m_nDatum / 100 % 100; }
    int Tag() const { return m_Wert.m_nDatum % 100; }
    // 0 without a time of day.
    int Stunde() const;
    int Minute() const;
    int Sekunde() const;
    int Millisekunde() const;
    // Checked parts (DatumUngueltig 0xA0490101): year 1 to 9998, month 1 to 12,
    // hour 0 to 23, minute and second 0 to 59, millisecond 0 to 999. The day is
    // not checked, nor is it re-checked when year or month change. A time part
    // gives a date without a time of day one (midnight plus that part).
    void Jahr(int jahr);
    void Monat(int monat);
    void Tag(int tag);
    void Stunde(int stunde);
    void Minute(int minute);
    void Sekunde(int sekunde);
    void Millisekunde(int millisekunde);

    bool IstUnbekannt() const { return m_Wert.m_nDatum == kUnbekannt && m_Wert.m_nZeit == kOhneZeit; }
    bool IstOffen() const { return m_Wert.m_nDatum == kOffen && m_Wert.m_nZeit == kOhneZeit; }
    bool HatUhrzeit() const { return m_Wert.m_nZeit != kOhneZeit; }

protected:
    bool KannVernichten() const override { return true; }

private:
    explicit Datum(int datum);
    Datum(int datum, int zeit);
    // "unbekannt", "offen", the German form (day, month and year separated by
    // ".", "/", "-" or " ", then optionally "T" or ":" and hh:mm[:ss[.fff]]), or a
    // time of day alone. DatumUngueltig or DateConversionError 0xA0499011.
    explicit Datum(Text const& text);
    explicit Datum(DateVal const& wert);
    Datum& operator=(DateVal const& wert);

    bool operator!=(Datum const& andere) const { return !(*this == andere); }
    bool operator<=(Datum const& andere) const;
    bool operator>(Datum const& andere) const { return !(*this <= andere); }
    bool operator>=(Datum const& andere) const { return !(*this < andere); }

    // With roh the date word as a number.
    Text Wandlung(bool const& roh) const;
    // yyyy-mm-dd, with mitZeit (or when there is one) "T" and the time of day.
    Text DatumNachIso(bool mitZeit) const;
    // leerzeichen allows a blank in place of the "T".
    static DateVal DatumAusIso(Text const& text, bool leerzeichen);

    // Days of the month, -1 for a month outside 1 to 12.
    static int AnzahlTage(int jahr, int monat);
    Datum Gestern() const;
    Datum Morgen() const;
    static Datum today();
    static Datum now();

    void SetzeUnbekannt() { m_Wert = DateVal(kUnbekannt, kOhneZeit); }
    void SetzeOffen() { m_Wert = DateVal(kOffen, kOhneZeit); }
    void cleanup() {}
    // Rebuilds the time word from the four parts.
    void SetzeZeit(int stunde, int minute, int sekunde, int millisekunde);

    DateVal m_Wert;
};

// The text utilities' list search, built once with the class (Datum.cpp).
extern template std::list<Datum>::iterator find(std::list<Datum>&, Datum const&);

} // namespace Verdil
