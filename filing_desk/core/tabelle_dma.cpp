#include "filing_desk/core/tabelle_dma.hpp"

#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

constexpr int TESTO = 0;
constexpr int INTERO = 1;

}  // namespace

bool fnLeggiEnteDma(int32_t codiceAzienda, int32_t codiceEnte, std::string& descrizione,
                    std::string& record) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/lav/base/dmaenti", 1, 1, 0);
    toolbox::AISRecord ente;
    ente.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    ente.AggiungiCampo("DMA_EATR", TESTO, 0, 1, 1, 0);
    ente.AggiungiCampo("DMA_EACODAZI", INTERO, 1, 2, 4, 0);
    ente.AggiungiCampo("DMA_EACODI", INTERO, 3, 2, 4, 0);
    ente.AggiungiCampo("DMA_EADESCR", TESTO, 5, 30, 30, 0);
    ente.Campo("DMA_EATR")->ImpostaValore("A");
    ente.Campo("DMA_EACODAZI")->ImpostaIntero(codiceAzienda);
    ente.Campo("DMA_EACODI")->ImpostaIntero(codiceEnte);
    if (archivio.NumeroArchivio() < 0 || ente.Reposition(true) != 0) return false;
    descrizione = std::string(ente.Campo("DMA_EADESCR")->Testo());
    record = ente.Buffer();
    return true;
}

bool fnLeggiDescrizioneTabCqDma(const std::string& codiceContratto,
                                const std::string& codiceQualifica, std::string& descrizione) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/lav/base/tabcqdma", 1, 1, 0);
    toolbox::AISRecord tabella;
    tabella.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    tabella.AggiungiCampo("TCQDMA_TR", TESTO, 0, 1, 1, 0);
    tabella.AggiungiCampo("TCQDMA_CODCO", TESTO, 1, 4, 4, 0);
    tabella.AggiungiCampo("TCQDMA_CODQU", TESTO, 5, 6, 6, 0);
    tabella.AggiungiCampo("TCQDMA_DESCR", TESTO, 11, 112, 112, 0);
    tabella.Campo("TCQDMA_TR")->ImpostaValore("A");
    if (!tabella.Campo("TCQDMA_CODCO")->ImpostaValore(codiceContratto) ||
        !tabella.Campo("TCQDMA_CODQU")->ImpostaValore(codiceQualifica))
        return false;
    if (archivio.NumeroArchivio() < 0 || tabella.Reposition(true) != 0) return false;
    descrizione = std::string(tabella.Campo("TCQDMA_DESCR")->Testo());
    return true;
}

}  // namespace kal::desk
