#include "filing_engine/archives/archivi_dichiarazione.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "platform/base/messaggi.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

struct Posizioni {
    std::string_view archivio;
    int tipo, mese, anno, posizione, lavoratore, intero1, intero2, intero3;
};

constexpr Posizioni posizioniArchivi[] = {
    {"mtele", 0, 2, 4, 6, 16, 32, -1, -1},
    {"tele_p", 0, 2, 4, 6, 16, 32, 34, -1},
    {"tele_r", 0, 2, 4, 6, 16, 32, 34, 36},
    {"tele_r2", 0, 2, 4, 6, 16, 32, 34, 36},
    {"tele_rv", 0, 2, 4, 6, 16, 32, 34, 36},
    {"unicigrv", 0, 2, 4, 6, 16, 32, 34, 36},
    {"unicig_r", 0, 2, 4, 6, 16, 32, 34, 36},
    {"tele_s", 0, 2, 4, 6, 16, 32, 34, 36},
    {"tele_cg", 0, 2, 4, 6, 16, 32, 34, 36},
    {"tele_da", 0, 2, 4, 6, -1, 16, -1, -1},
    {"tele_cig", 0, 2, 4, 6, -1, 16, 18, -1},
    {"tele_som", 0, 2, 4, 6, -1, 16, -1, -1},
    // The year comes before the month here.
    {"tele_f1", 0, 4, 2, -1, 6, 22, 24, 26},
    {"exenpdet", -1, 2, 0, 4, 14, 30, 32, -1},
    {"exdmag", -1, 2, 0, 4, 14, 30, 32, -1},
    {"dmag_evf", -1, 2, 0, 4, 14, 30, 32, 34},
    {"cigcongd", -1, 2, 0, 4, 37, -1, -1, -1},
    {"cigcongq", -1, 2, 0, 4, -1, 37, -1, -1},
};

bool ugualeSenzaMaiuscole(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

void sbPosizioniCampiArchivio(std::string_view archivio, int* tipo, int* mese, int* anno,
                              int* posizione, int* lavoratore, int* intero1, int* intero2,
                              int* intero3) {
    for (const Posizioni& p : posizioniArchivi) {
        if (!ugualeSenzaMaiuscole(p.archivio, archivio)) continue;
        *tipo = p.tipo;
        *mese = p.mese;
        *anno = p.anno;
        *posizione = p.posizione;
        *lavoratore = p.lavoratore;
        *intero1 = p.intero1;
        *intero2 = p.intero2;
        *intero3 = p.intero3;
        return;
    }
}

CampiArchivio campiArchivio(std::string_view archivio) {
    CampiArchivio c;
    sbPosizioniCampiArchivio(archivio, &c.tipo, &c.mese, &c.anno, &c.posizione, &c.lavoratore,
                             &c.interi[0], &c.interi[1], &c.interi[2]);
    return c;
}

bool preparaBufferArchivio(std::string_view archivio, int lunghezzaRecord,
                           std::vector<char>& buffer) {
    const pds::Tracciato* t = pds::trovaTracciato(archivio);
    if (t == nullptr) return false;
    buffer.assign(static_cast<std::size_t>(std::max(t->lunghezza, lunghezzaRecord)), 0);
    return pds::recordVuoto(*t, buffer.data(), static_cast<int>(buffer.size())) == 0;
}

int fnDimensioneRecordArchivio(std::string_view archivio) {
    return ugualeSenzaMaiuscole(archivio, "tele_r2") ? 4096 : 2048;
}

std::string percorsoArchivioLav(int azienda, std::string_view archivio) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "/usr/lav/%04d/", azienda);
    return std::string(testo) + std::string(archivio);
}

void mostraErroreArchivio(const char* formato, int errore, std::string_view archivio) {
    const std::string nome(archivio);
    char testo[512];
    std::snprintf(testo, sizeof testo, formato, errore, nome.c_str());
    base::errdisp(99, testo);
}

int fnCambiaCartellaAzienda(int azienda, const char* area) {
    char logica[64];
    std::snprintf(logica, sizeof logica, "\\usr\\%s\\%04d", area, azienda);
    const std::string reale = env::percorsoReale(logica);
    std::error_code ec;
    if (reale.empty() || !std::filesystem::is_directory(reale, ec)) return 1;
    env::impostaCartellaCorrente(reale);
    return 0;
}

int fnApriArchivioLavAzienda(int azienda, const char* archivio, int accesso, int blocco) {
    const std::string percorso = percorsoArchivioLav(azienda, archivio);
    const int fd = isam::isamoo(percorso.c_str(), accesso, blocco);
    if (fd < 0)
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
    return fd;
}

int fnScriviRecord(int fd, const char* record, const char* nome) {
    if (isam::isamwa(fd, record) == 0) return 0;
    if (isam::isamrw(fd, record) == 0) return 0;
    mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", isam::get_iserrno(),
                         nome != nullptr ? nome : "");
    return 1;
}

}  // namespace kal::filing
