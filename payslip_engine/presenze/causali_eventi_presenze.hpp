#pragma once
// The pay-item rows of a payslip from the month's attendance events: each entry of the month's
// event table that the import filled becomes a row of the pay item its event produces; the
// wage-supplement, solidarity, compensatory-rest, overtime and parental-leave entries are gathered
// and handed to the routines that develop them.

#include "platform/core/decimale.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;
struct VoceEventoMese;
struct TrasferimentoStraordinari;

// Entries of one kind gathered for their development (item, event, summed valued quantity).
struct VoceRaccolta {
    int causale = 0;
    int evento = 0;
    char quantita[7] = {};
};
inline constexpr int VOCI_CIG_RACCOLTE = 15;
inline constexpr int VOCI_SOLIDARIETA_RACCOLTE = 3;
struct RaccoltaEventiMese {
    VoceRaccolta cigo[VOCI_CIG_RACCOLTE];
    VoceRaccolta cigs[VOCI_CIG_RACCOLTE];
    VoceRaccolta assci[VOCI_CIG_RACCOLTE];
    VoceRaccolta solidarieta[VOCI_SOLIDARIETA_RACCOLTE];
    bool cigAssegni = false;  // a row of an item CIGFI, CGSFI or CGDFI was built
    int eventoCop = 0;        // the last COP event seen
    int eventoCon151 = 0;     // the last CON151 event seen
    char oreCon151[7] = {};   // the raw hours of the CON151 entries
    bool straordinario = false;
    bool congedoParentale = false;
};

// Warns when the holidays or leave of item `causale` taken (`quantita`, 7-byte decimal) exceed
// the residue of the year the item draws on; changes nothing.
void sbControllaResiduiFeriePermessi(CalcoloBustaContext* ctx, int causale, const char* quantita);

}  // namespace kal::payslip
