#pragma once
// The print entry points of the declaration prints, each running its company routine in the
// print frame.

#include <cstdint>

#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/driver/esportazioni.hpp"

// The print entry points under the names the desk binds; the library exports each one once the
// export table lists it as built.
extern "C" {

// The virtual DMAG print: each selected company with its declaration folder and company record
// of "lav" shows its progress text and prints its agricultural workers; slot 3 follows a company
// that printed at least one element. The count of the last company handled.
KAL_FILING_ESPORTA int32_t sbStampaDmagVirtualeW32(char* stampa);

// The company reconciliation print by item code: each selected company with its declaration
// folder and company record of "lav", then the closing part.
KAL_FILING_ESPORTA void sbStampaQuadraturaAziW32(char* stampa);

// The company reconciliation print by pay-item cause: each selected company with its declaration
// folder and company record of "lav", then the closing part.
KAL_FILING_ESPORTA void sbStampaQuadraturaAziCauW32(char* stampa);

// The CF03 payment-detail print: each selected company with its payroll folder and payroll
// company record; a negative result of a company ends the loop.
KAL_FILING_ESPORTA void sbStampaDettaglioVersamentoCF03W32(char* stampa);

// The per-worker reconciliation print: each selected company with its declaration folder and
// company record of "lav".
KAL_FILING_ESPORTA void sbStampaQuadraturaDipW32(char* stampa);

// The virtual DM10 print: each selected company with its declaration folder and payroll company
// record.
KAL_FILING_ESPORTA void sbStampaDm10Virtuale(char* stampa);

// The R668 arrears print: each selected company with its payroll folder and payroll company
// record, with the currency of 2017, gets the work archive made again and its arrears printed; a
// negative result ends the loop. The work archive is deleted at the end.
KAL_FILING_ESPORTA void sbStampaArretratiR668W32(char* stampa);

// The L.190/2014 exemption print in layout `prospetto` (1 worker by worker, 2 summary): each
// selected company with its payroll folder and payroll company record gets the work archive made
// again and its exemptions gathered and printed; a negative result ends the loop. The work
// archive is deleted at the end.
KAL_FILING_ESPORTA void sbStampaEsoneroLegge190_2014W32(char* stampa, int32_t prospetto);

// The building-sector reduction (L207) arrears print, with its own company loop over the options
// record, the company count and list and the progress window of the print record.
KAL_FILING_ESPORTA void sbStampaArretratiRiduzioneEdiliziaL207W32(char* stampa);

}  // extern "C"
