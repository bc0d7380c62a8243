#pragma once
// The form of the COM test client. Its Load event creates the server object,
// held for the form's life; each click of "Starten" opens the log file
// "protokoll.log" in the working directory with a file logger registered for the
// kernel's messages, loads "test.xml" from there under the schema location its
// version gives, logs that version, walks the dataset's objects and reads the
// meaning of its point and line objects (of a point object also its linked point,
// that point's position and the position's coordinates), then frees what it made.
// The log holds the logger's opening line, the version line and the reader's
// messages: what is read of the objects goes nowhere.
//
// A failing server call ends the procedure that made it: its exception's message
// is read (the window never shows it) and the exception freed, the procedure
// frees what it holds and returns, and its caller goes on. The click answers
// what kept it from loading test.xml, for a run without the window to say. Every object the server made for
// the client (objects it created, copies, enumerators, exceptions) is freed once,
// on every way out; a handle that is only lent (object types, an object's version
// and values, the objects of a dataset, the logger registered before) is never
// handed to CVerdilObjekt_Vernichte.

#include "IVerdilCOM.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ComProbe {

class VerdilCOMTest {
public:
    VerdilCOMTest() = default;
    // Releases the server object.
    ~VerdilCOMTest();
    VerdilCOMTest(VerdilCOMTest const&) = delete;
    VerdilCOMTest& operator=(VerdilCOMTest const&) = delete;

    // The Load event: a new object of the class VerdilCOM asked for IVerdilCOM,
    // found through the registry file. What CoCreateInstance answers.
    HRESULT Form_Load();
    // The click of "Starten": one run, with fresh handles. Why it did not load
    // test.xml (the message of the failure that ended the click before it had
    // a dataset, or the reader's failure reason after its load); empty when it
    // loaded it.
    std::string RufMich_Click();

private:
    void DurchlaufeDatenbestand(intptr_t db);
    void PruefeFachobjekt(intptr_t obj);
    // Adds the type of that name to the filter, which it creates when it is 0;
    // the filter as far as it got.
    intptr_t ErgaenzeObjektartfilter(intptr_t& filter, std::string_view name, intptr_t ver);
    void DurchlaufeWerte(intptr_t wert);
    // Frees the handle and sets it to 0; a handle the server refuses keeps its
    // value. 0 is left alone.
    void VernichteHandle(intptr_t& h);

    // The handler of a procedure: reads the exception's message and frees it;
    // the message.
    std::string Behandle(intptr_t& exc);
    // Reads an exception's message, which the window does not show.
    std::string LiesMeldung(intptr_t exc);
    // Frees an exception; should that fail, the exception the failure hands out
    // in its turn (a few times at most).
    void VernichteAusnahme(intptr_t exc);

    IVerdilCOM* m_pVerdilCOM = nullptr;
};

} // namespace ComProbe
