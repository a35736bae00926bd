#pragma once
// Loans and pay assignments repaid through the payslip, shared by the employees' and the
// collaborators' payrolls: one archive layout ("prestiti") for the loan of the year (month 0)
// and for the movement each payslip leaves, one rule for the month's instalment.

#include <string>
#include <vector>

#include "platform/core/decimale.hpp"

namespace kal::labor {

// The payslip a movement belongs to (the movement's key without the loan number).
struct BustaPrestiti {
    int anno = 0;
    int lavoratore = 0;
    int mese = 0;
    char genere = ' ';
    int numero = 0;
};

// Where an archive error is shown: the payroll's own error box.
using MostraErrorePrestiti = void (*)(const char* testo);

inline constexpr int LUNGHEZZA_RECORD_PRESTITI = 2048;

// "/usr/<procedura>/<company>/prestiti" ("pag" employees, "sub" collaborators).
std::string fnPercorsoPrestiti(const char* procedura, int azienda);

// True for the share-of-pay kinds '2', '3', '4', whose instalment is limited by the net pay.
bool fnPrestitoCessione(char tipo);

// The loan applies to the month: its first and last months (when both halves are set) enclose
// it and it is not suspended.
bool fnPrestitoAttivoNelMese(const char* prestito, int anno, int mese);

// The worker's loans of the year that deduct in the month (`fnPrestitoAttivoNelMese`) and either
// have an amount to repay or are of kind '4' (no amount), in key order. False when the archive
// cannot be opened (shown).
bool fnPrestitiAttiviMese(const std::string& percorso, int anno, int lavoratore, int mese,
                          std::vector<std::vector<char>>* prestiti, MostraErrorePrestiti errore);

// The payslip's movements: what this loan (`questo`) and the other loans (`altri`) deducted there.
void sbSommaMovimentiPrestitiBusta(const std::string& percorso, const char* prestito,
                                   const BustaPrestiti& busta, core::Dec* questo, core::Dec* altri,
                                   MostraErrorePrestiti errore);

// The amounts a loan's instalment is worked out from.
struct ImportiRataPrestito {
    core::Dec disponibile;     // the payslip's net available
    core::Dec nettoAltre;      // the net of the month's other payslips
    core::Dec rateQuesto;      // what this loan took there already
    core::Dec rateAltri;       // what the other loans took there
    core::Dec rimborsato;      // repaid in the year's payslips before this one
    core::Dec nettoProtetto;   // the worker's protected amount (0 = none)
    bool tuttoIlResiduo = false;  // closing payslip: the loans asking it take the whole residue
};

// The instalment before rounding: kind '1' the fixed instalment, the share-of-pay kinds within
// the free half of the month's pay and the loan's percentage (shared with the month's other loans
// asking it). Never negative for the share-of-pay kinds; kind '1' can be (nothing to deduct).
core::Dec fnRataPrestito(const std::string& percorso, const char* prestito,
                         const BustaPrestiti& busta, const ImportiRataPrestito& importi,
                         MostraErrorePrestiti errore);

// The share-of-pay movements of the payslip's month and kind: their total, and for a loan sharing
// its percentage the percentages and amounts of the sharing loans that started no later.
void sbSommaRatePrestitiMese(const std::string& percorso, const char* prestito,
                             const BustaPrestiti& busta, core::Dec* percentuale,
                             core::Dec* totale, core::Dec* condivisi,
                             MostraErrorePrestiti errore);

// The movement written (added, or rewritten when it exists) with the loan's copied fields and the
// payslip's key: 0 done, 1 the archive could not be opened or written (shown).
int fnScriviMovimentoPrestito(const std::string& percorso, char* movimento, const char* prestito,
                              const BustaPrestiti& busta, MostraErrorePrestiti errore);

// Deletes the payslip's movements (a failed delete is shown, marked in `fallita` when given, and
// the walk goes on): 0 done, else the error met opening the archive (nothing shown: the caller
// knows whether a missing archive matters).
int fnCancellaMovimentiPrestiti(const std::string& percorso, const BustaPrestiti& busta,
                                MostraErrorePrestiti errore, bool* fallita = nullptr);

// The payslip's movements: their total deducted; `trovato` whether there is one.
core::Dec fnTotaleMovimentiPrestiti(const std::string& percorso, const BustaPrestiti& busta,
                                    bool* trovato);

}  // namespace kal::labor
