/*
 * Clears, subtracts, adds and copies a payslip's deduction fields from one constant table that
 * lists five record fields and one SBuste field for each group. The public routines look a group
 * up by number through `gruppoDi`: clearing and subtracting stop when the number is not a group,
 * while the addition goes on to its own sets 4 to 8. Amounts travel as 7-byte decimals that are
 * read, changed and written back in place. Nothing is remembered between calls, so the routines
 * may be called in any order.
 */
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"

#include <array>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
using core::Dec;

// The fields of one group in the order of the subtraction: employment, spouse, child in the
// spouse's place, children, other dependants; then the SBuste field.
struct Gruppo {
    // The position in the array carries meaning: `copiaGruppo` pairs the fields of two groups by
    // index, so index i must hold the same kind of deduction in all three groups.
    std::array<const pds::Campo*, 5> campi;
    const pds::Campo* sbuste;
};

// Groups are numbered from 1, and the pointer goes into a static table, so it stays good for the
// whole run. Numbers such as 0 or 4 give null, which callers that take the number from outside
// must test.
const Gruppo* gruppoDi(int gruppo) {
    static const Gruppo gruppi[3] = {
        {{&bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, &bu::BU_DETRAZIONE_CONIUGE,
          &bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_CONIUGE, &bu::BU_DETRAZIONE_FIGLI,
          &bu::BU_DETRAZIONE_ALTRI_FAMILIARI},
         &sb::SB_ULTERIORE_DETRAZIONE},
        {{&bu::BU_G2_DETRAZIONE_LAVORO, &bu::BU_G2_DETRAZIONE_CONIUGE,
          &bu::BU_G2_DETRAZIONE_FIGLIO_CONIUGE, &bu::BU_G2_DETRAZIONE_FIGLI,
          &bu::BU_G2_DETRAZIONE_ALTRI},
         &sb::SB_G2_ULTERIORE_DETRAZIONE},
        {{&bu::BU_DETRAZIONE_LAVORO_ANNUA, &bu::BU_DETRAZIONE_CONIUGE_ANNUA,
          &bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_ANNUA, &bu::BU_DETRAZIONE_FIGLI_ANNUA,
          &bu::BU_DETRAZIONE_ALTRI_FAMILIARI_ANNUA},
         &sb::SB_ULTERIORE_DETRAZIONE_ANNUA},
    };
    return gruppo >= 1 && gruppo <= 3 ? &gruppi[gruppo - 1] : nullptr;
}

Dec importoDi(const char* importo) {
    return Dec::carica(importo, 7);
}

void salva(char* importo, Dec valore) {
    valore.salva(importo, 7);
}

// The total of the group's fields in the order given (the charges of group 1 included when
// asked), with the SBuste field.
Dec totaleGruppo(const char* record, const char* sbuste, const Gruppo& g, bool conOneri) {
    Dec totale;
    if (record != nullptr) {
        for (const pds::Campo* c : g.campi)
            totale += pds::dec(record, *c);
        // The charges are not in the table, so clearing and copying a group leave them alone; only
        // a sum that asks for them sees them.
        if (conOneri) totale += pds::dec(record, bu::BU_DETRAZIONE_ONERI);
    }
    // Each half is optional: a null record or a null SBuste adds nothing, and with both null the
    // total is zero.
    if (sbuste != nullptr) totale += pds::dec(sbuste, *g.sbuste);
    return totale;
}

void copiaGruppo(char* verso, char* sbusteVerso, const Gruppo& gv, const char* da,
                 const char* sbusteDa, const Gruppo& gd) {
    for (std::size_t i = 0; i < gv.campi.size(); ++i)
        if (verso != nullptr && da != nullptr)
            pds::setDec(verso, *gv.campi[i], pds::dec(da, *gd.campi[i]));
    // The callers here pass the same SBuste buffer as source and target, so this moves a value
    // between two groups' fields within one record.
    if (sbusteVerso != nullptr && sbusteDa != nullptr)
        pds::setDec(sbusteVerso, *gv.sbuste, pds::dec(sbusteDa, *gd.sbuste));
}

}  // namespace

void sbAzzeraCampiGruppoBusta(char* record, char* sbuste, int gruppo) {
    const Gruppo* g = gruppoDi(gruppo);
    if (g == nullptr) return;
    if (record != nullptr)
        for (const pds::Campo* c : g->campi)
            pds::setDec(record, *c, Dec());
    if (sbuste != nullptr) pds::setDec(sbuste, *g->sbuste, Dec());
}

void sbSottraiCampiGruppoBusta(const char* record, const char* sbuste, char* importo, int gruppo) {
    const Gruppo* g = gruppoDi(gruppo);
    if (g == nullptr || importo == nullptr) return;
    // An amount of 500.00 with group fields summing to 120.00 becomes 380.00. The result is not
    // held at zero, so larger deductions leave a negative amount.
    salva(importo, importoDi(importo) - totaleGruppo(record, sbuste, *g, gruppo == 1));
}

void sbSommaCampiGruppoBusta(const char* record, const char* sbuste, char* importo, int insieme) {
    if (importo == nullptr) return;
    if (const Gruppo* g = gruppoDi(insieme)) {
        salva(importo, importoDi(importo) + totaleGruppo(record, sbuste, *g, insieme == 1));
        return;
    }
    // Sets 4 to 8 live in the record alone, so the SBuste argument plays no part from here on.
    if (record == nullptr) return;
    Dec totale;
    switch (insieme) {
        case 4:
            totale = pds::dec(record, bu::BU_DETRAZIONE_CONIUGE) +
                     pds::dec(record, bu::BU_DETRAZIONE_FIGLIO_SOSTITUZIONE_CONIUGE) +
                     pds::dec(record, bu::BU_DETRAZIONE_FIGLI) +
                     pds::dec(record, bu::BU_DETRAZIONE_ALTRI_FAMILIARI) +
                     pds::dec(record, bu::BU_DETRAZIONE_ONERI);
            break;
        case 5:
            totale = pds::dec(record, bu::BU_DETRAZIONE_LAVORO_DIPENDENTE);
            break;
        case 6:
        case 7:
            totale = pds::dec(record, nu::NU_TOTALE_CONIUGE) +
                     pds::dec(record, nu::NU_TOTALE_FIGLIO_CONIUGE) +
                     pds::dec(record, nu::NU_TOTALE_FIGLI) + pds::dec(record, nu::NU_TOTALE_ALTRI);
            // Set 6 is therefore set 7 plus set 8.
            if (insieme == 6) totale += pds::dec(record, nu::NU_TOTALE_ONERI);
            break;
        case 8:
            totale = pds::dec(record, nu::NU_TOTALE_ONERI);
            break;
        default:
            // Leaves before the save, so an unknown set keeps the caller's bytes as they were.
            return;
    }
    salva(importo, importoDi(importo) + totale);
}

void sbCopiaCampiGruppoBusta(char* recordA, char* recordB, char* sbuste, const char* recordC,
                             int tipo) {
    switch (tipo) {
        case 1:
            // The group numbers here are literals from 1 to 3, so the lookup cannot give null and
            // is dereferenced directly.
            copiaGruppo(recordA, sbuste, *gruppoDi(3), recordC, sbuste, *gruppoDi(1));
            break;
        case 2:
            copiaGruppo(recordB, sbuste, *gruppoDi(2), recordA, sbuste, *gruppoDi(3));
            break;
        case 3:
            copiaGruppo(recordA, sbuste, *gruppoDi(3), recordB, sbuste, *gruppoDi(2));
            break;
        default:
            break;
    }
}

int fnAnnoAnteriore2007(const char* record) {
    // 2006 gives 1 and 2007 gives 0; a null record also gives 0.
    return record != nullptr && pds::intero(record, bu::BU_ANNO) < 2007 ? 1 : 0;
}

}  // namespace kal::payslip
