#pragma once
// The steps of a new payslip that belong to other parts of the engine and to the payroll
// services: one table, indexed by step, that the immission and the calculation sequence walk in
// their fixed order. An entry that is still empty is a step that does not exist yet: when the
// payslip needs it, the computation stops there with a message naming it, and the payslip is not
// calculated (so the frame never goes on to its final steps and nothing is registered). Tests fill
// the table with their own routines.

#include <array>

namespace kal::payslip {

struct CalcoloBustaContext;

// What a step may need besides the context: the payslip's companion records, the caller's work
// amount and one number whose meaning each step states (a mode, a year, a flag).
struct ArgomentiPasso {
    char* altriDati = nullptr;
    char* datiSBuste = nullptr;
    char* datiBusteCE = nullptr;
    char* importoLavoro = nullptr;
    int numero = 0;
};

// Every step the new payslip takes from elsewhere, in the order in which it first runs.
enum class PassoNuovaBusta {
    // Employee preparation.
    ImpostaDittaBusta,           // the company set-up of the new payslip
    ControllaTabellaDetrazioni,  // non-zero: no deduction table for the year
    LeggiAnagraficaDipendente,   // master and supplementary data of year `numero`; 0 read
    // Immission.
    BustaRapportoPassaggioDiretto,  // the direct-transfer flags: 1 holidays, 2 leave, 4 others
    RicaricaAnagraficaDipendente,   // 1: the reload failed
    ControllaBustaPrimaPassaggioDiretto,  // non-zero: refused (the check showed why)
    ControlliInserimentoBusta,            // non-zero: refused
    EsisteRecuperoLMesiAnno,              // 1: a recovery of kind 'L' in the year
    CancellaMovimentiFeper,               // numero: ledger kind in the low byte, code above
    CancellaCigSolBusta,                  // the payslip's cigsol records (those marked 'X' kept)
    CantieriBusta,                        // the building-site data of the payslip re-copied
    CancellaPrestitiBusta,                // the payslip's loan instalments
    CancellaEntiBilateraliBusta,          // the payslip's bilateral-body records
    BusRes30Ottobre2023,                  // the October 2023 parental-leave residues
    CaricaOrarioCalendarioPeriodo,        // non-zero: stop
    ScadenzeMeseApprendistato,            // 1: stop
    LeggiBusteCollegateConguaglio,        // non-zero: linked payslips without adjustment
    DeterminaFlagTipoConguaglio,
    ControllaBustaConConguaglioFineAnno,  // non-zero: stop
    CaricaTestataBusta,                   // numero: the year; non-zero: stop
    RequisitoDimensionaleImmissione,      // numero: the operation mode
    EsisteAltraBustaBaseMese,             // 1: another base payslip of the month exists
    CancellaRecordBusDimd,                // the payslip's workforce-threshold record
    // Calculation sequence.
    ImpostaPeriodoBusta,                   // 1: stop
    AllineaFlagBustaDipendente,            // the payslip/master flag aligned (direction 0)
    ImpostaCassaEdileBusta,                // 1: stop
    ControllaFondoNegri,                   // 1: stop
    AvvisoCompensazioneAssistenzaFiscale,  // non-zero: stop
    CaricaTabelleBase,
    ControllaFineRapportoDaPresenze,
    DataFinePeriodoEBustaPrecedente,
    ChiediPeriodoRetribuito,   // 1: stop
    PeriodoBustaGiaImpostato,  // numero: the mode
    GestionePresenzeBusta,     // 0: stop, -99: rebuild
    ValorizzaCausaliPresenze,
    AddizionaleComunaleBusta,  // the municipal surcharge of the month
    ChiediDocumentazioneAssegniFamiliari,
    CaricaDatiContrattoBusta,
    RegistraEntiBilateraliBusta,
    CopiaCampiAnagraficaAltriDati,
    LivelloContrattoBusta,
    FigureContributiveBusta,   // the payslip's contribution figures and part-time code
    ContribuzioneQualifica82,  // the qualification's contribution of type "82" in force
    QuotaMetaDifferenzaDal2013,
    FondoSolidarietaBusta,              // the solidarity-fund rates; answers the exemption flag
    Esonero2022RequisitoOccupazionale,  // numero: the exemption flag
    ControllaEventiPeriodiciAperti,     // numero: 0 sickness and maternity, 1 injury and disease
    CalcolaGiorniLavoratiBusta,
    CalcolaGiorniLavoratiCalendario,
    AzzeraBustaMeseAssunzione,
    MaturazioneFeriePermessiDuranteCig,
    MaturazioneFeriePermessiFeper,
    PreparaCausaliBusta,  // PREPARAZIONE_FERMATA: stop
    MesiMaturazioneDaTabco,
    SottraiRigheASSING,
    OpzioneScattoDaContratto,  // 1: the month brings a seniority step
    AggiornaScattoAnzianita,   // numero: the year of the step
    CalcolaElementiFissiGiorniLavorati,
    ValorizzaCausaliRetribuzioneParziale,
    AzzeraCampiCassaEdileBusta,
    CalcolaPagaGiornalieraTFR,
    TipiBusteAggiuntiveMese,
    CalcolaMensilitaAggiuntiveBusta,  // numero: the mode; answers 0 when paid in the month
    ValorizzaCausaliAddizionali,
    AggiornaRigheASTFR,
    IsBustaAggiornata,  // 1: the payslip is carried to the numeric sheet
    IntegrazioneMalattia,
    CalcolaDifferenzaMalattiaCassaEdile,
    ProspettiMalattiaInfortunio,
    AzzeraRigheContributoCassaEdile,
    AzzeraRigheAssegniFamiliari,
    CalcolaCausaliBusta,  // numero: the mode of the valuation
    CalcolaAssegniNucleoFamiliare,
    AssegniPeriodiPrecedentiDaBusAnfp,
    CalcolaArretratiAssegniFamiliari,
    MaturazioneFeriePermessi,
    RiportaFeriePermessiInBusta,
    CalcolaContributiCassaEdile,
    IsNuovoCalcoloContributiCassaEdile,  // 1: the new Cassa Edile computation
    ContributiCassaEdileNuovoCalcolo,
    CalcolaLavoroDomicilio,
    MinimaleConvenzionale,  // 1 when the context holds a conventional minimum; numero 1 applies it
    CalcolaContributiINPS,
    AvvisoRiposoCompensativo,
    ImponibileAnnualeIVS,
    CalcolaQuotaMensileMassima,
    CalcolaImponibileIRPEF,
    CalcolaCausaliRitenuteAddizionali,
    ArrotondaTotaliBusta,
    GiorniNonMaturatiMese,
    EliminaRigheRICODE,
    ImponibileFondoSolidarietaRapporti,
    EsisteBustaConImponibile,  // non-zero: an earlier payslip of the month with a gross pay
    CalcoloPosizione2AltreAziende,
    ConguaglioFiscaleBusta,
    AzzeraImponibiliMensilitaAggiuntive,  // the bases cleared before the valuation is redone
    ValorizzaCausaleSgrmar,
    TotaliCausaliSospese,
    AggiornaAssenzeERicalcola,
    ControlloMassimaleL335,
    GeneraCausaliDaFoglioPresenze,
    CaricaEventiPeriodiciMese,
    InserisciCausaleRICODE,
    // The rebuild of a stored payslip ("DIP", "DIP1", "DIP2", "DIP3"); numero: 1 for "DIP1" on
    // the same call after an immission. 0 goes on to the frame's end, 1 stops.
    ImmissioneBustaDaArchivio,
    // The other kinds of mode 0: the batch immission "BIM" with its count of payslips not yet
    // frozen, and the deletion of the temporary payslip "CANC".
    EsisteBustaNonStoricizzata,
    ImmissioneBustaBIM,
    CancellaBustaTemporanea,
    // The rebuild's own steps: the stored sickness (numero 0) or injury (1) data of a payslip
    // computed from attendance, and the registration of the rebuilt payslip ("DIP2"; numero: the
    // registration mode, 3 rewrites the stored payslip and its companions).
    CancellaDatiMalattiaBusta,
    RegistraBustaPaga,
    NumeroPassi
};

using Passo = int (*)(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti);
using TabellaPassiNuovaBusta =
    std::array<Passo, static_cast<std::size_t>(PassoNuovaBusta::NumeroPassi)>;

// The table the new payslip uses.
TabellaPassiNuovaBusta& passiNuovaBusta();
// The routine's name as the message shows it.
const char* nomePassoNuovaBusta(PassoNuovaBusta passo);

// Runs a step: false, after the message "Calcolo della busta interrotto: ..." naming the step,
// when the step does not exist yet; otherwise true with the step's answer in `risposta`.
bool fnEseguiPassoNuovaBusta(PassoNuovaBusta passo, CalcoloBustaContext* ctx,
                             ArgomentiPasso& argomenti, int& risposta);

// What a run over the new payslip's steps holds: the context and the companions the steps are
// handed. `fai` runs a step (false only when it is not available), `completo` also asks it to
// answer 0, `chiedi` hands back its answer; `numero` is the step's own argument.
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
    bool fai(PassoNuovaBusta p, int numero = 0) {
        int r = 0;
        return chiedi(p, r, numero);
    }
    bool completo(PassoNuovaBusta p, int numero = 0) {
        int r = 0;
        return chiedi(p, r, numero) && r == 0;
    }
    bool chiedi(PassoNuovaBusta p, int& risposta, int numero = 0) {
        a_.numero = numero;
        return fnEseguiPassoNuovaBusta(p, ctx_, a_, risposta);
    }

    CalcoloBustaContext* ctx_;
    ArgomentiPasso a_;
};

}  // namespace kal::payslip
