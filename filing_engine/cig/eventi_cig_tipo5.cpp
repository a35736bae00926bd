#include "filing_engine/cig/eventi_cig_tipo5.hpp"

#include <vector>

#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;

constexpr int TIPO_CIG_5 = 5;

bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// Looks the payslip's type-5 events up in the open evcig.
bool cercaEventi(int azienda, const char* busta, isam::ArchivioAperto& evcig, int* trovato,
                 int* segnato) {
    char percorso[128];
    if (fnPathArchivioEvCigBs(azienda, percorso, sizeof percorso) == 0) return false;
    std::vector<char> riga(static_cast<std::size_t>(eb::tracciato.lunghezza), 0);
    std::vector<char> evento(static_cast<std::size_t>(evcig.lunghezzaRecord()), 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    int fd = -1;
    bool esito = false;
    while (!esito && fnLeggiSuccessivoEvCigBs(percorso, busta, &fd, riga.data()) == 1) {
        if (pds::intero(riga.data(), eb::EB_TIPO_CIG) != TIPO_CIG_5) continue;
        std::fill(evento.begin(), evento.end(), 0);
        pds::setIntero(evento.data(), ec::EC_ANNO, anno);
        pds::setIntero(evento.data(), ec::EC_MESE, mese);
        pds::setIntero(evento.data(), ec::EC_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
        pds::setIntero(evento.data(), ec::EC_EVENTO, pds::intero(riga.data(), eb::EB_EVENTO));
        if (evcig.leggiEsatto(evento) != 0) continue;
        if (!pds::inizia(evento.data(), ec::EC_CHIUSO, "S") ||
            bianco(pds::posto(evento.data(), ec::EC_DESCRIZIONE), ec::EC_DESCRIZIONE.lunghezza))
            continue;
        *trovato = 1;
        if (pds::inizia(evento.data(), ec::EC_SEGNATO, "S")) *segnato = 1;
        esito = true;
    }
    if (fd >= 0) isam::isamcl(fd);
    return esito;
}

struct ScansioneMese {
    int azienda;
    isam::ArchivioAperto* evcig;
    int* trovato;
    int* segnato;
};

int fnVisitaBustaTipo5(char* busta, void* dati) {
    auto& s = *static_cast<ScansioneMese*>(dati);
    return cercaEventi(s.azienda, busta, *s.evcig, s.trovato, s.segnato) ? 2 : 1;
}

}  // namespace

int fnEventoCigTipo5Busta(const char* parametri, const char* busta, int* trovato, int* segnato) {
    isam::ArchivioAperto evcig("evcig", 'r', 'm');
    if (!evcig) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", evcig.errore(), "evcig");
        return 0;
    }
    return cercaEventi(aziendaParametri(parametri), busta, evcig, trovato, segnato) ? 1 : 0;
}

int fnEventoCigTipo5Mese(const char* parametri, const char* busta, int* trovato, int* segnato) {
    isam::ArchivioAperto evcig("evcig", 'r', 'm');
    if (!evcig) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", evcig.errore(), "evcig");
        return 0;
    }
    const int mese = pds::intero(busta, bu::BU_MESE);
    int trovatoQui = 0;
    ScansioneMese s{aziendaParametri(parametri), &evcig, &trovatoQui, segnato};
    const int letti = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, mese,
        ' ', 0, 0, fnVisitaBustaTipo5, &s);
    if (letti < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", letti, "buste");
        return -1;
    }
    if (trovatoQui == 1) *trovato = 1;
    return trovatoQui;
}

}  // namespace kal::filing
