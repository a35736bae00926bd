#pragma once
// tabass: the insurance and family-allowance table of the payroll area, "/usr/pag/base/tabass":
// the record kind at 0 ('4') and the table code (2-byte integer) at 1.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabass {

inline constexpr Campo TA_TIPO{"TA_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo TA_CODICE{"TA_CODICE", 1, 2, TipoCampo::Intero, 0};
// The code the worker record of the month carries.
inline constexpr Campo TA_CODICE_DENUNCIA{"TA_CODICE_DENUNCIA", 1128, 3, TipoCampo::Testo, 0};
inline constexpr Campo TA_1287{"TA_1287", 1287, 1, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TA_TIPO, TA_CODICE, TA_CODICE_DENUNCIA, TA_1287};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"tabass", 2048, campi, chiavi, 0, "pag/base"};
static_assert(tracciatoValido(tracciato));

// The allowance table's 17 income bands, 56 bytes apart: the band's upper income limit and its
// amounts by family size (1 to 7 members; 8 or more at 995, which from band 3 on runs over the
// reductions and the supplement sub-table, so these stay out of the field list); the reductions
// for the first and each further unit; the linear and large-family switches with the five-row
// supplement sub-table (income limit, then the supplement for 4, 5 and 6 or more members); the
// percentage and the amount added for each member above the table's largest column.
inline constexpr Campo TA_LIMITE_FASCIA{"TA_LIMITE_FASCIA", 43, 7, TipoCampo::Decimale, 5, "", 17, 56};
inline constexpr Campo TA_IMPORTO_1{"TA_IMPORTO_1", 50, 7, TipoCampo::Decimale, 5, "", 17, 56};
inline constexpr Campo TA_IMPORTO_2{"TA_IMPORTO_2", 57, 7, TipoCampo::Decimale, 5, "", 17, 56};
inline constexpr Campo TA_IMPORTO_3{"TA_IMPORTO_3", 64, 7, TipoCampo::Decimale, 5, "", 17, 56};
inline constexpr Campo TA_IMPORTO_4{"TA_IMPORTO_4", 71, 7, TipoCampo::Decimale, 5, "", 17, 56};
inline constexpr Campo TA_IMPORTO_5{"TA_IMPORTO_5", 78, 7, TipoCampo::Decimale, 5, "", 17, 56};
inline constexpr Campo TA_IMPORTO_6{"TA_IMPORTO_6", 85, 7, TipoCampo::Decimale, 5, "", 17, 56};
inline constexpr Campo TA_IMPORTO_7{"TA_IMPORTO_7", 92, 7, TipoCampo::Decimale, 5, "", 17, 56};
inline constexpr Campo TA_IMPORTO_8_E_OLTRE{"TA_IMPORTO_8_E_OLTRE", 995, 7, TipoCampo::Decimale, 5,
                                            "", 17, 56};
inline constexpr Campo TA_RIDUZIONE_PRIMA{"TA_RIDUZIONE_PRIMA", 1114, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TA_RIDUZIONE_ULTERIORE{"TA_RIDUZIONE_ULTERIORE", 1121, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TA_LINEARE{"TA_LINEARE", 1131, 1, TipoCampo::Testo, 0};
inline constexpr Campo TA_NUCLEI_NUMEROSI{"TA_NUCLEI_NUMEROSI", 1132, 1, TipoCampo::Testo, 0};
inline constexpr Campo TA_LIMITE_MAGGIORAZIONE{"TA_LIMITE_MAGGIORAZIONE", 1133, 7, TipoCampo::Decimale,
                                               5, "", 5, 28};
inline constexpr Campo TA_MAGGIORAZIONE_4{"TA_MAGGIORAZIONE_4", 1140, 7, TipoCampo::Decimale, 5, "",
                                          5, 28};
inline constexpr Campo TA_MAGGIORAZIONE_5{"TA_MAGGIORAZIONE_5", 1147, 7, TipoCampo::Decimale, 5, "",
                                          5, 28};
inline constexpr Campo TA_MAGGIORAZIONE_6{"TA_MAGGIORAZIONE_6", 1154, 7, TipoCampo::Decimale, 5, "",
                                          5, 28};
inline constexpr Campo TA_PERCENTUALE_OLTRE{"TA_PERCENTUALE_OLTRE", 1273, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TA_IMPORTO_OLTRE{"TA_IMPORTO_OLTRE", 1280, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::tabass
