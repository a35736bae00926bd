#pragma once
// The steps of a new payslip that belong to other parts of the engine and to the payroll
// services, each a routine of its own name: the immission, the calculation sequence, the rebuild
// from the archive and the recalculations call them in their fixed order. A step that does not
// exist yet is a single refusal reached by its name: when the payslip needs it, the computation
// stops there with a message naming it, and the payslip is not calculated (so the frame never
// goes on to its final steps and nothing is registered).

#include "payslip_engine/contesto/argomenti_passo.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The steps of the new payslip, each a routine of its own, in the order in which they first run;
// each answers as its comment says. The INPS steps (passoMinimaleConvenzionale,
// passoCalcolaContributiINPS, passoImponibileAnnualeIVS, passoControlloMassimaleL335), the
// solidarity-fund set-up (passoFondoSolidarietaBusta) and the municipal surcharge
// (passoAddizionaleComunaleBusta) are declared beside their engines.
// The company set-up of the new payslip.
int passoImpostaDittaBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// Non-zero: no deduction table for the year.
int passoControllaTabellaDetrazioni(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// Master and supplementary data of year `numero`; 0 read.
int passoLeggiAnagraficaDipendente(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The direct-transfer flags: 1 holidays, 2 leave, 4 others.
int passoBustaRapportoPassaggioDiretto(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: the reload failed
int passoRicaricaAnagraficaDipendente(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// Non-zero: refused (the check showed why).
int passoControllaBustaPrimaPassaggioDiretto(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// Non-zero: refused.
int passoControlliInserimentoBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// `numero`: ledger kind in the low byte, code above.
int passoCancellaMovimentiFeper(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The payslip's cigsol records (those marked 'X' kept).
int passoCancellaCigSolBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The payslip's loan instalments.
int passoCancellaPrestitiBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The payslip's bilateral-body records.
int passoCancellaEntiBilateraliBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The October 2023 parental-leave residues.
int passoBusRes30Ottobre2023(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// Non-zero: stop.
int passoCaricaOrarioCalendarioPeriodo(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: stop
int passoScadenzeMeseApprendistato(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// Non-zero: linked payslips without adjustment.
int passoLeggiBusteCollegateConguaglio(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoDeterminaFlagTipoConguaglio(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// Non-zero: stop.
int passoControllaBustaConConguaglioFineAnno(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// `numero`: the year; non-zero: stop.
int passoCaricaTestataBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// `numero`: the operation mode.
int passoRequisitoDimensionaleImmissione(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: another base payslip of the month exists
int passoEsisteAltraBustaBaseMese(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The payslip's workforce-threshold record.
int passoCancellaRecordBusDimd(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: stop
int passoImpostaPeriodoBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The payslip/master flag aligned (direction 0).
int passoAllineaFlagBustaDipendente(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: stop
int passoImpostaCassaEdileBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: stop
int passoControllaFondoNegri(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// Non-zero: stop.
int passoAvvisoCompensazioneAssistenzaFiscale(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCaricaTabelleBase(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoControllaFineRapportoDaPresenze(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoDataFinePeriodoEBustaPrecedente(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: stop
int passoPeriodoAspettativaBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// `numero`: the mode.
int passoPeriodoBustaGiaImpostato(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 0: stop, -99: rebuild
int passoGestionePresenzeBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoValorizzaCausaliPresenze(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoChiediDocumentazioneAssegniFamiliari(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCaricaDatiContrattoBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoRegistraEntiBilateraliBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCopiaCampiAnagraficaAltriDati(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoLivelloContrattoBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The payslip's contribution figures and part-time code.
int passoFigureContributiveBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The qualification's contribution of type "82" in force.
int passoContribuzioneQualifica82(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoQuotaMetaDifferenzaDal2013(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// `numero`: the exemption flag.
int passoEsonero2022RequisitoOccupazionale(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// `numero`: 0 sickness and maternity, 1 injury and disease.
int passoControllaEventiPeriodiciAperti(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaGiorniLavoratiBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaGiorniLavoratiCalendario(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoAzzeraBustaMeseAssunzione(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoMaturazioneFeriePermessiDuranteCig(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoMaturazioneFeriePermessiFeper(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// PREPARAZIONE_FERMATA: stop
int passoPreparaCausaliBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoMesiMaturazioneDaTabco(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoSottraiRigheASSING(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: the contract is held by periods and has a period record in the payslip's month
int passoContrattoConPeriodoNelMese(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// `numero`: the year of the step.
int passoAggiornaScattoAnzianita(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaElementiFissiGiorniLavorati(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoValorizzaCausaliRetribuzioneParziale(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoAzzeraCampiCassaEdileBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaPagaGiornalieraTFR(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoTipiBusteAggiuntiveMese(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// `numero`: the mode; answers 0 when paid in the month.
int passoCalcolaMensilitaAggiuntiveBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoValorizzaCausaliAddizionali(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoAggiornaRigheASTFR(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: the payslip is carried to the numeric sheet
int passoIsBustaAggiornata(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoIntegrazioneMalattia(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaDifferenzaMalattiaCassaEdile(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoProspettiMalattiaInfortunio(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoAzzeraRigheContributoCassaEdile(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoAzzeraRigheAssegniFamiliari(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// `numero`: the mode of the valuation.
int passoCalcolaCausaliBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaAssegniNucleoFamiliare(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoAssegniPeriodiPrecedentiDaBusAnfp(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaArretratiAssegniFamiliari(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoMaturazioneFeriePermessi(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoRiportaFeriePermessiInBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaContributiCassaEdile(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// 1: the new Cassa Edile computation
int passoIsNuovoCalcoloContributiCassaEdile(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoContributiCassaEdileNuovoCalcolo(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaLavoroDomicilio(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoAvvisoRiposoCompensativo(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaQuotaMensileMassima(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaImponibileIRPEF(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcolaCausaliRitenuteAddizionali(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoArrotondaTotaliBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoGiorniNonMaturatiMese(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoEliminaRigheRICODE(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoImponibileFondoSolidarietaRapporti(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// Non-zero: an earlier payslip of the month with a gross pay.
int passoEsisteBustaConImponibile(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCalcoloPosizione2AltreAziende(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoConguaglioFiscaleBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The bases cleared before the valuation is redone.
int passoAzzeraImponibiliMensilitaAggiuntive(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoValorizzaCausaleSgrmar(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoTotaliCausaliSospese(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoAggiornaAssenzeERicalcola(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoGeneraCausaliDaFoglioPresenze(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCaricaEventiPeriodiciMese(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoInserisciCausaleRICODE(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The rebuild of a stored payslip ("DIP", "DIP1", "DIP2", "DIP3"); `numero`: 1 for "DIP1" on the
// same call after an immission. 0 goes on to the frame's end, 1 stops.
int passoImmissioneBustaDaArchivio(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The other kinds of mode 0: the batch immission "BIM" with its count of payslips not yet frozen,
// and the deletion of the temporary payslip "CANC".
int passoEsisteBustaNonStoricizzata(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoImmissioneBustaBIM(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoCancellaBustaTemporanea(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
// The rebuild's own steps: the stored sickness (`numero` 0) or injury (1) data of a payslip
// computed from attendance, and the registration of the rebuilt payslip ("DIP2"; `numero`: the
// registration mode, 3 rewrites the stored payslip and its companions).
int passoCancellaDatiMalattiaBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
int passoRegistraBustaPaga(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);

// The visitor of the recoveries reader that looks for a recovery of kind 'L': it stops at the
// first (setting the flag `dati` points to) and goes on past the others.
int fnFiltroRecuperoL(const char* recupero, void* dati);
// 1 when a month of the payslip's year, from January to the payslip's month, holds a recovery
// in force of kind 'L' of the employee; 0 otherwise.
int fnEsisteRecuperoLMesiAnno(CalcoloBustaContext* ctx);
// The steps as the immission runs them, true with the step's answer in `risposta`: 1 when the
// year holds a recovery of kind 'L' (passoEsisteRecuperoLMesiAnno); the building-site data of the
// payslip copied again from the company's archive into its TEMP copy (passoCantieriBusta).
bool passoEsisteRecuperoLMesiAnno(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti,
                                  int& risposta);
bool passoCantieriBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti, int& risposta);

// What a run over the new payslip's steps holds: the context and the companions each step is
// handed; `con` sets the step's own number before the call.
class EsecutorePassiBusta {
  public:
    EsecutorePassiBusta(CalcoloBustaContext* ctx, char* altriDati, char* datiSBuste,
                        char* datiBusteCE)
        : ctx_(ctx) {
        a_.altriDati = altriDati;
        a_.datiSBuste = datiSBuste;
        a_.datiBusteCE = datiBusteCE;
    }

  protected:
    // The companions handed to a step called by name, with the step's own number.
    ArgomentiPasso& con(int numero = 0) {
        a_.numero = numero;
        return a_;
    }
    // The payslip's pay items, its holiday and leave accrual and the building fund. False when a
    // step stopped it (told).
    bool causaliECassaEdile();
    // Home work, the conventional minimum, the INPS contributions and, on a payslip that closes
    // the employment or a December base payslip, the year's IVS base. False when stopped (told).
    bool contributiINPS();

    CalcoloBustaContext* ctx_;
    ArgomentiPasso a_;
};

}  // namespace kal::payslip
