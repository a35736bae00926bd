#include "platform/labor/ordini_centro_costo_buste.hpp"

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "platform/descriptors/campi.hpp"
#include "platform/isam/isam.hpp"

namespace kal::labor {

namespace {

constexpr char ARCHIVIO_BUSTE[] = "buste";

isam::DescrizioneChiave ordine(std::initializer_list<const pds::Campo*> campi) {
    isam::DescrizioneChiave d{};
    d.flag = isam::CHIAVE_DUPLICATI;
    for (const pds::Campo* c : campi)
        d.parti[d.numeroParti++] = pds::parteChiave(*c);
    return d;
}

// Whether a key of the archive has the parts of `cercata` (same kind, start and length each).
bool chiavePresente(int fd, const isam::DescrizioneChiave& cercata) {
    int16_t numero = 0;
    if (isam::ais_indexinfo(fd, &numero, -1) != 0) return false;
    for (int n = 1; n <= numero; ++n) {
        isam::DescrizioneChiave d{};
        if (isam::ais_indexinfo(fd, &d, n) != 0) continue;
        if (d.numeroParti != cercata.numeroParti) continue;
        bool uguale = true;
        for (int i = 0; i < d.numeroParti && uguale; ++i)
            uguale = d.parti[i].tipo == cercata.parti[i].tipo &&
                     d.parti[i].inizio == cercata.parti[i].inizio &&
                     d.parti[i].lunghezza == cercata.parti[i].lunghezza;
        if (uguale) return true;
    }
    return false;
}

// The archive's orders are numbered by their position: an order is known by its parts.
int aggiungiOrdine(const char* percorso, const isam::DescrizioneChiave& o,
                   MostraErroreOrdine errore) {
    const int fd = isam::isamoo(percorso, 'u', 'x');
    if (fd < 0) return 0;
    int esito = 0;
    if (!chiavePresente(fd, o) && isam::ais_addindex(fd, &o) != 0) {
        char testo[128];
        std::snprintf(testo, sizeof testo, "Errore in aggiunta nuova chiave: %s", ARCHIVIO_BUSTE);
        if (errore != nullptr) errore(testo);
        esito = -1;
    }
    isam::isamcl(fd);
    return esito;
}

}  // namespace

int fnAggiungiOrdiniCentroCostoBuste(const char* cartellaArea, int azienda,
                                     const CampiOrdiniBuste& c, MostraErroreOrdine errore) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "%s/%04d/%s", cartellaArea, azienda, ARCHIVIO_BUSTE);
    const isam::DescrizioneChiave perMese =
        ordine({c.lettera, c.anno, c.mese, c.centroCosto, c.sottocentroCosto, c.lavoratore,
                c.genere, c.numero});
    const isam::DescrizioneChiave perLavoratore =
        ordine({c.lettera, c.anno, c.lavoratore, c.centroCosto, c.sottocentroCosto, c.mese,
                c.genere, c.numero});
    return aggiungiOrdine(percorso, perMese, errore) +
           aggiungiOrdine(percorso, perLavoratore, errore);
}

}  // namespace kal::labor
