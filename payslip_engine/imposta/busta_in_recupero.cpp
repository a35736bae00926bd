#include "payslip_engine/imposta/busta_in_recupero.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/labor/recuperi_busta.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace rc = labor::recuperi;

// The reader's first record is the answer.
int fnVisitaRecuperoTrovato(const char* /*recupero*/, void* dati) {
    *static_cast<bool*>(dati) = true;
    return rc::RECBUS_FERMA;
}

}  // namespace

int fnBustaInRecuperoRecbus(const char* busta, int azienda) {
    rc::StrutturaRECBUS s;
    rc::sbInizializzaStrutturaRECBUS_W32(&s);
    s.tipo = 'A';
    s.dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    s.anno = pds::intero(busta, bu::BU_ANNO);
    s.mese = pds::intero(busta, bu::BU_MESE);
    s.genere = pds::lettera(busta, bu::BU_GENERE);
    s.numero = pds::intero(busta, bu::BU_NUMERO);
    s.inCorso = 'S';
    s.ditta = azienda;
    bool trovato = false;
    rc::fnLetturaArchivioRECBUS_W32(&s, fnVisitaRecuperoTrovato, &trovato);
    return trovato ? 1 : 0;
}

}  // namespace kal::payslip
