#include "platform/descriptors/modelli.hpp"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/isam/isam.hpp"

namespace fs = std::filesystem;

namespace kal::pds {

namespace {

// Work archives of the "HOME" folder are created by the steps that use them, from the same
// layouts: they have no template folder.
bool haModello(const Tracciato& t) {
    return !t.area.empty() && t.area != "home";
}

// Archives whose empty template also stands in the template folder of a second area.
struct SecondaArea {
    std::string_view nome;
    std::string_view area;
};
constexpr SecondaArea secondeAree[] = {{"buscausa", "sub"}};

std::string minuscolo(std::string_view testo) {
    std::string s(testo);
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::string cartellaModelli(const std::string& radiceDati, std::string_view area) {
    std::string cartella = radiceDati;
    if (!cartella.empty() && cartella.back() != '/') cartella += '/';
    cartella += minuscolo(area);
    cartella += "/idx";
    return cartella;
}

int generaModello(const std::string& radiceDati, const Tracciato& tracciato) {
    if (!haModello(tracciato)) return -1;
    const std::string cartella = cartellaModelli(radiceDati, tracciato.area);
    std::error_code e;
    fs::create_directories(cartella, e);
    if (e) return -1;
    const std::string percorso = cartella + "/" + minuscolo(tracciato.nome);
    // An older template is replaced whole, with the record manager's companion files.
    for (const char* estensione : {".dat", ".idx", ".dat-journal", ".dat-wal", ".dat-shm"})
        fs::remove(percorso + estensione, e);
    const auto chiavi = descrizioniChiavi(tracciato);
    const int fd = isam::ais_build(percorso.c_str(), tracciato.lunghezza, 0, chiavi.data(),
                                   static_cast<int>(chiavi.size()), 'C');
    if (fd < 0) {
        const int errore = isam::get_iserrno();
        return errore != 0 ? errore : -1;
    }
    isam::ais_close(fd);
    return 0;
}

int generaModelli(const std::string& radiceDati) {
    for (const Tracciato* t : tracciati()) {
        if (!haModello(*t)) continue;
        const int esito = generaModello(radiceDati, *t);
        if (esito != 0) return esito;
    }
    // The pay items' work archive serves the collaborators' payslips too, which make it from the
    // template folder of their own area.
    for (const SecondaArea& s : secondeAree) {
        const Tracciato* t = trovaTracciato(s.nome);
        if (t == nullptr) return -1;
        Tracciato altrove = *t;
        altrove.area = s.area;
        const int esito = generaModello(radiceDati, altrove);
        if (esito != 0) return esito;
    }
    return 0;
}

}  // namespace kal::pds
