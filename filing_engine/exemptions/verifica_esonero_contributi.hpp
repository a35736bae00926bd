#pragma once
// The check job of the two-year exemption wrongly declared for April 2017: over the selected
// companies, it lists in the numbered report the workers who had left before April 2017 and yet
// carry the exemption in the month's declaration, with the amount to pay by an F24 form.

#include "platform/core/decimale.hpp"

namespace kal::filing {

// Context of the coded-item totals: the running total and the mode (1 the South and youth
// reliefs, 2 the two-year exemption items).
struct TotaleVociEsonero {
    core::Dec totale;
    int modo = 1;
};

// Visitor over a worker's coded items of tele_rv: adds the amounts of the mode's codes ("V"
// records at 323 with 330 and 337) and of L702 and L703 ("O" records, 183 and 187). Always 1.
int fnSommaVociEsonero(const char* voce, void* contesto);

// The check of one company's month: 0, or -1 when mtele or tele_r cannot be opened (shown).
int fnVerificaEsoneroAzienda(int azienda, int mese, int anno);

// The check over the companies of the list (the parameter record's period; the company is set at
// 111 of it). Always 0.
int fnVerificaEsoneroContributi(char* parametri, int numeroAziende, const char* percorsoLista);

}  // namespace kal::filing
