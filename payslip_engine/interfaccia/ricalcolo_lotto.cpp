// The batch run's recalculation of a payslip of the month that is already stored: the payslip is
// computed again from the employee data it was made with (the snapshot the payslip keeps is put
// into the master before the steps and back into the payslip after the period tables), and
// registered again in its own place, with its calculation log.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/passi_contributi_busta.hpp"
#include "payslip_engine/imposta/compagni_busta.hpp"
#include "payslip_engine/interfaccia/anagrafica_altri_dati.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/importa_presenze.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/posizione_sospesa.hpp"
#include "payslip_engine/interfaccia/registra_busta.hpp"
#include "payslip_engine/interfaccia/ricalcolo_detrazioni_host.hpp"
#include "payslip_engine/interfaccia/sequenza_busta.hpp"
#include "payslip_engine/interfaccia/sequenza_lotto.hpp"
#include "payslip_engine/presenze/ore_presenze_da_orario.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/testata/note_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ripres.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;

constexpr int RICALCOLATA = 0;
constexpr int NON_RICALCOLATA = 1;

// The decimals of the logged clearing of an amount.
constexpr int DECIMALI_LOG = 5;

// The recalculated payslip is registered as a final registration that rewrites the stored payslip
// and its companions in their place (the same key, no payslip added).
constexpr int REGISTRAZIONE_RICALCOLO = REGISTRAZIONE_FINALE + 1;

void copia(char* destinazione, const pds::Campo& a, const char* sorgente, const pds::Campo& da) {
    std::memcpy(pds::posto(destinazione, a), pds::posto(sorgente, da),
                static_cast<std::size_t>(std::min(a.lunghezza, da.lunghezza)));
}

// A step of the recalculation that failed: the stored payslip is not touched, and the user is
// told which step stopped it.
int rifiutaRicalcolo(const char* passo) {
    const std::string testo = std::string("Ricalcolo della busta: il passo \"") + passo +
                              "\" non e' riuscito; la busta memorizzata resta com'era.";
    sbErroreBusta(99, testo.c_str());
    return NON_RICALCOLATA;
}

// What the snapshot's copy back into the payslip does after a field: the other data's master
// datum after the hiring date, the bilateral bodies after the rate-table code.
enum class DopoCampo { niente, datoAltriDati, entiBilaterali };

// The employee data a payslip keeps of the master it was made with, in the order in which they
// go back into the payslip: the payslip's (or the other data's) field, the master's, whether the
// recalculation puts it into the master before the steps and takes it back into the payslip after
// the period tables, and what follows it there.
struct CampoFotografia {
    bool altriDati;
    const pds::Campo& busta;
    const pds::Campo& anagrafica;
    bool versoAnagrafica;
    bool versoBusta;
    DopoCampo dopo = DopoCampo::niente;
};

const CampoFotografia FOTOGRAFIA[] = {
    {false, bu::BU_QUALIFICA, dip::DIP_QUALIFICA, true, true},
    {false, bu::BU_CODICE_1455, dip::DIP_CODICE_331, true, true},
    {false, bu::BU_CODICE_TRIBUTO, dip::DIP_CODICE_TRIBUTO, true, true},
    {false, bu::BU_DATA_ASSUNZIONE, dip::DIP_DATA_ASSUNZIONE, true, true, DopoCampo::datoAltriDati},
    {false, bu::BU_SENZA_MINIMALE, dip::DIP_FLAG_1874, true, true},
    {false, bu::BU_SETTORE, dip::DIP_SETTORE, true, true, DopoCampo::entiBilaterali},
    {false, bu::BU_CODICE_FONDO, dip::DIP_CODICE_FONDO, true, true},
    {false, bu::BU_SOTTOCODICE_FONDO, dip::DIP_SOTTOCODICE_FONDO, true, true},
    {true, ab::AB_CATEGORIA, dip::DIP_CATEGORIA, true, true},
    {false, bu::BU_CONTRATTO, dip::DIP_CONTRATTO, false, true},
    {false, bu::BU_LIVELLO_QUALIFICA, dip::DIP_LIVELLO_QUALIFICA, false, true},
    {false, bu::BU_PROGRESSIVO_LIVELLO, dip::DIP_PROGRESSIVO_LIVELLO, false, true},
    {false, bu::BU_LIVELLO, dip::DIP_LIVELLO, false, true},
    {false, bu::BU_CODICE_CASSA_EDILE, dip::DIP_TABELLA_CASSA_EDILE, true, false},
    {false, bu::BU_NUMERO_FAMILIARI, dip::DIP_NUMERO_FAMILIARI, true, false},
    {false, bu::BU_STATO_RAPPORTO, dip::DIP_CLASSE_LAVORATORE, true, false},
};

class RicalcoloLotto : public EsecutorePassiBusta {
  public:
    RicalcoloLotto(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste, char* datiBusteCE)
        : EsecutorePassiBusta(ctx, altriDati, datiSBuste, datiBusteCE),
          busta_(ctx->recordBusta),
          anagrafica_(ctx->anagraficaDipendente) {
        a_.importoLavoro = importoLavoro_;
        genere_ = pds::lettera(busta_, bu::BU_GENERE);
        opzione_ = pds::lettera(busta_, bu::BU_SOTTOGENERE);
    }

    int esegui();

  private:
    bool presenze() const { return ctx_->gestionePresenze != 0; }
    bool sospeso() const {
        const char p = pds::lettera(busta_, bu::BU_STATO_RAPPORTO);
        return p == '4' || p == '2' || p == '7';
    }
    bool aggiornaArchiviLavoro();
    void fotografiaInAnagrafica();
    void fotografiaInBusta();
    void altriDatiDaAnagrafica();
    void azzeraCassaEdile();
    int presenzeDelMese();
    int calcolo();
    int chiusura();

    char* busta_;
    char* anagrafica_;
    char importoLavoro_[7] = {};
    char genere_ = 'B';
    char opzione_ = ' ';
};

// The payslip's records of the work archives are taken again from the company's archives into
// the work copies on which the calculation works. False when the building sites' records cannot
// be refreshed (the step said why).
bool RicalcoloLotto::aggiornaArchiviLavoro() {
    const int ditta = std::atoi(ctx_->codiceDittaTesto);
    char lavoro[LUNGHEZZA_PERCORSO];
    char proprio[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioBusAnfp(0, lavoro) > 0) {
        fnCancellaRecordBusAnfpBusta(lavoro, busta_);
        if (fnPathArchivioBusAnfp(ditta, proprio) > 0)
            fnCopiaRecordBusAnfp(proprio, lavoro, busta_);
    }
    if (fnNuovaCig_SetPathArc(0, lavoro) > 0) {
        fnCancellaRecordCigsolBusta(ctx_, lavoro, 0, busta_, ctx_->datiNuovoConguaglio, nullptr,
                                    nullptr);
        if (fnNuovaCig_SetPathArc(ditta, proprio) > 0)
            fnCopiaRecordCigsolBusta(proprio, lavoro, busta_);
    }
    // The links of the payslip's CIG items to their events: without them the items computed
    // again have no event, and the registration refuses them or drops the company's links.
    if (fnPathArchivioEvCigBs(0, lavoro) > 0) {
        fnEliminaTuttiEvCigBsBusta(lavoro, busta_);
        if (fnPathArchivioEvCigBs(ditta, proprio) > 0)
            fnCopiaRecordEvCigBs(proprio, lavoro, busta_);
    }
    int risposta = 0;
    if (GestioneCantieri_fnIsGestioneAttivataW32(pds::intero(busta_, bu::BU_ANNO)) != 0 &&
        pds::intero(busta_, bu::BU_CENTRO_COSTO) == 0 && !passoCantieriBusta(ctx_, con(), risposta))
        return false;
    if (fnPathArchivioBusRes30(0, lavoro) > 0 && fnPathArchivioBusRes30(ditta, proprio) > 0) {
        fnCancellaRecordBusCausa(lavoro, busta_);
        fnCopiaRecordBusCausa(proprio, lavoro, busta_);
    }
    return true;
}

// The employee's choice of ordinary tax on productivity pay, taken while the payslip has none.
void RicalcoloLotto::altriDatiDaAnagrafica() {
    sbSceltaTassazioneProduttivita(a_.altriDati, anagrafica_);
}

// The payslip's snapshot into the master, so that the steps work on the data the payslip was made
// with; the position too.
void RicalcoloLotto::fotografiaInAnagrafica() {
    for (const CampoFotografia& c : FOTOGRAFIA) {
        if (!c.versoAnagrafica) continue;
        if (c.altriDati && a_.altriDati == nullptr) continue;
        copia(anagrafica_, c.anagrafica, c.altriDati ? a_.altriDati : busta_, c.busta);
    }
    altriDatiDaAnagrafica();
}

// The snapshot back into the payslip, in its order, with the steps between its fields.
void RicalcoloLotto::fotografiaInBusta() {
    for (const CampoFotografia& c : FOTOGRAFIA) {
        if (!c.versoBusta) continue;
        if (!c.altriDati || a_.altriDati != nullptr)
            copia(c.altriDati ? a_.altriDati : busta_, c.busta, anagrafica_, c.anagrafica);
        if (c.dopo == DopoCampo::datoAltriDati) altriDatiDaAnagrafica();
        if (c.dopo == DopoCampo::entiBilaterali) passoRegistraEntiBilateraliBusta(ctx_, con());
    }
    passoLivelloContrattoBusta(ctx_, con());
}

// A payslip without a building-fund code keeps none of the fund's amounts, nor their log.
void RicalcoloLotto::azzeraCassaEdile() {
    if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) > 0) return;
    const LogCalcoliBinding log = fnLogCalcoliContesto(ctx_);
    pds::setDec(busta_, bu::BU_IMPONIBILE_CASSA_EDILE, core::Dec{});
    pds::setDec(busta_, bu::BU_ACCANTONAMENTI_CE, core::Dec{});
    calclog::cancella_campo_log(log, 18);
    pds::setDec(busta_, bu::BU_GRATIFICA_FERIE_CE, core::Dec{});
    calclog::cancella_campo_log(log, 17);
    pds::setDec(busta_, bu::BU_ANTICIPAZIONE_CE, core::Dec{});
    pds::setDec(busta_, bu::BU_RITENUTE_CE_DIPENDENTE, core::Dec{});
    calclog::cancella_campo_log(log, 19);
    pds::setDec(busta_, bu::BU_RITENUTE_CE_AZIENDA, core::Dec{});
    calclog::cancella_campo_log(log, 20);
    if (a_.altriDati != nullptr)
        for (const pds::Campo* c : {&ab::AB_CE_DIPENDENTE, &ab::AB_CE_DIPENDENTE_2,
                                    &ab::AB_CE_AZIENDA, &ab::AB_ENTI_CASSA_EDILE})
            pds::setDec(a_.altriDati, *c, core::Dec{});
    pds::setDec(busta_, bu::BU_IMPONIBILE_GRATIFICA_CE, core::Dec{});
    pds::setDec(busta_, bu::BU_IMPONIBILE_ACCANTONAMENTO_CE, core::Dec{});
    cfinit_log(ctx_, 8, "", busta_, {bu::BU_IMPONIBILE_MALATTIA.offset, 0, calclog::ARG_NUMERO},
               bu::BU_IMPONIBILE_MALATTIA.lunghezza, DECIMALI_LOG);
    pds::setDec(busta_, bu::BU_ACCANTONAMENTO_MALATTIA_CE, core::Dec{});
}

// The month's attendance sheet of a company that keeps it, brought into the payslip again.
// NON_RICALCOLATA when the routine ends here: the sheet could not be imported or was handed to
// the attendance program to be computed again (told by the step), the sheet ends the employment
// (the payslip turned into the termination adjustment), or a step not built yet.
int RicalcoloLotto::presenzeDelMese() {
    // After a sickness statement, or with a waiting-days item, the hours come again from the
    // timetable.
    if (pds::lettera(busta_, bu::BU_MALATTIA) == 'S' || ctx_->apertura.giorniCarenzaAttivi != 0) {
        sbRicalcolaOrePresenzeDaOrario(ctx_);
        passoValorizzaCausaliPresenze(ctx_, con());
        return RICALCOLATA;
    }
    int conteggio = 0;
    int contati = 0;
    char fine = ' ';
    std::vector<char> calendario(pds::calenda::tracciato.lunghezza, '\0');
    core::Dec oreGiornaliere;
    if (fnImportaPresenzeInBusta(ctx_, &conteggio, &contati, &fine, calendario.data(), 0,
                                 &oreGiornaliere, a_.altriDati, a_.datiSBuste, a_.datiBusteCE) != 1)
        return NON_RICALCOLATA;
    std::vector<char> ripres(pds::ripres::tracciato.lunghezza, '\0');
    fnLeggiRipres(pds::intero(busta_, bu::BU_DIPENDENTE), ctx_->annoRiferimento,
                  ctx_->meseRiferimento, ripres.data());
    if (pds::lettera(ripres.data(), pds::ripres::RP_TIPO) == 'R' &&
        pds::data(ripres.data(), pds::ripres::RP_DATA_358) > 0) {
        // The sheet ends the employment: the payslip becomes the termination adjustment, with
        // its computed fields cleared, the end date and type of the sheet and the code, checks
        // and adjustment marks that follow from them, and the recalculation ends here without
        // registering it.
        sbAzzeraCampiCalcolatiBusta(ctx_, a_.altriDati);
        registraCessazione(ctx_, pds::data(ripres.data(), pds::ripres::RP_DATA_358),
                           pds::lettera(ripres.data(), pds::ripres::RP_TIPO_CESSAZIONE), true);
        return NON_RICALCOLATA;
    }
    passoValorizzaCausaliPresenze(ctx_, con());
    return RICALCOLATA;
}

// The payslip's pay items, contributions and tax computed again. NON_RICALCOLATA when a step
// stopped it (told).
int RicalcoloLotto::calcolo() {
    // A suspended position: the suspension's own steps (the solidarity-fund base, the month's
    // leave days, the holiday accrual, the tax adjustment), without the month's additional pay.
    if (sospeso())
        return sbCalcoloPosizioneSospesa(ctx_, a_.altriDati, a_.datiSBuste, a_.datiBusteCE,
                                         false) == 0
                   ? RICALCOLATA
                   : NON_RICALCOLATA;
    passoCalcolaPagaGiornalieraTFR(ctx_, con());
    if (pds::lettera(busta_, bu::BU_MALATTIA) == 'S' && passoIsBustaAggiornata(ctx_, con()) == 0) {
        passoIntegrazioneMalattia(ctx_, con());
        if (pds::intero(busta_, bu::BU_CODICE_CASSA_EDILE) != 0)
            passoCalcolaDifferenzaMalattiaCassaEdile(ctx_, con());
    }
    if (ctx_->datiBusta.tipoBusta == 'A' && (opzione_ == 'T' || opzione_ == 'Q'))
        pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, core::Dec{});

    // The pay items, the accruals and the building fund; the contributions.
    if (!causaliECassaEdile() || !contributiINPS()) return NON_RICALCOLATA;

    // The income tax and the net pay; the family allowance stays as the payslip has it.
    if (passoCalcolaImponibileIRPEF(ctx_, con()) != 0) return NON_RICALCOLATA;
    if (passoCalcolaCausaliRitenuteAddizionali(ctx_, con()) != 0) return NON_RICALCOLATA;
    passoArrotondaTotaliBusta(ctx_, con());
    return RICALCOLATA;
}

// The closing steps, the registration in the payslip's own place and the calculation log.
int RicalcoloLotto::chiusura() {
    if (pds::lettera(busta_, bu::BU_ESITO_CALCOLO) == 'N') return NON_RICALCOLATA;
    fnControlloMassimaleL335(ctx_);
    passoTotaliCausaliSospese(ctx_, con());
    pds::setLettera(busta_, bu::BU_RIMBORSI_ASSISTENZA, 'N');
    pds::setLettera(busta_, bu::BU_AGGIORNA_SCHEDA_2, 'N');
    sbNoteRateAssistenzaFiscale(ctx_, busta_);
    // The family deductions' recalculation, which a run over the employees leaves to each
    // payslip's own operations.
    if (fnImpostaRicalcoloDetrazioniFamiliari(ctx_, busta_, a_.altriDati, anagrafica_,
                                              ctx_->recordDitta) != 0)
        return NON_RICALCOLATA;
    if (fnRegistraBustaPaga(ctx_, a_.altriDati, REGISTRAZIONE_RICALCOLO) == 0)
        return NON_RICALCOLATA;
    sbAvvisaHostBustaRegistrata(ctx_);
    sbImpostaFlagLog(0);
    fnRiportaLogBusta(ctx_, busta_, 0, 1, std::atoi(ctx_->codiceDittaTesto));
    return RICALCOLATA;
}

int RicalcoloLotto::esegui() {
    // A payslip marked not to be recalculated, and the first payslip of a rebuild from the
    // attendance sheet, are left as they are.
    if (pds::lettera(busta_, bu::BU_FLAG_CALCOLO) == 'N') return NON_RICALCOLATA;
    if (presenze() && std::memcmp(ctx_->tipoOperazione, "DIP1", 4) == 0) return NON_RICALCOLATA;

    if (!aggiornaArchiviLavoro()) return NON_RICALCOLATA;

    // The data the payslip was made with into the master; the building fund's set-up.
    fotografiaInAnagrafica();
    if (fnAllineaDatiAnagraficiBusta(ctx_, a_.altriDati) != 0) return NON_RICALCOLATA;
    if (passoImpostaCassaEdileBusta(ctx_, con()) == 1) return NON_RICALCOLATA;

    // The amounts computed again start cleared; the period tables.
    azzeraCassaEdile();
    for (const pds::Campo* c :
         {&bu::BU_IMPONIBILE_RIDOTTO, &bu::BU_TOTALE_TIPO_1, &bu::BU_TOTALE_TIPO_2,
          &bu::BU_LIMITE_QUOTA, &bu::BU_ECCEDENZA_QUOTA, &bu::BU_TOTALE_FISCALE_3})
        pds::setDec(busta_, *c, core::Dec{});
    if (passoControllaFondoNegri(ctx_, con()) == 1) return NON_RICALCOLATA;
    sbAzzeraAreaTabellePeriodo(ctx_);
    if (passoCaricaTabelleBase(ctx_, con()) < 0) return NON_RICALCOLATA;

    fotografiaInBusta();

    // The period's rates of the qualification are those the payslip was made with.
    TabellePeriodo& t = ctx_->tabelle;
    std::memcpy(t.aliquotaQualifica, pds::posto(busta_, bu::BU_ALIQUOTA_2), 7);
    std::memcpy(t.aliquotaSgravio[0], pds::posto(busta_, bu::BU_ALIQUOTA_SGRAVIO), 7);
    pds::setLettera(busta_, bu::BU_CATEGORIA_LAVORATORE,
                    pds::lettera(anagrafica_, dip::DIP_CATEGORIA_LAVORATORE));
    std::memcpy(t.aliquoteCategorie[t.codiceRetribuzioneQualifica[0] == 'A' ? 1 : 0],
                pds::posto(busta_, bu::BU_ALIQUOTA), 7);

    // The stored companions and pay items. The note lines the payslip holds stay (the consultant
    // may have written them on it): only a payslip without any takes the company's; the leave
    // note is decided again.
    if (fnCaricaDatiCompagniBusta(ctx_, a_.altriDati, 1) != 0)
        return rifiutaRicalcolo("fnCaricaDatiCompagniBusta");
    if (std::all_of(std::begin(ctx_->righeNote), std::end(ctx_->righeNote), [](const auto& riga) {
            return std::all_of(std::begin(riga), std::end(riga),
                               [](char c) { return c == ' ' || c == '\0'; });
        }))
        sbNoteDittaBusta(ctx_);
    sbNotaAspettativaBusta(ctx_, busta_);

    // The attendance sheet, or the end of the period.
    if (presenze()) {
        if (presenzeDelMese() != RICALCOLATA) return NON_RICALCOLATA;
    } else {
        passoDataFinePeriodoEBustaPrecedente(ctx_, con());
    }

    if (passoCalcolaElementiFissiGiorniLavorati(ctx_, con()) != 0) return NON_RICALCOLATA;
    // An employee paid through the building fund: the payslip is not rewritten.
    const char tipoDipendente = pds::lettera(anagrafica_, dip::DIP_TIPO_DIPENDENTE);
    if (tipoDipendente == 'S' || tipoDipendente == 'C') {
        passoAzzeraCampiCassaEdileBusta(ctx_, con());
        return NON_RICALCOLATA;
    }
    if (calcolo() != RICALCOLATA) return NON_RICALCOLATA;
    return chiusura();
}

}  // namespace

int sbSequenzaRicalcoloBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                             char* datiBusteCE) {
    RicalcoloLotto ricalcolo(ctx, altriDati, datiSBuste, datiBusteCE);
    return ricalcolo.esegui();
}

}  // namespace kal::payslip
