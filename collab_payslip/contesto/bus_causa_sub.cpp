#include "collab_payslip/contesto/bus_causa_sub.hpp"

#include <string>
#include <vector>

#include "platform/base/file.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"

namespace kal::collab {

namespace {

constexpr const char* ARCHIVIO = "buscausa";

bool esiste(const char* percorso) {
    return base::Exists((std::string(percorso) + ".dat").c_str()) != 0;
}

// Whether the archive holds a record of the payslip.
bool haRecordBusta(const char* percorso, const char* busta) {
    labor::ArchivioLavoro archivio(labor::canaleArchivioLavoroBase().apri(percorso, 'r', 'm'));
    if (!archivio.aperto()) return false;
    std::vector<char> chiave = archivio.buffer();
    labor::sbChiaveBusCausa(busta, chiave.data());
    std::vector<char> record = chiave;
    return isam::isamrg(archivio.fd(), record.data(), 0) == 0 &&
           labor::fnStessaChiaveBusta(record.data(), chiave.data()) != 0;
}

}  // namespace

int fnPathArchivioBusCausa(int azienda, char* percorso) {
    return labor::fnPathArchivioLavoroArea("/usr/sub", azienda, ARCHIVIO, percorso);
}

int fnCreaArchivioBusCausaVuoto(const char* percorso) {
    return labor::fnCreaArchivioLavoroArea("/usr/sub/idx", percorso, ARCHIVIO);
}

void sbPreparaBusCausaTemporaneoSub() {
    char percorso[labor::LUNGHEZZA_PERCORSO_LAVORO];
    if (fnPathArchivioBusCausa(0, percorso) <= 0) return;
    if (!esiste(percorso)) fnCreaArchivioBusCausaVuoto(percorso);
}

int fnCaricaBusCausaBustaSub(int azienda, const char* busta) {
    char ditta[labor::LUNGHEZZA_PERCORSO_LAVORO];
    char temporaneo[labor::LUNGHEZZA_PERCORSO_LAVORO];
    if (fnPathArchivioBusCausa(azienda, ditta) <= 0 || fnPathArchivioBusCausa(0, temporaneo) <= 0)
        return 0;
    fnCreaArchivioBusCausaVuoto(temporaneo);
    // A company without the archive has no detail to give.
    if (!esiste(ditta)) return 0;
    return labor::fnCopiaRecordLavoroBusta(labor::canaleArchivioLavoroBase(), ditta, temporaneo,
                                           busta);
}

int fnRegistraBusCausaBustaSub(int azienda, const char* busta) {
    char temporaneo[labor::LUNGHEZZA_PERCORSO_LAVORO];
    char ditta[labor::LUNGHEZZA_PERCORSO_LAVORO];
    int esito = fnPathArchivioBusCausa(0, temporaneo);
    if (esito < 1) return esito;
    esito = fnPathArchivioBusCausa(azienda, ditta);
    if (esito < 1) return esito;
    // Without the temporary archive no detail was kept in this session and the stored one stays;
    // with nothing to carry and no company archive to carry it to, none is asked for.
    if (!esiste(temporaneo)) return 0;
    if (!esiste(ditta) && !haRecordBusta(temporaneo, busta)) return 0;
    const labor::CanaleArchivioLavoro& canale = labor::canaleArchivioLavoroBase();
    if (labor::fnCancellaRecordLavoroBusta(canale, ditta, busta, -1, ' ') < 0) return -1;
    return labor::fnCopiaRecordLavoroBusta(canale, temporaneo, ditta, busta);
}

}  // namespace kal::collab
