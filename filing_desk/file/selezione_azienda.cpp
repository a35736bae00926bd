#include "filing_desk/file/selezione_azienda.hpp"

#include <string>
#include <vector>

#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/toolbox/ais_archivio.hpp"

namespace kal::desk {

namespace {

namespace un = pds::unica;

std::string trim(std::string testo) {
    const auto fine = testo.find_last_not_of(' ');
    testo.erase(fine == std::string::npos ? 0 : fine + 1);
    const auto inizio = testo.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : testo.substr(inizio);
}

bool leggiCodiceFiscale(long azienda, std::string& codice) {
    isam::ArchivioAperto a("/usr/base/unica", 'r', 'm');
    if (!a || a.lunghezzaRecord() < un::AUFLAGCFALT.fine()) return false;
    std::vector<char> record(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    pds::setTesto(record.data(), un::AUTR, "A");
    pds::setIntero(record.data(), un::AUCODNO, azienda);
    if (a.leggiEsatto(record) != 0) return false;
    // A company marked 'X' keeps its tax code in the alternative place.
    codice.assign(pds::testo(record.data(), pds::inizia(record.data(), un::AUFLAGCFALT, "X")
                                                ? un::AUCODFIALT
                                                : un::AUCODFI));
    for (char& c : codice)
        if (c == '\0') c = ' ';
    return !trim(codice).empty();
}

}  // namespace

bool fnImpostaCodiceFiscaleAzienda(long azienda, toolbox::AISRecord& atele) {
    namespace d = pds::lavditte;
    toolbox::AISArchivio arc;
    if (!arc.OpenTable("/usr/lav/base/lavditte", 1, 1, 0)) return false;
    toolbox::AISRecord ditta(d::tracciato);
    ditta.ImpostaNumeroArchivio(arc.NumeroArchivio());
    ditta.Campo(d::LD_TIPO.nome)->ImpostaValore("A");
    ditta.Campo(d::LD_DITTA.nome)->ImpostaIntero(azienda);
    if (ditta.Refresh() != 0) return false;
    std::string codice;
    if (!leggiCodiceFiscale(azienda, codice)) return false;
    auto* cf = atele.Campo("ATCODFIS");
    auto* rag = atele.Campo("ATRAG");
    if (cf == nullptr || rag == nullptr) return false;
    const std::string nome = trim(ditta.Campo(d::LD_RAGIONE_SOCIALE.nome)->Valore()) + " " +
                             trim(ditta.Campo(d::LD_RAGIONE_SOCIALE_2.nome)->Valore());
    cf->ImpostaValore(trim(codice));
    rag->ImpostaValore(trim(nome).substr(0, rag->Lunghezza()));
    return true;
}

}  // namespace kal::desk
