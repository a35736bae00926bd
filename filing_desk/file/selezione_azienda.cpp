#include "filing_desk/file/selezione_azienda.hpp"

#include <string>
#include <vector>

#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_archivio.hpp"

namespace kal::desk {

namespace {

// The unified register keeps the tax code at 3; a company whose mark at 1279 is "X" keeps it at
// 1263 instead.
constexpr std::size_t CODICE_FISCALE = 3;
constexpr std::size_t CODICE_FISCALE_ALTERNATIVO = 1263;
constexpr std::size_t SEGNO_ALTERNATIVO = 1279;
constexpr std::size_t LUNGHEZZA_CODICE_FISCALE = 16;

std::string trim(std::string testo) {
    const auto fine = testo.find_last_not_of(' ');
    testo.erase(fine == std::string::npos ? 0 : fine + 1);
    const auto inizio = testo.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : testo.substr(inizio);
}

bool leggiCodiceFiscale(long azienda, std::string& codice) {
    isam::ArchivioAperto a("/usr/base/unica", 'r', 'm');
    if (!a || a.lunghezzaRecord() <= static_cast<int>(SEGNO_ALTERNATIVO)) return false;
    std::vector<char> record(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    record[0] = 'A';
    isam::stint(static_cast<int>(azienda), record.data() + 1);
    if (a.leggiEsatto(record) != 0) return false;
    const std::size_t inizio =
        record[SEGNO_ALTERNATIVO] == 'X' ? CODICE_FISCALE_ALTERNATIVO : CODICE_FISCALE;
    codice.assign(record.data() + inizio, LUNGHEZZA_CODICE_FISCALE);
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
