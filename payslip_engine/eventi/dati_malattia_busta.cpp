/*
 * Deletes the sickness or injury statements linked to a payslip, and tells whether a statement of
 * its month still lacks confirmation. Both jobs take employee, year and month from the payslip
 * record, build the start of a key and read forward until a record leaves that month. One table of
 * field descriptors per archive lets the same loops serve "buste" and "infor". Each call opens and
 * closes its archives itself, so no state passes from one call to the next.
 */
#include "payslip_engine/eventi/dati_malattia_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace pm = pds::prospetto_malattia;
namespace inf = pds::infor;

// The fields of a statement in its archive: the sickness statements of the payslip archive and
// the injury statements of "infor" have the same head.
struct CampiProspetto {
    // Held by reference, so the descriptors have to outlive the tables below. The seven references
    // have one type, so two swapped initialisers would still compile.
    const pds::Campo& tipo;
    const pds::Campo& anno;
    const pds::Campo& dipendente;
    const pds::Campo& mese;
    const pds::Campo& genere;
    const pds::Campo& numero;
    const pds::Campo& bustaCollegata;
    int lunghezza;
};
const CampiProspetto MALATTIA{
    pm::PM_TIPO,   pm::PM_ANNO,   pm::PM_DIPENDENTE,      pm::PM_MESE,
    pm::PM_GENERE, pm::PM_NUMERO, pm::PM_BUSTA_COLLEGATA, pm::tracciato.lunghezza};
const CampiProspetto INFORTUNIO{
    inf::IF_TIPO,   inf::IF_ANNO,   inf::IF_DIPENDENTE,      inf::IF_MESE,
    inf::IF_GENERE, inf::IF_NUMERO, inf::IF_BUSTA_COLLEGATA, inf::tracciato.lunghezza};

// The format takes exactly one %d, filled with the current ISAM error number, so this must run
// before another ISAM call can change that number. Text beyond 119 characters is cut.
void errore(const char* formato) {
    char testo[120];
    std::snprintf(testo, sizeof testo, formato, isam::get_iserrno());
    sbErroreBusta(99, testo);
}

// 1 when a statement of kind `genere` of the payslip's employee and month is not confirmed; -1
// when the archive cannot be opened (shown).
int prospettoNonConfermato(const char* busta, const char* archivio, const CampiProspetto& c,
                           const pds::Campo& confermato, char genere, const char* messaggio) {
    const int fd = isam::isamoo(archivio, 'r', 'm');
    if (fd < 0) {
        errore(messaggio);
        return -1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // The statement number stays zero, so the search starts ahead of the numbered statements of
    // this kind.
    std::vector<char> r(static_cast<std::size_t>(c.lunghezza), '\0');
    pds::setLettera(r.data(), c.tipo, 'B');
    pds::setIntero(r.data(), c.anno, anno);
    pds::setIntero(r.data(), c.dipendente, dipendente);
    pds::setIntero(r.data(), c.mese, mese);
    pds::setLettera(r.data(), c.genere, genere);
    int trovato = 0;
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && pds::lettera(r.data(), c.tipo) == 'B' &&
         pds::intero(r.data(), c.anno) == anno &&
         pds::intero(r.data(), c.dipendente) == dipendente &&
         pds::intero(r.data(), c.mese) == mese && pds::lettera(r.data(), c.genere) == genere;
         rc = isam::isamrn(fd, r.data(), 0)) {
        // A mark other than 'S', a blank one included, counts as not confirmed, and the first such
        // statement settles the answer.
        if (pds::lettera(r.data(), confermato) != 'S') {
            trovato = 1;
            break;
        }
    }
    isam::isamcl(fd);
    return trovato;
}

}  // namespace

int fnCancellaDatiMalattiaBusta(CalcoloBustaContext* ctx, int infortunio) {
    const char* busta = ctx->recordBusta;
    const char* archivio = infortunio != 0 ? "infor" : "buste";
    const int fd = isam::isamoo(archivio, 'u', 'm');
    if (fd < 0) {
        errore(infortunio != 0 ? "Errore <%d> in apertura archivio: infor"
                               : "Errore <%d> in apertura archivio: buste");
        return 1;
    }
    // The statements of the employee's month, read from the first of their kinds; a statement
    // belongs to the payslip whose key it holds at its link.
    const CampiProspetto& c = infortunio != 0 ? INFORTUNIO : MALATTIA;
    // The search starts from the lower letter of each pair, since 'D' sorts before 'I' and 'M'
    // before 'N'; starting from the higher one would pass over the other kind.
    const char primo = infortunio != 0 ? 'D' : 'M';
    const char secondo = infortunio != 0 ? 'I' : 'N';
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    // The payslip's key is laid out in a statement-shaped buffer so that it can be compared with a
    // link. The view propria points into this buffer, which must stay unchanged through the loop.
    std::vector<char> chiave(static_cast<std::size_t>(c.lunghezza), '\0');
    pds::setLettera(chiave.data(), c.tipo, pds::lettera(busta, bu::BU_TIPO));
    pds::setIntero(chiave.data(), c.anno, anno);
    pds::setIntero(chiave.data(), c.dipendente, dipendente);
    pds::setIntero(chiave.data(), c.mese, mese);
    pds::setLettera(chiave.data(), c.genere, pds::lettera(busta, bu::BU_GENERE));
    pds::setIntero(chiave.data(), c.numero, pds::intero(busta, bu::BU_NUMERO));
    const std::string_view propria(pds::posto(chiave.data(), c.tipo), c.bustaCollegata.lunghezza);

    std::vector<char> r(static_cast<std::size_t>(c.lunghezza), '\0');
    pds::setLettera(r.data(), c.tipo, 'B');
    pds::setIntero(r.data(), c.anno, anno);
    pds::setIntero(r.data(), c.dipendente, dipendente);
    pds::setIntero(r.data(), c.mese, mese);
    pds::setLettera(r.data(), c.genere, primo);
    int esito = 0;
    int rc = isam::isamrg(fd, r.data(), 0);
    // The kind is left out of the loop condition because other kinds may lie between the two
    // wanted ones; they are read past, not taken as the end.
    while (rc == 0 && pds::lettera(r.data(), c.tipo) == 'B' &&
           pds::intero(r.data(), c.anno) == anno &&
           pds::intero(r.data(), c.dipendente) == dipendente &&
           pds::intero(r.data(), c.mese) == mese) {
        const char genere = pds::lettera(r.data(), c.genere);
        if ((genere == primo || genere == secondo) &&
            pds::testo(r.data(), c.bustaCollegata) == propria) {
            if (isam::isamdr(fd, r.data()) == 0) {
                // From the deleted statement's own key: the next one follows it.
                rc = isam::isamrg(fd, r.data(), 0);
                // Skips the isamrn below, which would step over the statement just fetched without
                // testing it.
                continue;
            }
            errore(infortunio != 0 ? "Errore <%d> in cancellazione archivio: infor"
                                   : "Errore <%d> in cancellazione archivio: buste (malattia)");
            // A failed deletion does not stop the scan: later statements are still tried, so an
            // answer of 1 can go with a partly done deletion.
            esito = 1;
        }
        rc = isam::isamrn(fd, r.data(), 0);
    }
    isam::isamcl(fd);
    return esito;
}

int fnEsisteBustaNonStoricizzata(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    // Only an answer of 1 ends the check here; after -1, for an archive that did not open, the
    // injury statements are still looked at.
    if (prospettoNonConfermato(busta, "buste", MALATTIA, pm::PM_PROSPETTO_CONFERMATO, 'M',
                               "Errore <%d> in apertura archivio: busta") == 1)
        return 1;
    return prospettoNonConfermato(busta, "infor", INFORTUNIO, inf::IF_PROSPETTO_CONFERMATO, 'I',
                                  "Errore <%d> in apertura archivio: infor") == 1
               ? 1
               : 0;
}

}  // namespace kal::payslip
