#include "filing_desk/core/tabelle_dma.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "platform/descriptors/lav/dmaenti.hpp"
#include "platform/descriptors/lav/dmasedi.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

constexpr int TESTO = 0;
constexpr int INTERO = 1;

// A field of the record under its own name, where the catalogue lays it.
void aggiungi(toolbox::AISRecord& record, const char* nome, const pds::Campo& campo, int cifre) {
    record.AggiungiCampo(nome, campo.tipo == pds::TipoCampo::Intero ? INTERO : TESTO, campo.offset,
                         campo.lunghezza, cifre, 0);
}

// The managements of the public-sector funds: name, code, field of the fund.
struct Gestione {
    const char* nome;
    const char* codice;
    const char* campo;
};
constexpr Gestione gestioni[] = {
    {"Pensionistica", "1", "DM2_E0CASSAPENS"}, {"Previdenziale", "2", "DM2_E0CASSAPREV"},
    {"Credito", "3", "DM2_E0CASSACRED"},       {"ENPDEP", "4", "DM2_E0CASSAENPD"},
    {"ENAM", "5", "DM2_E0CASSAENAM"},
};

void errore(const std::string& testo) {
    base::Messaggio messaggio;
    messaggio.genere = base::GenereMessaggio::Errore;
    messaggio.testo = testo;
    messaggio.titolo = "Errore !!";
    base::servizioMessaggi().mostra(messaggio);
}

// After a found code of a DMA table: the fund belongs to the management named, where it applies.
bool gestioneConcorde(const std::string& tabella, const std::string& tipoRecord,
                      const std::string& gestione, const toolbox::AISRecord& record) {
    if (tipoRecord != "C" || tabella != "tabdma" || gestione.empty()) return true;
    for (const Gestione& g : gestioni)
        if (gestione == g.nome) return record.Campo("TBDMA_FLAGTIPO")->Valore() == g.codice;
    return true;
}

bool leggiTabDma(const std::string& tabella, const std::string& tipoRecord, int32_t codice,
                 const std::string* codiceAlfa, std::string& descrizione,
                 const std::string& gestione) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/lav/base/" + tabella, 1, 1, codiceAlfa != nullptr ? 1 : 0);
    toolbox::AISRecord voce;
    voce.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    voce.AggiungiCampo("TBDMA_TREC", TESTO, 0, 1, 1, 0);
    voce.AggiungiCampo("TBDMA_CODICE", INTERO, 1, 2, 4, 0);
    voce.AggiungiCampo("TBDMA_FLAGTIPO", TESTO, 3, 1, 1, 0);
    voce.AggiungiCampo("TBDMA_DESCR", TESTO, 4, 512, codiceAlfa != nullptr ? 512 : 250, 0);
    if (codiceAlfa != nullptr) voce.AggiungiCampo("TBDMA_CODALFA", TESTO, 2038, 4, 2, 0);
    voce.Campo("TBDMA_TREC")->ImpostaValore(tipoRecord);
    if (codiceAlfa != nullptr) {
        if (!voce.Campo("TBDMA_CODALFA")->ImpostaValore(*codiceAlfa)) return false;
    } else {
        voce.Campo("TBDMA_CODICE")->ImpostaIntero(codice);
    }
    if (archivio.NumeroArchivio() < 0 || voce.Reposition(true) != 0) return false;
    descrizione = std::string(voce.Campo("TBDMA_DESCR")->Testo());
    return gestioneConcorde(tabella, tipoRecord, gestione, voce);
}

}  // namespace

bool fnLeggiDittaDma(int32_t codiceAzienda, std::string& record) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/lav/base/dmaditte", 1, 1, 0);
    toolbox::AISRecord ditta;
    ditta.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    aggiungi(ditta, "DMA_DTTR", pds::dmaditte::DT_TIPO, 1);
    aggiungi(ditta, "DMA_DTCODI", pds::dmaditte::DT_AZIENDA, 4);
    ditta.Campo("DMA_DTTR")->ImpostaValore("A");
    ditta.Campo("DMA_DTCODI")->ImpostaIntero(codiceAzienda);
    if (archivio.NumeroArchivio() < 0 || ditta.Reposition(true) != 0) return false;
    record = ditta.Buffer();
    return true;
}

bool fnLeggiSedeDma(int32_t codiceAzienda, int32_t codiceEnte, int32_t codiceSede,
                    std::string& descrizione, std::string& record) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/lav/base/dmasedi", 1, 1, 0);
    toolbox::AISRecord sede;
    sede.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    namespace ss = pds::dmasedi;
    aggiungi(sede, "DMA_SSTR", ss::DMA_SSTR, 1);
    aggiungi(sede, "DMA_SSCODAZI", ss::DMA_SSCODAZI, 4);
    aggiungi(sede, "DMA_SSCODIENTE", ss::DMA_SSCODIENTE, 4);
    aggiungi(sede, "DMA_SSCODI", ss::DMA_SSCODI, 4);
    aggiungi(sede, "DMA_SSDESCR", ss::DMA_SSDESCR, 30);
    sede.Campo("DMA_SSTR")->ImpostaValore("A");
    sede.Campo("DMA_SSCODAZI")->ImpostaIntero(codiceAzienda);
    sede.Campo("DMA_SSCODIENTE")->ImpostaIntero(codiceEnte);
    sede.Campo("DMA_SSCODI")->ImpostaIntero(codiceSede);
    if (archivio.NumeroArchivio() < 0 || sede.Reposition(true) != 0) return false;
    descrizione = std::string(sede.Campo("DMA_SSDESCR")->Testo());
    record = sede.Buffer();
    return true;
}

bool fnEsisteCodiceCoef07(const std::string& codice) {
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable("/usr/base/coef07", 1, 1, 0)) {
        errore(fmt::format("Errore <{}> in apertura archivio \"\\usr\\base\\coef07\"",
                           archivio.ErroreIsam()));
        return true;
    }
    if (archivio.NumeroArchivio() < 0) return true;
    std::string chiave(512, ' ');
    chiave.replace(0, std::min<std::size_t>(codice.size(), 6), codice.substr(0, 6));
    toolbox::AISRecord coefficiente(static_cast<int>(chiave.size()));
    coefficiente.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    coefficiente.ImpostaBuffer(chiave);
    const int stato = coefficiente.Refresh();
    if (stato < 0) {
        errore(fmt::format("Errore <{}> in lettura record!", coefficiente.ErroreIsam()));
        return true;
    }
    return stato == 0;
}

bool fnLeggiDescrizioneFgdma(const std::string& tabella, const std::string& tipoRecord,
                             const std::string& codice, std::string& descrizione) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/lav/base/" + tabella, 1, 1, 0);
    toolbox::AISRecord voce;
    voce.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    voce.AggiungiCampo("FGDMA_TREC", TESTO, 0, 1, 1, 0);
    voce.AggiungiCampo("FGDMA_CODICE", TESTO, 1, 8, 8, 0);
    voce.AggiungiCampo("FGDMA_DESCR", TESTO, 9, 250, 250, 0);
    voce.Campo("FGDMA_TREC")->ImpostaValore(tipoRecord);
    if (!voce.Campo("FGDMA_CODICE")->ImpostaValore(codice)) return false;
    if (archivio.NumeroArchivio() < 0 || voce.Reposition(true) != 0) return false;
    descrizione = std::string(voce.Campo("FGDMA_DESCR")->Testo());
    return true;
}

bool fnLeggiDescrizioneTabDma(const std::string& tabella, const std::string& tipoRecord,
                              int32_t codice, std::string& descrizione,
                              const std::string& gestione) {
    return leggiTabDma(tabella, tipoRecord, codice, nullptr, descrizione, gestione);
}

bool fnLeggiDescrizioneTabDmaAlfa(const std::string& tabella, const std::string& tipoRecord,
                                  const std::string& codice, std::string& descrizione,
                                  const std::string& gestione) {
    return leggiTabDma(tabella, tipoRecord, 0, &codice, descrizione, gestione);
}

std::string fnTipoGestioneDaCampoCassa(const std::string& nomeCampo) {
    for (const Gestione& g : gestioni)
        if (nomeCampo == g.campo) return g.codice;
    return {};
}

bool fnEsisteCodiceTmag(const std::string& codice) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/base/tmag", 1, 1, 0);
    toolbox::AISRecord voce;
    voce.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    voce.AggiungiCampo("TMAGCORMAG", TESTO, 0, 2, 2, 0);
    voce.AggiungiCampo("TMAGDESCR1", TESTO, 2, 60, 60, 0);
    voce.AggiungiCampo("TMAGDESCR2", TESTO, 62, 60, 60, 0);
    if (!voce.Campo("TMAGCORMAG")->ImpostaValore(codice)) return false;
    return archivio.NumeroArchivio() >= 0 && voce.Reposition(true) == 0;
}

bool fnLeggiEnteDma(int32_t codiceAzienda, int32_t codiceEnte, std::string& descrizione,
                    std::string& record) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/lav/base/dmaenti", 1, 1, 0);
    toolbox::AISRecord ente;
    ente.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    namespace ea = pds::dmaenti;
    aggiungi(ente, "DMA_EATR", ea::DMA_EATR, 1);
    aggiungi(ente, "DMA_EACODAZI", ea::DMA_EACODAZI, 4);
    aggiungi(ente, "DMA_EACODI", ea::DMA_EACODI, 4);
    aggiungi(ente, "DMA_EADESCR", ea::DMA_EADESCR, 30);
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
