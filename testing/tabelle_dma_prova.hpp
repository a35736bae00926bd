#pragma once
// Rows of the public-sector code tables ("tabdma"), of the ATECO 2007 activity codes ("coef07")
// and of the company's entities and seats ("dmaenti", "dmasedi") for the fixtures.

#include <string>
#include <string_view>

#include "platform/descriptors/base/coef07.hpp"
#include "platform/descriptors/lav/dmaenti.hpp"
#include "platform/descriptors/lav/dmasedi.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::testing {

// A row of record type `tipo` ("C" a fund, "D" a cessation code, "P" a plan kind, ...) with its
// numeric code, the management of a fund ("1" ... "5", blank for the other types) and its
// description.
inline std::string rigaTabDma(std::string_view tipo, int codice, std::string_view gestione,
                              std::string_view descrizione) {
    return CostruttoreRecord(pds::tabdma::tracciato)
        .testo("TBDMA_TREC", tipo)
        .intero("TBDMA_CODICE", codice)
        .testo("TBDMA_FLAGTIPO", gestione)
        .testo("TBDMA_DESCR", descrizione)
        .dati();
}

// An activity code of "coef07".
inline std::string codiceAteco(std::string_view codice) {
    return CostruttoreRecord(pds::coef07::tracciato).testo("COEF07_CODICE", codice).dati();
}

// An entity of the company: its name, tax code, ISTAT code, progressive and legal form.
struct EnteDma {
    int azienda, ente;
    std::string_view nome, codiceFiscale, istat, progressivo, formaGiuridica;
};
inline std::string rigaEnteDma(const EnteDma& e) {
    return CostruttoreRecord(pds::dmaenti::tracciato)
        .testo("DMA_EATR", "A")
        .intero("DMA_EACODAZI", e.azienda)
        .intero("DMA_EACODI", e.ente)
        .testo("DMA_EARAG", e.nome)
        .testo("DMA_EAPARIVA", e.codiceFiscale)
        .testo("DMA_EACODATECO7", e.istat)
        .testo("DMA_EACODID", e.progressivo)
        .testo("DMA_EAFORMGIURU", e.formaGiuridica)
        .dati();
}

// A seat of service of an entity of the company: its name, tax code, progressive and MEF-SPT code.
struct SedeDma {
    int azienda, ente, sede;
    std::string_view nome, codiceFiscale, progressivo, codiceMef;
};
inline std::string rigaSedeDma(const SedeDma& s) {
    return CostruttoreRecord(pds::dmasedi::tracciato)
        .testo("DMA_SSTR", "A")
        .intero("DMA_SSCODAZI", s.azienda)
        .intero("DMA_SSCODIENTE", s.ente)
        .intero("DMA_SSCODI", s.sede)
        .testo("DMA_SSRAG", s.nome)
        .testo("DMA_SSPARIVA", s.codiceFiscale)
        .testo("DMA_SSCODID", s.progressivo)
        .testo("DMA_SSCODIDSPT", s.codiceMef)
        .dati();
}

}  // namespace kal::testing
