#pragma once
// The virtual DMAG print: for each agricultural worker of a company, a worker block with his data
// and one line per pay element of the chosen months, from the pay-element rows (exdmag), the
// figurative-event rows (dmag_evf) and the workers' "MC" records of mtele. Every record goes to
// the report as record type 30 of the text area of the print record.

namespace kal::filing {

constexpr int TIPO_RECORD_DMAG_VIRTUALE = 30;

// One company: the workers of kind "A" of "/usr/lav/%04d/lavdip" (company at 111 of the
// options) in the archive's worker-code order. The number of pay elements printed; 0 when lavdip
// does not open.
int fnStampaDmagVirtualeAzienda(char* stampa, const char* recordAzienda);

// One worker of lavdip: his pay elements of the options' year, months and position. The number
// of elements printed; 0 when exdmag does not open (shown).
int fnStampaDmagVirtualeDipendente(char* stampa, const char* recordAzienda, const char* lavdip);

// The heading fields of the text area: year, months, company, position filter, print code.
void sbImpostaTestataDmagVirtuale(char* stampa, const char* recordAzienda);

// The worker fields of the text area from the "MC" record, the registry data included.
void sbImpostaDipendenteDmagVirtuale(char* stampa, const char* lavdip, const char* recordMC);

// Copies the registry data of the worker code at 133 of the text area from "/usr/base/anagra".
// 1 found and copied; 0 not found or the registry does not open (the fields are left as they
// are).
int fnLeggiAnagraficaPersona(char* areaTesto);

// The element fields of the text area from the pay-element row (the figurative event not
// included).
void sbImpostaElementoDmagVirtuale(char* stampa, const char* riga);

// The element's first figurative event of "/usr/lav/%04d/dmag_evf" into `evento` (2,048 bytes).
// 1 when the element has one, 0 when not or dmag_evf does not open (shown).
int fnLeggiPrimoEventoElemento(int azienda, const char* riga, char* evento);

// The worker's "MC" record of the pay element (its month, year, position, worker and
// DMAGR_NUMELE as progressive) into `record` (2,048 bytes). 0 found; 1 otherwise (mtele that does
// not open is shown).
int fnEsisteRecordMC(int azienda, char* record, const char* riga);

}  // namespace kal::filing
