#pragma once
// The logged arithmetic of a payslip calculation. Each step stores exactly what its plain
// namesake of the base library stores, with the same result code, and files a line in the log of
// the current operation under the section `campo` (the log field number) with the marker in
// front: "@" the step that gives a field its final value, "&", "&&", ... the steps below it, or
// nothing. Logging never changes a value, and a result may be one of the operands.
//
// Operands come first and the result last, each followed by its descriptor: with a descriptor of
// kind 1 the address passed is the record and the operand is its field at the descriptor's offset.
// Without a scratch area in the binding the step is computed and not recorded.

#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/calctrace/log_calcoli_binding.hpp"

namespace kal::calclog {

// risultato = a + b, a - b, a x b, a / b, a x b / 100 (7-byte decimals).
int piu_dec_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr);
int meno_dec_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                 LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                 LogCalcoliArg dr);
int mul_buf_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr);
int div_buf_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr);
int perc_dec_log(LogCalcoliBinding binding, int campo, const char* marcatore, const char* a,
                 LogCalcoliArg da, const char* percentuale, LogCalcoliArg dp, char* risultato,
                 LogCalcoliArg dr);

// risultato = a x n and a / n for a whole number n named by a plain text ("Giorni retribuiti"):
// the product and the quotient of the base library with n as a decimal.
int mul_intdec_log(LogCalcoliBinding binding, int campo, const char* marcatore, int n,
                   const char* testoN, const char* a, LogCalcoliArg da, char* risultato,
                   LogCalcoliArg dr);
int div_intdec_log(LogCalcoliBinding binding, int campo, const char* marcatore, int n,
                   const char* testoN, const char* a, LogCalcoliArg da, char* risultato,
                   LogCalcoliArg dr);

// importo := importo / divisore x moltiplicatore, as a division followed by a multiplication of
// the base library; the _int form takes a whole multiplier named by a plain text.
int div_per_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* importo,
                LogCalcoliArg di, const char* divisore, LogCalcoliArg dd,
                const char* moltiplicatore, LogCalcoliArg dm);
int div_perint_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* importo,
                   LogCalcoliArg di, const char* divisore, LogCalcoliArg dd, int moltiplicatore,
                   const char* testoMoltiplicatore);

// A described copy of `lunghezza` bytes (7 for a decimal) and a described clear of a field.
int movebyte_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* destinazione,
                 LogCalcoliArg dd, const char* sorgente, LogCalcoliArg ds, int lunghezza);
int cfinit_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* record,
               LogCalcoliArg dc, int lunghezza, int tipo);

// KalArrot of the base library on the field in place, logged.
int KalArrot_log(LogCalcoliBinding binding, int campo, const char* marcatore, char* importo,
                 LogCalcoliArg di, int unita, int decimali, int lunghezza, int precisione,
                 int modo);

// The currency rounding of the payroll services (mode 0 amounts, mode 1 whole euro; `flagEuro` 1
// euro, 0 lire) on the amount in place, logged.
int ArrotondLire_Euro_log(LogCalcoliBinding binding, int campo, const char* marcatore,
                          char* importo, LogCalcoliArg di, int modo, int flagEuro);

}  // namespace kal::calclog
