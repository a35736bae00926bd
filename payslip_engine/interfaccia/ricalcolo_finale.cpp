#include "payslip_engine/interfaccia/ricalcolo_finale.hpp"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/busta_non_salvata.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/finestra_contributi.hpp"
#include "payslip_engine/contributi/massimale_l335.hpp"
#include "payslip_engine/contributi/rilievo_ricalcolo_finale.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/imposta/rilievo_ricalcolo_finale.hpp"
#include "payslip_engine/interfaccia/commit_causali_busta.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/requisito_dimensionale.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/sospensione_apprendistato.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
using core::Dec;

// The year from which the supplementary data's code goes into the new-adjustment record instead
// of the master's byte into the payslip.
constexpr int ULTIMO_ANNO_CODICE_ANAGRAFICA = 2017;

bool vuoto(char c) {
    return c == ' ' || c == '\0';
}
void seVuotoN(char* record, const pds::Campo& campo) {
    if (vuoto(pds::lettera(record, campo))) pds::setLettera(record, campo, 'N');
}
void copia(char* destinazione, const pds::Campo& a, const char* sorgente, const pds::Campo& da) {
    std::memcpy(pds::posto(destinazione, a), pds::posto(sorgente, da),
                static_cast<std::size_t>(a.lunghezza < da.lunghezza ? a.lunghezza : da.lunghezza));
}

class RicalcoloFinale {
  public:
    RicalcoloFinale(CalcoloBustaContext* ctx, char* altriDati, int modo)
        : ctx_(ctx),
          busta_(ctx->recordBusta),
          anagrafica_(ctx->anagraficaDipendente),
          nuovoConguaglio_(ctx->datiNuovoConguaglio),
          altriDati_(altriDati),
          modo_(modo) {
        calcolataConFormule_ = pds::lettera(busta_, bu::BU_FLAG_CALCOLO) == 'S';
        aggiornata_ = fnIsBustaAggiornata(busta_) != 0;
        aperta_ = calcolataConFormule_ && !aggiornata_ && ctx->flagVariazione == 0;
        nuova_ = modo == 0 || modo == 3;
        datiDelMese_ = nuova_ || (modo != 2 && calcolataConFormule_);
    }

    int esegui();

  private:
    void datiAnagraficiDelMese();
    void giorniSospensioneApprendistato();
    void saldi();
    void ripristinaPosizioneAgricola();
    void maturazioni();
    void maturazioniDellaBustaAperta();
    void sbiancaInN();
    void statoDopoAssenza();
    void figureMassimaleL335();

    CalcoloBustaContext* ctx_;
    char* busta_;
    char* anagrafica_;
    char* nuovoConguaglio_;
    char* altriDati_;
    int modo_;
    bool calcolataConFormule_ = false;
    bool aggiornata_ = false;
    bool aperta_ = false;
    bool nuova_ = false;
    bool datiDelMese_ = false;
};

// Step 1: working time, part-time figures, contribution code, fixed-term mark, family situation
// and the two characters taken from the numeric sheet and the master of the payslip's year.
void RicalcoloFinale::datiAnagraficiDelMese() {
    if (fnDipendenteConImportoFisso(ctx_) == 1) {
        pds::setLettera(busta_, bu::BU_PART_TIME, 'P');
        pds::setDec(busta_, bu::BU_ORE, pds::dec(anagrafica_, di::DIP_ORE_MENSILI_PROPRIE));
        const Dec percentuale = pds::dec(anagrafica_, di::DIP_PERCENTUALE_PART_TIME);
        const Dec ore = pds::dec(busta_, bu::BU_ORE);
        const Dec tempoPieno = pds::dec(anagrafica_, di::DIP_ORE_TEMPO_PIENO);
        if (!percentuale.zero()) {
            pds::setDec(busta_, bu::BU_PERCENTUALE_PART_TIME, percentuale);
        } else if (!ore.zero() && !tempoPieno.zero()) {
            // A master without full-time hours leaves the percentage as it is.
            pds::setDec(busta_, bu::BU_PERCENTUALE_PART_TIME,
                        Dec::dividi(ore * Dec::daIntero(100), tempoPieno));
            base::KalArrot(pds::posto(busta_, bu::BU_PERCENTUALE_PART_TIME), 0, 2, 7, 3, '*');
        }
        copia(nuovoConguaglio_, ab::AB_TIPO_PART_TIME, anagrafica_, di::DIP_TIPO_ORARIO);
    } else {
        pds::setLettera(busta_, bu::BU_PART_TIME, 'F');
        pds::setLettera(nuovoConguaglio_, ab::AB_TIPO_PART_TIME, ' ');
    }
    if (pds::lettera(busta_, bu::BU_PART_TIME) == 'P') {
        const char orario = pds::lettera(anagrafica_, di::DIP_TIPO_ORARIO);
        if (orario == 'O') pds::setLettera(busta_, bu::BU_CODICE_PART_TIME_CONTRIBUTI, '3');
        if (orario == 'V') pds::setLettera(busta_, bu::BU_CODICE_PART_TIME_CONTRIBUTI, '5');
    } else if (!pds::dec(busta_, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE).zero()) {
        pds::setLettera(busta_, bu::BU_CODICE_PART_TIME_CONTRIBUTI, '6');
    }
    if (pds::lettera(anagrafica_, di::DIP_OTD_FORZATO) == 'S')
        pds::setLettera(busta_, bu::BU_CONTRATTO_OTD, 'C');
    pds::setLettera(busta_, bu::BU_CATEGORIA, fnCodiceSituazioneFamiliare(anagrafica_));

    const int anno = valoriModulo().annoBusta;
    const int dipendente = pds::intero(anagrafica_, di::DIP_NUMERO);
    if (vuoto(pds::lettera(busta_, bu::BU_MINIMO_DETRAZIONE))) {
        std::vector<char> scheda(2 * DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, dipendente, 1,
                                                            0) == 0)
            copia(busta_, bu::BU_MINIMO_DETRAZIONE, scheda.data(),
                  pds::numerica::NU_MINIMO_DETRAZIONE);
    }
    if (vuoto(pds::lettera(busta_, bu::BU_SGRAVIO_L))) {
        std::vector<char> master(2 * DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(master.data(), anno, dipendente, 1,
                                                              0) == 0)
            copia(busta_, bu::BU_SGRAVIO_L, master.data(), di::DIP_CODICE_DETRAZIONI);
    }
    giorniSospensioneApprendistato();
}

// The days of the month on which an apprentice's work was suspended, read from the attendance of
// a company that keeps it: they move the deadlines of the apprenticeship's years forward.
void RicalcoloFinale::giorniSospensioneApprendistato() {
    if (ctx_->gestionePresenze == 0 || ctx_->tabelle.codiceRetribuzioneQualifica[0] != 'A') return;
    int malattiaInfortunio = 0, altre = 0;
    labor::accordi::sbLeggiGiorniSospensioneApprendistatoSingoloMeseDaPresenzeW32(
        busta_, altriDati_, nuovoConguaglio_, ctx_->recordRBuste, std::atoi(ctx_->codiceDittaTesto),
        &malattiaInfortunio, &altre, pds::data(busta_, bu::BU_PERIODO_FINE));
    pds::setIntero(busta_, bu::BU_GIORNI_SOSPENSIONE_APPRENDISTATO, malattiaInfortunio);
    pds::setIntero(busta_, bu::BU_GIORNI_SOSPENSIONE_APPRENDISTATO_2, altre);
}

// Step 2: the four balances are the difference of their two amounts, sign changed; payslips of
// calculation types 1 and 4 keep their amounts and only change the sign while they are open.
void RicalcoloFinale::saldi() {
    struct Saldo {
        char* record;
        const pds::Campo& saldo;
        const pds::Campo& minuendo;
        const pds::Campo& sottraendo;
    };
    const Saldo saldi[] = {
        {busta_, bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE, bu::BU_ADDIZIONALE_REGIONALE,
         bu::BU_ADDIZIONALE_REGIONALE_TRATTENUTA},
        {busta_, bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE, bu::BU_ADDIZIONALE_COMUNALE,
         bu::BU_ADDIZIONALE_COMUNALE_TRATTENUTA},
        {altriDati_, ab::AB_ADDIZIONALE_REGIONALE_DA_TRATTENERE_PREC,
         ab::AB_ADDIZIONALE_REGIONALE_PREC, ab::AB_ADDIZIONALE_REGIONALE_TRATTENUTA_PREC},
        {altriDati_, ab::AB_ADDIZIONALE_COMUNALE_DA_TRATTENERE_PREC,
         ab::AB_ADDIZIONALE_COMUNALE_PREC, ab::AB_ADDIZIONALE_COMUNALE_TRATTENUTA_PREC},
    };
    const int tipo = ctx_->tipoConguaglio;
    for (const Saldo& s : saldi) {
        if (s.record == nullptr) continue;
        if (tipo != 1 && tipo != 4) {
            const Dec d = pds::dec(s.record, s.minuendo) - pds::dec(s.record, s.sottraendo);
            pds::setDec(s.record, s.saldo, Dec{} - d);
        } else if (!aggiornata_ && ctx_->flagVariazione == 0) {
            pds::setDec(s.record, s.saldo, Dec{} - pds::dec(s.record, s.saldo));
        }
    }
}

// Step 3: the agricultural position data the host confirmed go back into the payslip.
void RicalcoloFinale::ripristinaPosizioneAgricola() {
    const DatiPosizioneAgricola& d = ctx_->posizioneAgricola;
    if (d.impostati == 0) return;
    pds::setLettera(busta_, bu::BU_FLAG_RETRIBUZIONE, d.carattere);
    std::memcpy(pds::posto(busta_, bu::BU_COMUNE), d.data, sizeof d.data);
    std::memcpy(pds::posto(busta_, bu::BU_GRADO), d.testo, sizeof d.testo);
}

// The accruals of a payslip still open: holidays and leave (or their carrying into an additional
// payslip), and the additional monthly pays of a base payslip.
void RicalcoloFinale::maturazioniDellaBustaAperta() {
    if (!aperta_) return;
    const char stato = pds::lettera(busta_, bu::BU_STATO_RAPPORTO);
    const char genere = pds::lettera(busta_, bu::BU_GENERE);
    if ((stato != '2' && stato != '7' && genere == 'B') ||
        (genere == 'A' && pds::lettera(busta_, bu::BU_SOTTOGENERE) == 'N'))
        sbMaturazioneFeriePermessi(ctx_, altriDati_);
    else
        sbRiportaFeriePermessiInBusta(ctx_, altriDati_);
    if (genere != 'B') return;
    sbMaturazioneMensilitaAggiuntive(ctx_, altriDati_);
}

// Step 4, with the 677/684 rule of every mode but 2.
void RicalcoloFinale::maturazioni() {
    if (modo_ == 2) return;
    if (nuova_)
        pds::setLettera(busta_, bu::BU_DECESSO,
                        pds::lettera(busta_, bu::BU_STATO_RAPPORTO) == '5' ? 'S' : 'N');
    maturazioniDellaBustaAperta();
    if (pds::dec(busta_, bu::BU_IMPONIBILE_PREVIDENZIALE).zero())
        pds::setDec(busta_, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
    if (!nuova_) return;
    const char* supplementari = ctx_->datiSupplementariDipendente;
    if (pds::intero(busta_, bu::BU_ANNO) > ULTIMO_ANNO_CODICE_ANAGRAFICA)
        copia(nuovoConguaglio_, ab::AB_NC_CODICE_2028, supplementari, pds::dipa::DA_CODICE_2042);
    else
        copia(busta_, bu::BU_1756, anagrafica_, di::DIP_1951);
    if (altriDati_ != nullptr)
        copia(altriDati_, ab::AB_AZIENDA_CONGIUNTA, supplementari, pds::dipa::DA_CODICE_604);
}

// Step 7: the year's L.335/95 figures of a December base payslip, or of a termination payslip
// outside the adjustment, for a worker under the ceiling: the figures the contributions window
// shows.
void RicalcoloFinale::figureMassimaleL335() {
    const bool dicembre =
        pds::intero(busta_, bu::BU_MESE) == 12 && pds::lettera(busta_, bu::BU_GENERE) == 'B';
    const bool cessazione =
        pds::lettera(busta_, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' && ctx_->tipoConguaglio == 0;
    if (!(dicembre || cessazione) || fnSoggettoMassimaleL335(ctx_) != 1) return;
    sbFigureFinestraContributi(ctx_);
}

// Step 9.
void RicalcoloFinale::sbiancaInN() {
    seVuotoN(busta_, bu::BU_200);
    seVuotoN(busta_, bu::BU_NON_PAGATA);
    if (altriDati_ != nullptr) seVuotoN(altriDati_, ab::AB_219);
}

// Step 11: a leave that ended inside the payslip's period gives the master its status back (in
// memory only).
void RicalcoloFinale::statoDopoAssenza() {
    if (!datiDelMese_ || fnPeriodoBustaGiaImpostato(ctx_, 1) != 1) return;
    pds::setLettera(anagrafica_, di::DIP_CLASSE_LAVORATORE,
                    pds::lettera(anagrafica_, di::DIP_POSIZIONE_SALVATA));
    pds::setLettera(anagrafica_, di::DIP_POSIZIONE_SALVATA, ' ');
}

int RicalcoloFinale::esegui() {
    if (datiDelMese_) {
        datiAnagraficiDelMese();
        // The workforce-threshold detail of the month counts the employee by the part-time
        // figures just set; a payslip not registered yet leaves it for its save.
        if (!fnBustaNonSalvataInCalcolo())
            sbRegistraDettaglioSoglia(ctx_->recordDitta, anagrafica_, busta_, nuovoConguaglio_);
    }
    saldi();
    ripristinaPosizioneAgricola();
    sbValorizzaOreGiorniAssenze(ctx_);
    maturazioni();
    if (pds::dec(busta_, bu::BU_IMPONIBILE_CONTRIBUTI).zero() && altriDati_ != nullptr) {
        pds::setIntero(altriDati_, ab::AB_GIORNI_CONTRATTO_MESE, 0);
        pds::setDec(altriDati_, ab::AB_QUANTITA_CONTRATTO_MESE, Dec{});
    }
    // The building-site flag is set only where the site management of the payroll services
    // chooses the site by cost centre; without it the payslip has none.
    pds::setLettera(nuovoConguaglio_, ab::AB_NC_CANTIERE, ' ');
    if (const int anno = pds::intero(busta_, bu::BU_ANNO);
        GestioneCantieri_fnIsGestioneAttivataW32(anno) != 0 &&
        pds::intero(busta_, bu::BU_CENTRO_COSTO) == 0) {
        char temp[LUNGHEZZA_PERCORSO];
        if (GestioneCantieri_fnSetPathArcW32(0, temp) > 0 &&
            CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32(
                std::atoi(ctx_->codiceDittaTesto), anno) != 0)
            pds::setLettera(nuovoConguaglio_, ab::AB_NC_CANTIERE, 'X');
    }
    figureMassimaleL335();
    // Step 8: the wage-cost survey of an open payslip and the youth-guarantee incentive on it.
    if (aperta_ && sbRilievoCostiBustaAperta(ctx_, altriDati_) != 0) return -1;
    sbiancaInN();
    sbFondoPensione_RicalcoloTotali(busta_, nuovoConguaglio_);
    statoDopoAssenza();
    // The pay items go to the payroll services' store; a store that cannot take them does not
    // change the payslip's result.
    fnScriviCommitCausaliBusta(ctx_);
    return 0;
}

}  // namespace

int sbRicalcoloFinaleBusta(CalcoloBustaContext* ctx, char* altriDati, int modo) {
    if (ctx == nullptr || ctx->recordBusta == nullptr || ctx->datiNuovoConguaglio == nullptr)
        return 0;
    RicalcoloFinale ricalcolo(ctx, altriDati, modo);
    return ricalcolo.esegui();
}

}  // namespace kal::payslip
