#pragma once
// The rules by which an event period of a pay item (or of an authorised CIG event) is written
// into the worker's work area as day events: the option bits the caller passes inside the low
// qualifier word, the extension of the period to whole Sunday-to-Saturday weeks, the qualifier
// (bit 5) that the declaration wants on the days of some kinds, and the identifier that a linked
// event record gives the event days.

#include <cstdint>

#include "filing_engine/calendar/righe_eventi.hpp"

namespace kal::filing {

// Option bits of the low qualifier word.
constexpr uint32_t OPZIONE_SOLO_GIORNI_CON_CLASSE = 1u << 0;
constexpr uint32_t OPZIONE_IMPORTO_ORARIO_BUSTA = 1u << 2;
constexpr uint32_t OPZIONE_SENZA_IMPORTI_CALENDARIO = 1u << 20;

// Low qualifier word bits the rules below add.
constexpr uint32_t QUALIFICATORE_AUTORIZZAZIONE = 1u << 1;
constexpr uint32_t QUALIFICATORE_GIORNO_EVENTO = 1u << 5;

struct OpzioniPeriodo {
    // The period starts only on a day whose attendance carries the event class.
    bool soloGiorniConClasse = false;
    // The hourly amount of the rows comes from the payslip's event amount.
    bool importoOrarioBusta = false;
    // The building workers' fund and additional-month accruals are not run.
    bool senzaImportiCalendario = false;
    // The low qualifier word to store: the last option removed.
    uint32_t qualificatoriBassi = 0;
};

OpzioniPeriodo fnOpzioniPeriodo(uint32_t qualificatoriBassi);

// Extends the period [inizio, fine] (day numbers) to whole weeks: the start back to the Sunday on
// or before it, never before `assunzione` (0 = no hiring date), the end forward to the Saturday
// on or after it.
void sbEstendiPeriodoSettimane(int32_t& inizio, int32_t& fine, int32_t assunzione);

// 1 when the event days of the kinds (low and high word) take qualifier bit 5: kinds low bit 0,
// 8, 28, 29 or 31 alone; low bit 9 alone when the period starts (`inizio`, a day number) in
// August 2023 or later; one of the high bits 34 to 49 alone. Never for an entertainment or sports
// worker of a declaration year after 2014 (`spettacoloSport`).
int fnQualificatoreGiornoEvento(uint32_t tipiBassi, uint32_t tipiAlti, int32_t inizio,
                                bool spettacoloSport);

// Length of the linked event's authorisation text.
constexpr int LUNGHEZZA_AUTORIZZAZIONE = 15;

// Gives the event day `riga` the identifier of the linked CIG event record `collegato` (evcig) when
// the event's kinds take one: 'A' with the 15-character authorisation at 41 for kinds low bit 17,
// 18, 21 or 23 alone; 'T' with the 16-character text at 321 for low bit 27 alone and, when
// qualifier bit 44 is clear, low bits 24, 25 or 26 alone and high bits 32 or 33 alone. The
// identifier flag is the record's byte 258; an 'S' at 257 adds qualifier bit 1 to the row. 1 when
// an identifier was given, 0 otherwise (the row unchanged).
int sbIdentificativoDaCollegato(RigaEvento& riga, const char* collegato, uint32_t tipiBassi,
                                uint32_t tipiAlti, uint32_t qualificatoriAlti);

// The daily averages of an event period from its counted days `giorni` and their hours `ore`:
// `tariffa` := (tariffa x (ore - oreEvento) + importo) / giorni and `oreEvento` := oreEvento /
// giorni. A period without counted days leaves both unchanged and gives 1; 0 otherwise.
int sbMediaGiornalieraDaConteggi(core::Dec& tariffa, core::Dec& oreEvento, int giorni,
                                 core::Dec ore, core::Dec importo);

}  // namespace kal::filing
