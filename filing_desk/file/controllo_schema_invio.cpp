#include "filing_desk/file/controllo_schema_invio.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kal::desk {

namespace {

constexpr std::string_view RADICE_MENSILE = "DenunceMensili";
constexpr std::string_view RADICE_CIG = "UniemensCig";

// The opening and closing tags of the UniEmens-CIG root replaced by the monthly ones; false when
// the text has no such root (then it is checked as it stands).
bool sostituisciRadiceCig(std::string& testo) {
    const std::string apertura = "<" + std::string(RADICE_CIG);
    const std::string chiusura = "</" + std::string(RADICE_CIG) + ">";
    const auto inizio = testo.find(apertura);
    const auto fine = testo.rfind(chiusura);
    if (inizio == std::string::npos || fine == std::string::npos || fine < inizio) return false;
    const char dopo = inizio + apertura.size() < testo.size() ? testo[inizio + apertura.size()] : 0;
    if (dopo != '>' && dopo != ' ' && dopo != '\t' && dopo != '\r' && dopo != '\n' && dopo != '/')
        return false;
    testo.replace(fine, chiusura.size(), "</" + std::string(RADICE_MENSILE) + ">");
    testo.replace(inizio, apertura.size(), "<" + std::string(RADICE_MENSILE));
    return true;
}

}  // namespace

std::string fnPercorsoSchemaUniemens(const std::string& radiceDati) {
    return radiceDati + "/lav/base/" + NOME_SCHEMA_UNIEMENS;
}

EsitoControlloSchema fnControllaSchemaUniemens(const std::string& file, const std::string& schema,
                                               bool uniemensCig) {
    EsitoControlloSchema esito;
    std::string copia;
    if (uniemensCig) {
        std::ifstream in(file, std::ios::binary);
        std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad() || !sostituisciRadiceCig(testo)) {
            esito.schemaCaricato = true;
            esito.errori.push_back({0, 0, "radice " + std::string(RADICE_CIG) + " non trovata"});
            return esito;
        }
        // The copy sits beside the file, where the run could write the file itself.
        copia = file + ".controllo-XXXXXX";
        const int fd = mkstemp(copia.data());
        bool scritta = fd >= 0;
        if (scritta) {
            close(fd);
            std::ofstream out(copia, std::ios::binary | std::ios::trunc);
            out << testo;
            scritta = static_cast<bool>(out.flush());
        }
        if (!scritta) {
            std::error_code e;
            if (fd >= 0) std::filesystem::remove(copia, e);
            esito.schemaCaricato = true;
            esito.errori.push_back({0, 0, "copia per il controllo non scritta: " + copia});
            return esito;
        }
    }
    const xml::EsitoValidazione v = xml::ValidaFileConSchema(copia.empty() ? file : copia, schema);
    if (!copia.empty()) {
        std::error_code e;
        std::filesystem::remove(copia, e);
    }
    esito.schemaCaricato = v.schemaCaricato;
    esito.valido = v.valido;
    esito.errori = v.errori;
    return esito;
}

std::string fnNomeFileNonValido(const std::string& file) {
    const std::filesystem::path p(file);
    return (p.parent_path() / (p.stem().string() + SEGNO_FILE_NON_VALIDO + p.extension().string()))
        .string();
}

std::string fnRigaErroreSchema(const xml::ErroreValidazione& errore) {
    if (errore.linea <= 0) return errore.messaggio;
    return fmt::format("riga {}: {}", errore.linea, errore.messaggio);
}

}  // namespace kal::desk
