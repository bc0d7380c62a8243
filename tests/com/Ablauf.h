#pragma once
// Runs of the family tests: a row of steps, each a call of one row of the
// interface table by its C name, made once through the COM methods and once
// through their C twins, each run with objects of its own. A step's result is
// written as text, so that a table gives what each method must give and the two
// facades are compared step by step.
//
// Arguments, one per input parameter in its order:
//   a handle     "$n", the handle that step n (from 0) gave; "0" for null
//   a text       the text itself (its bytes are the kernel's characters)
//   an array     the number of elements to read back from it
//   the others   the number, in decimal (a bool too: "1", "0", "-1", "2")
//   any kind     "=n", the text that step n gave (a number it read, say)
// Results:
//   "ok"         a success without a result
//   the value    a number as "%.15g" (a float "%.7g"), a flag "0" or "1", a text
//                as its characters, a handle as COMTest::Beschreibung gives it, a
//                collection as "count/code/kind[elements]", an array as its
//                elements joined by ","
//   "!XXXXXXXX message"  a failure: the code in hexadecimal and the message of
//                the exception handed out; an expectation without the message
//                compares the code alone
//   "*"          whatever the C twin gives: the two are compared with each other
//   "~"          anything: a value each run draws anew (an object's number)
//   "=n"         what step n gave in the same run

#include "IVerdilCOM.h"

#include <string>
#include <vector>

namespace COMTest {

struct Schritt {
    std::string methode;                // the C name; "C" + it is the COM method
    std::vector<std::string> argumente; // the inputs, in their order
    std::string erwartet;               // what the COM method gives
    std::string erwartetC = {};         // what the C twin gives where the type mapping differs
};

struct Ablauf {
    std::string name;
    std::vector<Schritt> schritte;
};

// A result as two runs compare it: the elapsed times libcurl writes into its
// messages ("after 8 ms", "after 1001 milliseconds") left out, since each run
// takes a time of its own.
std::string OhneLaufzeit(std::string const& text);

// Runs the steps through the COM methods of com and through their C twins, checks
// every step's result against what the table expects, and frees what the steps
// made (every new handle that is still alive, texts, collections).
void PruefeAblauf(IVerdilCOM* com, Ablauf const& ablauf);

} // namespace COMTest
