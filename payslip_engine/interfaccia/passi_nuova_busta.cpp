#include "payslip_engine/interfaccia/passi_nuova_busta.hpp"

#include <cstdlib>
#include <string>

#include "payslip_engine/assegni/assegni_familiari.hpp"
#include "payslip_engine/assegni/documentazione_assegni.hpp"
#include "payslip_engine/assegni/giorni_busta.hpp"
#include "payslip_engine/calendario/giorni_busta.hpp"
#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/calendario/orario_calendario_periodo.hpp"
#include "payslip_engine/causali/congedo_ottobre_2023.hpp"
#include "payslip_engine/causali/lavoro_domicilio.hpp"
#include "payslip_engine/causali/preparazione_causali.hpp"
#include "payslip_engine/causali/retribuzione_parziale.hpp"
#include "payslip_engine/causali/righe_automatiche.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/scadenze_apprendistato.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contributi/contributi_inps.hpp"
#include "payslip_engine/contributi/contributo_aspi.hpp"
#include "payslip_engine/contributi/inps_altri_rapporti.hpp"
#include "payslip_engine/contributi/qualifica_82_busta.hpp"
#include "payslip_engine/eventi/congedo_ottobre_2023.hpp"
#include "payslip_engine/eventi/dati_malattia_busta.hpp"
#include "payslip_engine/ferie/maturazione_cig.hpp"
#include "payslip_engine/ferie/maturazione_ferie_busta.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/ferie/riposo_compensativo.hpp"
#include "payslip_engine/fondi/campi_cassa_edile_busta.hpp"
#include "payslip_engine/fondi/cassa_edile_busta.hpp"
#include "payslip_engine/fondi/enti_bilaterali_busta.hpp"
#include "payslip_engine/fondi/integrazione_malattia.hpp"
#include "payslip_engine/fondi/righe_contributo_cassa_edile.hpp"
#include "payslip_engine/fondi/tabelle_base.hpp"
#include "payslip_engine/imposta/addizionale_comunale.hpp"
#include "payslip_engine/imposta/addizionali_rate.hpp"
#include "payslip_engine/imposta/assegni_familiari.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/imposta/mensilita_aggiuntive.hpp"
#include "payslip_engine/imposta/prestiti_busta.hpp"
#include "payslip_engine/interfaccia/anagrafica_altri_dati.hpp"
#include "payslip_engine/interfaccia/busta_da_archivio.hpp"
#include "payslip_engine/interfaccia/calcolo_causali.hpp"
#include "payslip_engine/interfaccia/causali_eventi_presenze.hpp"
#include "payslip_engine/interfaccia/conguaglio_fine_anno.hpp"
#include "payslip_engine/interfaccia/eventi_periodici_aperti.hpp"
#include "payslip_engine/interfaccia/eventi_periodici_mese.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/preparazione_causali.hpp"
#include "payslip_engine/interfaccia/presenze_busta.hpp"
#include "payslip_engine/interfaccia/registra_busta.hpp"
#include "payslip_engine/interfaccia/requisito_dimensionale.hpp"
#include "payslip_engine/interfaccia/salva_busta.hpp"
#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/mensilita_tfr/elementi_fissi.hpp"
#include "payslip_engine/mensilita_tfr/mensilita_aggiuntive.hpp"
#include "payslip_engine/mensilita_tfr/paga_giornaliera_tfr.hpp"
#include "payslip_engine/mensilita_tfr/righe_astfr.hpp"
#include "payslip_engine/presenze/presenze_busta.hpp"
#include "payslip_engine/testata/buste_collegate_conguaglio.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/controlli_inserimento.hpp"
#include "payslip_engine/testata/controlli_passaggio_diretto.hpp"
#include "payslip_engine/testata/fiscali_periodo.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "payslip_engine/testata/impostazione_busta.hpp"
#include "payslip_engine/testata/livello_contratto_busta.hpp"
#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/testata/scadenze_azienda.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "payslip_engine/testata/tipo_conguaglio.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/recbus.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/recuperi_busta.hpp"
// The close of the payslip.
#include "payslip_engine/imposta/netto_busta.hpp"
#include "payslip_engine/imposta/totali_busta.hpp"
// The first half of the calculation sequence: managers' fund, contract data, contribution figures,
// the hiring month, the seniority increments and the accrual months.
#include "payslip_engine/contributi/esonero_2022.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_rapporti.hpp"
#include "payslip_engine/contributi/passi_contributi_busta.hpp"
#include "payslip_engine/contributi/quota_mensile_massima.hpp"
#include "payslip_engine/contributi/quota_meta_2013.hpp"
#include "payslip_engine/ferie/mesi_maturazione_tabco.hpp"
#include "payslip_engine/fondi/fondo_negri.hpp"
#include "payslip_engine/interfaccia/busta_mese_assunzione.hpp"
#include "payslip_engine/mensilita_tfr/scatti_anzianita.hpp"
#include "payslip_engine/testata/dati_contratto_busta.hpp"
#include "payslip_engine/testata/figure_contributive.hpp"
// The family allowance of earlier periods.
#include "payslip_engine/assegni/assegni_periodi_precedenti.hpp"
// The end of the sequence.
#include "payslip_engine/interfaccia/aggiorna_assenze.hpp"
#include "payslip_engine/interfaccia/sequenza_busta.hpp"
// The accrual reduction for wage-supplement hours.
#include "payslip_engine/cig/maturazione_cig.hpp"
// The injury statements.
#include "payslip_engine/fondi/prospetti_infortunio.hpp"
#include "payslip_engine/interfaccia/rielabora_busta.hpp"
// The building workers' fund.
#include "payslip_engine/fondi/calcolo_cassa_edile.hpp"
#include "payslip_engine/fondi/malattia_cassa_edile.hpp"
// The year-end adjustment check on entry.
#include "payslip_engine/imposta/conguaglio_fine_anno.hpp"
// The paid period of the payslip.
#include "payslip_engine/testata/periodo_aspettativa.hpp"
// The reset of a payslip the month's calculation passes over.
#include "payslip_engine/eventi/eventi_periodici_mese.hpp"
#include "payslip_engine/fondi/driver_contributi.hpp"
#include "payslip_engine/interfaccia/azzera_imponibili_busta.hpp"
#include "payslip_engine/presenze/causali_eventi_presenze.hpp"
#include "payslip_engine/presenze/valorizza_causali_presenze.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

}  // namespace

// The company's side of a new payslip: the context holds the company record of the operation;
// its deadlines and the general ones of the month are shown.
int passoImpostaDittaBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbScadenzeAziendaMese(ctx);
    return 0;
}

int passoControllaTabellaDetrazioni(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnVerificaAnnoTabellaDetrazioni(ctx);
}

// Master and supplementary data of the payslip's employee for the year asked.
int passoLeggiAnagraficaDipendente(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    const int dipendente = pds::intero(ctx->recordBusta, bu::BU_DIPENDENTE);
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(ctx->anagraficaDipendente, a.numero,
                                                          dipendente, 1, 1) != 0)
        return 1;
    // As at the set-up of the operation, a worker without supplementary data has none.
    labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
        ctx->datiSupplementariDipendente, a.numero, dipendente, 1, 1);
    return 0;
}

int passoBustaRapportoPassaggioDiretto(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    PassaggioDirettoEsito esito{};
    esito.cosaRaccogliere = RACCOGLI_MOVIMENTI_FERIE;
    const char* busta = ctx->recordBusta;
    fnBustaRapportoPassaggioDiretto(
        std::stoi(ctx->codiceDittaTesto), pds::intero(busta, bu::BU_ANNO),
        pds::intero(busta, bu::BU_DIPENDENTE), pds::intero(busta, bu::BU_MESE), &esito);
    return (esito.movimenti[0] != 0 ? 1 : 0) | (esito.movimenti[1] != 0 ? 2 : 0) |
           (esito.movimenti[2] != 0 ? 4 : 0);
}

int passoRicaricaAnagraficaDipendente(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnRicaricaAnagraficaDipendente(ctx);
}

int passoControllaBustaPrimaPassaggioDiretto(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnControlloBustaPrimaPassaggioDiretto(ctx, ctx->recordBusta, ctx->recordDitta);
}

int passoControlliInserimentoBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnControlliInserimentoBusta(ctx);
}

// The payslip's movements of the holiday and leave ledger: kind in the low byte of `numero`,
// movement code above it, every pay item.
int passoCancellaMovimentiFeper(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnCancellaMovimentiFeper(ctx->recordDitta, ctx->recordBusta,
                                    static_cast<char>(a.numero & 0xFF),
                                    static_cast<char>((a.numero >> 8) & 0xFF), -1);
}

// The immission's own work-archive steps: cigsol records of the TEMP copy.
int passoCancellaCigSolBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnCancellaCigSolImmissione(ctx);
}

// The loan instalments the payslip deducted at an earlier calculation.
int passoCancellaPrestitiBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnCancellaPrestitiImmissione(ctx);
}

int passoCancellaEntiBilateraliBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbCancellaEntiBilateraliBusta(ctx);
    return 0;
}

// The October 2023 parental-leave difference (nothing for any other payslip).
int passoBusRes30Ottobre2023(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnCongediOttobre2023Immissione(ctx);
}

int passoCaricaOrarioCalendarioPeriodo(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnCaricaOrarioCalendarioPeriodo(ctx);
}

// The deadlines of the month and the cut of a payslip at the end of an apprenticeship.
int passoScadenzeMeseApprendistato(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnControlliScadenzaApprendistato(ctx);
}

int passoLeggiBusteCollegateConguaglio(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnLeggiBusteCollegateConguaglio(ctx);
}

// The kind of the year-end tax adjustment, decided once per payslip.
int passoDeterminaFlagTipoConguaglio(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnDeterminaFlagTipoConguaglio(ctx, ctx->recordBusta);
}

// The year-end adjustment check of a payslip entered after the one that carries it.
int passoControllaBustaConConguaglioFineAnno(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnControllaBustaConConguaglioFineAnno(ctx, ctx->datiNuovoConguaglio, a.altriDati);
}

int passoCaricaTestataBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnCaricaTestataBusta(ctx, a.altriDati, a.numero, 1);
}

// The payslip's workforce-threshold record: registered at the immission, taken away again
// when the calculation refuses a payslip that is the employee's only base one of the month.
int passoRequisitoDimensionaleImmissione(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    sbRequisitoDimensionaleImmissione(ctx, ctx->recordBusta, std::atoi(ctx->codiceDittaTesto),
                                      a.numero, 0);
    return 0;
}

int passoEsisteAltraBustaBaseMese(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnEsisteBustaTipi(ctx->recordBusta, "B");
}

int passoCancellaRecordBusDimd(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnCancellaRecordBusDimdBusta(std::atoi(ctx->codiceDittaTesto), ctx->recordBusta);
}

int passoImpostaPeriodoBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbImpostaPeriodoBusta(ctx);
}

int passoAllineaFlagBustaDipendente(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbAllineaFlagBustaDipendente(ctx->recordBusta, ctx->anagraficaDipendente,
                                 ctx->datiSupplementariDipendente, 0);
    return 0;
}

// The Cassa Edile set-up of the immission and of the rebuild asked as "DIP1".
int passoImpostaCassaEdileBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnImpostaCassaEdileBusta(ctx, a.altriDati);
}

// The managers' fund, the contract data and contribution figures of the payslip, the hiring
// month, the seniority increments and the accrual months.
int passoControllaFondoNegri(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnControllaFondoNegri(ctx, a.altriDati);
}

int passoAvvisoCompensazioneAssistenzaFiscale(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnAvvisoCompensazioneAssistenzaFiscale(ctx);
}

int passoCaricaTabelleBase(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnCaricaTabelleBase(ctx, a.altriDati);
}

// The attendance sheet: the end of a deceased worker's employment, the import and the day
// quantities of the month.
int passoControllaFineRapportoDaPresenze(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnControllaFineRapportoDaPresenze(ctx, ctx->recordBusta);
}

int passoDataFinePeriodoEBustaPrecedente(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnDataFinePeriodoEBustaPrecedente(ctx);
}

// The paid period of a suspended or ending relationship, asked of the host.
int passoPeriodoAspettativaBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnPeriodoAspettativaBusta(ctx);
}

int passoPeriodoBustaGiaImpostato(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnPeriodoBustaGiaImpostato(ctx, a.numero);
}

int passoGestionePresenzeBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbGestionePresenzeBusta(ctx, a.altriDati, a.datiSBuste, a.datiBusteCE);
}

// The payslip quantities valued from the attendance sheets of the month and the month before.
int passoValorizzaCausaliPresenze(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbValorizzaCausaliPresenze(ctx, ctx->anagraficaDipendente, ctx->recordBusta,
                                      a.altriDati);
}

// The family-allowance documentation of the payslip.
int passoChiediDocumentazioneAssegniFamiliari(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnChiediDocumentazioneAssegniFamiliari(ctx);
}

int passoCaricaDatiContrattoBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbCaricaDatiContrattoBusta(ctx);
}

// The bilateral bodies of the payslip.
int passoRegistraEntiBilateraliBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbRegistraEntiBilateraliBusta(ctx);
    return 0;
}

int passoCopiaCampiAnagraficaAltriDati(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    sbCopiaCampiAnagraficaAltriDati(ctx, a.altriDati);
    return 0;
}

// The contract level of the payslip, apprentices' levels for a pay code beginning 'A'.
int passoLivelloContrattoBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    fnLivelloContrattoBusta(ctx->recordBusta, ctx->tabelle.codiceRetribuzioneQualifica[0]);
    return 0;
}

int passoFigureContributiveBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbFigureContributiveBusta(ctx);
    return 0;
}

// The total rate of a decree contribution of type "82" as in force today.
int passoContribuzioneQualifica82(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnContribuzioneQualifica82InVigore(ctx);
}

int passoQuotaMetaDifferenzaDal2013(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnQuotaMetaDifferenzaDal2013(ctx->recordDitta, ctx->anagraficaDipendente,
                                        ctx->datiSupplementariDipendente, ctx->recordBusta,
                                        ctx->datiNuovoConguaglio);
}

int passoEsonero2022RequisitoOccupazionale(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnEsonero2022RequisitoOccupazionale(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                               ctx->recordBusta, ctx->datiNuovoConguaglio,
                                               a.numero);
}

int passoControllaEventiPeriodiciAperti(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    sbChiediEventiAperti(ctx, a.altriDati, a.datiSBuste, a.numero);
    return 0;
}

int passoCalcolaGiorniLavoratiBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnCalcolaGiorniLavoratiBusta(ctx, a.altriDati);
}

int passoCalcolaGiorniLavoratiCalendario(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnCalcolaGiorniLavoratiBustaCalendario(ctx, a.altriDati);
}

int passoAzzeraBustaMeseAssunzione(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnBustaVuotaMeseSfalsato(ctx, a.altriDati);
}

// The reduction of the accruals for the month's wage-supplement hours (numero: the mode).
int passoMaturazioneFeriePermessiDuranteCig(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnMaturazioneFeriePermessiDuranteCig(
        ctx, a.numero, a.altriDati != nullptr ? a.altriDati : ctx->altriDatiBusta);
}

// The month's movements of the holiday and leave ledger.
int passoMaturazioneFeriePermessiFeper(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbMaturazioneFeriePermessiFeper(ctx);
}

int passoPreparaCausaliBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnPreparaCausaliBusta(ctx, a.altriDati, a.datiSBuste, a.datiBusteCE);
}

int passoMesiMaturazioneDaTabco(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnMesiMaturazioneDaTabco(ctx);
}

int passoSottraiRigheASSING(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    sbSottraiRigheASSING(ctx, a.altriDati);
    return 0;
}

int passoContrattoConPeriodoNelMese(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    int conPeriodo = 0;
    fnContrattoConPeriodoNelMese(ctx, &conPeriodo);
    return conPeriodo;
}

int passoAggiornaScattoAnzianita(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnAggiornaScattoAnzianita(ctx);
}

// The fixed elements and working time, the partial pay and the additional payslips' marks.
int passoCalcolaElementiFissiGiorniLavorati(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbCalcolaElementiFissiGiorniLavorati(ctx);
}

int passoValorizzaCausaliRetribuzioneParziale(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbValorizzaCausaliRetribuzioneParziale(ctx);
}

// A worker the month's calculation passes over (building fund 'S' or 'C'): the payslip's
// totals and bases reset, then the fund's provision and bonus bases cleared in the log too.
int passoAzzeraCampiCassaEdileBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbAzzeraImponibiliBusta(ctx);
    sbAzzeraCampiCassaEdileBusta(ctx);
    return 0;
}

int passoCalcolaPagaGiornalieraTFR(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    sbCalcolaPagaGiornalieraTFR(ctx, a.altriDati);
    return 0;
}

int passoTipiBusteAggiuntiveMese(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnTipiBusteAggiuntiveMese(ctx);
}

// The additional pays of the payslip: accrual, the pays due, their rows; `numero` the mode.
int passoCalcolaMensilitaAggiuntiveBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbCalcolaMensilitaAggiuntiveBusta(
        ctx, a.altriDati != nullptr ? a.altriDati : ctx->altriDatiBusta, a.numero);
}

int passoValorizzaCausaliAddizionali(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbValorizzaCausaliAddizionali(ctx);
}

// The end-of-employment items, the sickness statements and the periodic events.
int passoAggiornaRigheASTFR(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbAggiornaRigheASTFR(ctx);
    return 0;
}

int passoIsBustaAggiornata(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnIsBustaAggiornata(ctx->recordBusta);
}

int passoIntegrazioneMalattia(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    sbIntegrazioneMalattia(ctx, a.importoLavoro, a.altriDati);
    return 0;
}

// The building workers' fund: the sickness step, the fund's calculation driver and, for a
// worker with a fund table of his own on a payslip without one, the health-fund amount and
// the fund rows.
int passoCalcolaDifferenzaMalattiaCassaEdile(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    char ore[7] = {};
    return sbCalcolaDifferenzaMalattiaCassaEdile(
        ctx, a.importoLavoro != nullptr ? a.importoLavoro : ore);
}

// The injury statements of the payslip.
int passoProspettiMalattiaInfortunio(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbProspettiMalattiaInfortunio(ctx, 0);
    return 0;
}

int passoAzzeraRigheContributoCassaEdile(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    sbAzzeraRigheContributoCassaEdile(a.datiBusteCE != nullptr ? a.datiBusteCE : ctx->datiBusteCE);
    return 0;
}

int passoAzzeraRigheAssegniFamiliari(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnAzzeraRigheAssegniFamiliari(ctx, a.altriDati, 0, 1);
}

// The pay items; a wage-supplement development that stopped (its message shown) ends the
// calculation, the payslip not computed.
int passoCalcolaCausaliBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    ctx->integrazioneSalariale.sviluppoFermato = 0;
    fnCalcolaCausaliBusta(ctx, a.altriDati, a.numero);
    return ctx->integrazioneSalariale.sviluppoFermato != 0 ? 1 : 0;
}

int passoCalcolaAssegniNucleoFamiliare(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbCalcolaAssegniNucleoFamiliare(ctx, a.altriDati, 0, 1);
}

// The family allowance of earlier periods and the arrears of its increase.
int passoAssegniPeriodiPrecedentiDaBusAnfp(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbAssegniPeriodiPrecedentiDaBusAnfp(ctx);
}

int passoCalcolaArretratiAssegniFamiliari(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbCalcolaArretratiAssegniFamiliari(ctx);
}

// The holiday, leave and other-absence balances of the payslip.
int passoMaturazioneFeriePermessi(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbMaturazioneFeriePermessi(ctx,
                                      a.altriDati != nullptr ? a.altriDati : ctx->altriDatiBusta);
}

int passoRiportaFeriePermessiInBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    sbRiportaFeriePermessiInBusta(ctx, a.altriDati != nullptr ? a.altriDati : ctx->altriDatiBusta);
    return 0;
}

int passoCalcolaContributiCassaEdile(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbCalcolaContributiCassaEdile(ctx, a.altriDati,
                                         a.datiSBuste != nullptr ? a.datiSBuste : ctx->datiSBuste);
}

int passoIsNuovoCalcoloContributiCassaEdile(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnIsNuovoCalcoloContributiCassaEdile(ctx->recordBusta, a.datiBusteCE,
                                                std::atoi(ctx->codiceDittaTesto), ctx->modoCalcolo);
}

int passoContributiCassaEdileNuovoCalcolo(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    char* ce = a.datiBusteCE != nullptr ? a.datiBusteCE : ctx->datiBusteCE;
    sbImportoCausaleSaniceCassaEdile(ctx, ctx->anagraficaDipendente, ctx->recordBusta, 0, 1);
    if (ce == nullptr) return 0;
    fnCaricaVociVersamentoCassaEdile(ctx->recordDitta, ctx->recordBusta, ce,
                                     ctx->anagraficaDipendente);
    sbTotalizzaRigheColonneContributoCassaEdile(ce, 1);
    return 0;
}

int passoCalcolaLavoroDomicilio(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    sbCalcolaLavoroDomicilio(ctx, a.altriDati);
    return 0;
}

int passoAvvisoRiposoCompensativo(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnAvvisoRiposoCompensativo(ctx, a.altriDati);
}

// The relief's monthly maximum quota, the solidarity-fund set-up of the new payslip and the
// fund settled over months.
int passoCalcolaQuotaMensileMassima(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbCalcolaQuotaMensileMassima(ctx);
    return 0;
}

int passoCalcolaImponibileIRPEF(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbCalcolaImponibileIRPEF(ctx, a.altriDati);
}

// The close of the payslip: net pay, tax adjustment, relief, suspended items and rounding.
int passoCalcolaCausaliRitenuteAddizionali(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbCalcolaCausaliRitenuteAddizionali(ctx, a.altriDati, a.datiSBuste);
}

int passoArrotondaTotaliBusta(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbArrotondaTotaliBusta(ctx);
    return 0;
}

int passoGiorniNonMaturatiMese(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbGiorniNonMaturatiMese(ctx->recordDitta, ctx->anagraficaDipendente, ctx->recordBusta,
                            ctx->datiNuovoConguaglio);
    return 0;
}

int passoEliminaRigheRICODE(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbEliminaRighePersonalizzazione(ctx, "RICODE");
    return 0;
}

int passoImponibileFondoSolidarietaRapporti(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbImponibileFondoSolidarietaRapporti(ctx);
}

int passoEsisteBustaConImponibile(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnEsisteBustaConCampo(ctx->recordBusta, bu::BU_TOTALE_LORDO);
}

// The 2022 recovery passes of a worker on leave over the other companies' payslips.
int passoCalcoloPosizione2AltreAziende(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    if (sbCalcoloPosizione2AltreAziendeA(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                         ctx->recordBusta, a.altriDati,
                                         ctx->datiNuovoConguaglio) != 0)
        return 1;
    return sbCalcoloPosizione2AltreAziendeB(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                            ctx->recordBusta, a.altriDati,
                                            ctx->datiNuovoConguaglio);
}

int passoConguaglioFiscaleBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbConguaglioFiscaleBusta(ctx, a.altriDati, a.datiSBuste);
}

int passoAzzeraImponibiliMensilitaAggiuntive(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbAzzeraImponibiliMensilitaAggiuntive(ctx);
    return 0;
}

int passoValorizzaCausaleSgrmar(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return sbValorizzaCausaleSgrmar(ctx);
}

int passoTotaliCausaliSospese(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbTotaliCausaliSospese(ctx);
    return 0;
}

// The end of the sequence: the absences and the formula row of the payslip, and whether a
// payslip of the year carries a gross pay.
int passoAggiornaAssenzeERicalcola(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbAggiornaAssenzeERicalcola(ctx, a.altriDati, a.datiSBuste, a.datiBusteCE,
                                       riga_causale::NUMERO_RIGHE, 0, 0);
}

// The periodic events of the month before's sheet that a split month pays in this payslip;
// its rows follow those in use. -1 when it stopped (told).
int passoGeneraCausaliDaFoglioPresenze(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    int righe = 0;
    while (righe < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, righe) != 0)
        ++righe;
    return sbGeneraCausaliDaFoglioPresenze(ctx, a.altriDati, a.datiSBuste, a.datiBusteCE, &righe,
                                           a.numero);
}

// The month's periodic sickness and injury events to their statements.
int passoCaricaEventiPeriodiciMese(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return sbCaricaEventiPeriodiciMese(ctx, a.altriDati, a.datiSBuste, a.datiBusteCE);
}

int passoInserisciCausaleRICODE(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    sbInserisciCausaleRICODE(ctx, ctx->recordBusta);
    return 0;
}

// The rebuild of the stored payslip of the host's key.
int passoImmissioneBustaDaArchivio(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnImmissioneBustaDaArchivio(ctx, a.altriDati, a.datiSBuste, a.datiBusteCE);
}

// The batch immission's count of statements not yet confirmed.
int passoEsisteBustaNonStoricizzata(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnEsisteBustaNonStoricizzata(ctx);
}

// The batch immission "BIM": the stored payslip processed again from the archive.
int passoImmissioneBustaBIM(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnRielaboraBustaArchivio(ctx, a.altriDati, a.datiSBuste, a.datiBusteCE);
}

// The deletion of a payslip written for the caller only.
int passoCancellaBustaTemporanea(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    return fnCancellaBustaTemporanea(ctx);
}

// The payslip's stored sickness (numero 0) or injury (1) statements.
int passoCancellaDatiMalattiaBusta(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnCancellaDatiMalattiaBusta(ctx, a.numero);
}

// Registration of the computed payslip with the mode the step carries; 0 registered.
int passoRegistraBustaPaga(CalcoloBustaContext* ctx, ArgomentiPasso& a) {
    return fnRegistraBustaPaga(ctx, a.altriDati != nullptr ? a.altriDati : ctx->altriDatiBusta,
                               a.numero) == 1
               ? 0
               : 1;
}

int fnFiltroRecuperoL(const char* recupero, void* dati) {
    if (pds::lettera(recupero, pds::recbus::RB_TIPO_RECUPERO) != 'L')
        return labor::recuperi::RECBUS_CONTINUA;
    *static_cast<bool*>(dati) = true;
    return labor::recuperi::RECBUS_FERMA;
}

int fnEsisteRecuperoLMesiAnno(CalcoloBustaContext* ctx) {
    namespace rc = labor::recuperi;
    const char* busta = ctx->recordBusta;
    for (int m = 1; m <= pds::intero(busta, bu::BU_MESE); ++m) {
        rc::StrutturaRECBUS s;
        rc::sbInizializzaStrutturaRECBUS_W32(&s);
        s.tipo = 'A';
        s.dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
        s.anno = pds::intero(busta, bu::BU_ANNO);
        s.mese = m;
        s.inCorso = 'S';
        s.ditta = std::atoi(ctx->codiceDittaTesto);
        s.modo = rc::LETTURA_MESE;
        bool trovato = false;
        rc::fnLetturaArchivioRECBUS_W32(&s, fnFiltroRecuperoL, &trovato);
        if (trovato) return 1;
    }
    return 0;
}

bool passoEsisteRecuperoLMesiAnno(CalcoloBustaContext* ctx, ArgomentiPasso&, int& risposta) {
    risposta = fnEsisteRecuperoLMesiAnno(ctx);
    return true;
}

bool passoCantieriBusta(CalcoloBustaContext* ctx, ArgomentiPasso&, int&) {
    // The TEMP copy of the payslip's sites starts again from the company's records.
    char temp[LUNGHEZZA_PERCORSO];
    char proprio[LUNGHEZZA_PERCORSO];
    if (GestioneCantieri_fnSetPathArcW32(0, temp) <= 0 ||
        GestioneCantieri_fnSetPathArcW32(std::atoi(ctx->codiceDittaTesto), proprio) <= 0)
        return true;
    GestioneCantieri_fnCancellaTuttiW32(temp, ctx->recordBusta, 0);
    GestioneCantieri_fnCopiaRecordDaBustaW32(proprio, temp, ctx->recordBusta, 'B', 1, 1, 0);
    return true;
}

bool EsecutorePassiBusta::causaliECassaEdile() {
    const char* busta = ctx_->recordBusta;
    passoAzzeraRigheContributoCassaEdile(ctx_, con());
    if (passoCalcolaCausaliBusta(ctx_, con(0)) != 0) return false;
    passoMaturazioneFeriePermessi(ctx_, con());
    if (pds::intero(busta, pds::buste::BU_CODICE_CASSA_EDILE) != 0)
        return passoCalcolaContributiCassaEdile(ctx_, con()) == 0;
    if (passoIsNuovoCalcoloContributiCassaEdile(ctx_, con()) == 1 &&
        pds::intero(ctx_->anagraficaDipendente, pds::dip::DIP_CASSA_EDILE) != 0)
        passoContributiCassaEdileNuovoCalcolo(ctx_, con());
    return true;
}

bool EsecutorePassiBusta::contributiINPS() {
    const char* busta = ctx_->recordBusta;
    if (pds::lettera(ctx_->anagraficaDipendente, pds::dip::DIP_LAVORO_DOMICILIO) == 'S')
        passoCalcolaLavoroDomicilio(ctx_, con());
    if (passoMinimaleConvenzionale(ctx_, con(0)) != 0) passoMinimaleConvenzionale(ctx_, con(1));
    if (passoCalcolaContributiINPS(ctx_, con()) != 0) return false;
    passoAvvisoRiposoCompensativo(ctx_, con());
    if (pds::lettera(busta, pds::buste::BU_CONGUAGLIO_CESSAZIONE) == 'S' ||
        (pds::lettera(busta, pds::buste::BU_GENERE) == 'B' &&
         pds::intero(busta, pds::buste::BU_MESE) == 12))
        passoImponibileAnnualeIVS(ctx_, con(0));
    return true;
}

}  // namespace kal::payslip
