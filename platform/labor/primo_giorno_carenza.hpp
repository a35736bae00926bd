#pragma once
// Whether the first of the three waiting days of a sickness goes unpaid. INPS indemnifies a
// sickness from its fourth day; the first three are the employer's as the collective agreement
// says, and an agreement may leave the first of them unpaid. The agreement's indemnity record
// (kind '3', the employee's INPS indemnity table, level 'I', in "/usr/pag/base/tabco") says so.

namespace kal::labor::malattia {

// 1 when the sickness of the statement `prospetto` (the payslip's sickness statement) has its
// first waiting day unpaid: it has waiting days (not a relapse, not marked 'N' at 210, not a
// maternity), and the indemnity record of `tabella` (the employee master's indemnity table code)
// marks the first waiting day unpaid. 0 otherwise, also without a table code or its record. -1
// when the table cannot be read; the record manager's error is then in isam::get_iserrno().
// `ditta` is the company of the payslip: every company follows the employee's agreement.
int fnTestPrimoGiornoCarenzaNonRetribuitoW32(int ditta, const char* prospetto, int tabella);

}  // namespace kal::labor::malattia
