#pragma once
// The headers of some warning lists of the employees' run (the "lav_tmp" lists printed at the
// end of a company) and the pay-treatment type of the worker's declaration record, whose
// producer notes the workers it could not classify in two of those lists.

namespace kal::filing {

// Letters of the lists of the workers whose pay-treatment type could not be set: no indemnity
// table in the employee master, no sector-identification table in the qualification.
constexpr char LISTA_TABELLA_INDENNITA = 'L';
constexpr char LISTA_TABELLA_SETTORE = 'M';

// The header of the list of the L701 recoveries whose contribution type does not admit them.
void sbMessaggioRecuperoL701(int azienda);

// The message of one record of the list of the solidarity funds whose weeks in the moving two
// years went past the fund's thresholds: the fund named by the record's number (2-byte integer
// at 1), with its two thresholds. Nothing for number 0 or a fund that cannot be read.
void sbMessaggioBiennioMobile(int azienda, const char* record);

// From May 2019, sets the pay-treatment type (504 of the mtele record) from the indemnity table
// of the employee master (254): "1" when its columns carry both the sickness indemnity and the
// other one, "2" only the other one, "0" otherwise; only for a qualification whose
// sector-identification table (1943, 1315 of the qualification work record) has a validity
// record with a sickness rate (142) at the payslip's date, or whose fund class (1775) is 37 to
// 41. A worker without the sector table or without the indemnity table is noted in the lists
// above and his record keeps its type. 1 when the type was set, else 0.
int fnTipoTrattamentoRetributivo(const char* parametri, const char* dipendente, char* mtele,
                                 const char* busta, const char* qualifica);

}  // namespace kal::filing
