#include "payslip_engine/contributi/residui_contributivi_busta.hpp"

#include <cstdio>
#include <optional>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/residui_contributivi.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace fp = pds::feper;
namespace rc = pds::residui_contributivi;
using core::Dec;

constexpr int PERIODI = 5;
constexpr int LUNGHEZZA_LIBRO = 256;
// Residues of periods before 2019 owe contributions 18 months after the period, later ones 12.
constexpr int ANNO_NUOVA_SCADENZA = 2019;
constexpr int MESI_SCADENZA_PRIMA = 18;
constexpr int MESI_SCADENZA_DOPO = 12;

int indice(int anno, int mese) {
    return anno * 12 + mese - 1;
}

void chiave(char* r, const char* busta, char tipo, int sequenza) {
    pds::setLettera(r, rc::RC_TIPO, pds::lettera(busta, bu::BU_TIPO));
    pds::setIntero(r, rc::RC_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r, rc::RC_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r, rc::RC_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(r, rc::RC_GENERE, pds::lettera(busta, bu::BU_GENERE));
    pds::setIntero(r, rc::RC_NUMERO, pds::intero(busta, bu::BU_NUMERO));
    pds::setLettera(r, rc::RC_ASSENZA, tipo);
    pds::setIntero(r, rc::RC_SEQUENZA, sequenza);
}

bool stessaAssenza(const char* r, const char* busta, char tipo) {
    return pds::lettera(r, rc::RC_TIPO) == pds::lettera(busta, bu::BU_TIPO) &&
           pds::intero(r, rc::RC_ANNO) == pds::intero(busta, bu::BU_ANNO) &&
           pds::intero(r, rc::RC_DIPENDENTE) == pds::intero(busta, bu::BU_DIPENDENTE) &&
           pds::intero(r, rc::RC_MESE) == pds::intero(busta, bu::BU_MESE) &&
           pds::lettera(r, rc::RC_GENERE) == pds::lettera(busta, bu::BU_GENERE) &&
           pds::intero(r, rc::RC_NUMERO) == pds::intero(busta, bu::BU_NUMERO) &&
           pds::lettera(r, rc::RC_ASSENZA) == tipo;
}

// The record written as new or, when it is there, rewritten; false after telling the failure.
bool scriviORiscrivi(isam::ArchivioAperto& archivio, const char* percorso,
                     const std::vector<char>& r) {
    std::vector<char> esistente = r;
    const int esito =
        archivio.leggiEsatto(esistente) == 0 ? archivio.riscrivi(r) : archivio.aggiungi(r);
    if (esito == 0) return true;
    char testo[300];
    std::snprintf(testo, sizeof testo, "Errore <%d> in scrittura file: %s", esito, percorso);
    sbErroreBusta(99, testo);
    return false;
}

}  // namespace

int fnScriviResiduiContributiviBusta(const char* percorso, int azienda, const char* busta) {
    if (percorso == nullptr || busta == nullptr) return 0;
    std::vector<char> ditta(DIMENSIONE_RECORD, 0);
    if (fnLeggiArchivioBaseAzienda(azienda, ditta.data(), "pag", "ditte", 0) != 0) return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    char archivioDip[64];
    std::snprintf(archivioDip, sizeof archivioDip, "/usr/pag/%04d/dip", azienda);
    std::vector<char> anagrafica(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(archivioDip, anagrafica.data(), anno,
                                                            dipendente, 1, 1) != 0)
        return 0;
    isam::ArchivioAperto residui(percorso, 'u', 'm');
    if (!residui) return 0;
    std::optional<isam::ArchivioAperto> libro;
    if (!fnApriLibroFeper(libro)) return 0;

    int risultato = 0;
    const int lunghezza = residui.lunghezzaRecord();
    for (const char tipo : {'F', 'P', 'A'}) {
        int meseInizio = 0, meseFine = 0, annoInizio = 0, annoFine = 0;
        fnPeriodoAnnoFeper(*libro, ditta.data(), &meseInizio, &meseFine, &annoInizio, &annoFine,
                           tipo, anno, mese, dipendente);
        std::vector<char> saldo(LUNGHEZZA_LIBRO, 0);
        if (fnEsisteRigaResiduoFeper(*libro, tipo, annoInizio, dipendente, meseInizio,
                                     saldo.data()) != 1)
            continue;

        int sequenzaRicordata = 0;
        for (int k = 0; k < PERIODI; ++k) {
            const int annoPeriodo = pds::intero(saldo.data(), fp::FP_ANNO_MATURAZIONE, k);
            if (annoPeriodo == 0) continue;
            const int sequenza = k + 1;
            std::vector<char> r(static_cast<std::size_t>(lunghezza), 0);
            pds::recordVuoto(rc::tracciato, r.data());
            chiave(r.data(), busta, tipo, sequenza);
            char residuo[7] = {};
            fnResiduoSlotFeper(saldo.data(), anagrafica.data(), residuo, k);
            pds::setDec(r.data(), rc::RC_RESIDUO, Dec::carica(residuo, 7));
            pds::setDec(r.data(), rc::RC_DA_SMALTIRE, Dec::carica(residuo, 7));
            // The accrual period closes with the ledger year's last month.
            if (indice(annoPeriodo, meseFine) <= indice(anno, mese)) {
                pds::setIntero(r.data(), rc::RC_ANNO_PERIODO, annoPeriodo);
                pds::setIntero(r.data(), rc::RC_MESE_PERIODO, meseFine);
                pds::setDec(r.data(), rc::RC_SECONDO_IMPORTO,
                            pds::dec(saldo.data(), fp::FP_RESIDUO_2, k));
                pds::setLettera(r.data(), rc::RC_FLAG,
                                pds::lettera(saldo.data(), fp::FP_UNITA_SLOT, k));
                const int scadenza =
                    indice(annoPeriodo, meseFine) +
                    (annoPeriodo < ANNO_NUOVA_SCADENZA ? MESI_SCADENZA_PRIMA : MESI_SCADENZA_DOPO);
                pds::setIntero(r.data(), rc::RC_ANNO_CONTRIBUZIONE, scadenza / 12);
                pds::setIntero(r.data(), rc::RC_MESE_CONTRIBUZIONE, scadenza % 12 + 1);
                // The leave taken uses up the residues from the first dated period on.
                if (sequenzaRicordata == 0) sequenzaRicordata = sequenza;
            }
            if (!scriviORiscrivi(residui, percorso, r)) risultato = 1;
        }

        // The leave taken from earlier residues since the ledger year began, by every payslip of
        // each month up to this one.
        Dec goduto;
        for (int m = indice(annoInizio, meseInizio); m <= indice(anno, mese); ++m) {
            for (int n = 0; n <= numero; ++n) {
                std::vector<char> lavoro(LUNGHEZZA_LIBRO, 0);
                char quantita[7] = {};
                fnTotaleMovimentiFeper(lavoro.data(), tipo, m / 12, m % 12 + 1, dipendente, n, '8',
                                       'P', quantita, anagrafica.data());
                goduto += Dec::carica(quantita, 7);
            }
        }
        if (!(goduto > Dec{})) continue;

        std::vector<char> r(static_cast<std::size_t>(lunghezza), 0);
        chiave(r.data(), busta, tipo, 0);
        for (int esito = residui.leggiDaChiave(r); esito == 0 && goduto > Dec{};
             esito = residui.leggiSuccessivo(r)) {
            if (!stessaAssenza(r.data(), busta, tipo)) break;
            const Dec residuo = pds::dec(r.data(), rc::RC_DA_SMALTIRE);
            if (residuo.zero() || pds::intero(r.data(), rc::RC_SEQUENZA) < sequenzaRicordata)
                continue;
            if (residuo > goduto) {
                pds::setDec(r.data(), rc::RC_SMALTITO, goduto);
                pds::setDec(r.data(), rc::RC_DA_SMALTIRE, residuo - goduto);
                goduto = Dec{};
            } else {
                pds::setDec(r.data(), rc::RC_SMALTITO, residuo);
                goduto -= residuo;
                pds::setDec(r.data(), rc::RC_DA_SMALTIRE, Dec{});
                pds::setIntero(r.data(), rc::RC_ANNO_CONTRIBUZIONE, 0);
                pds::setIntero(r.data(), rc::RC_MESE_CONTRIBUZIONE, 0);
            }
            if (!scriviORiscrivi(residui, percorso, r)) risultato = 1;
        }
    }
    return risultato;
}

}  // namespace kal::payslip
