#include "platform/labor/recuperi_busta.hpp"

#include <cstdio>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/recbus.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::labor::recuperi {

namespace {

namespace rb = pds::recbus;

bool richiesto(const StrutturaRECBUS& s, const char* r) {
    if (pds::lettera(r, rb::RB_TIPO) != s.tipo ||
        pds::intero(r, rb::RB_DIPENDENTE) != s.dipendente ||
        pds::intero(r, rb::RB_ANNO) != s.anno || pds::intero(r, rb::RB_MESE) != s.mese)
        return false;
    if (s.modo != LETTURA_MESE &&
        (pds::lettera(r, rb::RB_GENERE) != s.genere || pds::intero(r, rb::RB_NUMERO) != s.numero))
        return false;
    return true;
}

}  // namespace

void sbInizializzaStrutturaRECBUS_W32(StrutturaRECBUS* s) {
    if (s == nullptr) return;
    *s = StrutturaRECBUS{' ', 0, 0, 0, ' ', 0, ' ', 0, 0};
}

int fnLetturaArchivioRECBUS_W32(const StrutturaRECBUS* s, int (*visitatore)(const char*, void*),
                                void* dati) {
    if (s == nullptr || visitatore == nullptr || s->ditta <= 0 || s->ditta > 9999) return -1;
    char percorso[32];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/recbus", s->ditta);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) return archivio.errore() == isam::ENOENT_ARCHIVIO ? 0 : -1;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), rb::RB_TIPO, s->tipo);
    pds::setIntero(r.data(), rb::RB_DIPENDENTE, s->dipendente);
    pds::setIntero(r.data(), rb::RB_ANNO, s->anno);
    pds::setIntero(r.data(), rb::RB_MESE, s->mese);
    if (s->modo != LETTURA_MESE) {
        pds::setLettera(r.data(), rb::RB_GENERE, s->genere);
        pds::setIntero(r.data(), rb::RB_NUMERO, s->numero);
    }
    int letti = 0;
    for (int rc = archivio.leggiDaChiave(r); rc == 0 && richiesto(*s, r.data());
         rc = archivio.leggiSuccessivo(r)) {
        if (s->inCorso == 'S' && pds::lettera(r.data(), rb::RB_IN_CORSO) != 'S') continue;
        ++letti;
        if (visitatore(r.data(), dati) == RECBUS_FERMA) break;
    }
    return letti;
}

}  // namespace kal::labor::recuperi
