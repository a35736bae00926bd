#pragma once
// The logged arithmetic as the calculation routines call it, with the calculation context in
// place of the binding: with a context the step goes through the calculation log on the
// context's binding; without one (the routines that the exported forms call with no context) the
// same operation runs through the plain base-library routine on the same fields, and nothing is
// logged. Operands first, result last, each followed by its descriptor; a descriptor of kind 1
// names the field at its offset of the record passed, on both roads.

#include "payslip_engine/contesto/log_calcoli.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

int piu_dec_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr);
int meno_dec_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                 LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                 LogCalcoliArg dr);
int mul_buf_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr);
int div_buf_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                LogCalcoliArg da, const char* b, LogCalcoliArg db, char* risultato,
                LogCalcoliArg dr);
int perc_dec_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, const char* a,
                 LogCalcoliArg da, const char* percentuale, LogCalcoliArg dp, char* risultato,
                 LogCalcoliArg dr);
int movebyte_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, char* destinazione,
                 LogCalcoliArg dd, const char* sorgente, LogCalcoliArg ds, int lunghezza);
int cfinit_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, char* record,
               LogCalcoliArg dc, int lunghezza, int tipo);
// The currency rounding of the payroll services on the amount in place (mode 0 amounts, 1 whole
// euro; `flagEuro` 1 euro, 0 lire).
int ArrotondLire_Euro_log(CalcoloBustaContext* ctx, int campo, const char* marcatore, char* importo,
                          LogCalcoliArg di, int modo, int flagEuro);

}  // namespace kal::payslip
