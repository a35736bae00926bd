#include "platform/labor/intervallo_apprendista.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::accordi {

namespace {

namespace td = pds::tabco_dettaglio;
namespace tv = pds::tabco_voci;

// Whole months from the start to the date: a month not yet completed (the date's day before the
// start's day, for a start after the first of the month) does not count.
int mesiTrascorsi(const core::DataCivile& inizio, const core::DataCivile& data) {
    int mesi = (data.mese - inizio.mese) + 12 * (data.anno - inizio.anno);
    if (inizio.giorno > 1 && data.giorno < inizio.giorno) --mesi;
    return mesi;
}

// The last day before `mesi` whole months from the start have passed: the day before the start's
// day in the month `mesi` months on, or that month's last day when it has no such day (a start
// on the 31st completes its month only on the 1st of the month after a shorter one).
int32_t fineDopoMesi(const core::DataCivile& inizio, int mesi) {
    const int indice = inizio.anno * 12 + (inizio.mese - 1) + mesi;
    const int anno = indice / 12;
    const int mese = indice % 12 + 1;
    const int giorniMese = core::giorniNelMese(anno, mese);
    if (inizio.giorno > giorniMese) return core::numeroGiorno(anno, mese, giorniMese);
    return core::numeroGiorno(anno, mese, inizio.giorno) - 1;
}

}  // namespace

int fnScorriIntervalliApprendista(
    StrutturaIntervalloApprendista* struttura, char* intervallo, int32_t* trovato,
    int32_t& progressivo, const std::function<bool()>& pronta,
    const std::function<bool(const char* record, int mesiFinoQui)>& visita) {
    if (trovato != nullptr) *trovato = 0;
    if (intervallo != nullptr) std::memset(intervallo, 0, LUNGHEZZA_INTERVALLO_APPRENDISTA);
    if (struttura == nullptr || intervallo == nullptr || trovato == nullptr)
        return TABCO_RICHIESTA_ERRATA;
    struttura->FineIntervallo = 0;
    StrutturaArchTabco richiesta = struttura->Richiesta;
    richiesta.Genere = 'A';
    if (richiesta.Cartella[0] == '\0' || richiesta.Contratto == 0) return TABCO_RICHIESTA_ERRATA;
    if (richiesta.Progressivo == 0) {
        int32_t letto = 0;
        const int rc = fnLetturaProgressivoLivelloW32(&richiesta, &letto);
        if (rc < 0) return rc;
        richiesta.Progressivo = letto;
    }
    progressivo = richiesta.Progressivo;
    if (richiesta.Progressivo == 0) return 1;
    if (pronta && !pronta()) return 1;

    const std::string percorso =
        std::string(richiesta.Cartella, strnlen(richiesta.Cartella, sizeof richiesta.Cartella)) +
        "/tabcoint";
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return TABCO_ARCHIVIO_ASSENTE;
    if (archivio.lunghezzaRecord() != LUNGHEZZA_RECORD_TABCO) return TABCO_RECORD_TRONCATO;

    std::vector<char> chiave(LUNGHEZZA_RECORD_TABCO, 0);
    pds::setLettera(chiave.data(), td::TD_TIPO, richiesta.TipoChiave);
    pds::setIntero(chiave.data(), td::TD_CONTRATTO, richiesta.Contratto);
    pds::setLettera(chiave.data(), td::TD_VARIANTE, richiesta.Variante);
    pds::setLettera(chiave.data(), td::TD_GENERE, richiesta.Genere);
    pds::setIntero(chiave.data(), td::TD_PROGRESSIVO, richiesta.Progressivo);
    const auto uguali = static_cast<std::size_t>(td::TD_NUMERO.offset);

    int mesiFinoQui = 0;
    std::vector<char> record = chiave;
    for (int rc = archivio.leggiDaChiave(record); rc == 0; rc = archivio.leggiSuccessivo(record)) {
        if (std::memcmp(record.data(), chiave.data(), uguali) != 0) break;
        const int mesi = pds::intero(record.data(), tv::TV_INT_MESI);
        // An interval without months is never in force and is no step of the apprenticeship.
        if (mesi <= 0) continue;
        mesiFinoQui += mesi;
        if (visita(record.data(), mesiFinoQui)) break;
    }
    return 1;
}

int sbLeggiIntervalloApprendistaW32(StrutturaIntervalloApprendista* struttura, char* intervallo,
                                    int32_t* trovato) {
    core::DataCivile inizio{};
    int trascorsi = 0;
    const auto pronta = [&] {
        inizio = core::dataDaNumero(struttura->InizioApprendistato);
        const core::DataCivile data = core::dataDaNumero(struttura->DataRiferimento);
        if (inizio.anno == 0 || data.anno == 0 ||
            struttura->DataRiferimento < struttura->InizioApprendistato)
            return false;
        trascorsi = mesiTrascorsi(inizio, data);
        return true;
    };
    int mesiTotali = 0;
    bool almenoUno = false;
    int32_t progressivo = 0;
    const auto chiudi = [&](int mesi) {
        struttura->FineIntervallo = fineDopoMesi(inizio, mesi);
        pds::setData(intervallo, tv::TV_INT_FINE, struttura->FineIntervallo);
        pds::setIntero(intervallo, tv::TV_INT_PROGRESSIVO, progressivo);
        *trovato = 1;
    };
    const int rc = fnScorriIntervalliApprendista(struttura, intervallo, trovato, progressivo,
                                                 pronta, [&](const char* record, int mesiFinoQui) {
                                                     almenoUno = true;
                                                     mesiTotali = mesiFinoQui;
                                                     if (trascorsi >= mesiFinoQui) return false;
                                                     std::memcpy(intervallo, record,
                                                                 LUNGHEZZA_INTERVALLO_APPRENDISTA);
                                                     chiudi(mesiFinoQui);
                                                     return true;
                                                 });
    if (rc != 1 || *trovato == 1 || !almenoUno) return rc;
    // Every interval has run out: the apprenticeship ended on the last day of the last one.
    pds::setIntero(intervallo, tv::TV_INT_NUMERO, tv::TV_INT_CONCLUSO);
    chiudi(mesiTotali);
    return 1;
}

}  // namespace kal::labor::accordi
