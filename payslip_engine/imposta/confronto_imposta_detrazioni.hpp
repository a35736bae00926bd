#pragma once
// The gross income tax against the employee's deductions of the year: the part of a credit or
// bonus that the deductions leave over the tax, never above its maximum.

#include "payslip_engine/contesto/log_calcoli.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;
struct StrutturaCalcoloDetrazioni;

// Without the computation (or for kinds 2 and 3) only the figures given count; otherwise the gross
// tax of the income for the deductions and the work and family deductions of the year are
// recomputed on copies. Each figure may be null (zero). When the deductions exceed the gross tax
// `risultato` receives the excess, at most `massimo`; otherwise it is left as it was. With a
// binding the comparison is logged in section `sezione` and kept only when a bonus results.
void fnConfrontaImpostaLordaDetrazioni(CalcoloBustaContext* ctx, StrutturaCalcoloDetrazioni* s,
                                       const LogCalcoliBinding* binding, int sezione,
                                       char* anagrafica, char* busta, const char* detraz,
                                       const char* massimo, const char* imposta, const char* lavoro,
                                       const char* coniuge, const char* figli,
                                       const char* figlioConiuge, const char* altri,
                                       char* risultato, int tipo);

}  // namespace kal::payslip
