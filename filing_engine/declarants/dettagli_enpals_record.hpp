#pragma once
// The detail row of the entertainment workers' declaration ("/usr/lav/%04d/exenpdet", 2,048
// bytes, blank layout 24): the key (year, month, position, tax code, worker progressive, row
// progressive) and the fields the maintenance, the reconciliation and the print use. A row is
// ordinary ("RN", "P1" to "P8"), of an additional pay ("TR", "QR", "GR") or of an absence event.

#include "platform/descriptors/lav/exenpdet.hpp"

namespace kal::filing::enpals {

constexpr int LUNGHEZZA_DETTAGLIO = pds::exenpdet::tracciato.lunghezza;
constexpr int LAYOUT_DETTAGLIO = pds::exenpdet::tracciato.numeroLayout;

constexpr int ENR_ANNO = pds::exenpdet::EXE_ANNO.offset;
constexpr int ENR_MESE = pds::exenpdet::EXE_MESE.offset;
constexpr int ENR_MATRINPS = pds::exenpdet::EXE_POSIZIONE.offset;  // first 9 characters filled
constexpr int ENR_CFDIP = pds::exenpdet::EXE_LAVORATORE.offset;
constexpr int ENR_NUMELE = pds::exenpdet::EXE_PROGRESSIVO.offset;    // the worker record's one
constexpr int ENR_PROREC = pds::exenpdet::EXE_PROGRESSIVO_2.offset;  // the row's, from 1
constexpr int LUNGHEZZA_MATRINPS = pds::exenpdet::EXE_POSIZIONE.lunghezza;
constexpr int LUNGHEZZA_POSIZIONE_ENPALS = 9;
constexpr int LUNGHEZZA_CFDIP = pds::exenpdet::EXE_LAVORATORE.lunghezza;
// The key up to the row progressive: what the rows of one worker share.
constexpr int LUNGHEZZA_CHIAVE_LAVORATORE = ENR_PROREC;

constexpr int ENR_CODICE = 43;        // 2: pay code or absence-event code
constexpr int ENR_GIORNI = 45;        // 2-byte integer: contribution days
constexpr int ENR_IMPONIBILE = 47;    // decimal: taxable pay
constexpr int ENR_TRATPENS = 54;      // decimal: pension deduction
constexpr int ENR_INIZIO = 61;        // date: period start
constexpr int ENR_FINE = 65;          // date: period end
constexpr int ENR_AGEVOLAZIONE = 69;  // decimal: relief amount
constexpr int ENR_CONBASE = 76;       // decimal: base contribution
constexpr int ENR_CONAGG = 83;        // decimal: additional contribution
constexpr int ENR_CONSOL = 90;        // decimal: solidarity contribution
constexpr int ENR_IMPORTO_109 = 109;  // decimal: rounded by the clean-up

// The amounts the clean-up rounds to the company's currency.
constexpr int IMPORTI_ARROTONDATI[] = {ENR_IMPONIBILE, ENR_TRATPENS, ENR_AGEVOLAZIONE, ENR_CONBASE,
                                       ENR_CONAGG,     ENR_CONSOL,   ENR_IMPORTO_109};
// The amounts a worker's reconciliation record totals.
constexpr int IMPORTI_QUADRATURA[] = {ENR_TRATPENS, ENR_CONBASE, ENR_CONAGG, ENR_CONSOL};

// An ordinary row declares at most these days in a month.
constexpr int GIORNI_MASSIMI_ORDINARI = 26;

// The print works on the row followed by the worker's names.
constexpr int ENR_COGNOME = LUNGHEZZA_DETTAGLIO;  // 25
constexpr int ENR_NOME = ENR_COGNOME + 25;        // 25
constexpr int ENR_NOMINATIVO = ENR_NOME + 25;     // 51
constexpr int LUNGHEZZA_COGNOME = 25;
constexpr int LUNGHEZZA_NOME = 25;
constexpr int LUNGHEZZA_NOMINATIVO = 51;
constexpr int LUNGHEZZA_RIGA_STAMPA = ENR_NOMINATIVO + LUNGHEZZA_NOMINATIVO;

}  // namespace kal::filing::enpals

namespace kal::filing {

// 1 when the row's code (43) is an ordinary pay code: "RN" or "P1" to "P8".
int fnIsCodiceRetribuzioneOrdinaria(const char* riga);

}  // namespace kal::filing
