/*
 * Builds the text in steps, starting with the code, so that each early return still gives a usable
 * description. The name is added only after the register has been opened and the company found.
 */
#include "filing_desk/core/descrizione_azienda.hpp"

#include <fmt/format.h>

#include "platform/descriptors/lav/lavditte.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::desk {

namespace {

constexpr const char* ARCHIVIO_DITTE = "/usr/lav/base/lavditte";
constexpr const char* TIPO_DITTA = "A";

// Trims blanks only, not tabs; a text made of blanks gives an empty one.
std::string senzaSpazi(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const auto fine = testo.find_last_not_of(' ');
    return std::string(testo.substr(inizio, fine - inizio + 1));
}

}  // namespace

std::string fnDescrizioneAzienda(int32_t codiceAzienda) {
    // Four digits are a minimum: 7 gives "0007" and 12345 stays "12345".
    std::string descrizione = fmt::format("{:04d}", codiceAzienda);
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(ARCHIVIO_DITTE, 1, 1, 0)) return descrizione;
    toolbox::AISRecord ditta(pds::lavditte::tracciato);
    // The archive number and both key fields must be set before Refresh, which looks the company
    // up by them.
    ditta.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    ditta.Campo(pds::lavditte::LD_TIPO.nome)->ImpostaValore(TIPO_DITTA);
    ditta.Campo(pds::lavditte::LD_DITTA.nome)->ImpostaIntero(codiceAzienda);
    if (ditta.Refresh() != 0) return descrizione;
    std::string nome = senzaSpazi(ditta.Campo(pds::lavditte::LD_RAGIONE_SOCIALE.nome)->Testo());
    const std::string nome2 =
        senzaSpazi(ditta.Campo(pds::lavditte::LD_RAGIONE_SOCIALE_2.nome)->Testo());
    // The joining blank is added only when both parts hold text.
    if (!nome2.empty()) nome += (nome.empty() ? "" : " ") + nome2;
    if (!nome.empty()) descrizione += " " + nome;
    return descrizione;
}

}  // namespace kal::desk
