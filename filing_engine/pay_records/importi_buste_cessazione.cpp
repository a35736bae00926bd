/*
 * Adds up the amounts of a worker's 'C', 'I' and 'L' payslips of one month while feeding the same
 * payslips into the declaration. A keyed walk over the "buste" archive starts at kind 'C' and
 * stops at the first record of another type, year, employee or month. A payslip that passes the
 * kind and INPS position tests is first mapped, then its reliefs and INPS data are processed, and
 * its main amounts go into the caller's totals last.
 */
#include "filing_engine/pay_records/importi_buste_cessazione.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/sgravi_contributi_busta.hpp"
#include "filing_engine/pay_records/mappatura_causali_busta.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voci_qualifica_inps.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;

}  // namespace

// The totals are only added to, so the caller sets their starting values; a month without such
// payslips leaves them as they came and still returns 0.
int fnSommaImportiBusteCessazione(char* parametri, const char* azienda, const char* dipendente,
                                  const char* supplementari, const char* chiave, char* mtele,
                                  ImportiBusteCessazione& importi, bool conA2, int modo) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), "buste");
        return 1;
    }
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    // The fields copied from `chiave` are the same ones the loop compares, so the start and the
    // stop of the walk refer to the same month.
    pds::setLettera(b, bu::BU_TIPO, 'B');
    pds::copia(b.data(), chiave, bu::BU_ANNO);
    pds::copia(b.data(), chiave, bu::BU_DIPENDENTE);
    pds::copia(b.data(), chiave, bu::BU_MESE);
    pds::setLettera(b, bu::BU_GENERE, 'C');
    for (int rc = buste.leggiDaChiave(b); rc == 0; rc = buste.leggiSuccessivo(b)) {
        if (pds::lettera(b, bu::BU_TIPO) != 'B' ||
            std::memcmp(pds::posto(b.data(), bu::BU_ANNO), pds::posto(chiave, bu::BU_ANNO), 2) !=
                0 ||
            std::memcmp(pds::posto(b.data(), bu::BU_DIPENDENTE),
                        pds::posto(chiave, bu::BU_DIPENDENTE), 2) != 0 ||
            std::memcmp(pds::posto(b.data(), bu::BU_MESE), pds::posto(chiave, bu::BU_MESE), 2) != 0)
            break;
        const char genere = pds::lettera(b, bu::BU_GENERE);
        // Other kinds are skipped, not taken as the end, because 'I' and 'L' sort after kinds such
        // as 'D' that may lie between.
        if ((genere != 'C' && genere != 'I' && genere != 'L') ||
            fnHaPosizioneINPSBusta(b.data()) != 1)
            continue;
        // The employee's mark of the third part of the termination payslips.
        if (*pds::posto(dipendente, pds::dip::DIP_MASSIMALE_L335) == 'S')
            importi.a6 += pds::dec(b.data(), bu::BU_IMPONIBILE_998_CIL);
        // Fresh buffers for each payslip, so that nothing read for the previous one can reach the
        // mapping of this one.
        std::vector<char> altri(LUNGHEZZA_RECORD, ' '), nuovoConguaglio(LUNGHEZZA_RECORD, ' '),
            causali(LUNGHEZZA_RECORD, 0), qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
        lf::fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), lf::MODO_LEGGI, 0);
        lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nuovoConguaglio.data(), lf::MODO_LEGGI, 0);
        lf::fnLAVLeggiRecordCausaleW32(b.data(), causali.data(), lf::MODO_LEGGI, 0);
        int contatore = 0;
        sbMappaCausaliBusta(parametri, azienda, dipendente, supplementari, b.data(), altri.data(),
                            nuovoConguaglio.data(), causali.data(), modo, mtele, &contatore, 0);
        sbElaboraSgraviEContributi(parametri, mtele, azienda, dipendente, supplementari, b.data(),
                                   nuovoConguaglio.data());
        if (fnPreparaDatiQualifica(b.data(), nullptr, qualifica.data()) == 1)
            sbPostaDatiInps(parametri, mtele, azienda, dipendente, supplementari, b.data(),
                            nuovoConguaglio.data(), qualifica.data(), nullptr, nullptr, nullptr);
        // A4 follows A1: a reduction on a payslip with a zero termination amount is not counted.
        if (!pds::dec(b.data(), bu::BU_IMPORTO_CESSAZIONE).zero()) {
            importi.a1 += pds::dec(b.data(), bu::BU_IMPORTO_CESSAZIONE);
            importi.a4 += pds::dec(b.data(), bu::BU_RIDUZIONE_TFR);
        }
        // A2 takes a difference, whether or not there is a termination amount: 1200 less 200 adds
        // 1000.
        if (conA2)
            importi.a2 += pds::dec(b.data(), bu::BU_IMPORTO_451_CIL) -
                          pds::dec(b.data(), bu::BU_IMPORTO_CIL_1);
        if (!pds::dec(b.data(), bu::BU_IMPORTO_ELAM_CIL).zero())
            importi.a5 += pds::dec(b.data(), bu::BU_IMPORTO_ELAM_CIL);
    }
    return 0;
}

}  // namespace kal::filing
