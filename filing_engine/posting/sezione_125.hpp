#pragma once
// Section 125 of the worker's tele_p record: five dated entries, each a DM10 code, a date and an
// amount. Items of the same code and date add up in one entry.

#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/descriptors/lav/tele_p.hpp"

namespace kal::filing {

constexpr int NUMERO_VOCI_SEZIONE_125 = 5;

// The field and occurrence of one part of entry i (0-4): the first entry keeps its date and
// amount apart from the other four.
struct CampoVoce125 {
    const pds::Campo& campo;
    int ripetizione;
};
inline CampoVoce125 codiceVoce125(int i) {
    return {pds::tele_p::TP_CODICE_125, i};
}
inline CampoVoce125 dataVoce125(int i) {
    return i == 0 ? CampoVoce125{pds::tele_p::TP_DATA_125, 0}
                  : CampoVoce125{pds::tele_p::TP_DATE_125, i - 1};
}
inline CampoVoce125 importoVoce125(int i) {
    return i == 0 ? CampoVoce125{pds::tele_p::TP_IMPORTO_125, 0}
                  : CampoVoce125{pds::tele_p::TP_IMPORTI_125, i - 1};
}

// Adds the posting's amount (`Importo`) to the entry of its code and date in `record`, the tele_p
// record held by the posting, or to the first free entry. The date is the last day of the month
// `Valore2` of year `Valore1` for the code "CF03", otherwise the employee's hiring date (of the
// employee record of `Anno` and `Dipendente`; no date when the record cannot be read).
// 1 recorded; 0 nothing to record (blank code or zero amount); -1 when the five entries all hold
// other items (the amount is not recorded).
int sbAccumulaVoceTeleP125(const VoceDM10* voce, char* record);

}  // namespace kal::filing
