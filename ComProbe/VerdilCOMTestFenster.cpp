#include "VerdilCOMTestFenster.h"

#include "ComProbeTexte.h"
#include "VerdilCOMTest.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

namespace ComProbe {

namespace {

// The form's measures are in twips, 15 to a pixel at the usual 96 dots per inch.
constexpr int AlsPixel(int twips)
{
    return (twips + 7) / 15;
}

void RufMich_Click(Fl_Widget*, void* form)
{
    static_cast<VerdilCOMTest*>(form)->RufMich_Click();
}

// Ends the program at once: with its window hidden the event loop returns.
void BeendeMich_Click(Fl_Widget* knopf, void*)
{
    knopf->window()->hide();
}

} // namespace

int ZeigeFenster(VerdilCOMTest& form)
{
    // The client area 3735 x 825 twips; placed where the window system puts new
    // windows.
    Fl_Window fenster(AlsPixel(3735), AlsPixel(825), Texte::kFenstertitel);
    // The window owns its buttons and deletes them.
    auto* rufMich = new Fl_Button(AlsPixel(240), AlsPixel(240), AlsPixel(1575), AlsPixel(375), Texte::kStarten);
    rufMich->callback(RufMich_Click, &form);
    auto* beendeMich =
        new Fl_Button(AlsPixel(2160), AlsPixel(240), AlsPixel(1335), AlsPixel(375), Texte::kBeenden);
    beendeMich->callback(BeendeMich_Click);
    fenster.end();
    fenster.show();
    return Fl::run();
}

} // namespace ComProbe
