/*
 * Works out one reduction from the payslip's overtime and adjustment days, then takes it off the
 * sickness events of the worker's "RP" records. The amount is complete before tele_r is opened, so
 * a payslip with nothing to lower never touches the archive. Records are first gathered in memory
 * and rewritten when the reading is over.
 */
#include "filing_engine/calendar/malattia_straordinari.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"

#include <cstring>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace tr = pds::tele_r;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
// New-adjustment data: the two day counts valued at the daily pay of the month before.
// The worker's part of the key: month, year, position, worker and the progressive at 32.

Dec importoClasse(const char* causali, const char* classe) {
    char importo[LD] = {};
    labor::files::fnLAVLeggiImportoCausaleW32(causali, importo, classe, 0);
    return Dec::carica(importo, LD);
}

}  // namespace

int sbRiduciMalattiaStraordinari(const char* parametri, const char* chiaveLavoratore,
                                 const char* busta, const char* causali,
                                 const char* nuovoConguaglio, const char* dipendente,
                                 const char* /*ditta*/) {
    // 1. The overtime of the payslip.
    const Dec straordinari = importoClasse(causali, "STRCAR") + importoClasse(causali, "STRINT");
    // Without overtime the adjustment days alone lower nothing.
    if (straordinari.zero()) return 0;

    // 2-3. With the adjustment days at the daily pay of the month before.
    int anno = pds::intero(busta, pds::buste::BU_ANNO);
    // The month before January is December of the year before: month 1 of 2020 becomes month 12 of
    // 2019.
    int mese = pds::intero(busta, pds::buste::BU_MESE) - 1;
    if (mese < 1) {
        mese = 12;
        --anno;
    }
    char paga[LD] = {};
    fnPagaGiornalieraMese(dipendente, busta, anno, mese, paga, ' ', nullptr);
    const Dec giornaliera = Dec::carica(paga, LD);
    // With a daily pay of 80, day counts of 2 and 1 and overtime of 150, the reduction is 160 + 80
    // + 150 = 390.
    const Dec riduzione =
        giornaliera * pds::dec(nuovoConguaglio, pds::abuste::AB_TOTALE_TERZI_GIORNI) +
        giornaliera * pds::dec(nuovoConguaglio, pds::abuste::AB_TOTALE_PRIMI_GIORNI) + straordinari;
    // A negative reduction would raise the sickness amount, so it ends here as zero does.
    if (riduzione.segno() <= 0) return 0;

    // 4. The worker's previous-period records of the month.
    const std::string percorso =
        fmt::format("/usr/lav/{:04d}/tele_r", pds::intero(parametri, pds::parametri::PAR_AZIENDA));
    isam::ArchivioAperto teleR(percorso, 'u', 'm');
    if (!teleR) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", teleR.errore(), "tele_r");
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(teleR.lunghezzaRecord()), 0);
    // The worker's key up to the pay-data number.
    std::memcpy(r.data(), chiaveLavoratore, tr::TR_PROGRESSIVO_2.offset);
    // Set after the copy, which could otherwise overwrite it, and before the prefix is taken for
    // comparison.
    std::memcpy(pds::posto(r.data(), tr::TR_TIPO), "RP", 2);
    // A copy is needed because each reading replaces the contents of r; the loop ends at the first
    // record whose leading bytes differ from it.
    std::vector<char> chiave(r.data(), pds::posto(r, tr::TR_PROGRESSIVO_2));
    std::vector<std::vector<char>> daRiscrivere;
    for (int rc = teleR.leggiDaChiave(r); rc == 0; rc = teleR.leggiSuccessivo(r)) {
        if (std::memcmp(r.data(), chiave.data(), chiave.size()) != 0) break;
        for (int i = 0; i < tr::TR_EVENTO_CODICE.ripetizioni; ++i) {
            if (pds::testo(r, tr::TR_EVENTO_CODICE, i) != "MAL") continue;
            // Changes the copy in memory; the event's other fields and the other events go back as
            // they were read.
            pds::setDec(r, tr::TR_EVENTO_IMPORTO, pds::dec(r, tr::TR_EVENTO_IMPORTO, i) - riduzione,
                        i);
            daRiscrivere.push_back(r);
            break;
        }
    }
    // Writing waits until the loop has ended because it uses the same handle, and a rewrite in
    // between could disturb the sequential reading.
    for (const auto& record : daRiscrivere)
        fnScriviRecord(teleR.handle(), record.data(), "tele_r");
    return 0;
}

}  // namespace kal::filing
