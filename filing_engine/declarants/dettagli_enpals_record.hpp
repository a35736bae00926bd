#pragma once
// The detail row of the entertainment workers' declaration ("/usr/lav/%04d/exenpdet", 2,048
// bytes, blank layout 24): the key (year, month, position, tax code, worker progressive, row
// progressive) and the fields the maintenance, the reconciliation and the print use. A row is
// ordinary ("RN", "P1" to "P8"), of an additional pay ("TR", "QR", "GR") or of an absence event.

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/exenpdet.hpp"

namespace kal::filing::enpals {

namespace ex = pds::exenpdet;

constexpr int LUNGHEZZA_DETTAGLIO = pds::exenpdet::tracciato.lunghezza;
constexpr int LAYOUT_DETTAGLIO = pds::exenpdet::tracciato.numeroLayout;

constexpr int LUNGHEZZA_MATRINPS = pds::exenpdet::EXE_POSIZIONE.lunghezza;
constexpr int LUNGHEZZA_POSIZIONE_ENPALS = 9;  // the position's characters a row keeps
constexpr int LUNGHEZZA_CFDIP = pds::exenpdet::EXE_LAVORATORE.lunghezza;
// The key up to the row progressive: what the rows of one worker share.
constexpr int LUNGHEZZA_CHIAVE_LAVORATORE = pds::exenpdet::EXE_PROGRESSIVO_2.offset;

// The amounts the clean-up rounds to the company's currency.
inline constexpr const pds::Campo* IMPORTI_ARROTONDATI[] = {
    &pds::exenpdet::EXE_IMPONIBILE, &pds::exenpdet::ENR_TRATPENS, &pds::exenpdet::EXE_AGEVOLAZIONE,
    &pds::exenpdet::ENR_CONBASE,    &pds::exenpdet::ENR_CONAGG,   &pds::exenpdet::ENR_CONSOL,
    &pds::exenpdet::EXE_IMPORTO_109};
// The amounts a worker's reconciliation record totals.
inline constexpr const pds::Campo* IMPORTI_QUADRATURA[] = {
    &pds::exenpdet::ENR_TRATPENS, &pds::exenpdet::ENR_CONBASE, &pds::exenpdet::ENR_CONAGG,
    &pds::exenpdet::ENR_CONSOL};

// An ordinary row declares at most these days in a month.
constexpr int GIORNI_MASSIMI_ORDINARI = 26;

// The print works on the row followed by the worker's names.
constexpr int LUNGHEZZA_RIGA_STAMPA = pds::exenpdet::tracciatoStampa.lunghezza;

}  // namespace kal::filing::enpals

namespace kal::filing {

// 1 when the row's code (43) is an ordinary pay code: "RN" or "P1" to "P8".
int fnIsCodiceRetribuzioneOrdinaria(const char* riga);

}  // namespace kal::filing
