#include "apps/calcolo_mensile/riepilogo_mese.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"

namespace kal::app {

namespace {

// The layout's field whose name ends with the suffix ("_MESE", "_ANNO").
const pds::Campo* campoPerSuffisso(const pds::Tracciato& t, std::string_view suffisso) {
    for (const pds::Campo& c : t.campi)
        if (c.tipo == pds::TipoCampo::Intero && c.nome.size() > suffisso.size() &&
            c.nome.substr(c.nome.size() - suffisso.size()) == suffisso)
            return &c;
    return nullptr;
}

struct Conteggio {
    long record = 0;
    int errore = 0;
    bool lettura = false;  // the error came in the walk, not at the open
};

void stampaErrore(std::FILE* out, std::string_view nome, const std::string& percorso,
                  const Conteggio& c) {
    std::fprintf(out, "  %-10s errore %d in %s di %s: %s\n", std::string(nome).c_str(), c.errore,
                 c.lettura ? "lettura" : "apertura", env::percorsoReale(percorso).c_str(),
                 isam::testoErrore(c.errore));
}

// Records of the month in the archive; with `azienda` also of that company (field `campoDitta`).
Conteggio conta(const std::string& percorso, const pds::Campo& campoAnno,
                const pds::Campo& campoMese, int anno, int mese, const pds::Campo* campoDitta,
                int azienda) {
    Conteggio c;
    isam::ArchivioAperto a(percorso, 'r', 'm');
    if (!a) {
        c.errore = a.errore();
        return c;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()));
    int rc = a.leggiPrimo(r);
    for (; rc == 0; rc = a.leggiSuccessivo(r)) {
        if (pds::intero(r, campoAnno) != anno || pds::intero(r, campoMese) != mese) continue;
        if (campoDitta != nullptr && pds::intero(r, *campoDitta) != azienda) continue;
        ++c.record;
    }
    // A walk that stops before the end of the archive has not counted every record.
    if (rc != isam::ENOCURR && rc != isam::ENOREC) {
        c.errore = rc;
        c.lettura = true;
    }
    return c;
}

}  // namespace

int stampaRecordMese(int azienda, int anno, int mese, std::FILE* out) {
    int esito = 0;
    std::fprintf(out, "Record del mese %02d/%04d, azienda %04d:\n", mese, anno, azienda);
    for (const pds::Tracciato* t : pds::tracciati()) {
        if (t->area != "lav") continue;
        const pds::Campo* campoAnno = campoPerSuffisso(*t, "_ANNO");
        const pds::Campo* campoMese = campoPerSuffisso(*t, "_MESE");
        if (campoAnno == nullptr || campoMese == nullptr) continue;
        const std::string percorso = fmt::format("/usr/lav/{:04d}/{}", azienda, t->nome);
        const Conteggio c = conta(percorso, *campoAnno, *campoMese, anno, mese, nullptr, 0);
        if (c.errore == isam::ENOENT_ARCHIVIO) continue;
        if (c.errore != 0) {
            stampaErrore(out, t->nome, percorso, c);
            esito = 1;
        } else if (c.record > 0) {
            std::fprintf(out, "  %-10s %6ld\n", std::string(t->nome).c_str(), c.record);
        }
    }
    namespace at = pds::atele;
    const Conteggio c =
        conta("/usr/lav/base/atele", at::AT_ANNO, at::AT_MESE, anno, mese, &at::AT_DITTA, azienda);
    if (c.errore != 0) {
        stampaErrore(out, "atele", "/usr/lav/base/atele", c);
        esito = 1;
    } else {
        std::fprintf(out, "  %-10s %6ld\n", "atele", c.record);
    }
    return esito;
}

}  // namespace kal::app
