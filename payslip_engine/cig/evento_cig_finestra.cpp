#include "payslip_engine/cig/evento_cig_finestra.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fmt/format.h"
#include "payslip_engine/cig/archivio_eventi_cig.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/lav/unitop.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace rcb = pds::riga_causale_busta;

// The solidarity fund whose ordinary allowances the company does not reclaim from its
// contributions.
constexpr int FONDO_SENZA_RECUPERO = 10011;
// The grid's work row, where the item of the open window stands.
constexpr int RIGA_LAVORO = riga_causale::NUMERO_RIGHE;

// The event's fields that the window's entry holds.
const pds::Campo* const CAMPI_VOCE[] = {&ec::EC_TIPO,
                                        &ec::EC_CHIUSO,
                                        &ec::EC_DESCRIZIONE,
                                        &ec::EC_DATA_AUTORIZZAZIONE,
                                        &ec::EC_PERIODO_INIZIO,
                                        &ec::EC_PERIODO_FINE,
                                        &ec::EC_IMPORTO_VOCE,
                                        &ec::EC_SOTTOTIPO,
                                        &ec::EC_DIPENDENTE,
                                        &ec::EC_LETTERA_TIPO,
                                        &ec::EC_PAGAMENTO_DIRETTO,
                                        &ec::EC_258,
                                        &ec::EC_SOSPENSIONE,
                                        &ec::EC_ORE_NON_AUTORIZZATE,
                                        &ec::EC_SISTEMA_MARZO_2017,
                                        &ec::EC_INIZIO_EFFETTIVO,
                                        &ec::EC_FINE_EFFETTIVA,
                                        &ec::EC_AUTORIZZAZIONE,
                                        &ec::EC_435,
                                        &ec::EC_TIPO_CONTRIBUZIONE,
                                        &ec::EC_TICKET_CISOA,
                                        &ec::EC_AUTORIZZAZIONE_CISOA,
                                        &ec::EC_CODICI_ALTERNATIVI,
                                        &ec::EC_799,
                                        &ec::EC_PROROGA_FONDO,
                                        &ec::EC_TESTO_VOCE,
                                        &ec::EC_846,
                                        &ec::EC_847,
                                        &ec::EC_ALTERNATIVA_L046,
                                        &ec::EC_DEROGA_G811,
                                        &ec::EC_IMPORTO_VOCE_2,
                                        &ec::EC_MASSIMALE_2022};

void errore(const char* formato, int codice) {
    char testo[160];
    std::snprintf(testo, sizeof testo, formato, codice);
    sbErroreBusta(99, testo);
}

std::string percorsoEvcig(const CalcoloBustaContext* ctx) {
    return fmt::format("/usr/pag/{:04d}/evcig", std::atoi(ctx->codiceDittaTesto));
}

void chiaveEvento(char* evento, const char* busta, int numero) {
    pds::setIntero(evento, ec::EC_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(evento, ec::EC_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setIntero(evento, ec::EC_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
    pds::setIntero(evento, ec::EC_EVENTO, numero);
}

// The type an item gives its event; 0 keeps the entry's (CIGOR, CIGFI, ASSCI and the others).
int tipoDaPersonalizzazione(std::string_view p) {
    struct Tipo {
        const char* codice;
        int tipo;
    };
    static constexpr Tipo tipi[] = {{"CIGST", 2}, {"CIGOS", 3}, {"CIGSS", 4},
                                    {"CIGDE", 5}, {"CGSFI", 7}, {"CGDFI", 8}};
    for (const Tipo& t : tipi)
        if (p.starts_with(t.codice)) return t.tipo;
    return 0;
}

// 'S' when the company reclaims from its contributions the allowance it advances on the event.
char recupero(const CalcoloBustaContext* ctx, const char* evento) {
    const int tipo = pds::intero(evento, ec::EC_TIPO);
    if (pds::lettera(evento, ec::EC_ORE_NON_AUTORIZZATE) == 'S') return 'N';
    if (tipo != 1 && tipo != 2 && tipo != 5 && tipo != 9 && tipo != 13) return 'N';
    if (tipo == 9) {
        std::vector<char> fondo(2048, '\0');
        const int codice = pds::intero(ctx->recordDitta, pds::ditte::DT_FONDO_SOLIDARIETA);
        if (codice > 0 &&
            labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'F', "/usr/pag/base/fonsol",
                                                fondo.data(), 0) == 1 &&
            pds::intero(fondo.data(), pds::fonsol::FS_CODICE) == FONDO_SENZA_RECUPERO)
            return 'N';
    }
    const std::string codice(pds::testo(evento, ec::EC_TIPO_CONTRIBUZIONE));
    return fnIsTipoEventoCigEscluso(codice.c_str()) != 0 ? 'N' : 'S';
}

// The entry's fields and what the engine derives from them onto `evento`.
void componiEvento(CalcoloBustaContext* ctx, char* evento, char* voce, int flagRiferimento,
                   const int* riferimento) {
    const char* busta = ctx->recordBusta;
    for (const pds::Campo* c : CAMPI_VOCE)
        pds::copia(evento, voce, *c);
    if (flagRiferimento == 'X') {
        pds::setLettera(voce, ec::EC_CREATO_CON_RIFERIMENTO, 'X');
        pds::setLettera(evento, ec::EC_CREATO_CON_RIFERIMENTO, 'X');
        if (riferimento != nullptr) {
            pds::setIntero(evento, ec::EC_MESE_RIFERIMENTO_CIG, riferimento[1]);
            pds::setIntero(evento, ec::EC_ANNO_RIFERIMENTO_CIG, riferimento[0]);
            pds::setIntero(evento, ec::EC_TERZO_RIFERIMENTO, riferimento[2]);
        }
    }
    const char classe = pds::lettera(evento, ec::EC_LETTERA_TIPO);
    if (classe == ' ' || classe == '\0') pds::setLettera(evento, ec::EC_LETTERA_TIPO, 'B');
    const int tipo =
        tipoDaPersonalizzazione(pds::testo(riga(ctx, RIGA_LAVORO), rcb::RCB_PERSONALIZZAZIONE));
    if (tipo != 0) pds::setIntero(evento, ec::EC_TIPO, tipo);
    sbRiportaDescrizioneTipologiaEventoCig(pds::posto(evento, ec::EC_DESCRIZIONE_TIPO),
                                           pds::intero(evento, ec::EC_TIPO));
    pds::setLettera(evento, ec::EC_264, recupero(ctx, evento));
    const int unita = pds::intero(evento, ec::EC_DIPENDENTE);
    const int azienda = std::atoi(ctx->codiceDittaTesto);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    std::vector<char> unitaOperativa(2048, '\0');
    if (unita != 0 && azienda != 0 && posizione != 0 &&
        fnLeggiUnitaOperativa(azienda, unita, posizione, unitaOperativa.data()) == 1)
        std::memcpy(pds::posto(evento, ec::EC_DATI_UNITA_OPERATIVA),
                    pds::posto(unitaOperativa.data(), pds::unitop::UOP_DATI_EVENTO_CIG),
                    ec::EC_DATI_UNITA_OPERATIVA.lunghezza);
    pds::setLettera(evento, ec::EC_436, pds::intero(evento, ec::EC_TIPO) == 3 ? 'N' : 'S');
}

// The entry's type admits the event's: no type, the same, or the ordinary kinds (1, and 6
// figurative) that a solidarity class turns into the fund's (9 and 10 for "S", 13 and 14 for
// "T").
bool tipoCompatibile(const char* voce, const char* evento) {
    const int richiesto = pds::intero(voce, ec::EC_TIPO);
    if (richiesto == 0) return true;
    int atteso = richiesto;
    if (richiesto == 1 || richiesto == 6) {
        const char classe = pds::lettera(voce, ec::EC_LETTERA_TIPO);
        if (classe == 'S') atteso = richiesto == 1 ? 9 : 10;
        if (classe == 'T') atteso = richiesto == 1 ? 13 : 14;
    }
    return pds::intero(evento, ec::EC_TIPO) == atteso;
}

bool copre(const char* voce, const char* evento) {
    return pds::data(evento, ec::EC_PERIODO_INIZIO) <= pds::data(voce, ec::EC_PERIODO_INIZIO) &&
           pds::data(evento, ec::EC_PERIODO_FINE) >= pds::data(voce, ec::EC_PERIODO_FINE) &&
           tipoCompatibile(voce, evento) &&
           pds::lettera(evento, ec::EC_ORE_NON_AUTORIZZATE) ==
               pds::lettera(voce, ec::EC_ORE_NON_AUTORIZZATE);
}

}  // namespace

int fnScriviEventoCigFinestra(CalcoloBustaContext* ctx, char* voce, int flagRiferimento,
                              const int* riferimento) {
    isam::ArchivioAperto eventi(percorsoEvcig(ctx), 'u', 'm');
    if (!eventi) {
        errore("Errore <%d> in apertura archivio: evcig", eventi.errore());
        return 1;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(eventi.lunghezzaRecord());
    pds::Record nuovo(ec::tracciato);
    std::vector<char> evento(nuovo.dati(), nuovo.dati() + ec::tracciato.lunghezza);
    evento.resize(std::max(lunghezza, evento.size()), '\0');
    chiaveEvento(evento.data(), ctx->recordBusta, pds::intero(voce, ec::EC_EVENTO));
    pds::setLettera(evento.data(), ec::EC_DICHIARATO, 'N');
    componiEvento(ctx, evento.data(), voce, flagRiferimento, riferimento);
    int rc = eventi.aggiungi(std::span<const char>(evento.data(), lunghezza));
    if (rc == isam::EDUPL) {
        // The event is there already: the window's fields replace those it had, while the hours,
        // amounts and counts of the saved payslips and the declaration's marks stay.
        std::vector<char> registrato(evento.size(), '\0');
        chiaveEvento(registrato.data(), ctx->recordBusta, pds::intero(voce, ec::EC_EVENTO));
        rc = eventi.leggiEsatto(std::span<char>(registrato.data(), lunghezza));
        if (rc == 0) {
            componiEvento(ctx, registrato.data(), voce, flagRiferimento, riferimento);
            rc = eventi.riscrivi(std::span<const char>(registrato.data(), lunghezza));
        }
    }
    if (rc != 0) {
        errore("Errore <%d> in scrittura archivio: evcig", rc);
        return 1;
    }
    return 0;
}

void sbSincronizzaEventoCig(CalcoloBustaContext* ctx, char* voce, const char* busta,
                            const char* /*altriDati*/, int /*flagRiferimento*/,
                            const int* /*riferimento*/, int direzione, const char* /*legame*/) {
    const int numero = pds::intero(voce, ec::EC_EVENTO);
    if (numero < 1 && direzione != SINCRONIZZA_DA_EVENTO) return;
    isam::ArchivioAperto eventi(percorsoEvcig(ctx), direzione == SINCRONIZZA_IN_EVENTO ? 'u' : 'r',
                                'm');
    if (!eventi) {
        errore("Errore <%d> in apertura archivio: evcig", eventi.errore());
        return;
    }
    const std::size_t lunghezza = static_cast<std::size_t>(eventi.lunghezzaRecord());
    std::vector<char> evento(std::max<std::size_t>(lunghezza, 2048), '\0');
    const std::span<char> r(evento.data(), lunghezza);
    if (numero >= 1) {
        chiaveEvento(evento.data(), busta, numero);
        if (eventi.leggiEsatto(r) != 0) return;
        if (direzione == SINCRONIZZA_DA_EVENTO) {
            std::memcpy(voce, evento.data(), std::min<std::size_t>(lunghezza, 2048));
        } else if (direzione == SINCRONIZZA_IN_EVENTO) {
            for (const pds::Campo* c : CAMPI_VOCE)
                pds::copia(evento.data(), voce, *c);
            const int rc = eventi.riscrivi(std::span<const char>(evento.data(), lunghezza));
            if (rc != 0) errore("Errore <%d> in aggiornamento archivio: evcig", rc);
        }
        return;
    }
    // The event of the payslip's month and position that covers the entry: one of the payslip's
    // operating unit (the one the entry names), else the first of another unit.
    const int unita = pds::intero(voce, ec::EC_DIPENDENTE);
    chiaveEvento(evento.data(), busta, 0);
    std::vector<char> ripiego;
    int rc = eventi.leggiDaChiave(r);
    while (rc == 0 && pds::intero(evento.data(), ec::EC_ANNO) == pds::intero(busta, bu::BU_ANNO) &&
           pds::intero(evento.data(), ec::EC_MESE) == pds::intero(busta, bu::BU_MESE) &&
           pds::intero(evento.data(), ec::EC_POSIZIONE) ==
               pds::intero(busta, bu::BU_POSIZIONE_INPS)) {
        if (copre(voce, evento.data())) {
            if (pds::intero(evento.data(), ec::EC_DIPENDENTE) == unita) {
                std::memcpy(voce, evento.data(), std::min<std::size_t>(lunghezza, 2048));
                return;
            }
            if (ripiego.empty()) ripiego = evento;
        }
        rc = eventi.leggiSuccessivo(r);
    }
    if (!ripiego.empty()) std::memcpy(voce, ripiego.data(), std::min<std::size_t>(lunghezza, 2048));
}

}  // namespace kal::payslip
