/*
 * Answers by a chain of tests in which each failed read or unmet condition gives 0, so a caller
 * cannot tell an unreadable archive from an employee who does not qualify. The employee's record
 * is read before the table because it holds the insurance code that selects the table, and the
 * table is then tested for the agricultural codes and for its own mark.
 */
#include "payslip_engine/assegni/domanda_assegni.hpp"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "payslip_engine/assegni/assegni_dati_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabass.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace dip = pds::dip;

// The agricultural codes of the family-allowance table.
bool codiceAgricolo(std::string_view codice) {
    // The blank belongs to the code: the comparison also covers the length, so "11" without it
    // would not match.
    for (std::string_view c : {"11 ", "12 ", "13 ", "14 ", "15 ", "16 ", "19 "})
        if (codice == c) return true;
    return false;
}

}  // namespace

int fnIsDipNonAgricoloSenzaDomandaTelematica(int azienda, int dipendente, int mese, int anno) {
    if (ANF_fnImportiINPSAssegniEx(anno, mese, dipendente, nullptr, nullptr) == 1) return 0;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", azienda);
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(percorso, anagrafica.data(), anno,
                                                            dipendente, 1, 1) != 0)
        return 0;
    const int codice = pds::intero(anagrafica.data(), dip::DIP_CODICE_ASSICURATIVO);
    if (pds::intero(anagrafica.data(), dip::DIP_NUMERO_FAMILIARI) == 0 || codice == 0) return 0;
    std::vector<char> tabella(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, 52, "/usr/pag/base/tabass", tabella.data(),
                                            0) != 1)
        return 0;
    // The supplementary mark is looked up one year back: for a payslip of March 2024 it is the
    // mark of 2023.
    if (fnFlagAssegniAnagraficaSupplementare(anno - 1, dipendente) == 1) return 0;
    if (codiceAgricolo(pds::testo(tabella.data(), pds::tabass::TA_CODICE_DENUNCIA))) return 0;
    return pds::lettera(tabella.data(), pds::tabass::TA_1287) == 'S' ? 1 : 0;
}

}  // namespace kal::payslip
