#include "payslip_engine/mensilita_tfr/accantonamenti_ferie_permessi.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace nu = pds::numerica;

constexpr const char* ARCHIVIO_DITTE = "/usr/pag/base/ditte";

void errore(const char* formato, int valore, bool conArchivio) {
    char testo[160];
    if (conArchivio)
        std::snprintf(testo, sizeof testo, formato, valore, ARCHIVIO_DITTE);
    else
        std::snprintf(testo, sizeof testo, formato, valore);
    sbErroreBusta(99, testo);
}

// The company record of the context's company into `record`; false (told) when it cannot be read.
bool leggiDitta(const CalcoloBustaContext* ctx, std::vector<char>& record) {
    isam::ArchivioAperto ditte(ARCHIVIO_DITTE, 'r', 'm');
    if (!ditte) {
        errore("Errore <%d> in apertura archivio: %s", ditte.errore(), true);
        return false;
    }
    record.assign(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
    const int codice = std::atoi(ctx->codiceDittaTesto);
    pds::setLettera(record.data(), dt::DT_TIPO, 'A');
    pds::setIntero(record.data(), dt::DT_DITTA, codice);
    const int rc = ditte.leggiEsatto(record);
    if (rc == 0) return true;
    if (rc == isam::ENOREC)
        errore("Attenzione !! Azienda <%d> non piu' presente in archivio", codice, false);
    else
        errore("Errore <%d> in lettura archivio : %s", rc, true);
    return false;
}

}  // namespace

void sbLiquidaAccantonamentiFeriePermessi(CalcoloBustaContext* ctx) {
    std::vector<char> ditta;
    if (!leggiDitta(ctx, ditta)) return;
    const int meseFerie = pds::intero(ditta.data(), dt::DT_INIZIO_FERIE);
    const int mesePermessi = pds::intero(ditta.data(), dt::DT_INIZIO_PERMESSI);
    char* busta = ctx->recordBusta;
    char scheda[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, pds::intero(busta, bu::BU_ANNO),
                                                        pds::intero(busta, bu::BU_DIPENDENTE), 1,
                                                        1) != 0)
        return;
    Dec ferie = pds::dec(scheda, nu::NU_ACCANTONAMENTO_FERIE);
    Dec permessi = pds::dec(scheda, nu::NU_ACCANTONAMENTO_PERMESSI);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        char* r = riga(ctx, n);
        const bool accFerie = personalizzazione(r, "ACCFER");
        if (!accFerie && !personalizzazione(r, "ACCPER")) continue;
        if (lettera(r, rcb::RCB_ESPOSIZIONE) == '2') {
            // The quantity is the month's worked days or hours.
            const char u = unita(r);
            if (u == 'G')
                setDec(r, rcb::RCB_ORE, Dec::daIntero(pds::intero(busta, bu::BU_GIORNI)));
            else if (u == 'H')
                setDec(r, rcb::RCB_ORE, pds::dec(busta, bu::BU_ORE_LAVORATE));
            if (!quantita(r).zero()) {
                setDec(r, rcb::RCB_IMPORTO, unitario(r) * quantita(r));
            } else {
                setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
                setDec(r, rcb::RCB_IMPORTO, Dec{});
            }
        }
        Dec v = importo(r);
        if (v.zero()) {
            v = quantita(r).zero() ? unitario(r) : unitario(r) * quantita(r);
            if (!percentualeRiga(r).zero()) v = perc(v, percentualeRiga(r));
        }
        (accFerie ? ferie : permessi) += v;
    }
    if (ctx->datiBusta.tipoBusta != 'B') return;
    const bool conguaglioCessazione = lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' &&
                                      lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const int mese = pds::intero(busta, bu::BU_MESE);
    struct Pagamento {
        const char* voce;
        int mese;
        Dec valore;
    };
    for (const Pagamento& p :
         {Pagamento{"COOPFE", meseFerie == 0 ? 12 : meseFerie, ferie},
          Pagamento{"COOPPE", mesePermessi == 0 ? 12 : mesePermessi, permessi}}) {
        if (!conguaglioCessazione && mese != p.mese) continue;
        int n = -1;
        if (fnInserisciCausalePersonalizzazione(ctx, p.voce, &n, 6) == 1 && n >= 0)
            setDec(riga(ctx, n), rcb::RCB_IMPORTO_UNITARIO, p.valore);
    }
}

}  // namespace kal::payslip
