#include "payslip_engine/interfaccia/elaborazione_collettiva.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/griglia_host.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/imposta/compagni_busta.hpp"
#include "payslip_engine/interfaccia/carica_contesto_busta.hpp"
#include "payslip_engine/interfaccia/controlli_lotto.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/nuova_busta.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/selezione_dipendenti.hpp"
#include "payslip_engine/interfaccia/sequenza_lotto.hpp"
#include "payslip_engine/testata/fiscali_periodo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/ambito_calcolo.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/blocco_azienda.hpp"
#include "platform/labor/ambito_letture.hpp"
#include "platform/os/finestra_testo.hpp"
#include "platform/os/semaforo_azienda.hpp"

namespace kal::payslip {

namespace {

namespace bh = pds::busta_host;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;

// The host's template: the six blocks every employee starts from, kept at the start of the run.
class ModelloHost {
  public:
    explicit ModelloHost(char* hostRecord)
        : hostRecord_(hostRecord), immagine_(hostRecord, hostRecord + host::DIMENSIONE) {}
    void ripristina() const { std::memcpy(hostRecord_, immagine_.data(), immagine_.size()); }

  private:
    char* hostRecord_;
    std::vector<char> immagine_;
};

bool tipoDIP(const CalcoloBustaContext* ctx) {
    return std::memcmp(ctx->tipoOperazione, "DIP", 3) == 0;
}

// The upper-case month name padded to nine characters, as the progress text shows it.
std::string meseMaiuscolo(int mese) {
    char nome[16] = {};
    sbNomeMese(mese, nome);
    std::string testo(nome);
    for (char& c : testo)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (mese >= 1 && mese <= 12) testo.resize(9, ' ');
    return testo;
}

// The year-end adjustment of January or February does not apply to a worker hired in the
// payslip's own year.
void azzeraSegniAssuntoNellAnno(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) && (mese == 1 || mese == 2) &&
        fnDataInAnnoMese(pds::posto(ctx->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE),
                         pds::intero(busta, bu::BU_ANNO), 0) != 0) {
        ctx->segnoConguaglioFiscale = ' ';
        ctx->segnoConguaglioPrevidenziale = ' ';
        pds::setLettera(busta, bu::BU_CONGUAGLIO_FISCALE, ' ');
        pds::setLettera(busta, bu::BU_LETTERA_CONGUAGLIO_2, ' ');
    }
}

// The run's state across its employees.
struct StatoLotto {
    CalcoloBustaContext* ctx;
    char* hostRecord;
    OpzioniLottoBusta opzioni;
    int gestionePresenze = 0;
    char lettera = 'N';
    // The run was asked to compute the stored payslips again (the template's calculation flag
    // 'S', or an operation of the "DIP" kinds); otherwise it makes the missing ones only.
    bool ricalcolo = false;
    bool primoDipendente = true;
    int elaborati = 0;
};

// The new payslip of the employee. Its answer does not end the run.
void nuovaBusta(StatoLotto& s, CalcoloBustaContext* dc) {
    char* busta = dc->recordBusta;
    const char* anagrafica = dc->anagraficaDipendente;
    ArgomentiPasso a;
    a.altriDati = dc->altriDatiBusta;
    a.datiSBuste = dc->datiSBuste;
    a.datiBusteCE = dc->datiBusteCE;
    // Where the site management chooses the payslip's site by cost centre, the master's centre
    // is not the payslip's.
    if (dc->modoHost != 3 &&
        CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32(
            std::atoi(dc->codiceDittaTesto), pds::intero(busta, bu::BU_ANNO)) == 0) {
        if (const int centro = pds::intero(anagrafica, dip::DIP_CENTRO_COSTO); centro != 0)
            pds::setIntero(busta, bu::BU_CENTRO_COSTO, centro);
        if (const int sottoCentro = pds::intero(anagrafica, dip::DIP_SEDE_LAVORO); sottoCentro != 0)
            pds::setIntero(busta, bu::BU_SOTTOCENTRO_COSTO, sottoCentro);
    }
    if (!tipoDIP(dc) && passoScadenzeMeseApprendistato(dc, a) == 1) return;
    fnImpostaSegniConguaglioBusta(dc, a, true);
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' &&
        pds::intero(busta, bu::BU_NUMERO) > 0 &&
        passoControllaBustaConConguaglioFineAnno(dc, a) != 0)
        return;
    a.numero = valoriModulo().annoBusta;
    if (passoCaricaTestataBusta(dc, a) != 0) return;
    if (pds::lettera(busta, bu::BU_FONDO_SOLIDARIETA) == ' ' ||
        pds::lettera(busta, bu::BU_FONDO_SOLIDARIETA) == '\0') {
        a.numero = dc->modoHost;
        passoRequisitoDimensionaleImmissione(dc, a);
    }
    azzeraSegniAssuntoNellAnno(dc);
    pds::setLettera(busta, bu::BU_STORICIZZATA, '0');
    pds::setLettera(busta, bu::BU_LETTERA_CONGUAGLIO_2, dc->segnoConguaglioPrevidenziale);
    passoAddizionaleComunaleBusta(dc, a);
    passoDeterminaFlagTipoConguaglio(dc, a);
    if (passoBusRes30Ottobre2023(dc, a) != 0) return;
    char importoLavoro[7] = {};
    const int esito = fnSequenzaCalcoloBusta(dc, dc->altriDatiBusta, dc->datiSBuste,
                                             dc->datiBusteCE, s.opzioni, importoLavoro);
    if (esito == -99) {
        std::memset(importoLavoro, 0, sizeof importoLavoro);
        fnSequenzaCalcoloBusta(dc, dc->altriDatiBusta, dc->datiSBuste, dc->datiBusteCE, s.opzioni,
                               importoLavoro);
    }
}

// The employee's existing payslip computed again. 1 when the run stops (the user chose
// so, or "buste" cannot be opened).
int bustaEsistente(StatoLotto& s, CalcoloBustaContext* dc) {
    char* busta = dc->recordBusta;
    std::vector<char> letta(busta, busta + bu::tracciato.lunghezza);
    {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (!buste) {
            char testo[80];
            std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: buste",
                          buste.errore());
            sbErroreBusta(99, testo);
            return 1;
        }
        if (buste.leggiEsatto(letta) != 0) {
            if (s.gestionePresenze == 1) s.lettera = 'N';
            return 0;
        }
    }
    std::memcpy(busta, letta.data(), letta.size());
    // The stored payslip's other data, companions and pay items take the template's place: the
    // recalculation reads them from its first step.
    if (fnCaricaDatiCompagniBusta(dc, dc->altriDatiBusta, 1) != 0) {
        sbErroreBusta(99,
                      "Ricalcolo della busta: i dati collegati della busta memorizzata non sono "
                      "leggibili; la busta memorizzata resta com'era.");
        if (s.gestionePresenze == 1) s.lettera = 'N';
        return 0;
    }
    sbImpostaDatiBustaContesto(dc);
    dc->modoCalcolo = 1;
    ArgomentiPasso a;
    a.altriDati = dc->altriDatiBusta;
    a.datiSBuste = dc->datiSBuste;
    a.datiBusteCE = dc->datiBusteCE;
    fnImpostaSegniConguaglioBusta(dc, a, true);
    a.numero = valoriModulo().annoBusta;
    if (passoCaricaTestataBusta(dc, a) != 0) {
        if (s.gestionePresenze == 1) s.lettera = 'N';
        return 0;
    }
    azzeraSegniAssuntoNellAnno(dc);
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S' &&
        fnMessaggioBusta(5, 7, 0, 136,
                         "Le buste paga sono state gi\xe0 aggiornate sulla scheda numerica dei "
                         "dipendenti.\nSi vuole continuare?") != 0)
        return 1;
    if (pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 0;
    passoAddizionaleComunaleBusta(dc, a);
    sbSequenzaRicalcoloBusta(dc, dc->altriDatiBusta, dc->datiSBuste, dc->datiBusteCE);
    if (s.gestionePresenze == 1) s.lettera = 'N';
    return 0;
}

// The letter of the employee ('N' new payslip, 'S' existing one). False when
// the employee is skipped.
bool decidiLettera(StatoLotto& s, CalcoloBustaContext* dc) {
    const bool selezionati = dc->modoHost == 3;
    if (selezionati) s.lettera = 'N';
    if (dc->gestionePresenze == 0) return fnControlliBustaBatch(dc, s.lettera) == 0;
    if ((std::memcmp(dc->tipoOperazione, "DIP1", 4) == 0 ||
         std::memcmp(dc->tipoOperazione, "DIP2", 4) == 0) &&
        s.primoDipendente) {
        s.primoDipendente = false;
        s.lettera = 'S';
        pds::setLettera(dc->recordBusta, bu::BU_FLAG_CALCOLO, 'S');
        return true;
    }
    const int32_t assunzione = pds::data(dc->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE);
    const int32_t fine = pds::data(dc->recordBusta, bu::BU_PERIODO_FINE);
    if (fnControlliBustaBatch(dc, s.lettera) != 0 && (!selezionati || s.lettera == 'S')) {
        // A run that makes the missing payslips leaves an employee the check refuses, as the
        // run without attendance does and as its notice says: his stored payslip is not
        // computed again, which would register it a second time.
        if (!selezionati && !s.ricalcolo) return false;
        if (!selezionati) s.lettera = 'S';
        if (assunzione > fine) dc->gestionePresenze = 0;
        return true;
    }
    s.lettera = 'N';
    if (selezionati && assunzione > fine) dc->gestionePresenze = 0;
    return true;
}

}  // namespace

void sbTestoAvanzamentoLotto(const CalcoloBustaContext* ctx, const char* anagrafica, char* testo,
                             int dimensione) {
    const char* busta = ctx->recordBusta;
    const std::string ragione(pds::testo(ctx->recordDitta, dt::DT_RAGIONE_SOCIALE));
    const std::string cognome(pds::testo(anagrafica, dip::DIP_COGNOME));
    const std::string nome(pds::testo(anagrafica, dip::DIP_NOME));
    const int mese = pds::intero(busta, bu::BU_MESE);
    int n = std::snprintf(testo, static_cast<std::size_t>(dimensione),
                          "Azienda [%4.4d] [%40.40s]|Anno d'elaborazione [%4.4d]  - Mese [%2.2d] "
                          "%s|Dipendente [%4.4d] [%25.25s]|                 [%25.25s]",
                          std::atoi(ctx->codiceDittaTesto), ragione.c_str(),
                          pds::intero(busta, bu::BU_ANNO), mese, meseMaiuscolo(mese).c_str(),
                          pds::intero(anagrafica, dip::DIP_NUMERO), cognome.c_str(), nome.c_str());
    if (ctx->modoHost == 3 && n >= 0 && n < dimensione)
        std::snprintf(testo + n, static_cast<std::size_t>(dimensione - n),
                      "|Centro [%4.4d] Sottocentro [%4.4d]",
                      pds::intero(busta, bu::BU_CENTRO_COSTO),
                      pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO));
}

namespace {

// The payslips of an employee could not be committed: the run stops (the employees before him
// keep theirs).
void consegnaNonRiuscita(int errore) {
    char testo[160];
    std::snprintf(testo, sizeof testo,
                  "Errore <%d> nella registrazione degli archivi: elaborazione collettiva "
                  "interrotta.",
                  errore);
    sbErroreBusta(99, testo);
}

}  // namespace

int fnElaborazioneCollettivaBuste(CalcoloBustaContext* ctx, char* hostRecord, uint32_t finestra) {
    StatoLotto s{ctx, hostRecord, {}};
    char* busta = ctx->recordBusta;
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    s.opzioni.giorniLotto = pds::intero(busta, bu::BU_GIORNI);
    s.opzioni.opzioneGiorni = pds::lettera(busta, bu::BU_OPZIONE_GIORNI_LOTTO);
    s.opzioni.opzioneNoTax = pds::lettera(busta, bu::BU_RICALCOLO_REDDITO);

    // No other run works on the company's archives while this one does.
    const os::SemaforoAzienda semaforo(azienda);
    if (!semaforo.preso()) {
        char testo[160];
        std::snprintf(testo, sizeof testo,
                      "Azienda <%d> in uso da un'altra elaborazione: elaborazione collettiva non "
                      "eseguita.",
                      azienda);
        sbErroreBusta(99, testo);
        return 1;
    }
    // The company's archives stay open for the whole run, and each employee's payslip reaches
    // them whole or not at all: what an employee wrote is committed before the next one starts.
    isam::AmbitoModifica ambito(isam::cartelleAzienda(azienda));
    // The company record (its failures are told by the reader).
    if (!fnLeggiDittaContesto(ctx, azienda)) return 0;
    sbImpostaPeriodoRiferimento(ctx, 1);
    const bool selezionati = ctx->modoHost == 3;
    if (!selezionati) {
        const int anno = ctx->annoRiferimento;
        const int mese = ctx->meseRiferimento;
        if (core::dataValida(anno, mese, 1))
            pds::setData(busta, bu::BU_PERIODO_FINE,
                         core::numeroGiorno(anno, mese, fnGiorniMese(mese, anno)));
    }
    isam::ArchivioAperto dipendenti("dip", 'r', 'm');
    if (!dipendenti) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: dip",
                      dipendenti.errore());
        sbErroreBusta(99, testo);
        return 1;
    }
    if (fnVerificaAnnoTabellaDetrazioni(ctx) != 0) return 1;

    // The template payslip.
    std::memset(ctx->righeNote, ' ', sizeof ctx->righeNote);
    pds::setIntero(busta, bu::BU_NUMERO, 0);
    s.lettera = pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'S' ? 'S' : 'N';
    s.ricalcolo = s.lettera == 'S' || tipoDIP(ctx);
    pds::setLettera(busta, bu::BU_FLAG_CALCOLO, 'S');
    pds::setLettera(busta, bu::BU_225, 'N');
    pds::setLettera(busta, bu::BU_TIPO, 'B');
    pds::setLettera(busta, bu::BU_AGGIORNA_SCHEDA, 'N');
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') ctx->gestionePresenze = 0;
    s.gestionePresenze = ctx->gestionePresenze;
    if (!selezionati && ctx->gestionePresenze != 0 && !tipoDIP(ctx) &&
        fnEsistonoBusteMese(ctx) != 0)
        fnMessaggioBusta(13, 9, 0, 12,
                         "E' stata riscontrata la presenza di buste paga per il mese di "
                         "elaborazione.\nIl programma elaborer\xe0 le sole buste mancanti, mentre "
                         "quelle gi\xe0 esistenti verranno saltate.");
    if (pds::lettera(busta, bu::BU_GENERE) == 'B') pds::setLettera(busta, bu::BU_SOTTOGENERE, ' ');
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int dipendenteRichiesto = tipoDIP(ctx) ? pds::intero(busta, bu::BU_DIPENDENTE) : 0;
    const ModelloHost modello(hostRecord);

    // The employees of the year are walked in the order of their masters of that year (the
    // archive's worker order); a run of the "DIP" kinds starts at the payslip's employee.
    std::vector<char> r(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), 0);
    pds::setIntero(r.data(), dip::DIP_ANNO, annoBusta);
    pds::setLettera(r.data(), dip::DIP_TIPO, 'A');
    dipendenti.selezionaChiave(dip::CHIAVE_LAVORATORE);
    int rc = dipendenti.leggiDaChiave(r);
    if (rc != 0 && rc != isam::ENOREC && rc != isam::ENOCURR) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: dip", rc);
        sbErroreBusta(99, testo);
        return 1;
    }
    const std::string selezione = fnPercorsoSelezioneDipendenti();
    int risposta = 0;
    for (; rc == 0; rc = dipendenti.leggiSuccessivo(r)) {
        // The masters of the year are over.
        if (pds::intero(r.data(), dip::DIP_ANNO) != annoBusta ||
            pds::lettera(r.data(), dip::DIP_TIPO) != 'A')
            break;
        const int dipendente = pds::intero(r.data(), dip::DIP_NUMERO);
        if (dipendente < dipendenteRichiesto) continue;
        if (selezionati && fnDipendenteInSelezione(dipendente, selezione.c_str()) == 0) continue;
        if (const int e = ambito.consegna(); e != 0) {
            consegnaNonRiuscita(e);
            risposta = 1;
            break;
        }
        modello.ripristina();
        // What the employee's payslip reads again and again is read once within it.
        const labor::AmbitoLettureBusta letture;

        // Every employee gets a context of its own, loaded from the restored template.
        ContestoBustaPosseduto proprio = fnNuovoContestoBusta();
        if (!proprio) return 1;
        CalcoloBustaContext* dc = proprio.get();
        std::memcpy(dc->righeCausali, ctx->righeCausali, sizeof ctx->righeCausali);
        char* bustaDipendente = pds::posto(hostRecord, bh::BH_SLOT_BUSTA);
        pds::setIntero(bustaDipendente, bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(bustaDipendente, bu::BU_NUMERO, 0);
        char testo[400];
        sbTestoAvanzamentoLotto(ctx, r.data(), testo, sizeof testo);
        os::fnImpostaTestoFinestra(finestra, testo);

        if (fnCaricaContestoBusta(dc, hostRecord) == 0) continue;
        std::memset(dc->righeNote, ' ', sizeof dc->righeNote);
        dc->gestionePresenze = s.gestionePresenze;
        if (!decidiLettera(s, dc)) continue;
        ++s.elaborati;
        dc->modoCalcolo = 0;
        if (s.lettera == 'N') {
            nuovaBusta(s, dc);
        } else if (bustaEsistente(s, dc) != 0) {
            risposta = 1;
            break;
        }
    }
    modello.ripristina();
    if (const int e = ambito.chiudi(); e != 0) {
        consegnaNonRiuscita(e);
        return 1;
    }
    if (risposta == 0 && s.elaborati == 0 && !tipoDIP(ctx)) {
        const char genere = pds::lettera(busta, bu::BU_GENERE);
        if (genere == 'B' || (genere == 'A' && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N')) {
            if (!selezionati)
                fnMessaggioBusta(14, 23, 0, 12,
                                 "Non esistono dipendenti da selezionare per l'immissione della "
                                 "busta.");
            else
                fnMessaggioBusta(12, 23, 0, 12,
                                 "Non esistono dipendenti in forza da selezionare per "
                                 "l'immissione della busta paga, oppure nessuno di essi ha "
                                 "attivata l'erogazione di gratifica aggiuntiva.");
        }
    }
    return risposta;
}

}  // namespace kal::payslip
