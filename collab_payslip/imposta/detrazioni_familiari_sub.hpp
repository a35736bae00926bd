#pragma once
// The collaborator's deductions for dependent family members (art. 12 TUIR): the spouse, the child
// who takes the place of a missing spouse, the children and the other dependants. Each is the
// annual amount of the year's deduction table, proportioned to the months in which the member is
// dependent and to his share, and reduced by a coefficient that falls with the income.

#include "platform/core/decimale.hpp"

namespace kal::collab {

// The annual family deductions of one computation, and the kinds dependent in the payslip's month.
struct DetrazioniFamiliariSub {
    core::Dec coniuge;
    core::Dec figlioInLuogo;
    core::Dec figli;
    core::Dec altri;
    // The highest number of children dependent in one month.
    int numeroFigli = 0;
    // The kinds dependent in the payslip's month: spouse, child in place, children, others.
    bool aCaricoMese[4] = {};
};

// What the family deductions are worked on: the year's deduction table, the master (with its
// relationship codes), the loaded family buffer, the income, and the payslip's year and month.
struct DatiDetrazioniFamiliariSub {
    const char* tabella = nullptr;
    const char* anagrafica = nullptr;
    const char* familiari = nullptr;
    core::Dec reddito;
    int annoBusta = 0;
    int meseBusta = 0;
};

// The spouse's deduction (`inLuogo` false) or that of the child in the spouse's place, for the
// months marked from `primoMese` to `ultimoMese` (0-11); `indiceMese` the payslip's month (0-11,
// -1 none).
void sbCalcolaDetrazioneConiugeSub(const DatiDetrazioniFamiliariSub& d, int indiceMese,
                                   int primoMese, int ultimoMese, bool inLuogo,
                                   DetrazioniFamiliariSub& r);
void sbCalcolaDetrazioneFigliSub(const DatiDetrazioniFamiliariSub& d, int indiceMese, int primoMese,
                                 int ultimoMese, DetrazioniFamiliariSub& r);
void sbCalcolaDetrazioneAltriFamiliariSub(const DatiDetrazioniFamiliariSub& d, int indiceMese,
                                          int primoMese, int ultimoMese, DetrazioniFamiliariSub& r);

}  // namespace kal::collab
