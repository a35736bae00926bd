#pragma once
// bustece: the building-fund data of each payslip
// ('F' and bytes 1 to 9 of the payslip key), 4096-byte records, in the company's payroll folder
// "/usr/pag/<company>/bustece". Key 0: the letter and the payslip key.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::bustece {

inline constexpr Campo BE_TIPO{"BE_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo BE_ANNO{"BE_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo BE_DIPENDENTE{"BE_DIPENDENTE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo BE_MESE{"BE_MESE", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo BE_GENERE{"BE_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo BE_NUMERO{"BE_NUMERO", 8, 2, TipoCampo::Intero, 0};

// Building-fund data ('F'): blank or zero while the rows were never computed under the new
// calculation. Kept out of campi[] so that the empty record keeps the byte zero.
inline constexpr Campo BE_NUOVO_CALCOLO{"BE_NUOVO_CALCOLO", 1781, 1, TipoCampo::Testo, 0};

// The payslip's two site codes (payslip 112 and 114), copied on registration under the new
// building-fund calculation.
inline constexpr Campo BE_CENTRO_COSTO{"BE_CENTRO_COSTO", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo BE_SOTTOCENTRO_COSTO{"BE_SOTTOCENTRO_COSTO", 14, 2, TipoCampo::Intero, 0};

inline constexpr Campo campi[] = {BE_TIPO,
                                  BE_ANNO,
                                  BE_DIPENDENTE,
                                  BE_MESE,
                                  BE_GENERE,
                                  BE_NUMERO,
                                  // Site codes of the payslip.
                                  BE_CENTRO_COSTO,
                                  BE_SOTTOCENTRO_COSTO};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"bustece", 4096, campi, chiavi, 0, "pag"};
static_assert(tracciatoValido(tracciato));

// The Cassa Edile contribution rows of the payslip: 15 rows and the health-fund row (cell 15)
// over seven columns, each row with its label, subjection code and the copies of its table item's
// fields; the subjection entries of the table; the mark blanked whenever the whole block is
// cleared. Out of campi[], so an empty record keeps its bytes.
inline constexpr Campo BE_ETICHETTA_RIGA{"BE_ETICHETTA_RIGA", 18, 25, TipoCampo::Testo, 0, "", 15, 25};
inline constexpr Campo BE_ETICHETTA_FSN{"BE_ETICHETTA_FSN", 393, 25, TipoCampo::Testo, 0};
inline constexpr Campo BE_ASSOGGETTAMENTO_RIGA{"BE_ASSOGGETTAMENTO_RIGA", 418, 1, TipoCampo::Testo, 0,
                                               "", 15, 1};
inline constexpr Campo BE_COLONNA_0{"BE_COLONNA_0", 433, 7, TipoCampo::Decimale, 5, "", 16, 7};
inline constexpr Campo BE_COLONNA_1{"BE_COLONNA_1", 545, 7, TipoCampo::Decimale, 5, "", 16, 7};
inline constexpr Campo BE_COLONNA_2{"BE_COLONNA_2", 657, 7, TipoCampo::Decimale, 5, "", 16, 7};
inline constexpr Campo BE_COLONNA_3{"BE_COLONNA_3", 769, 7, TipoCampo::Decimale, 5, "", 16, 7};
inline constexpr Campo BE_COLONNA_4{"BE_COLONNA_4", 881, 7, TipoCampo::Decimale, 5, "", 16, 7};
inline constexpr Campo BE_COLONNA_5{"BE_COLONNA_5", 993, 7, TipoCampo::Decimale, 5, "", 16, 7};
inline constexpr Campo BE_COLONNA_6{"BE_COLONNA_6", 1105, 7, TipoCampo::Decimale, 5, "", 16, 7};
inline constexpr Campo BE_RIGHE_AZZERATE{"BE_RIGHE_AZZERATE", 1259, 1, TipoCampo::Testo, 0};
inline constexpr Campo BE_VOCE_17{"BE_VOCE_17", 1264, 1, TipoCampo::Testo, 0, "", 15, 1};
inline constexpr Campo BE_VOCE_TIPO{"BE_VOCE_TIPO", 1279, 1, TipoCampo::Testo, 0, "", 15, 1};
inline constexpr Campo BE_VOCE_UNITA{"BE_VOCE_UNITA", 1294, 1, TipoCampo::Testo, 0, "", 15, 1};
inline constexpr Campo BE_VOCE_25{"BE_VOCE_25", 1309, 1, TipoCampo::Testo, 0, "", 15, 1};
inline constexpr Campo BE_VOCE_FISSO_DITTA{"BE_VOCE_FISSO_DITTA", 1324, 7, TipoCampo::Decimale, 5, "",
                                           15, 7};
inline constexpr Campo BE_VOCE_FISSO_DIPENDENTE{"BE_VOCE_FISSO_DIPENDENTE", 1429, 7,
                                                TipoCampo::Decimale, 5, "", 15, 7};
inline constexpr Campo BE_VOCE_31{"BE_VOCE_31", 1534, 1, TipoCampo::Testo, 0, "", 15, 1};
inline constexpr Campo BE_VOCE_37{"BE_VOCE_37", 1549, 1, TipoCampo::Testo, 0, "", 15, 1};
// The subjection entries: their one-character fields (1564 to 1571 and 1600 to 1631) and their
// four amounts (1572).
inline constexpr Campo BE_ASSOGGETTAMENTI_A{"BE_ASSOGGETTAMENTI_A", 1564, 8, TipoCampo::Testo, 0};
inline constexpr Campo BE_ASSOGGETTAMENTI_IMPORTO{"BE_ASSOGGETTAMENTI_IMPORTO", 1572, 7,
                                                  TipoCampo::Decimale, 5, "", 4, 7};
inline constexpr Campo BE_ASSOGGETTAMENTI_B{"BE_ASSOGGETTAMENTI_B", 1600, 32, TipoCampo::Testo, 0};
inline constexpr Campo BE_VALORIZZATA_FISSO{"BE_VALORIZZATA_FISSO", 1782, 1, TipoCampo::Testo, 0, "",
                                            15, 1};

// The contribution rows' fund table (the payslip's or the worker's own) and, as of their last
// computation, the table's start date, the column totals of columns 1 to 6 and the taxable bases
// of subjection numbers 1, 2, 3 and 5. Out of campi[], so an empty record keeps its bytes.
inline constexpr Campo BE_TABELLA{"BE_TABELLA", 10, 2, TipoCampo::Intero, 0};
inline constexpr Campo BE_TOTALE_COLONNA{"BE_TOTALE_COLONNA", 1217, 7, TipoCampo::Decimale, 5, "",
                                         6, 7};
inline constexpr Campo BE_DECORRENZA{"BE_DECORRENZA", 1260, 4, TipoCampo::Data, 0};
inline constexpr Campo BE_IMPONIBILE_GNF{"BE_IMPONIBILE_GNF", 1632, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BE_IMPONIBILE_CONTRIBUTI{"BE_IMPONIBILE_CONTRIBUTI", 1639, 7,
                                                TipoCampo::Decimale, 5};
inline constexpr Campo BE_IMPONIBILE_TFR{"BE_IMPONIBILE_TFR", 1646, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BE_IMPONIBILE_GNM{"BE_IMPONIBILE_GNM", 1825, 7, TipoCampo::Decimale, 5};

}  // namespace kal::pds::bustece
