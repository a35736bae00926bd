/*
 * Empties the contribution rows of a BusteCE record in place, either all of them or only those
 * that a recalculation will fill again. Both entry points loop over the same row helper; the full
 * clearing also takes the health-fund cells and the block's mark, while the partial one first
 * consults the fund table to see which rows to keep.
 */
#include "payslip_engine/fondi/righe_contributo_cassa_edile.hpp"

#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
#include "payslip_engine/regole_comuni/tabella_cassa_edile.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"

namespace kal::payslip {

namespace be = pds::bustece;

namespace {

constexpr int NUMERO_RIGHE = 15;
// The health-fund cells sit in the same column arrays as the contribution rows, at index 15, right
// after rows 0 to 14.
constexpr int CELLA_FSN = 15;

void bianco(char* r, const pds::Campo& c, int i = 0) {
    pds::setTesto(r, c, "", i);
}

// The base, rate and amount cells of both sides (columns 0 to 4) of one row.
void azzeraCelle(char* r, int cella) {
    for (const pds::Campo* c : {&be::BE_COLONNA_0, &be::BE_COLONNA_1, &be::BE_COLONNA_2,
                                &be::BE_COLONNA_3, &be::BE_COLONNA_4})
        pds::setDec(r, *c, core::Dec{}, cella);
}

void azzeraRiga(char* record, int r) {
    bianco(record, be::BE_ASSOGGETTAMENTO_RIGA, r);
    bianco(record, be::BE_ETICHETTA_RIGA, r);
    azzeraCelle(record, r);
    for (const pds::Campo* c :
         {&be::BE_VOCE_17, &be::BE_VOCE_TIPO, &be::BE_VOCE_UNITA, &be::BE_VOCE_25, &be::BE_VOCE_31,
          &be::BE_VOCE_37, &be::BE_VALORIZZATA_FISSO})
        bianco(record, *c, r);
    pds::setDec(record, be::BE_VOCE_FISSO_DITTA, core::Dec{}, r);
    pds::setDec(record, be::BE_VOCE_FISSO_DIPENDENTE, core::Dec{}, r);
    // The subjection lists have no row index: clearing any single row empties them for the whole
    // record.
    bianco(record, be::BE_ASSOGGETTAMENTI_A);
    bianco(record, be::BE_ASSOGGETTAMENTI_B);
    for (int s = 0; s < be::BE_ASSOGGETTAMENTI_IMPORTO.ripetizioni; ++s)
        pds::setDec(record, be::BE_ASSOGGETTAMENTI_IMPORTO, core::Dec{}, s);
}

}  // namespace

void sbAzzeraRigheContributoCassaEdile(char* record) {
    if (record == nullptr) return;
    bianco(record, be::BE_ETICHETTA_FSN);
    azzeraCelle(record, CELLA_FSN);
    for (int r = 0; r < NUMERO_RIGHE; ++r)
        azzeraRiga(record, r);
    bianco(record, be::BE_RIGHE_AZZERATE);
}

void sbAzzeraRigheRicalcolabiliContributoCassaEdile(char* record) {
    if (record == nullptr) return;
    char tabella[2048];
    const bool letta = leggiTabellaCassaEdile(pds::intero(record, be::BE_TABELLA), tabella);
    // The test on letta must come first: when the table was not read, the buffer is not looked at
    // and every row is cleared.
    for (int r = 0; r < NUMERO_RIGHE; ++r)
        if (!letta || *(tabella + labor::svc5::getSpzVersamentiTabCE_W32(r, 21)) != 'S')
            azzeraRiga(record, r);
}

}  // namespace kal::payslip
