#pragma once
// Posting of a single contribution item of a payslip by its DM10 code: the item's days and hours
// from the base payslip, the worker's first posting of the code counted once.
//
// Records: the run's parameter record, the worker's mtele record of the month (the worker key),
// the payslip (2,048 bytes) and the payslip's qualification work record (may be null). Amounts
// are 7-byte decimals; a null amount is not set.

namespace kal::filing {

// Posts `codice` (4 characters) with `imponibile` as contribution base, `importo` as amount and
// `importoAggiuntivo` as second amount; a failed posting has been shown by the posting engine.
void sbPostaVoceCodiceImporti(const char* parametri, const char* mtele, const char* busta,
                              const char* qualifica, const char* codice, const char* imponibile,
                              const char* importo, const char* importoAggiuntivo);

// The same for the technical code "998".
void sbPostaVoce998(const char* parametri, const char* mtele, const char* busta,
                    const char* qualifica, const char* imponibile, const char* importo);

// Posts into the run's temporary reduction items (section 10124) the item `codice` of amount
// `importo` x `aliquota` / 100 less the decimal at 505 of the parameter record, rounded in the
// run's currency, with the secondary code of the employee data (4 characters at 1370). 1 when
// that amount is not zero (and so posted), else 0; -1 when the posting failed.
int fnPostaVoceRiduzioneTemporanea(const char* parametri, const char* mtele,
                                   const char* datiDipendente, const char* qualifica,
                                   const char* importo, const char* aliquota, const char* codice);

}  // namespace kal::filing
