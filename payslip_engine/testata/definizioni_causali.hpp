#pragma once
// Pay-item definitions of "/usr/pag/base/causa": the readers by personalisation code (with the
// message shown when no definition carries it), the test that says whether an item may stand on
// the current kind of payslip, the fund's item list and the domestic-work contract table.

#include <vector>

#include "payslip_engine/contesto/archivio_causali.hpp"

namespace kal::payslip {

struct CalcoloBustaContext;

// The definition of item `codice` into `definizione` (resized to a whole record): false for a code
// of 0 or below and for an item without a definition.
bool leggiDefinizioneCausale(int codice, std::vector<char>& definizione);

// The first definition whose personalisation begins with `testo` into `record` (2,048 bytes):
// 1 read; 0 missing (message shown) or the archive cannot be opened (error shown).
int fnLeggiCausalePersonalizzazione(const char* testo, char* record);
// The same, taking the first one whose sign (byte 47) is `segno`.
int fnLeggiCausalePersonalizzazioneTipo(const char* testo, char segno, char* record);
// The same, whose sign is `segno` (a blank accepts any) and, for a position not negative, whose
// byte at `posizione` is `carattere`.
int fnLeggiCausalePersonalizzazioneCampo(const char* testo, char segno, int posizione,
                                         char carattere, char* record);
// The same, whose unit (byte 77) is `unita` and whose sign is `segno`.
int fnLeggiCausalePersonalizzazioneUnitaTipo(const char* testo, char unita, char segno,
                                             char* record);
// Among the definitions that begin with `testo`, the first whose DM10 code begins with `dm10`.
int fnLeggiCausalePersonalizzazioneDM10(const char* testo, const char* dm10, char* record);

// Tells the user that no definition carries the personalisation, in the words of "perca".
int fnSegnalaPersonalizzazioneAssente(const char* testo);

// 0 when the item may stand on the context's payslip (its kind 'B'/'A' and the variety of an
// additional payslip against byte 557 of the definition), 1 when it may not or cannot be read.
int fnCausaleEsclusaTipoBusta(CalcoloBustaContext* ctx, int codice);

// The domestic-work contract table's record 'A' of the year into `record` (2,048 bytes): 0 read,
// 1 missing, -1 when the archive cannot be opened or its records are shorter than the table's
// layout (error shown, nothing written).
int fnLeggiTcolf(int anno, char* record);

// 1 when the fund's item list ("/usr/pag/base/foncau") holds the item; 0 when not or on error.
// The items of the employee's fund (payslip fund codes, both set) of the row type into the rows
// from `*conteggio` on, for the payslip's month and year, each with the fund's quantity,
// percentage and unit value; never past the last row (items left out are reported).
void sbCausaliFondo(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio);
int fnEsisteCausaleDelFondo(int codice, int fondo, int secondoFondo);

// The twelve items the building workers' fund table presets for the payslip (the context's fund
// table of the period, in slot order) of row type `tipoRiga` into the rows from `*conteggio` on,
// each with the slot's quantity, percentage and unit value: only items with a definition, of the
// payslip's year and month (0 any), that the payslip kind admits; a numbered payslip takes no
// monthly calculated item (unless a percentage one); the items of the employee's fund and, under
// the fund's new contributions calculation, the annual rests are left to their own steps. Never
// past the last row (items left out are reported).
void sbCausaliPreimpostate(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio);

}  // namespace kal::payslip
