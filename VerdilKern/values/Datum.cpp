/*
 * Calendar dates with an optional time of day, kept as two decimal words, and the arithmetic,
 * parsing and formatting on them. The calendar is Julian up to 4 October 1582 and Gregorian from
 * 15 October, with the days between left out. Factories check their parts or parse ISO text before
 * an object is built; the constructors from words take them as they come. Stepping by days and
 * counting days use separate routines that must agree across the reform. Two special words,
 * unknown and open, bypass the calendar arithmetic.
 */
#include "Datum.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "values/Wertmeldungen.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace Verdil {

namespace {

namespace M = Wertmeldung;

constexpr int32_t kReformVorher = 15821004;  // last Julian day
constexpr int32_t kReformNachher = 15821015; // first Gregorian day

// In 64 bits and then cut to the word, so that the unchecked day setter cannot
// overflow.
int32_t Datumswort(long long jahr, long long monat, long long tag)
{
    // 9 March 2024 becomes 20240309, so comparing two words as numbers compares the dates. The
    // parts are not checked here.
    return static_cast<int32_t>(jahr * 10000 + monat * 100 + tag);
}

int32_t Zeitwort(int stunde, int minute, int sekunde, int millisekunde)
{
    // 13:05:09.250 becomes 130509250. The largest valid time, 235959999, fits the 32-bit word.
    return ((stunde * 100 + minute) * 100 + sekunde) * 1000 + millisekunde;
}

bool IstBesonders(int32_t datum)
{
    return datum == Datum::kUnbekannt || datum == Datum::kOffen;
}

[[noreturn]] void WirfBereich(char const* anfang, int von, int bis)
{
    throw DatumUngueltig(anfang + AlsText(von) + M::kBis + AlsText(bis) + ".", at_DatumFalsch, mt_fehler,
                         nullptr);
}

// Both bounds are inclusive. The text in anfang opens the message, and the permitted range is
// appended to it.
void PruefeBereich(int wert, int von, int bis, char const* anfang)
{
    if (wert < von || wert > bis)
        WirfBereich(anfang, von, bis);
}

// Floor division, also for the negative years the unchecked setters allow.
long long Abrunden(long long a, long long b)
{
    // Built-in division cuts towards zero: -1 / 4 is 0 with a remainder, and the correction turns
    // it into -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool IstSchaltjahr(int jahr)
{
    // 1500 is a leap year under this rule, while 1700 fails the Gregorian rule below and 1600
    // passes it. 1582 can be counted here because its February lay before the reform.
    if (jahr <= 1582)
        return jahr % 4 == 0; // Julian rule, the remainder taken with its sign
    return jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
}

int TageImMonat(int jahr, int monat)
{
    static int const kTage[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // An invalid month gives -1, so no day from 1 upwards can pass a check against this result.
    if (monat < 1 || monat > 12)
        return -1;
    // October 1582 counts 31 days here although ten are missing; PruefeDatum, VorTag, NachTag and
    // Tagesnummer each deal with the gap themselves.
    return monat == 2 && IstSchaltjahr(jahr) ? 29 : kTage[monat];
}

// Days from 1 January of year 1 to 1 January of the year, Julian up to 1583,
// Gregorian after; the reform's ten days are taken off by Tagesnummer.
long long TageVorJahr(int jahr)
{
    if (jahr <= 1583) {
        long long const j = jahr - 1;
        // Year 1 gives 0 and year 5 gives 4 * 365 + 1 = 1461, as year 4 was a leap year.
        return 365 * j + Abrunden(j, 4);
    }
    auto gregorianisch = [](long long j) { return j / 4 - j / 100 + j / 400; };
    long long const j = jahr - 1;
    // Continues from the Julian count at 1583 and adds only the Gregorian leap days since then.
    // The inner call takes the branch above, so the recursion is one level deep. For 1584 both
    // leap day terms are 383, which leaves exactly 365 days more.
    return TageVorJahr(1583) + 365LL * (jahr - 1583) + gregorianisch(j) - gregorianisch(1582);
}

// A running day number in which consecutive calendar days differ by one, so that
// the difference of two numbers is what stepping day by day would count. Words
// outside the calendar (a day the unchecked setter stored) stay linear in the day.
long long Tagesnummer(int32_t datum)
{
    int const jahr = datum / 10000;
    int const monat = datum / 100 % 100;
    int const tag = datum % 100;
    long long n = TageVorJahr(jahr);
    // Adds the full months before this one; the upper limit keeps month digits beyond 12 from
    // asking for days that do not exist.
    for (int m = 1; m < monat && m <= 12; ++m)
        n += TageImMonat(jahr, m);
    n += tag;
    // 4 October 1582 ends in +4 and 15 October in +15 - 10 = +5, so the two count as neighbours.
    if (datum > kReformVorher)
        n -= 10;
    return n;
}

// The day before, as a word. The special dates stay, and the first Gregorian day leads straight to
// the last Julian one.
int32_t VorTag(int32_t datum)
{
    if (IstBesonders(datum))
        return datum;
    if (datum == kReformNachher)
        return kReformVorher;
    int jahr = datum / 10000;
    int monat = datum / 100 % 100;
    int const tag = datum % 100;
    if (tag > 1)
        return Datumswort(jahr, monat, tag - 1);
    if (monat <= 1) {
        --jahr;
        monat = 12;
    } else {
        --monat;
    }
    // The length is that of the month just entered: from 20230301 the step goes to month 2 and its
    // day 28, giving 20230228.
    return Datumswort(jahr, monat, TageImMonat(jahr, monat));
}

// Counterpart of VorTag; a change to the reform step in one must be made in the other, or Plus
// with a positive and a negative count would no longer cancel out.
int32_t NachTag(int32_t datum)
{
    if (IstBesonders(datum))
        return datum;
    if (datum == kReformVorher)
        return kReformNachher;
    int const jahr = datum / 10000;
    int const monat = datum / 100 % 100;
    int const tag = datum % 100;
    // A day at or beyond the end of its month falls through to the first of the next month.
    if (tag < TageImMonat(jahr, monat))
        return Datumswort(jahr, monat, tag + 1);
    if (monat >= 12)
        return Datumswort(jahr + 1, 1, 1);
    return Datumswort(jahr, monat + 1, 1);
}

// The word of a date reached by stepping; DatumUngueltig with the year message
// when it lies outside the years that Erzeuge accepts. Beyond them the words
// stop being dates: year 0, then negative words that the word arithmetic
// cannot take apart again, so that Minus would no longer count the steps back.
int32_t ImKalender(int32_t datum)
{
    // The bounds are compared as whole words, 10101 and 99981231, which works because the year has
    // the highest digits.
    if (datum < Datumswort(1, 1, 1) || datum > Datumswort(9998, 12, 31))
        WirfBereich(M::kJahr, 1, 9998);
    return datum;
}

// The checks of the factories; the time word is checked and built by the caller.
int32_t PruefeDatum(int jahr, int monat, int tag)
{
    // The word is formed before the range checks so that parts which together spell one of the
    // special words are accepted. The wide limits only keep absurd parts out of the calculation.
    int32_t const datum =
        (jahr >= -9999 && jahr <= 9999 && monat >= -12 && monat <= 12 && tag >= -31 && tag <= 31)
        ? Datumswort(jahr, monat, tag)
        : -1;
    if (IstBesonders(datum))
        return datum;
    PruefeBereich(jahr, 1, 9998, M::kJahr);
    PruefeBereich(monat, 1, 12, M::kMonat);
    // The month is checked before this line, so TageImMonat has a real length to offer as the
    // upper bound.
    PruefeBereich(tag, 1, TageImMonat(jahr, monat), M::kTag);
    // 10 October 1582 passes the day check, as October counts 31 days, and is caught here with its
    // own message.
    if (datum > kReformVorher && datum < kReformNachher)
        throw DatumUngueltig(M::kReform, at_DatumFalsch, mt_fehler, nullptr);
    return datum;
}

// Checked from the smallest part to the largest, so with several bad parts the message names the
// smallest one.
int32_t PruefeZeit(int stunde, int minute, int sekunde, int millisekunde)
{
    PruefeBereich(millisekunde, 0, 999, M::kMillisekunde);
    PruefeBereich(sekunde, 0, 59, M::kSekunde);
    PruefeBereich(minute, 0, 59, M::kMinute);
    PruefeBereich(stunde, 0, 23, M::kStunde);
    return Zeitwort(stunde, minute, sekunde, millisekunde);
}

// Scales the digits of a fraction of a second to milliseconds.
int Millisekunden(long long wert, int ziffern)
{
    if (ziffern == 0)
        return 0;
    // Further digits are cut, not rounded: 123456 with 6 digits becomes 123.
    for (; ziffern > 3; --ziffern)
        wert /= 10;
    // The digit count matters because the value has lost its leading zeros: .5 is 5 with 1 digit
    // and gives 500, .05 is 5 with 2 digits and gives 50.
    for (; ziffern < 3; ++ziffern)
        wert *= 10;
    return static_cast<int>(wert);
}

Text Zweistellig(int n)
{
    return AlsText(n, 2, '0');
}

std::tm Ortszeit()
{
    std::time_t const jetzt = std::time(nullptr);
    // localtime_r fills this local structure, so threads do not share the static buffer of
    // localtime.
    std::tm teile{};
    localtime_r(&jetzt, &teile);
    return teile;
}

// One numeric part of a date text: its digits and value.
struct Teil {
    // Kept beside the value since 05 and 5 have the same value, while the checks and the scaling
    // of the fraction depend on how many digits were written.
    int ziffern = 0;
    long long wert = 0;
};

} // namespace

// ------------------------------------------------------------ construction

Datum::Datum() = default;

// A copy is a new kernel object of its own (new number) that keeps the source's
// destroyable flag, so that copies of a by-value date stay in place on Vernichte.
Datum::Datum(Datum const& andere) : VerdilObjekt(), m_Wert(andere.m_Wert)
{
    SetzeVernichtbar(IstVernichtbar(&andere));
}

Datum::~Datum() = default;

// Takes over the two words only; this object keeps its own destroyable flag.
Datum& Datum::operator=(Datum const& andere)
{
    m_Wert = andere.m_Wert;
    return *this;
}

// The word is not checked; whoever passes parts from outside goes through PruefeDatum first.
Datum::Datum(int datum) : m_Wert(datum, kOhneZeit)
{
}

Datum::Datum(int datum, int zeit) : m_Wert(datum, zeit)
{
}

Datum::Datum(DateVal const& wert) : m_Wert(wert)
{
}

Datum& Datum::operator=(DateVal const& wert)
{
    m_Wert = wert;
    return *this;
}

// Reads day, month, year and an optional time, or a time alone. Each separator decides which part
// the next digits belong to: 24.12.2023:18:30 fills parts 0 to 4 and ends at part 4.
Datum::Datum(Text const& text)
{
    std::string const s = text.AlsString();
    if (s == M::kUnbekannt)
        return;
    if (s == M::kOffen) {
        SetzeOffen();
        return;
    }

    // Parts: 0 day, 1 month, 2 year, 3 hour, 4 minute, 5 second, 6 fraction.
    Teil teile[7];
    int teil = 0;
    bool nurZeit = false;
    auto aufbau = [&text] { return Text(M::kAufbau) + text + "."; };
    for (char const c : s) {
        if (c >= '0' && c <= '9') {
            Teil& t = teile[teil];
            // At most 8 digits keep each value below 100000000, so the later casts to int lose
            // nothing.
            if (++t.ziffern > 8)
                throw DatumUngueltig(aufbau(), at_FehlerAufbau, mt_fehler, nullptr);
            t.wert = t.wert * 10 + (c - '0');
            continue;
        }
        // For 18:30 the first number was taken as a day; the colon shows it to be the hour, so it
        // moves to part 3 and the scan goes on with the minutes.
        if (teil == 0 && c == ':') {
            // Hours and minutes first: a time of day only.
            teile[3] = teile[0];
            teile[0] = Teil();
            teil = 4;
            nurZeit = true;
        } else if ((teil == 0 || teil == 1) && (c == '.' || c == '/' || c == ' ' || c == '-')) {
            ++teil;
        } else if (teil == 2 && (c == 'T' || c == ':')) {
            teil = 3;
        } else if ((teil == 3 || teil == 4) && c == ':') {
            ++teil;
        } else if (teil == 5 && c == '.') {
            teil = 6;
        } else {
            throw DatumUngueltig(aufbau(), at_FehlerAufbau, mt_fehler, nullptr);
        }
    }
    // A text may end after the year, the minute, the second or the fraction. Ending at the day,
    // the month or the hour leaves it incomplete.
    if (teil == 0 || teil == 1 || teil == 3)
        throw DateConversionError(aufbau(), at_FehlerAufbau, mt_fehler, nullptr);

    auto fehler = [&text](char const* anfang) {
        return DatumUngueltig(anfang + text, at_FehlerAufbau, mt_fehler, nullptr);
    };
    Teil const& tag = teile[0];
    Teil const& monat = teile[1];
    Teil const& jahr = teile[2];
    // A time alone has no date parts, and their zeros would fail these checks.
    if (!nurZeit) {
        if (jahr.ziffern != 4 || jahr.wert > 9999)
            throw fehler(M::kJahrFehler);
        if (monat.ziffern > 2 || monat.wert < 1 || monat.wert > 12)
            throw fehler(M::kMonatFehler);
        // Needs the month check above, as an invalid month would have no length. An empty day has
        // the value 0 and fails the lower bound.
        int const n = TageImMonat(static_cast<int>(jahr.wert), static_cast<int>(monat.wert));
        if (tag.ziffern > 2 || tag.wert < 1 || tag.wert > n)
            throw fehler(M::kTagFehler);
    }
    if (teile[3].ziffern > 2 || teile[3].wert > 23)
        throw fehler(M::kStundeFehler);
    if (teile[4].ziffern > 2 || teile[4].wert > 59)
        throw fehler(M::kMinuteFehler);
    if (teile[5].ziffern > 2 || teile[5].wert > 59)
        throw fehler(M::kSekundeFehler);

    // A time alone is stored with the unknown date, which is how Wandlung recognises that it
    // should print just the time.
    m_Wert.m_nDatum = nurZeit
        ? kUnbekannt
        : Datumswort(static_cast<int>(jahr.wert), static_cast<int>(monat.wert), static_cast<int>(tag.wert));
    m_Wert.m_nZeit =
        Zeitwort(static_cast<int>(teile[3].wert), static_cast<int>(teile[4].wert),
                 static_cast<int>(teile[5].wert), Millisekunden(teile[6].wert, teile[6].ziffern));
}

// Reads ISO text as one pass over the characters followed by checks on the parts found. With
// leerzeichen a blank may stand in place of the T. Errors come as DateConversionError with the
// whole text attached.
Datum::DateVal Datum::DatumAusIso(Text const& text, bool leerzeichen)
{
    std::string const s = text.AlsString();
    auto fehler = [&text](char const* anfang) {
        return DateConversionError(anfang + text, at_FehlerAufbau, mt_fehler, nullptr);
    };

    // Parts: 0 year, 1 month, 2 day, 3 hour, 4 minute, 5 second, 6 fraction,
    // 7 and 8 the hours and minutes of a zone offset.
    Teil teile[9];
    int teil = 0;
    int letzter = -1; // the last part of the time when a zone follows
    for (std::size_t i = 0; i < s.size(); ++i) {
        char const c = s[i];
        if (c >= '0' && c <= '9') {
            Teil& t = teile[teil];
            if (++t.ziffern > 8)
                throw fehler(M::kZuvieleStellen);
            t.wert = t.wert * 10 + (c - '0');
            continue;
        }
        // A zone may follow any part of the time, but only once. The test for part 3 and up also
        // separates the minus of an offset from the hyphens within the date.
        bool const zeitteil = teil >= 3 && teil <= 6 && letzter < 0;
        if (zeitteil && c == 'Z') {
            letzter = teil;
            if (i + 1 != s.size())
                throw fehler(M::kNachZ);
            break;
        }
        if (zeitteil && (c == '+' || c == '-')) {
            // Remembers where the time ended before the part jumps to 7. For 2024-03-09T13+02 this
            // is 3, so the checks below stop at the hour.
            letzter = teil;
            teil = 7;
        } else if ((teil == 0 || teil == 1) && c == '-') {
            ++teil;
        } else if (teil == 2 && (c == 'T' || (leerzeichen && c == ' '))) {
            teil = 3;
        } else if ((teil == 3 || teil == 4) && c == ':' && letzter < 0) {
            ++teil;
        } else if (teil == 7 && c == ':') {
            teil = 8;
        } else if (teil == 5 && (c == '.' || c == ',') && letzter < 0) {
            teil = 6;
        } else {
            throw fehler(M::kUnzulaessig);
        }
    }
    // Without a zone the part reached last is the last one present.
    if (letzter < 0)
        letzter = teil;

    Teil const& jahr = teile[0];
    Teil const& monat = teile[1];
    Teil const& tag = teile[2];
    if (jahr.ziffern != 4 || jahr.wert < 1 || jahr.wert > 9998)
        throw fehler(M::kJahrFehler);
    // Only parts the text reached are checked; the others keep 0. 2024-03 is therefore accepted
    // and gives the word 20240300, whereas 2024- reached the month without digits and fails.
    if (letzter >= 1 && (monat.ziffern > 2 || monat.wert < 1 || monat.wert > 12))
        throw fehler(M::kMonatFehler);
    if (letzter >= 2) {
        int const n = TageImMonat(static_cast<int>(jahr.wert), static_cast<int>(monat.wert));
        if (tag.ziffern > 2 || tag.wert < 1 || tag.wert > n)
            throw fehler(M::kTagFehler);
    }
    if (letzter >= 3 && (teile[3].ziffern > 2 || teile[3].wert > 23))
        throw fehler(M::kStundeFehler);
    if (letzter >= 4 && (teile[4].ziffern > 2 || teile[4].wert > 59))
        throw fehler(M::kMinuteFehler);
    if (letzter >= 5 && (teile[5].ziffern > 2 || teile[5].wert > 59))
        throw fehler(M::kSekundeFehler);

    // Parts 7 and 8 do not enter the result: the time is stored as written, so 13:05 with an
    // offset still gives 130500000.
    return DateVal(
        Datumswort(static_cast<int>(jahr.wert), static_cast<int>(monat.wert), static_cast<int>(tag.wert)),
        Zeitwort(static_cast<int>(teile[3].wert), static_cast<int>(teile[4].wert),
                 static_cast<int>(teile[5].wert), Millisekunden(teile[6].wert, teile[6].ziffern)));
}

// ------------------------------------------------------------ factories

Datum Datum::Gib(int jahr, int monat, int tag)
{
    // A returned value is not a heap object of its own, so it is marked as not destroyable and
    // Vernichte leaves it in place.
    Datum d(PruefeDatum(jahr, monat, tag));
    d.SetzeVernichtbar(false);
    return d;
}

Datum Datum::Gib(int jahr, int monat, int tag, int stunde, int minute, int sekunde, int millisekunde)
{
    // The time is checked first; if both time and date are wrong, the message is about the time.
    int32_t const zeit = PruefeZeit(stunde, minute, sekunde, millisekunde);
    Datum d(PruefeDatum(jahr, monat, tag), zeit);
    d.SetzeVernichtbar(false);
    return d;
}

Datum Datum::Gib(Text const& iso)
{
    // Strict form: between date and time only a T is accepted here, no blank.
    Datum d(DatumAusIso(iso, false));
    d.SetzeVernichtbar(false);
    return d;
}

// Unlike Gib, this returns a heap object that belongs to the caller. A failed check throws, and no
// object comes into being.
Datum* Datum::Erzeuge(int jahr, int monat, int tag)
{
    return new Datum(PruefeDatum(jahr, monat, tag));
}

Datum* Datum::Erzeuge(int jahr, int monat, int tag, int stunde, int minute, int sekunde, int millisekunde)
{
    int32_t const zeit = PruefeZeit(stunde, minute, sekunde, millisekunde);
    return new Datum(PruefeDatum(jahr, monat, tag), zeit);
}

Datum* Datum::Erzeuge(Text const& iso)
{
    return new Datum(DatumAusIso(iso, false));
}

Datum Datum::today()
{
    std::tm const t = Ortszeit();
    // struct tm counts years from 1900 and months from 0, hence the two corrections.
    return Datum(Datumswort(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday));
}

Datum Datum::now()
{
    // One reading of the clock serves both words. Two readings could fall on either side of
    // midnight and pair the old date with the new time.
    std::tm const t = Ortszeit();
    return Datum(Datumswort(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday),
                 Zeitwort(t.tm_hour, t.tm_min, t.tm_sec, 0));
}

Datum* Datum::Heute()
{
    // Built from the words rather than copied, so the new object does not inherit the destroyable
    // flag of the temporary.
    return new Datum(today().m_Wert);
}

Datum* Datum::Jetzt()
{
    return new Datum(now().m_Wert);
}

Datum* Datum::Kopiere() const
{
    // The copy is the caller's to free, even when this is a plain value that may not be.
    Datum* kopie = new Datum(*this);
    kopie->SetzeVernichtbar(true);
    return kopie;
}

Text Datum::Zeitstempel()
{
    std::tm const t = Ortszeit();
    // Room for the 19 characters of a stamp with a four-digit year and the terminator.
    char puffer[20];
    std::snprintf(puffer, sizeof puffer, "%04u-%02u-%02uT%02u:%02u:%02u",
                  static_cast<unsigned>(t.tm_year + 1900), static_cast<unsigned>(t.tm_mon + 1),
                  static_cast<unsigned>(t.tm_mday), static_cast<unsigned>(t.tm_hour),
                  static_cast<unsigned>(t.tm_min), static_cast<unsigned>(t.tm_sec));
    return Text(puffer);
}

Text Datum::GibKlassenname() const
{
    return Text("Datum");
}

// ------------------------------------------------------------ text forms

Text Datum::Wandlung(bool const& roh) const
{
    // A special date with a time prints just the time. For ordinary dates roh gives the bare word,
    // such as 20240309, and otherwise the result is the dotted form without the time.
    int32_t const datum = m_Wert.m_nDatum;
    if (datum == kUnbekannt)
        return HatUhrzeit() ? GibUhrzeit() : Text(M::kUnbekannt);
    if (datum == kOffen)
        return HatUhrzeit() ? GibUhrzeit() : Text(M::kOffen);
    if (roh)
        return AlsText(static_cast<int>(datum));
    return GibDatum(false);
}

Text Datum::GibText() const
{
    return Wandlung(false);
}

Text Datum::GibDatum(bool besonders) const
{
    if (m_Wert.m_nDatum == kUnbekannt)
        return Text(M::kUnbekannt);
    // Without besonders the open date is not named but printed from the digits of its word; the
    // unknown date has been handled above in either case.
    if (besonders && m_Wert.m_nDatum == kOffen)
        return Text(M::kOffen);
    return Zweistellig(Tag()) + "." + Zweistellig(Monat()) + "." + AlsText(Jahr(), 4, '0');
}

Text Datum::GibUhrzeit() const
{
    // The empty text tells callers that there is no time. Milliseconds are left out of the text.
    if (!HatUhrzeit())
        return Text("");
    return Zweistellig(Stunde()) + ":" + Zweistellig(Minute()) + ":" + Zweistellig(Sekunde());
}

Text Datum::DatumNachIso(bool mitZeit) const
{
    Text iso = AlsText(Jahr(), 4, '0') + "-" + Zweistellig(Monat()) + "-" + Zweistellig(Tag());
    // A time that is present is always written; mitZeit only decides whether a date without one
    // gets midnight appended.
    if (HatUhrzeit())
        iso += "T" + GibUhrzeit();
    else if (mitZeit)
        iso += Text("T00:00:00");
    return iso;
}

// ------------------------------------------------------------ days

int Datum::AnzahlTage(int jahr, int monat)
{
    return TageImMonat(jahr, monat);
}

Datum Datum::Gestern() const
{
    // Only the date word steps; the time of day goes along unchanged.
    return Datum(VorTag(m_Wert.m_nDatum), m_Wert.m_nZeit);
}

Datum Datum::Morgen() const
{
    return Datum(NachTag(m_Wert.m_nDatum), m_Wert.m_nZeit);
}

// Returns a new object for the caller to free and leaves this one as it is. The effort grows with
// the number of days.
Datum* Datum::Plus(int tage) const
{
    // Steps on the date word alone, one calendar day each; the special dates
    // stay as they are. Every step must land within the calendar.
    int32_t datum = m_Wert.m_nDatum;
    if (!IstBesonders(datum)) {
        // At most one of the two loops runs. An exception from ImKalender leaves before the result
        // is allocated, so nothing has to be cleaned up.
        for (; tage < 0; ++tage)
            datum = ImKalender(VorTag(datum));
        for (; tage > 0; --tage)
            datum = ImKalender(NachTag(datum));
    }
    Datum* ergebnis = new Datum(*this);
    // The copy constructor takes over the flag of this object, which may be a plain value; the
    // result on the heap must be destroyable.
    ergebnis->SetzeVernichtbar(true);
    ergebnis->m_Wert.m_nDatum = datum;
    return ergebnis;
}

// Positive when this date is the later one; times of day are ignored. From 28 February to 1 March
// 2024 it gives 2. A null or special date gives 0, the same as two equal dates.
int Datum::Minus(Datum const* andere) const
{
    // Day numbers instead of stepping, which would never reach a special date.
    if (andere == nullptr || IstBesonders(m_Wert.m_nDatum) || IstBesonders(andere->m_Wert.m_nDatum))
        return 0;
    return static_cast<int>(Tagesnummer(m_Wert.m_nDatum) - Tagesnummer(andere->m_Wert.m_nDatum));
}

// ------------------------------------------------------------ order

bool Datum::operator==(Datum const& andere) const
{
    return m_Wert == andere.m_Wert;
}

bool Datum::operator<(Datum const& andere) const
{
    if (m_Wert.m_nDatum == andere.m_Wert.m_nDatum && HatUhrzeit())
        return m_Wert.m_nZeit < andere.m_Wert.m_nZeit;
    return m_Wert.m_nDatum < andere.m_Wert.m_nDatum;
}

bool Datum::operator<=(Datum const& andere) const
{
    if (m_Wert.m_nDatum == andere.m_Wert.m_nDatum && HatUhrzeit())
        return !(andere.m_Wert.m_nZeit < m_Wert.m_nZeit);
    return !(andere.m_Wert.m_nDatum < m_Wert.m_nDatum);
}

// The three pointer comparisons answer false for null, so a false IstGroesser does not mean less
// or equal.
bool Datum::IstGleich(Datum const* andere) const
{
    return andere != nullptr && *this == *andere;
}

bool Datum::IstGroesser(Datum const* andere) const
{
    return andere != nullptr && *this > *andere;
}

bool Datum::IstKleiner(Datum const* andere) const
{
    return andere != nullptr && *this < *andere;
}

// ------------------------------------------------------------ parts

int Datum::Stunde() const
{
    // Each getter cuts its digits out of the time word: 130509250 gives 13 here, then 1305 % 100 =
    // 5, 130509 % 100 = 9 and 250. Without a time all four give 0.
    return HatUhrzeit() ? m_Wert.m_nZeit / 10000000 : 0;
}

int Datum::Minute() const
{
    return HatUhrzeit() ? m_Wert.m_nZeit / 100000 % 100 : 0;
}

int Datum::Sekunde() const
{
    return HatUhrzeit() ? m_Wert.m_nZeit / 1000 % 100 : 0;
}

int Datum::Millisekunde() const
{
    return HatUhrzeit() ? m_Wert.m_nZeit % 1000 : 0;
}

// Checks the new year and puts the word together again with the present month and day.
void Datum::Jahr(int jahr)
{
    PruefeBereich(jahr, 1, 9998, M::kJahr);
    m_Wert.m_nDatum = Datumswort(jahr, Monat(), Tag());
}

void Datum::Monat(int monat)
{
    PruefeBereich(monat, 1, 12, M::kMonat);
    m_Wert.m_nDatum = Datumswort(Jahr(), monat, Tag());
}

// Takes the day unchecked: 35 in March 2024 gives 20240335, which Tagesnummer counts like 4 April.
void Datum::Tag(int tag)
{
    m_Wert.m_nDatum = Datumswort(Jahr(), Monat(), tag);
}

void Datum::SetzeZeit(int stunde, int minute, int sekunde, int millisekunde)
{
    // Range checks are left to the single setters below, which check just the part they change.
    m_Wert.m_nZeit = Zeitwort(stunde, minute, sekunde, millisekunde);
}

void Datum::Stunde(int stunde)
{
    PruefeBereich(stunde, 0, 23, M::kStunde);
    // The other parts come from the getters, so setting the hour 8 on a date without a time yields
    // 08:00:00.000.
    SetzeZeit(stunde, Minute(), Sekunde(), Millisekunde());
}

void Datum::Minute(int minute)
{
    PruefeBereich(minute, 0, 59, M::kMinute);
    SetzeZeit(Stunde(), minute, Sekunde(), Millisekunde());
}

void Datum::Sekunde(int sekunde)
{
    PruefeBereich(sekunde, 0, 59, M::kSekunde);
    SetzeZeit(Stunde(), Minute(), sekunde, Millisekunde());
}

void Datum::Millisekunde(int millisekunde)
{
    PruefeBereich(millisekunde, 0, 999, M::kMillisekunde);
    SetzeZeit(Stunde(), Minute(), Sekunde(), millisekunde);
}

// Explicit instantiation, so that the code of find for lists of dates is generated in this
// translation unit.
template std::list<Datum>::iterator find(std::list<Datum>&, Datum const&);

} // namespace Verdil
