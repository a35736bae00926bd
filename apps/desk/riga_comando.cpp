#include "apps/desk/riga_comando.hpp"

#include <charconv>

namespace kal::desk_host {

namespace {

std::optional<int> numero(const std::string& t) {
    int v = 0;
    const auto [fine, e] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (e != std::errc{} || fine != t.data() + t.size()) return std::nullopt;
    return v;
}

}  // namespace

const char* testoUso() {
    return "uso: kal_desk [--radice DIR] [--job PROGID] [--mese N] [--ditta N]\n"
           "     kal_desk [--radice DIR] --opk PROGID --ditte FILE [--numero-ditte N]\n"
           "              (--opzioni FILE | [--descrittore NOME] --campo NOME=VALORE ...)\n";
}

std::optional<RigaComando> leggiRigaComando(const std::vector<std::string>& argomenti,
                                            std::string& errore) {
    RigaComando r;
    bool job = false, mese = false, ditta = false;
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        const std::string& a = argomenti[i];
        if (a == "--help" || a == "-h") {
            r.modo = ModoHost::Aiuto;
            return r;
        }
        if (i + 1 >= argomenti.size()) {
            errore =
                a.rfind("--", 0) == 0 ? "manca il valore di " + a : "argomento sconosciuto: " + a;
            return std::nullopt;
        }
        const std::string& v = argomenti[++i];
        if (a == "--radice") {
            r.radice = v;
        } else if (a == "--job") {
            r.progId = v;
            job = true;
        } else if (a == "--opk") {
            r.progId = v;
            r.modo = ModoHost::Opk;
        } else if (a == "--mese") {
            r.mese = numero(v);
            if (!r.mese || *r.mese < 1 || *r.mese > 12) {
                errore = "mese non valido: " + v;
                return std::nullopt;
            }
            mese = true;
        } else if (a == "--ditta") {
            const auto d = numero(v);
            if (!d || *d < 0 || *d > 9999) {
                errore = "azienda non valida: " + v;
                return std::nullopt;
            }
            r.ditta = *d;
            ditta = true;
        } else if (a == "--opzioni") {
            r.fileOpzioni = v;
        } else if (a == "--descrittore") {
            r.descrittore = v;
        } else if (a == "--campo") {
            const auto uguale = v.find('=');
            if (uguale == std::string::npos || uguale == 0) {
                errore = "campo non valido (NOME=VALORE): " + v;
                return std::nullopt;
            }
            r.campi.emplace_back(v.substr(0, uguale), v.substr(uguale + 1));
        } else if (a == "--ditte") {
            r.fileDitte = v;
        } else if (a == "--numero-ditte") {
            r.numeroDitte = numero(v);
            if (!r.numeroDitte || *r.numeroDitte < 0) {
                errore = "numero di aziende non valido: " + v;
                return std::nullopt;
            }
        } else {
            errore = "argomento sconosciuto: " + a;
            return std::nullopt;
        }
    }
    if (r.modo == ModoHost::Opk) {
        if (job || mese || ditta) {
            errore = "--job, --mese e --ditta non valgono con --opk";
            return std::nullopt;
        }
        if (r.fileDitte.empty()) {
            errore = "--opk richiede --ditte";
            return std::nullopt;
        }
        if (!r.fileOpzioni.empty() && !r.campi.empty()) {
            errore = "--opzioni e --campo si escludono";
            return std::nullopt;
        }
    } else if (!r.fileOpzioni.empty() || !r.campi.empty() || !r.fileDitte.empty() ||
               r.numeroDitte) {
        errore = "--opzioni, --campo, --ditte e --numero-ditte valgono solo con --opk";
        return std::nullopt;
    }
    return r;
}

}  // namespace kal::desk_host
