#include "platform/labor/tassi_inail.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/inail_posizioni.hpp"
#include "platform/descriptors/pag/inail.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::labor {

namespace {

namespace in = pds::inail;
namespace ic = pds::inailc;
namespace iv = pds::inailv;
namespace ip = pds::inailp;
namespace it = pds::inailvt;
using core::Dec;

// The 1 % surcharge every INAIL premium carries.
const Dec ADDIZIONALE_PREMIO = Dec::daIntero(1);

std::vector<char> nuovoRecord(const isam::ArchivioAperto& archivio, int lunghezza) {
    return std::vector<char>(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), lunghezza)), '\0');
}

std::string percorsoLavoro(int ditta, const char* archivio) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/%s", ditta, archivio);
    return percorso;
}

// The first four key fields of the position, as the three company archives share them.
struct ChiavePosizione {
    int anno;
    char posizione[8];
    char controllo[2];
    int codice;
};

bool stessaPosizione(const char* r, const ChiavePosizione& k) {
    return pds::intero(r, iv::IV_ANNO) == k.anno &&
           std::memcmp(pds::posto(r, iv::IV_POSIZIONE), k.posizione, sizeof k.posizione) == 0 &&
           std::memcmp(pds::posto(r, iv::IV_CONTROLLO), k.controllo, sizeof k.controllo) == 0 &&
           pds::intero(r, iv::IV_CODICE) == k.codice;
}

int32_t dataRiferimento(const BustaInail& busta, const char* tasso, int tipo) {
    if (tipo == RIFERIMENTO_INAIL_OGGI) {
        char oggi[4];
        base::oggi(oggi);
        return core::caricaInt32(oggi);
    }
    if (tipo == RIFERIMENTO_INAIL_FINE_ANNO)
        return core::numeroGiorno(pds::intero(tasso, ip::IP_ANNO), 12, 31);
    return core::numeroGiorno(busta.anno, busta.mese, 1);
}

struct Somme {
    Dec tasso;
    Dec secondo;
    Dec premio;
};

// One rate record: counted when both its dates are set, the reference date lies between them and
// its elements are found.
void aggiungiTasso(const BustaInail& busta, int ditta, const char* tasso, int tipoRiferimento,
                   Somme& s) {
    const int anno = pds::intero(tasso, ip::IP_ANNO);
    const int meseInizio = pds::intero(tasso, ip::IP_MESE_INIZIO);
    const int meseFine = pds::intero(tasso, ip::IP_MESE_FINE);
    const int giornoInizio = pds::intero(tasso, ip::IP_GIORNO_INIZIO);
    const int giornoFine = pds::intero(tasso, ip::IP_GIORNO_FINE);
    if (anno <= 0 || meseInizio <= 0 || meseFine <= 0 || giornoInizio <= 0 || giornoFine <= 0)
        return;
    const int32_t dal = core::numeroGiorno(anno, meseInizio, giornoInizio);
    const int32_t al = core::numeroGiorno(anno, meseFine, giornoFine);
    const int32_t riferimento = dataRiferimento(busta, tasso, tipoRiferimento);
    if (dal <= 0 || al <= 0 || riferimento < dal || riferimento > al) return;
    char elemento[it::tracciato.lunghezza];
    if (labor::svc5::fnLeggiElemento_InailVT_AssociatoA_InailP_W32(ditta, tasso, elemento) != 0)
        return;
    Dec r = pds::dec(tasso, ip::IP_TASSO);
    const Dec alternativo = pds::dec(tasso, ip::IP_TASSO_ALTERNATIVO);
    if (!alternativo.zero() && alternativo != r) r = alternativo;
    Dec e = pds::dec(elemento, it::IT_ELEMENTO_VARIATO);
    if (e.zero()) e = pds::dec(elemento, it::IT_ELEMENTO);
    Dec w = pds::dec(elemento, it::IT_SECONDO_ELEMENTO_VARIATO);
    if (w.zero()) w = pds::dec(elemento, it::IT_SECONDO_ELEMENTO);
    const Dec cento = Dec::daIntero(100);
    const Dec ponderato = Dec::dividi(e * r, cento);
    s.tasso += ponderato;
    s.secondo += w;
    Dec premio = Dec::dividi(busta.imponibile * ponderato, Dec::daIntero(1000));
    if (!w.zero()) premio -= Dec::dividi(premio * w, cento);
    premio += Dec::dividi(premio * ADDIZIONALE_PREMIO, cento);
    s.premio += premio;
}

}  // namespace

void sbTassiInailPosizione(const char* tabellaInail, const BustaInail& busta, int primo,
                           int secondo, int ditta, int tabella, char* sommaTasso,
                           char* sommaSecondo, char* sommaPremio, int tipoRiferimento) {
    Somme s;
    auto consegna = [&] {
        if (sommaTasso != nullptr) s.tasso.salva(sommaTasso, 7);
        if (sommaSecondo != nullptr) s.secondo.salva(sommaSecondo, 7);
        if (sommaPremio != nullptr) s.premio.salva(sommaPremio, 7);
    };
    consegna();
    if (tabellaInail == nullptr) return;

    ChiavePosizione chiave{};
    chiave.anno = primo;
    chiave.codice = secondo;
    {
        isam::ArchivioAperto posizione(tabellaInail, 'r', 'm');
        if (!posizione) return;
        std::vector<char> r = nuovoRecord(posizione, in::tracciato.lunghezza);
        pds::setLettera(r.data(), in::IN_TIPO, 'E');
        pds::setIntero(r.data(), in::IN_DITTA, ditta);
        pds::setIntero(r.data(), in::IN_TABELLA, tabella);
        pds::setIntero(r.data(), in::IN_NUMERO, 0);
        if (posizione.leggiEsatto(r) != 0) return;
        std::memcpy(chiave.posizione, pds::posto(r.data(), in::IN_POSIZIONE),
                    sizeof chiave.posizione);
        std::memcpy(chiave.controllo, pds::posto(r.data(), in::IN_CONTROLLO),
                    sizeof chiave.controllo);
    }
    {
        isam::ArchivioAperto posizioni(percorsoLavoro(ditta, "inailc"), 'r', 'm');
        if (!posizioni) return;
        std::vector<char> r = nuovoRecord(posizioni, ic::tracciato.lunghezza);
        pds::setIntero(r.data(), ic::IC_ANNO, chiave.anno);
        std::memcpy(pds::posto(r.data(), ic::IC_POSIZIONE), chiave.posizione,
                    sizeof chiave.posizione);
        std::memcpy(pds::posto(r.data(), ic::IC_CONTROLLO), chiave.controllo,
                    sizeof chiave.controllo);
        pds::setIntero(r.data(), ic::IC_CODICE, chiave.codice);
        if (posizioni.leggiEsatto(r) != 0) return;
    }
    isam::ArchivioAperto voci(percorsoLavoro(ditta, "inailv"), 'r', 'm');
    isam::ArchivioAperto tassi(percorsoLavoro(ditta, "inailp"), 'r', 'm');
    if (!voci || !tassi) return;
    std::vector<char> voce = nuovoRecord(voci, iv::tracciato.lunghezza);
    pds::setIntero(voce.data(), iv::IV_ANNO, chiave.anno);
    std::memcpy(pds::posto(voce.data(), iv::IV_POSIZIONE), chiave.posizione,
                sizeof chiave.posizione);
    std::memcpy(pds::posto(voce.data(), iv::IV_CONTROLLO), chiave.controllo,
                sizeof chiave.controllo);
    pds::setIntero(voce.data(), iv::IV_CODICE, chiave.codice);
    pds::setTesto(voce.data(), iv::IV_VOCE, "");
    pds::setTesto(voce.data(), iv::IV_TIPO, "");
    for (int rc = voci.leggiDaChiave(voce); rc == 0 && stessaPosizione(voce.data(), chiave);
         rc = voci.leggiSuccessivo(voce)) {
        std::vector<char> tasso = nuovoRecord(tassi, ip::tracciato.lunghezza);
        pds::setIntero(tasso.data(), ip::IP_ANNO, chiave.anno);
        std::memcpy(pds::posto(tasso.data(), ip::IP_POSIZIONE), chiave.posizione,
                    sizeof chiave.posizione);
        std::memcpy(pds::posto(tasso.data(), ip::IP_CONTROLLO), chiave.controllo,
                    sizeof chiave.controllo);
        pds::setIntero(tasso.data(), ip::IP_CODICE, chiave.codice);
        std::memcpy(pds::posto(tasso.data(), ip::IP_VOCE), pds::posto(voce.data(), iv::IV_VOCE),
                    ip::IP_VOCE.lunghezza);
        pds::setLettera(tasso.data(), ip::IP_TIPO, pds::lettera(voce.data(), iv::IV_TIPO));
        pds::setIntero(tasso.data(), ip::IP_NUMERO, 0);
        for (int rt = tassi.leggiDaChiave(tasso); rt == 0; rt = tassi.leggiSuccessivo(tasso)) {
            if (!stessaPosizione(tasso.data(), chiave) ||
                pds::testo(tasso.data(), ip::IP_VOCE) != pds::testo(voce.data(), iv::IV_VOCE) ||
                pds::lettera(tasso.data(), ip::IP_TIPO) != pds::lettera(voce.data(), iv::IV_TIPO))
                break;
            aggiungiTasso(busta, ditta, tasso.data(), tipoRiferimento, s);
        }
    }
    consegna();
}

}  // namespace kal::labor
