#pragma once
// The pay-item rows of the context as the calculation reads them: the row's item code (0 a free
// row, which ends every walk), its personalisation, its subjections and its amounts.

#include <string_view>

#include "collab_payslip/contesto/contesto_sub.hpp"

namespace kal::collab {

int codiceRiga(const CalcoloBustaSubContext* ctx, int k);
// The number of rows in use: the rows before the first free one.
int fnRigheInUsoSub(const CalcoloBustaSubContext* ctx);
bool personalizzazioneE(const char* riga, std::string_view testo);
bool personalizzazioneInizia(const char* riga, std::string_view inizio);
char assoggettamentoFiscale(const char* riga);
char assoggettamentoPrevidenziale(const char* riga);
Dec importoRiga(const char* riga);

}  // namespace kal::collab
