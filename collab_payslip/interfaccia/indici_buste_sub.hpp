#pragma once
// The orders by cost centre of the company's collaborator payslips ("/usr/sub/<company>/buste"),
// added when the archive lacks them: by month and by collaborator.

namespace kal::collab {

// 0 both present or added (also when the archive cannot be opened exclusively), -1 or -2 for one
// or two that could not be added ("Errore in aggiunta nuova chiave: buste" shown for each).
int fnBusteAggiungiOrdiniCentroCostoSub(int azienda);

}  // namespace kal::collab
