#pragma once
// The calculation context of one operation of the collaborators' payslip engine: built by the
// exported operation (value-initialised, so every member starts at zero), filled by the set-up
// from the caller's payslip record, the company and the collaborator's master, worked on by the
// calculation steps and released when the operation returns. It points into the caller's record
// for the payslip and its companions, and keeps copies of everything else.

#include <array>
#include <cstdint>

#include "platform/calctrace/log_calcoli_binding.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"

namespace kal::collab {

using core::Dec;

inline constexpr int LUNGHEZZA_RECORD = 2048;
inline constexpr int NUMERO_RIGHE = pds::host_busta::riga_causale::NUMERO_RIGHE;
inline constexpr int DIMENSIONE_RIGA = pds::host_busta::riga_causale::DIMENSIONE;
inline constexpr int NUMERO_TOTALI_HOST = 19;

// One of the ten standing pay items of the collaborator's master.
struct VoceFissa {
    int32_t codice = 0;
    Dec quantita, percentuale, importoUnitario;
    int32_t dataValidita = 0;
    char tipoRiga = ' ';
};

// The contract of the collaboration the payslip pays, as the year's tables load it.
struct DatiContratto {
    bool presente = false;
    char flag227 = ' ', flag228 = ' ', esenzioneSportivi = ' ', inail = ' ', aliquoteProprie = ' ';
    Dec importo236, importo243, importo47;
    int32_t codice64 = 0, codiceContributo = 0;
    int32_t dataInizio = 0, dataFine = 0;
};

struct LettureBenefitSub;

struct CalcoloBustaSubContext {
    int32_t codiceElaborazione = 0;
    int32_t modo = 0;
    int32_t flagCalcolo = 0;
    int32_t rigaCorrente = 0;
    int32_t statoA = 0, statoB = 0;
    int32_t flagRicalcoloA = 0, flagRicalcoloB = 0;
    int32_t conguaglioDifferito = 0, conguaglioDifferitoFase = 0;
    // The previous year's results of an adjustment at the end of a collaboration made with it in
    // January or February, kept between its two computations: the adjustment data and the
    // payslip.
    std::array<char, LUNGHEZZA_RECORD> conguaglioSalvato{}, bustaSalvata{};
    int32_t giorniDetrazione = 0;
    int32_t risultatoCaricamento = 0;
    int32_t flagSalvataggio = 0;
    int32_t mesiDetrazioneFissati = 0;

    // The payslip and its companions in the caller's record: slot 1, slot 2, slot 3 and RBuste.
    char* busta = nullptr;
    char* altriDati = nullptr;
    char* datiConguaglio = nullptr;
    char* datiRBuste = nullptr;

    char anagrafica[LUNGHEZZA_RECORD] = {};
    char recordScambio[LUNGHEZZA_RECORD] = {};
    char ditta[LUNGHEZZA_RECORD] = {};
    char descrittore[9] = {};
    char operazione[8] = {};
    int32_t solaLettura = 0;
    char mesiDetrazione[12] = {};
    char mesiDetrazioneCopia[12] = {};
    char totaliHost[NUMERO_TOTALI_HOST][7] = {};
    Dec totaleA, totaleB;
    char dittaTesto[5] = {};
    char flagHost3 = ' ';
    char tipoConguaglio = ' ';
    char flagDifferito = ' ';
    char flagHost2 = ' ';
    char tipoBusta = ' ';
    char tipoConguaglioCopia = ' ';
    char dataRetribuzione[4] = {};
    char righeNote[4][60] = {};
    int32_t codiceRif1 = 0, codiceRif2 = 0, anno = 0, mese = 0, dittaParam466 = 0;
    Dec imponibileFiscaleNoTax;

    // The caller's pay-item rows and the work row after them, never handed back.
    char righe[NUMERO_RIGHE + 1][DIMENSIONE_RIGA] = {};

    // Loaded with the master and the year's tables.
    std::array<VoceFissa, 10> vociFisse{};
    char nominativo[2][25] = {};
    std::array<Dec, 6> percentualiTabe{};
    char opzioneConguaglioTabe = ' ';
    Dec importoTabe108, importoTabe938, massimaleINPS;
    bool tabeLetta = false;
    std::array<Dec, 5> importiDetrazioniD{};
    // The ten monthly band widths of the income tax, then their ten rates.
    std::array<Dec, 20> importiDetrazioniI{};
    // The collaborators' INAIL bounds of the payslip's year: the yearly maximum and minimum
    // before the month of change and from it, and that month (0 January; -1 without the year's
    // table); the last year the first pair applies to (-1: any year).
    struct TabellaINAIL {
        Dec massimale1, minimale1, massimale2, minimale2;
        int32_t meseCambio = -1;
    };
    TabellaINAIL datiTabellaINAIL;
    int32_t indiceTabellaINAIL2 = -1;
    // The payslip's INAIL taxable month by month (January first): its share, the month's total
    // of the year, that total held within the month's minimum and maximum, the share as a
    // percentage of the total, and the company's INAIL taxable of the month.
    struct MeseINAIL {
        Dec quota, totale, limitato, percentuale, azienda;
    };
    std::array<MeseINAIL, 12> tabellaINAILMesi{};
    DatiContratto datiContratto;
    // The collaborator's and the total rate of the contract's contribution code.
    std::array<Dec, 2> aliquoteContributoContratto{};

    // The progressives of the numeric sheet and the plans of the "altri dati" of the year.
    int32_t giorniNumerica = 0;
    Dec aliquotaFissa, imponibileFiscaleNumerica, imponibileINPSPrecedente,
        imponibileINPSConPrecedenti, imponibileINPSProgressivo, ritenuteINPSPrecedenti;
    Dec importoRiportato, importoDaRecuperare, residuoCreditoGiorni, importoRiferimentoAnagrafica;
    // The average rate of separately taxed income the numeric sheet fixes for the year (0: none).
    Dec aliquotaMediaTassazioneSeparata;
    int32_t rateAddComNumero = 0, rateAddRegNumero = 0, rateAccComNumero = 0,
            rateAssistenzaFiscale = 0;
    // The surtax instalment plans: the municipal balance, the regional balance, the municipal
    // advance (first month, instalments already withheld, one instalment, what is still due).
    struct PianoRate {
        int32_t meseInizio = 0, giaTrattenute = 0;
        Dec importo, residuo;
    };
    PianoRate rateAddCom, rateAddReg, rateAccCom;
    // Not 0: one instalment only is withheld of those not paid.
    int32_t rispostaRateSingola = 0;
    // The tax assistance (730) of the year, by the debt index of testata/assistenza_fiscale_sub:
    // the month of the first instalment; what is still due of each debt with a plan and its
    // monthly instalment (the second advances keep their amount as what is due); the fourteen
    // credits to refund; what the previous payslip could not withhold of each debt and its
    // interest, with the interests' total.
    int32_t mesePrimaRataAssistenzaFiscale = 0;
    std::array<Dec, 22> residui730{}, rate730{};
    std::array<Dec, 14> crediti730{};
    std::array<Dec, 22> incapienzaPrecedente730{}, interessiIncapienzaPrecedente730{};
    Dec totaleInteressiIncapienzaPrecedente730;

    // Work amounts of the calculation.
    Dec totaleAssoggettamentoPrev6, totaleCausaliImponibilePrev, eccedenzaFiscale,
        eccedenzaPrevidenziale, franchigiaEccedente, importoRecuperoBusta, conguaglioIncapiente;
    // The sports compensation of the payslip exempt from contributions (the "ESECSP" item).
    Dec esenteContributiSportivi;
    int32_t flagFribenComnat = 0, altriRapportiSegnalati = 0, statoRiportoB = 0;
    // The warning that the year's fringe benefits passed their limit: 1 still to show, 2 shown;
    // what the limit read from the archives, while the pay items are valued.
    int32_t statoAvvisoBenefit = 0;
    LettureBenefitSub* lettureBenefit = nullptr;
    // The "RECOM" rows of the payslip (the entry checks); the year-2000 tax refund item: 'R' in
    // this payslip, 'G' paid by an earlier one, 'N' removed.
    Dec totaleRecuperiBusta;
    char statoRestituzione2000 = ' ';
    // The totals of the pay items' subjection that the contribution and tax bodies read.
    Dec totaleAssoggettamentoFiscale8, contributiQuoteCausali, eccedenzaLimitePrevCausali,
        quotaPrev5TassSeparata, tassSeparataPrev5, tassSeparataSenzaContributi;
    char flagTassazioneSeparataPrev = ' ', flagAltriContributi = ' ';

    // The year-end adjustment's progressives of the year, loaded with the numeric sheet: the tax
    // withheld (A), the surtaxes withheld (B regional, C municipal), further withholdings (D),
    // those of the previous employments (E), of the previous December (F), the previous
    // adjustments' (G), the other employments' share (H), the municipal advance (I); the
    // solidarity contribution of the sheet, the taxable income of other employments and of the
    // previous December, that of the previous adjustments, and the extra days of the sheet.
    Dec progressivoConguaglioA, progressivoConguaglioB, progressivoConguaglioC,
        progressivoConguaglioD, progressivoConguaglioE, progressivoConguaglioF,
        progressivoConguaglioG, progressivoConguaglioH, progressivoConguaglioI;
    Dec contributoSolidarietaNumerica, imponibileFiscaleAltreAziende,
        imponibileNumericaDicembrePrec, imponibileAltreAziendeCongPrec;
    int32_t giorniNumericaAggiuntivi = 0;
    // The other income, the net franchise left and the withholdings on other income of the
    // sportsmen's allowance, which the adjustment takes off its taxable income.
    Dec imponibileRedditiDiversi, residuoFranchigiaNetta, ritenuteRedditiDiversi;

    calclog::LogCalcoliBinding log{};
    uint32_t callbackHost = 0;
    // The failure that refused the operation, kept for the host's front.
    char motivoRifiuto[160] = {};
};

// Values of the module that the set-up of every operation writes: the currency (1 euro, 0
// lire), the payslip year and the year before it. Operations come one at a time.
struct ValoriModuloSub {
    int32_t flagValuta = 1;
    int32_t annoBusta = 0;
    int32_t annoPrecedente = 0;
    // The missing regional surtax table is told once while the library is loaded.
    bool avvisoTabellaRegionale = true;
};
ValoriModuloSub& valoriModuloSub();

}  // namespace kal::collab
