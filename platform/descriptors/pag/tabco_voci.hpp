#pragma once
// tabco_voci: the records of the contract table "/usr/pag/base/tabco" that the agreement readers
// hand to the payslip engine's visitors: the period records of a contract, the pay items of a
// contract and those a company adds to it (each in an ordinary and an apprentice form), and the
// apprentice interval record the caller filters them with. The readers' own keys stay with the
// contract table's catalogue; these are the fields the visitors read.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::tabco_voci {

// Period record: the period group and the date the period starts.
inline constexpr Campo TV_PER_GRUPPO{"TV_PER_GRUPPO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_PER_DATA{"TV_PER_DATA", 11, 4, TipoCampo::Data, 0};
// The level's monthly contractual pay from that date: the minimum pay (the payslip's first pay
// element) and the cost-of-living allowance (the second).
inline constexpr Campo TV_PER_PAGA_BASE{"TV_PER_PAGA_BASE", 15, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TV_PER_CONTINGENZA{"TV_PER_CONTINGENZA", 22, 7, TipoCampo::Decimale, 5};

// Pay item of a contract: the period group, the item code, the first and the second amount, the
// frequency in months, the row letter ('T' header, 'C' ordinary) and the month and year it
// applies to.
inline constexpr Campo TV_CAU_GRUPPO{"TV_CAU_GRUPPO", 5, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_CAU_CAUSALE{"TV_CAU_CAUSALE", 9, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_CAU_PRIMO_IMPORTO{"TV_CAU_PRIMO_IMPORTO", 11, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TV_CAU_SECONDO_IMPORTO{"TV_CAU_SECONDO_IMPORTO", 18, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo TV_CAU_INTERVALLO{"TV_CAU_INTERVALLO", 29, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_CAU_TIPO_RIGA{"TV_CAU_TIPO_RIGA", 31, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_CAU_MESE{"TV_CAU_MESE", 32, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_CAU_ANNO{"TV_CAU_ANNO", 34, 2, TipoCampo::Intero, 0};

// Pay item of a contract for apprentices: the item code, the amount, the row letter, 'P' when
// the amount goes by the apprentice's percentage, and the interval selector (0 = every one).
inline constexpr Campo TV_CAA_CAUSALE{"TV_CAA_CAUSALE", 9, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_CAA_IMPORTO{"TV_CAA_IMPORTO", 11, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TV_CAA_TIPO_RIGA{"TV_CAA_TIPO_RIGA", 18, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_CAA_PERCENTUALE{"TV_CAA_PERCENTUALE", 19, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_CAA_SELETTORE{"TV_CAA_SELETTORE", 20, 2, TipoCampo::Intero, 0};

// Pay item a company adds to a contract: the item code, the amount, the frequency in months, the
// row letter and the month and year it applies to.
inline constexpr Campo TV_AZI_CAUSALE{"TV_AZI_CAUSALE", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_AZI_IMPORTO{"TV_AZI_IMPORTO", 21, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TV_AZI_INTERVALLO{"TV_AZI_INTERVALLO", 28, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_AZI_TIPO_RIGA{"TV_AZI_TIPO_RIGA", 30, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_AZI_MESE{"TV_AZI_MESE", 31, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_AZI_ANNO{"TV_AZI_ANNO", 33, 2, TipoCampo::Intero, 0};

// The same for apprentices, with the interval selector.
inline constexpr Campo TV_AZA_CAUSALE{"TV_AZA_CAUSALE", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_AZA_IMPORTO{"TV_AZA_IMPORTO", 14, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TV_AZA_TIPO_RIGA{"TV_AZA_TIPO_RIGA", 21, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_AZA_SELETTORE{"TV_AZA_SELETTORE", 29, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_AZA_INTERVALLO{"TV_AZA_INTERVALLO", 31, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_AZA_MESE{"TV_AZA_MESE", 33, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_AZA_ANNO{"TV_AZA_ANNO", 35, 2, TipoCampo::Intero, 0};

// Additional contractual element of an elements table (tabcoela): the item code, the amount, the
// row letter, the month and year it is paid in, the date it refers to (an element dated before
// the hiring is due only to a person then employed elsewhere) and, with 'S', the amount is
// proportioned to the months employed from the start month and year to the end month and year.
inline constexpr Campo TV_ELA_CAUSALE{"TV_ELA_CAUSALE", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELA_IMPORTO{"TV_ELA_IMPORTO", 14, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TV_ELA_TIPO_RIGA{"TV_ELA_TIPO_RIGA", 23, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_ELA_MESE{"TV_ELA_MESE", 24, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELA_ANNO{"TV_ELA_ANNO", 26, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELA_DATA{"TV_ELA_DATA", 28, 4, TipoCampo::Data, 0};
inline constexpr Campo TV_ELA_PROPORZIONATO{"TV_ELA_PROPORZIONATO", 32, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_ELA_MESE_INIZIO{"TV_ELA_MESE_INIZIO", 33, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELA_ANNO_INIZIO{"TV_ELA_ANNO_INIZIO", 35, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELA_MESE_FINE{"TV_ELA_MESE_FINE", 37, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELA_ANNO_FINE{"TV_ELA_ANNO_FINE", 39, 2, TipoCampo::Intero, 0};

// The same for apprentices, with the interval selector (0 = every interval).
inline constexpr Campo TV_ELAA_CAUSALE{"TV_ELAA_CAUSALE", 12, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELAA_IMPORTO{"TV_ELAA_IMPORTO", 14, 7, TipoCampo::Decimale, 5};
inline constexpr Campo TV_ELAA_TIPO_RIGA{"TV_ELAA_TIPO_RIGA", 21, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_ELAA_SELETTORE{"TV_ELAA_SELETTORE", 22, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELAA_MESE{"TV_ELAA_MESE", 26, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELAA_ANNO{"TV_ELAA_ANNO", 28, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELAA_DATA{"TV_ELAA_DATA", 30, 4, TipoCampo::Data, 0};
inline constexpr Campo TV_ELAA_PROPORZIONATO{"TV_ELAA_PROPORZIONATO", 34, 1, TipoCampo::Testo, 0};
inline constexpr Campo TV_ELAA_MESE_INIZIO{"TV_ELAA_MESE_INIZIO", 35, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELAA_ANNO_INIZIO{"TV_ELAA_ANNO_INIZIO", 37, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELAA_MESE_FINE{"TV_ELAA_MESE_FINE", 39, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_ELAA_ANNO_FINE{"TV_ELAA_ANNO_FINE", 41, 2, TipoCampo::Intero, 0};

// Apprentice interval record: the interval number the selectors name and its pay percentage.
inline constexpr Campo TV_INT_NUMERO{"TV_INT_NUMERO", 9, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_INT_PERCENTUALE{"TV_INT_PERCENTUALE", 29, 7, TipoCampo::Decimale, 5};
// The interval's length in months (stored record); in the interval the reader answers, the last
// day of the interval and the progressive of the apprentices' level it belongs to. An answered
// number of TV_INT_CONCLUSO means the apprenticeship is over.
inline constexpr Campo TV_INT_MESI{"TV_INT_MESI", 11, 2, TipoCampo::Intero, 0};
inline constexpr Campo TV_INT_FINE{"TV_INT_FINE", 36, 4, TipoCampo::Data, 0};
inline constexpr Campo TV_INT_PROGRESSIVO{"TV_INT_PROGRESSIVO", 41, 2, TipoCampo::Intero, 0};
inline constexpr int TV_INT_CONCLUSO = 9999;

// The switches 'S' that leave a pay item out of the holiday-pay base of the selectors 1, 2, 4
// and 8: in a contract's item (36-39), an apprentice contract's item (22-25), a company's item
// (35-38) and a company's apprentice item (37-40).
inline constexpr Campo TV_CAU_ESCLUSA_FERIE{"TV_CAU_ESCLUSA_FERIE", 36, 1, TipoCampo::Testo, 0, "", 4, 1};
inline constexpr Campo TV_CAA_ESCLUSA_FERIE{"TV_CAA_ESCLUSA_FERIE", 22, 1, TipoCampo::Testo, 0, "", 4, 1};
inline constexpr Campo TV_AZI_ESCLUSA_FERIE{"TV_AZI_ESCLUSA_FERIE", 35, 1, TipoCampo::Testo, 0, "", 4, 1};
inline constexpr Campo TV_AZA_ESCLUSA_FERIE{"TV_AZA_ESCLUSA_FERIE", 37, 1, TipoCampo::Testo, 0, "", 4, 1};

// The longest of the forms, for a caller's buffer.
inline constexpr int LUNGHEZZA = 2048;

}  // namespace kal::pds::tabco_voci
