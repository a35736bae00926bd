#include "payslip_engine/interfaccia/sequenza_lotto.hpp"
#include "payslip_engine/interfaccia/anagrafica_altri_dati.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "payslip_engine/assegni/calendario_lavoro_busta.hpp"
#include "payslip_engine/assegni/documentazione_assegni.hpp"
#include "payslip_engine/causali/preparazione_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/release_busta.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/passi_contributi_busta.hpp"
#include "payslip_engine/contributi/posizione_agricola.hpp"
#include "payslip_engine/eventi/eventi_periodici_mese.hpp"
#include "payslip_engine/imposta/notax_area.hpp"
#include "payslip_engine/imposta/notax_family.hpp"
#include "payslip_engine/imposta/riporto_scheda_numerica.hpp"
#include "payslip_engine/interfaccia/busta_mese_assunzione.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"
#include "payslip_engine/interfaccia/posizione_sospesa.hpp"
#include "payslip_engine/interfaccia/registra_busta.hpp"
#include "payslip_engine/interfaccia/ricalcolo_detrazioni_host.hpp"
#include "payslip_engine/interfaccia/rielabora_busta.hpp"
#include "payslip_engine/interfaccia/scadenze_dipendente.hpp"
#include "payslip_engine/interfaccia/sequenza_busta.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/testata/note_busta.hpp"
#include "payslip_engine/testata/scadenze_dipendente.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;

constexpr int FERMO = 1;

void copia(char* destinazione, const pds::Campo& a, const char* sorgente, const pds::Campo& da) {
    std::memcpy(pds::posto(destinazione, a), pds::posto(sorgente, da),
                static_cast<std::size_t>(std::min(a.lunghezza, da.lunghezza)));
}

class SequenzaLotto : public EsecutorePassiBusta {
  public:
    SequenzaLotto(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste, char* datiBusteCE,
                  const OpzioniLottoBusta& opzioni, char* importoLavoro)
        : EsecutorePassiBusta(ctx, altriDati, datiSBuste, datiBusteCE),
          opzioni_(opzioni),
          busta_(ctx->recordBusta),
          anagrafica_(ctx->anagraficaDipendente) {
        a_.importoLavoro = importoLavoro;
        posizione_ = pds::lettera(anagrafica_, dip::DIP_CLASSE_LAVORATORE);
        genere_ = pds::lettera(busta_, bu::BU_GENERE);
        opzione_ = pds::lettera(busta_, bu::BU_SOTTOGENERE);
    }

    int esegui();

  private:
    bool posizioneTra(const char* posizioni) const {
        return posizione_ != '\0' && std::strchr(posizioni, posizione_) != nullptr;
    }
    bool presenze() const { return ctx_->gestionePresenze != 0; }
    bool principale() const { return genere_ == 'B' && fnIsBustaSecondaria(busta_) == 0; }
    bool aggiornaArchiviLavoro();
    int periodoAspettativa();
    int impostazioniAnagrafiche();
    void copiaAnagrafica(int giorniMese);
    void fondoSolidarieta(int& esonero);
    void giorniCalendario();
    int causaliPresenze();
    int ramoCompleto();
    int chiusura();
    int registra();

    OpzioniLottoBusta opzioni_;
    char* busta_;
    char* anagrafica_;
    char posizione_ = ' ';
    char genere_ = 'B';
    char opzione_ = ' ';
};

// The payslip's records of the work archives are emptied before the calculation. False when
// the building sites' records cannot be refreshed (the step said why).
bool SequenzaLotto::aggiornaArchiviLavoro() {
    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioBusAnfp(0, percorso) > 0) fnCancellaRecordBusAnfpBusta(percorso, busta_);
    passoCancellaCigSolBusta(ctx_, con());
    int risposta = 0;
    if (GestioneCantieri_fnIsGestioneAttivataW32(pds::intero(busta_, bu::BU_ANNO)) != 0 &&
        pds::intero(busta_, bu::BU_CENTRO_COSTO) == 0)
        return passoCantieriBusta(ctx_, con(), risposta);
    return true;
}

// The leave period of a suspended employee (positions 2 and 4), asked of the host. 1 cancelled.
int SequenzaLotto::periodoAspettativa() {
    if (passoPeriodoAspettativaBusta(ctx_, con()) == 1) return FERMO;
    passoPeriodoBustaGiaImpostato(ctx_, con(0));
    return 0;
}

// The five set-ups of the master data (documents, master alignment, building fund, managers'
// fund, contract pay data). 1 stop.
int SequenzaLotto::impostazioniAnagrafiche() {
    if (passoChiediDocumentazioneAssegniFamiliari(ctx_, con()) == DOCUMENTAZIONE_NON_DISPONIBILE)
        return FERMO;
    if (fnAllineaDatiAnagraficiBusta(ctx_, a_.altriDati) != 0) return FERMO;
    if (passoImpostaCassaEdileBusta(ctx_, con()) == 1) return FERMO;
    if (passoControllaFondoNegri(ctx_, con()) == 1) return FERMO;
    if (sbImpostaDatiContrattoBusta(ctx_) < 0) return FERMO;
    passoCaricaDatiContrattoBusta(ctx_, con());
    return 0;
}

// The employee data the payslip keeps, in their order.
void SequenzaLotto::copiaAnagrafica(int giorniMese) {
    copia(busta_, bu::BU_QUALIFICA, anagrafica_, dip::DIP_QUALIFICA);
    copia(busta_, bu::BU_CODICE_1455, anagrafica_, dip::DIP_CODICE_331);
    copia(busta_, bu::BU_SETTORE, anagrafica_, dip::DIP_SETTORE);
    passoRegistraEntiBilateraliBusta(ctx_, con());
    sbSceltaTassazioneProduttivita(a_.altriDati, anagrafica_);
    copia(busta_, bu::BU_SENZA_MINIMALE, anagrafica_, dip::DIP_FLAG_1874);
    pds::setLettera(busta_, bu::BU_STATO_RAPPORTO, posizione_);
    copia(busta_, bu::BU_CODICE_TRIBUTO, anagrafica_, dip::DIP_CODICE_TRIBUTO);
    copia(busta_, bu::BU_DATA_ASSUNZIONE, anagrafica_, dip::DIP_DATA_ASSUNZIONE);
    copia(busta_, bu::BU_CODICE_FONDO, anagrafica_, dip::DIP_CODICE_FONDO);
    copia(busta_, bu::BU_SOTTOCODICE_FONDO, anagrafica_, dip::DIP_SOTTOCODICE_FONDO);
    passoCopiaCampiAnagraficaAltriDati(ctx_, con());
    if (a_.altriDati != nullptr)
        copia(a_.altriDati, ab::AB_CATEGORIA, anagrafica_, dip::DIP_CATEGORIA);
    copia(busta_, bu::BU_CONTRATTO, anagrafica_, dip::DIP_CONTRATTO);
    copia(busta_, bu::BU_LIVELLO_QUALIFICA, anagrafica_, dip::DIP_LIVELLO_QUALIFICA);
    copia(busta_, bu::BU_PROGRESSIVO_LIVELLO, anagrafica_, dip::DIP_PROGRESSIVO_LIVELLO);
    copia(busta_, bu::BU_LIVELLO, anagrafica_, dip::DIP_LIVELLO);
    passoLivelloContrattoBusta(ctx_, con());
    copia(busta_, bu::BU_NUMERO_FAMILIARI, anagrafica_, dip::DIP_NUMERO_FAMILIARI);
    pds::setIntero(busta_, bu::BU_GIORNI_DETRAZIONE, giorniMese);
    pds::setLettera(busta_, bu::BU_CATEGORIA_LAVORATORE,
                    pds::lettera(anagrafica_, dip::DIP_CATEGORIA_LAVORATORE));
    if (pds::lettera(busta_, bu::BU_CONGUAGLIO_FISCALE) == ' ')
        pds::setLettera(busta_, bu::BU_LETTERA_CONGUAGLIO_2, ' ');
}

// Without the attendance sheet: the days of the payslip by the position.
void SequenzaLotto::giorniCalendario() {
    passoControllaEventiPeriodiciAperti(ctx_, con(0));
    passoControllaEventiPeriodiciAperti(ctx_, con(1));
    if (posizioneTra("427")) {
        passoDataFinePeriodoEBustaPrecedente(ctx_, con());
        pds::setIntero(busta_, bu::BU_GIORNI_DETRAZIONE, 0);
        passoDataFinePeriodoEBustaPrecedente(ctx_, con());
        return;
    }
    if (posizione_ == '5' && !principale())
        passoCalcolaGiorniLavoratiBusta(ctx_, con());
    else
        sbCalendarioLavoroBusta(ctx_, a_.altriDati, opzioni_.giorniLotto, opzioni_.opzioneGiorni);
    passoDataFinePeriodoEBustaPrecedente(ctx_, con());
}

// The pay items of the attendance sheet and the month's periodic events. 1 stop.
int SequenzaLotto::causaliPresenze() {
    if (genere_ == 'B' && fnIsBustaSecondaria(busta_) == 1 && posizione_ == '5' &&
        passoGeneraCausaliDaFoglioPresenze(ctx_, con(0)) != 0)
        return FERMO;
    if (presenze()) {
        passoControllaEventiPeriodiciAperti(ctx_, con(0));
        passoControllaEventiPeriodiciAperti(ctx_, con(1));
        if (passoCaricaEventiPeriodiciMese(ctx_, con()) == EVENTI_NON_DISPONIBILE) return FERMO;
    }
    if (genere_ == 'B' && pds::intero(busta_, bu::BU_NUMERO) == 0 &&
        passoGeneraCausaliDaFoglioPresenze(ctx_, con(0)) != 0)
        return FERMO;
    // A sickness or injury statement the host could not show leaves the payslip without it.
    return fnFermaSeAzioneHostNonEseguita(ctx_, true) != 0 ? FERMO : 0;
}

// The payslip registered with its companions, the host told.
int SequenzaLotto::registra() {
    if (fnFermaSeAzioneHostNonEseguita(ctx_, true) != 0) return FERMO;
    if (fnRegistraBustaPaga(ctx_, a_.altriDati, REGISTRAZIONE_FINALE) == 0) return FERMO;
    sbAvvisaHostBustaRegistrata(ctx_);
    return 0;
}

// The full calculation. 1 stop.
int SequenzaLotto::ramoCompleto() {
    passoCalcolaPagaGiornalieraTFR(ctx_, con());
    passoTipiBusteAggiuntiveMese(ctx_, con());
    const int mensilita = passoCalcolaMensilitaAggiuntiveBusta(ctx_, con(1));
    if (mensilita == MENSILITA_NON_DISPONIBILE || mensilita != 0) return FERMO;
    if (genere_ == 'A' && opzione_ != '\0' && std::strchr("TQSD", opzione_) != nullptr)
        pds::setDec(busta_, bu::BU_IMPORTO_EVENTI, core::Dec{});
    if (genere_ == 'B') passoAggiornaRigheASTFR(ctx_, con());

    if (!causaliECassaEdile() || !contributiINPS()) return FERMO;

    // The family allowance of a base payslip also works out the month's deductions and the
    // year's tax-wedge credit, which the income-tax base step takes into the tax due and the
    // month's credit: here it goes first.
    if (genere_ == 'B' && passoCalcolaAssegniNucleoFamiliare(ctx_, con()) != 0) return FERMO;
    if (passoCalcolaImponibileIRPEF(ctx_, con()) != 0) return FERMO;
    if (passoCalcolaCausaliRitenuteAddizionali(ctx_, con()) != 0) return FERMO;
    passoArrotondaTotaliBusta(ctx_, con());
    return 0;
}

// The closing steps, the registration and the calculation log. 1 nothing recorded.
int SequenzaLotto::chiusura() {
    if (pds::lettera(busta_, bu::BU_ESITO_CALCOLO) == 'N') return FERMO;
    const int anno = pds::intero(busta_, bu::BU_ANNO);
    // Tax years before 2007 with the batch's No Tax option: the No Tax Area and No Tax Family
    // deductions worked out again on the year's projected income and taken into the payslip,
    // marked as recomputed while the absences recompute the payslip, then as taken. A deduction
    // that cannot be worked out (no table for the year) leaves the payslip's own.
    const bool noTax = anno < 2007 && opzioni_.opzioneNoTax == 'S';
    if (noTax) {
        if (sbCalcolaDeduzioneNoTaxArea(ctx_, busta_, 1) == 0) sbRiportaNoTaxAreaRicalcolata(busta_);
        pds::setLettera(busta_, bu::BU_MODO_NOTAX, 'R');
        if (sbCalcolaDeduzioneNoTaxFamily(ctx_, a_.altriDati, 1) == 0)
            sbRiportaNoTaxFamilyRicalcolata(ctx_);
        pds::setLettera(busta_, bu::BU_MODO_FNOTAX, 'R');
    }
    if (passoAggiornaAssenzeERicalcola(ctx_, con()) != 0) return FERMO;
    if (noTax) {
        pds::setLettera(busta_, bu::BU_MODO_NOTAX, 'M');
        pds::setLettera(busta_, bu::BU_MODO_FNOTAX, 'M');
    }
    fnControlloMassimaleL335(ctx_);
    pds::setLettera(busta_, bu::BU_RIMBORSI_ASSISTENZA, 'N');
    pds::setLettera(busta_, bu::BU_AGGIORNA_SCHEDA_2, 'N');
    if (presenze() && causaliPresenze() != 0) return FERMO;
    passoValorizzaCausaleSgrmar(ctx_, con());
    sbNoteRateAssistenzaFiscale(ctx_, busta_);
    passoTotaliCausaliSospese(ctx_, con());
    // The family deductions' recalculation, which a run over the employees leaves to each
    // payslip's own operations.
    if (fnImpostaRicalcoloDetrazioniFamiliari(ctx_, busta_, a_.altriDati, anagrafica_,
                                              ctx_->recordDitta) != 0)
        return FERMO;
    if (registra() != 0) return FERMO;
    if (anno < 2007) {
        fnRiportaBustaSchedaNumerica(ctx_, busta_);
        fnRiportaNoTaxFamilySuNumerica(ctx_);
    } else {
        fnRiportaDetrazioniSuDatiDipendente(ctx_, busta_);
    }
    sbImpostaFlagLog(0);
    fnRiportaLogBusta(ctx_, busta_, 0, 1, std::atoi(ctx_->codiceDittaTesto));
    return 0;
}

int SequenzaLotto::esegui() {
    // The work archives, the employee's deadlines, the counters.
    if (!aggiornaArchiviLavoro()) return FERMO;
    sbAvvisoScadenzeDipendente(ctx_);
    for (int32_t& c : ctx_->contatori)
        c = 0;
    pds::setLettera(busta_, bu::BU_FLAG_CALCOLO, 'S');

    // The master data, the leave period and the period tables.
    const int mese = pds::intero(busta_, bu::BU_MESE);
    const int anno = pds::intero(busta_, bu::BU_ANNO);
    int giorniMese = 0;
    if (!presenze()) {
        if (impostazioniAnagrafiche() != 0) return FERMO;
        if (posizioneTra("24") && periodoAspettativa() != 0) return FERMO;
        passoMesiMaturazioneDaTabco(ctx_, con());
        if (passoControllaFondoNegri(ctx_, con()) == 1) return FERMO;
        sbAzzeraAreaTabellePeriodo(ctx_);
        if (passoCaricaTabelleBase(ctx_, con()) < 0) return FERMO;
        giorniMese = fnGiorniMese(mese, anno);
    } else {
        if (posizioneTra("24") && ctx_->datiBusta.segnoPeriodoRetribuito == ' ' &&
            periodoAspettativa() != 0)
            return FERMO;
        sbAzzeraAreaTabellePeriodo(ctx_);
        if (passoCaricaTabelleBase(ctx_, con()) < 0) return FERMO;
        giorniMese = fnGiorniMese(ctx_->meseRiferimento, ctx_->annoRiferimento);
    }
    if (posizioneTra("524")) giorniMese = 0;

    // The employee's data in the payslip, the contribution figures and the solidarity fund.
    copiaAnagrafica(giorniMese);
    passoFigureContributiveBusta(ctx_, con());
    if (pds::inizia(ctx_->datiNuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE, "82") &&
        pds::dec(busta_, bu::BU_PERCENTUALE_QUALIFICA) == core::Dec::daIntero(50))
        passoContribuzioneQualifica82(ctx_, con());
    passoQuotaMetaDifferenzaDal2013(ctx_, con());
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_ALIQUOTA, core::Dec{});
    pds::setDec(ctx_->datiNuovoConguaglio, ab::AB_NC_ALIQUOTA_LAVORATORE, core::Dec{});
    const int esonero = passoFondoSolidarietaBusta(ctx_, con());
    if (esonero < 0) return FERMO;
    if (passoEsonero2022RequisitoOccupazionale(ctx_, con(esonero)) < 0) return FERMO;
    if (passoAvvisoCompensazioneAssistenzaFiscale(ctx_, con()) != 0) return FERMO;

    // The end of employment against the sheet, the days, the attendance sheet.
    if (presenze() && posizione_ == '5' && principale()) {
        ctx_->gestionePresenze = 0;
        if (passoControllaFineRapportoDaPresenze(ctx_, con()) == 0) return FERMO;
    }
    if (genere_ == 'A') ctx_->gestionePresenze = 0;
    if (!presenze()) {
        giorniCalendario();
    } else {
        const int esito = passoGestionePresenzeBusta(ctx_, con());
        if (esito == 0) return FERMO;
        if (esito == -99) return -99;
        if (!posizioneTra("24")) passoValorizzaCausaliPresenze(ctx_, con());
        if (impostazioniAnagrafiche() != 0) return FERMO;
    }

    // The pay items of the month.
    passoAzzeraBustaMeseAssunzione(ctx_, con());
    passoMaturazioneFeriePermessiFeper(ctx_, con());
    if (passoPreparaCausaliBusta(ctx_, con()) == PREPARAZIONE_FERMATA) return FERMO;
    if (presenze()) passoMesiMaturazioneDaTabco(ctx_, con());
    passoSottraiRigheASSING(ctx_, con());
    // The company's note lines first, then the leave note in the first line they leave free.
    sbNoteDittaBusta(ctx_);
    sbNotaAspettativaBusta(ctx_, busta_);
    const int periodoContratto = passoContrattoConPeriodoNelMese(ctx_, con());
    copia(busta_, bu::BU_NUMERO_SCATTI, anagrafica_, dip::DIP_SCATTI);
    copia(busta_, bu::BU_DATA_SCATTO, anagrafica_, dip::DIP_DATA_SCATTO);
    const int dataScatto = pds::data(anagrafica_, dip::DIP_DATA_SCATTO);
    const bool scattoNelMese =
        dataScatto != 0 && fnDataInAnnoMese(pds::posto(anagrafica_, dip::DIP_DATA_SCATTO),
                                            ctx_->annoRiferimento, ctx_->meseRiferimento) != 0;
    if ((scattoNelMese || periodoContratto == 1) &&
        pds::lettera(anagrafica_, dip::DIP_OPZIONE_SCATTI) != '0')
        passoAggiornaScattoAnzianita(ctx_, con(dataScatto != 0 ? core::dataDaNumero(dataScatto).anno
                                                               : ctx_->annoRiferimento));
    if (passoCalcolaElementiFissiGiorniLavorati(ctx_, con()) != 0) return FERMO;
    passoValorizzaCausaliRetribuzioneParziale(ctx_, con());

    // An employee whose payslip is registered without a calculation.
    const char tipoDipendente = pds::lettera(anagrafica_, dip::DIP_TIPO_DIPENDENTE);
    if (tipoDipendente == 'S' || tipoDipendente == 'C') {
        passoAzzeraCampiCassaEdileBusta(ctx_, con());
        pds::setLettera(busta_, bu::BU_RIMBORSI_ASSISTENZA, 'N');
        pds::setLettera(busta_, bu::BU_AGGIORNA_SCHEDA_2, 'N');
        if (causaliPresenze() != 0) return FERMO;
        if (registra() != 0) return FERMO;
        fnRiportaBustaSchedaNumerica(ctx_, busta_);
        fnRiportaNoTaxFamilySuNumerica(ctx_);
        return 0;
    }

    // A suspended employee, or the full calculation.
    const bool sospeso = posizioneTra("427") && !(genere_ == 'A' && opzione_ != 'N') &&
                         fnIsBustaAggiuntivaEsclusa(anagrafica_, busta_) != 1;
    if (sospeso ? sbCalcoloPosizioneSospesa(ctx_, a_.altriDati, a_.datiSBuste, a_.datiBusteCE,
                                            true) != 0
                : ramoCompleto() != 0)
        return FERMO;
    return chiusura();
}

}  // namespace

void sbAvvisaHostBustaRegistrata(CalcoloBustaContext* ctx) {
    fnChiamaHost(ctx, AZIONE_BUSTA_REGISTRATA);
}

void sbAzzeraAreaTabellePeriodo(CalcoloBustaContext* ctx) {
    TabellePeriodo& t = ctx->tabelle;
    std::memset(t.codiceRetribuzioneQualifica, ' ', sizeof t.codiceRetribuzioneQualifica);
    std::memset(t.aliquotaQualifica, 0, sizeof t.aliquotaQualifica);
    std::memset(t.percentualeQualifica, 0, sizeof t.percentualeQualifica);
    std::memset(t.aliquoteCategorie, 0, sizeof t.aliquoteCategorie);
    std::memset(t.valoreQualifica916, 0, sizeof t.valoreQualifica916);
    std::memset(t.valoreQualifica909, 0, sizeof t.valoreQualifica909);
}

int fnSequenzaCalcoloBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                           char* datiBusteCE, const OpzioniLottoBusta& opzioni,
                           char* importoLavoro) {
    SequenzaLotto sequenza(ctx, altriDati, datiSBuste, datiBusteCE, opzioni, importoLavoro);
    return sequenza.esegui();
}

}  // namespace kal::payslip
