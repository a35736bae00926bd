/*
 * Replaces two running totals with sums from the worker's September 2023 records when run, kind
 * and dates fit. The tests come first, so a refusal leaves the caller's totals untouched; then the
 * records are read one progressive at a time into local buffers, and the sums are stored at the
 * end.
 */
#include "filing_engine/exemptions/esoneri_ottobre_2023.hpp"

#include <cstdint>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_LAVORO_TELE_R = 4096;

bool nelTrimestre(int32_t data, int anno) {
    if (data <= 0) return false;
    const core::DataCivile d = core::dataDaNumero(data);
    return d.anno == anno && d.mese >= 7 && d.mese <= 9;
}

}  // namespace

int fnEsonero30Ottobre2023(const char* parametri, const char* dipendente,
                           const char* /*datiSupplementari*/, int tipo, char* totale1,
                           char* totale2) {
    if (parametri == nullptr || dipendente == nullptr || tipo != 30 ||
        pds::intero(parametri, pds::parametri::PAR_ANNO) != 2023 ||
        pds::intero(parametri, pds::parametri::PAR_MESE) != 10)
        return 0;
    const int32_t assunzione = pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE);
    const int32_t seconda = pds::data(dipendente, pds::dip::DIP_SECONDA_DATA);
    // Either quarter will do, but the hiring date must also pass the next test: a hiring on 15
    // November 2022 with a second date of 10 August 2023 qualifies, the same hiring without a
    // second date does not.
    if (!nelTrimestre(assunzione, 2022) && !nelTrimestre(seconda, 2023)) return 0;
    if (assunzione < core::numeroGiorno(2022, 7, 1) ||
        assunzione > core::numeroGiorno(2022, 12, 31))
        return 0;
    core::Dec capienza, applicato;
    const int azienda = pds::intero(parametri, pds::parametri::PAR_AZIENDA);
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int p = 1; fnCercaRecordMteleDC(azienda, 2023, 9, nullptr,
                                         pds::posto(dipendente, pds::dip::DIP_CODICE_LAVORATORE), p,
                                         mtele.data()) == 1;
         ++p) {
        // The progressive still advances, so a tele_r that cannot be read is left out of the sums
        // without ending the search.
        if (fnAccessoRecordTeleR(azienda, mtele.data(), teleR.data(), mtele[1], ACCESSO_LEGGI) != 0)
            continue;
        capienza += pds::dec(teleR.data(), pds::tele_r::TR_DISPONIBILE_ESONERO);
        applicato += pds::dec(teleR.data(), pds::tele_r::TR_APPLICATO_ESONERO);
    }
    // The sums overwrite what was there: with no readable record both totals become zero and the
    // result is still 1.
    if (totale1 != nullptr) campi::salvaDecimale(totale1, 0, capienza);
    if (totale2 != nullptr) campi::salvaDecimale(totale2, 0, applicato);
    return 1;
}

}  // namespace kal::filing
