#pragma once
// The sample accounting data root: for each family of archive classes a writer that builds its
// archives (empty templates in the "Idx" folders, then the company's data) and fills them through
// the classes themselves. One line a family in the list.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/descriptors/tracciato.hpp"

namespace kal::archivi::esempio {

// The company of the sample accounting data.
inline constexpr int AZIENDA_ESEMPIO = 12;

struct EsempioArchivi {
    std::string_view nome;
    // Writes the family's archives below the data root of the open installation; an empty text
    // when done, else what failed.
    std::function<std::string(const std::string& radiceDati)> scrivi;
};

std::span<const EsempioArchivi> esempiArchivi();

// Builds an empty archive of the layout at `percorso` (no extension), replacing one there, with
// its folder; an empty text when built.
std::string costruisciArchivio(const std::string& percorso, const pds::Tracciato& tracciato);

// The writer of the customers and suppliers.
std::string scriviClientiFornitori(const std::string& radiceDati);
// The writer of the banks, current accounts and e-invoice sending register.
std::string scriviBancheEConti(const std::string& radiceDati);
// The writer of the customers' aggregations of the invoice-data communications.
std::string scriviAggregazioni(const std::string& radiceDati);
// The writer of the VAT tables: the flat-rate table, then the VAT codes.
std::string scriviTabelleIva(const std::string& radiceDati);
// The VAT codes, written with the VAT tables.
std::string scriviCodiciIva(const std::string& radiceDati);
// The writer of the deadlines of customers and suppliers.
std::string scriviScadenzeSoggetti(const std::string& radiceDati);
// The writer of the locked causals and the company's remittance lists.
std::string scriviCausaliEDistinte(const std::string& radiceDati);

}  // namespace kal::archivi::esempio
