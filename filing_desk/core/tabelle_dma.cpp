#include "filing_desk/core/tabelle_dma.hpp"

#include <fmt/format.h>

#include <string_view>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/base/coef07.hpp"
#include "platform/descriptors/base/tmag.hpp"
#include "platform/descriptors/lav/dmaditte.hpp"
#include "platform/descriptors/lav/dmaenti.hpp"
#include "platform/descriptors/lav/dmasedi.hpp"
#include "platform/descriptors/lav/tabcqdma.hpp"
#include "platform/descriptors/lav/tabdma.hpp"
#include "platform/descriptors/lav/tabfgdma.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

constexpr int TESTO = 0;
constexpr int INTERO = 1;

// A field of the record under the name the look-up gives it, where the catalogue lays it.
void aggiungi(toolbox::AISRecord& record, std::string_view nome, const pds::Campo& campo,
              int cifre) {
    record.AggiungiCampo(nome, campo.tipo == pds::TipoCampo::Intero ? INTERO : TESTO, campo.offset,
                         campo.lunghezza, cifre, 0);
}

// A field under its catalogue name, shown with `cifre` digits (a text: its whole length).
void aggiungi(toolbox::AISRecord& record, const pds::Campo& campo, int cifre = 0) {
    aggiungi(record, campo.nome, campo, cifre > 0 ? cifre : campo.lunghezza);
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
    namespace td = pds::tabdma;
    aggiungi(voce, td::TBDMA_TREC, 1);
    aggiungi(voce, td::TBDMA_CODICE, 4);
    aggiungi(voce, td::TBDMA_FLAGTIPO, 1);
    // The description is shown with 250 characters when read by number, whole by the letters.
    aggiungi(voce, td::TBDMA_DESCR, codiceAlfa != nullptr ? 512 : 250);
    if (codiceAlfa != nullptr) aggiungi(voce, td::TBDMA_CODALFA, 2);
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
    // The whole record of the table's layout: the callers read its fields past the key.
    toolbox::AISRecord ditta(pds::dmaditte::tracciato);
    ditta.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    ditta.Campo("DT_TIPO")->ImpostaValore("A");
    ditta.Campo("DT_AZIENDA")->ImpostaIntero(codiceAzienda);
    if (archivio.NumeroArchivio() < 0 || ditta.Reposition(true) != 0) return false;
    record = ditta.Buffer();
    return true;
}

bool fnLeggiSedeDma(int32_t codiceAzienda, int32_t codiceEnte, int32_t codiceSede,
                    std::string& descrizione, std::string& record) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/lav/base/dmasedi", 1, 1, 0);
    toolbox::AISRecord sede(pds::dmasedi::tracciato);
    sede.ImpostaNumeroArchivio(archivio.NumeroArchivio());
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
    // The key is the code, cut to 6 characters, in a record of blanks.
    namespace co = pds::coef07;
    toolbox::AISRecord coefficiente(co::LUNGHEZZA_RECORD);
    coefficiente.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    coefficiente.ImpostaBuffer(std::string(co::LUNGHEZZA_RECORD, ' '));
    aggiungi(coefficiente, co::COEF07_CODICE);
    coefficiente.Campo(co::COEF07_CODICE.nome)
        ->ImpostaValore(codice.substr(0, co::COEF07_CODICE.lunghezza));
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
    for (const pds::Campo& campo : pds::tabfgdma::campi)
        aggiungi(voce, campo);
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
    for (const pds::Campo& campo : pds::tmag::campi)
        aggiungi(voce, campo);
    if (!voce.Campo("TMAGCORMAG")->ImpostaValore(codice)) return false;
    return archivio.NumeroArchivio() >= 0 && voce.Reposition(true) == 0;
}

bool fnLeggiEnteDma(int32_t codiceAzienda, int32_t codiceEnte, std::string& descrizione,
                    std::string& record) {
    toolbox::AISArchivio archivio;
    archivio.OpenTable("/usr/lav/base/dmaenti", 1, 1, 0);
    toolbox::AISRecord ente(pds::dmaenti::tracciato);
    ente.ImpostaNumeroArchivio(archivio.NumeroArchivio());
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
    for (const pds::Campo& campo : pds::tabcqdma::campi)
        aggiungi(tabella, campo);
    tabella.Campo("TCQDMA_TR")->ImpostaValore("A");
    if (!tabella.Campo("TCQDMA_CODCO")->ImpostaValore(codiceContratto) ||
        !tabella.Campo("TCQDMA_CODQU")->ImpostaValore(codiceQualifica))
        return false;
    if (archivio.NumeroArchivio() < 0 || tabella.Reposition(true) != 0) return false;
    descrizione = std::string(tabella.Campo("TCQDMA_DESCR")->Testo());
    return true;
}

}  // namespace kal::desk
