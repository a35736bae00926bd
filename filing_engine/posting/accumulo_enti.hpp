#pragma once
// The accumulator of a payslip's bilateral-body items: up to n entries of 25 bytes, each a body
// code (4 characters), its base, first part and second part (7-byte decimals), gathered per body
// and then posted as bilateral-body items ("9003").

#include "platform/descriptors/home/voce_ente.hpp"

namespace kal::filing {

constexpr int LUNGHEZZA_VOCE_ENTE = pds::voce_ente::tracciato.lunghezza;

// Clears n entries: codes blank, amounts zero.
void sbAzzeraAccumuloEnti(char* accumulo, int n);

// Adds `importo` to the entry of the body code, or to the first entry without a code (none free:
// nothing): the base is stored; on a new "EBNA" entry `importoExtra` is added to the amount; the
// amount goes to the first part when `indicatore` is 'I', else to the second.
void sbAccumulaVoceEnte(char* accumulo, int n, char indicatore, const char* codice,
                        const char* imponibile, const char* importo, const char* importoExtra);

// Posts each entry with a code and a non-zero part as a "9003" item of the month and year: the
// body code as its text, the two parts' sum as its reference amount, the base, the second part as
// its amount and the first as its additional amount.
void sbPostaAccumuloEnti9003(const char* accumulo, int n, const char* parametri, const char* mtele,
                             int mese, int anno);

}  // namespace kal::filing
