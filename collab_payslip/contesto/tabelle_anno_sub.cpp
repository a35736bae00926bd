#include "collab_payslip/contesto/tabelle_anno_sub.hpp"

#include <cstring>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tinail.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrib.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabella_inail.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace dz = pds::detraz;
namespace st = pds::sub_tabe;
namespace co = pds::contratt;
namespace cb = pds::sub_contrib;
namespace ta = pds::taddcom;

constexpr const char* ARCHIVIO_DETRAZ = "/usr/base/detraz";
constexpr int CODICE_DETRAZ_D = 'D';
constexpr int CODICE_DETRAZ_I = 'I';
constexpr int CODICE_TABE = '1';
constexpr int CODICE_CONTRIB = 'A';

// The year of the deduction table of the payslip: its own, or the payslip year.
int annoDetrazioni(const char* busta) {
    const int anno = pds::intero(busta, sb::SB_ANNO_DETRAZIONI);
    return anno != 0 ? anno : pds::intero(busta, sb::SB_ANNO);
}

// A payslip already carried onto the numeric sheet, or shown only, is read as it stands.
bool silenzioso(const CalcoloBustaSubContext* ctx) {
    return pds::lettera(ctx->busta, sb::SB_AGGIORNATA) == 'S' || ctx->solaLettura != 0;
}

void caricaTabe(CalcoloBustaSubContext* ctx) {
    std::vector<char> tabe(st::tracciato.lunghezza, '\0');
    ctx->tabeLetta = labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABE, "/usr/sub/base/tabe",
                                                         tabe.data(), 1) > 0;
    if (!ctx->tabeLetta) {
        ctx->percentualiTabe = {};
        ctx->importoTabe108 = ctx->importoTabe938 = ctx->massimaleINPS = Dec{};
        ctx->opzioneConguaglioTabe = ' ';
        return;
    }
    for (int i = 0; i < 6; ++i)
        ctx->percentualiTabe[i] = pds::dec(tabe.data(), st::ST_PERCENTUALI, i);
    ctx->importoTabe108 = pds::dec(tabe.data(), st::ST_IMPORTO_108);
    ctx->importoTabe938 = pds::dec(tabe.data(), st::ST_IMPORTO_938);
    ctx->massimaleINPS = pds::dec(tabe.data(), st::ST_MASSIMALE_INPS);
    ctx->opzioneConguaglioTabe = pds::lettera(tabe.data(), st::ST_OPZIONE_CONGUAGLIO);
}

// The collaborators' INAIL bounds of the payslip's year; without the year's table they are zero
// and the month of change -1.
void caricaTabellaINAIL(CalcoloBustaSubContext* ctx) {
    namespace tn = pds::tinail;
    auto& t = ctx->datiTabellaINAIL;
    t = {};
    ctx->indiceTabellaINAIL2 = -1;
    std::vector<char> r(static_cast<std::size_t>(tn::tracciato.lunghezza), '\0');
    if (labor::svc5::fnLeggiTabellaTINAIL_W32(pds::intero(ctx->busta, sb::SB_ANNO), r.data()) == 0)
        return;
    t.massimale1 = pds::dec(r.data(), tn::TN_MASSIMALE_COLLABORATORI_1);
    t.minimale1 = pds::dec(r.data(), tn::TN_MINIMALE_COLLABORATORI_1);
    t.massimale2 = pds::dec(r.data(), tn::TN_MASSIMALE_COLLABORATORI_2);
    t.minimale2 = pds::dec(r.data(), tn::TN_MINIMALE_COLLABORATORI_2);
    t.meseCambio = pds::intero(r.data(), tn::TN_MESE_CAMBIO_COLLABORATORI);
}

void caricaContratto(CalcoloBustaSubContext* ctx) {
    ctx->datiContratto = DatiContratto{};
    ctx->aliquoteContributoContratto = {};
    const int numero = pds::intero(ctx->busta, sb::SB_NUMERO_CONTRATTO);
    if (numero == 0) return;
    isam::ArchivioAperto contratti("contratt", 'r', 'm');
    if (!contratti) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: contratt", contratti.errore()));
        return;
    }
    std::vector<char> c(static_cast<std::size_t>(contratti.lunghezzaRecord()), '\0');
    pds::setLettera(c.data(), co::CO_TIPO, 'A');
    pds::setIntero(c.data(), co::CO_ANNO, pds::intero(ctx->busta, sb::SB_ANNO_CONTRATTO));
    pds::setIntero(c.data(), co::CO_COLLABORATORE, pds::intero(ctx->busta, sb::SB_COLLABORATORE));
    pds::setIntero(c.data(), co::CO_NUMERO, numero);
    if (c.size() < co::tracciato.lunghezza || contratti.leggiEsatto(c) != 0) return;
    DatiContratto& d = ctx->datiContratto;
    d.presente = true;
    d.flag227 = pds::lettera(c.data(), co::CO_FLAG_227);
    d.flag228 = pds::lettera(c.data(), co::CO_FLAG_228);
    d.importo236 = pds::dec(c.data(), co::CO_ALIQUOTA_INAIL);
    d.importo243 = pds::dec(c.data(), co::CO_ALIQUOTA_INAIL_COLLABORATORE);
    d.importo47 = pds::dec(c.data(), co::CO_IMPORTO_47);
    d.codice64 = pds::intero(c.data(), co::CO_CODICE_64);
    d.dataInizio = pds::data(c.data(), co::CO_DATA_INIZIO);
    d.dataFine = pds::data(c.data(), co::CO_DATA_FINE);
    d.esenzioneSportivi = pds::lettera(c.data(), co::CO_ESENZIONE_SPORTIVI);
    d.inail = pds::lettera(c.data(), co::CO_INAIL);
    d.aliquoteProprie = pds::lettera(c.data(), co::CO_ALIQUOTE_INAIL_PROPRIE);
    d.codiceContributo = pds::intero(c.data(), co::CO_CODICE_CONTRIBUTO);
    if (d.codiceContributo > 0) {
        std::vector<char> t(cb::tracciato.lunghezza, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(d.codiceContributo, 0, CODICE_CONTRIB,
                                                "/usr/sub/base/contrib", t.data(), 1) > 0) {
            ctx->aliquoteContributoContratto[0] =
                pds::dec(t.data(), cb::CB_ALIQUOTA_COLLABORATORE_1);
            ctx->aliquoteContributoContratto[1] = pds::dec(t.data(), cb::CB_ALIQUOTA_TOTALE_1);
        }
    }
    std::memcpy(pds::posto(ctx->busta, pds::sub_buste_lavoro::SBL_DESCRIZIONE_CONTRATTO),
                pds::posto(c.data(), co::CO_DESCRIZIONE), co::CO_DESCRIZIONE.lunghezza);
}

}  // namespace

std::string_view codiceComuneSub(const char* anagrafica) {
    const std::string_view residenza = pds::testo(anagrafica, sd::SD_COMUNE_ADDIZIONALE);
    if (residenza.find_first_not_of(' ') != std::string_view::npos) return residenza;
    return pds::testo(anagrafica, sd::SD_COMUNE_DOMICILIO);
}

int fnControllaTabellaDetrazioniSub(CalcoloBustaSubContext* ctx) {
    const int anno = annoDetrazioni(ctx->busta);
    isam::ArchivioAperto detraz(ARCHIVIO_DETRAZ, 'r', 'm');
    if (!detraz) {
        sbErroreSub(
            fmt::format("Errore <{}> in apertura archivio : {}", detraz.errore(), ARCHIVIO_DETRAZ));
        return 1;
    }
    const char tipo = valoriModuloSub().flagValuta != 0 ? 'E' : 'D';
    std::vector<char> record(static_cast<std::size_t>(detraz.lunghezzaRecord()), '\0');
    pds::setLettera(record.data(), dz::DZ_TIPO, tipo);
    pds::setIntero(record.data(), dz::DZ_ANNO, anno);
    int trovato = anno;
    if (detraz.leggiEsatto(record) != 0) {
        // The latest earlier table of the same kind.
        trovato = 0;
        pds::setLettera(record.data(), dz::DZ_TIPO, tipo);
        pds::setIntero(record.data(), dz::DZ_ANNO, anno);
        int rc = detraz.leggiDaChiave(record);
        rc = rc == 0 ? detraz.leggiPrecedente(record) : detraz.leggiUltimo(record);
        for (; rc == 0; rc = detraz.leggiPrecedente(record)) {
            if (pds::lettera(record.data(), dz::DZ_TIPO) != tipo) break;
            if (pds::intero(record.data(), dz::DZ_ANNO) <= anno - 1) {
                trovato = pds::intero(record.data(), dz::DZ_ANNO);
                break;
            }
        }
        if (trovato == 0) {
            if (silenzioso(ctx)) return 0;
            fnMessaggioSub(13, 18, 0, 12,
                           "In archivio non \xe8 presente alcuna Tabella deduzioni, detrazioni e "
                           "scaglioni di reddito utile per l'elaborazione della busta.");
            return 1;
        }
        if (!silenzioso(ctx))
            fnMessaggioSub(12, 18, 0, 12,
                           fmt::format("Non \xe8 presente la tabella deduzioni, detrazioni e "
                                       "scaglioni di reddito relativa all'anno di elaborazione "
                                       "della busta paga, pertanto verr\xe0 utilizzata la tabella "
                                       "IRPEF relativa all'anno : {}",
                                       trovato));
    }
    if (pds::intero(ctx->busta, sb::SB_ANNO_DETRAZIONI) == 0)
        pds::setIntero(ctx->busta, sb::SB_ANNO_DETRAZIONI, trovato);
    return 0;
}

int fnLeggiTabellaDetrazioniSub(CalcoloBustaSubContext* ctx, char* buffer, const char* altriDati,
                                int forma) {
    const int conversione = pds::lettera(ctx->busta, sb::SB_AGGIORNATA) == 'S' ? 0 : 1;
    if (labor::svc4::LeggiArchivioLire_Euro(annoDetrazioni(ctx->busta), 0,
                                            forma == 0 ? CODICE_DETRAZ_D : CODICE_DETRAZ_I,
                                            ARCHIVIO_DETRAZ, buffer, conversione) <= 0)
        return 1;
    // The municipal surtax table of the year: only once the surtax's year is set.
    if (altriDati == nullptr || pds::intero(altriDati, pds::sub_abuste::SA_ANNO_ADDIZIONALE) == 0)
        return 0;
    isam::ArchivioAperto taddcom("/usr/base/taddcom", 'r', 'm');
    if (!taddcom) {
        sbErroreSub(
            fmt::format("Errore <{}> in apertura archivio: /usr/base/taddcom", taddcom.errore()));
        return 1;
    }
    const std::string_view comune = codiceComuneSub(ctx->anagrafica);
    if (comune.find_first_not_of(' ') == std::string_view::npos) return 1;
    const int anno = pds::intero(altriDati, pds::sub_abuste::SA_ANNO_ADDIZIONALE);
    std::vector<char> chiave(static_cast<std::size_t>(taddcom.lunghezzaRecord()), '\0');
    pds::setTesto(chiave.data(), ta::TA_COMUNE, comune);
    pds::setIntero(chiave.data(), ta::TA_ANNO, anno);
    pds::setLettera(chiave.data(), ta::TA_TIPO, '1');
    pds::setIntero(chiave.data(), ta::TA_PROGRESSIVO, 0);
    const int rc = taddcom.leggiEsatto(chiave);
    if (rc == 0 || pds::lettera(ctx->busta, sb::SB_AGGIORNATA) == 'S' || ctx->solaLettura != 0)
        return 0;
    if (rc == isam::ENOREC)
        sbErroreSub(
            fmt::format("Attenzione !! Tabella Addiz. Comunale non presente per l'anno "
                        "contabile <{}>",
                        anno));
    else
        sbErroreSub(fmt::format("Errore <{}> in lettura archivio : /usr/base/addcom", rc));
    return 1;
}

void sbCaricaTabelleAnnoSub(CalcoloBustaSubContext* ctx, const char* altriDati) {
    *pds::posto(ctx->busta, sb::SB_DETRAZIONI_ANAGRAFICA) =
        pds::lettera(ctx->anagrafica, sd::SD_DETRAZIONI_GIORNI);
    std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
    if (fnLeggiTabellaDetrazioniSub(ctx, tabella.data(), altriDati, 0) != 0) return;
    caricaTabellaINAIL(ctx);
    caricaTabe(ctx);
    const pds::Campo* d[] = {&dz::DZ_DETRAZIONE_80, &dz::DZ_DETRAZIONE_210, &dz::DZ_DETRAZIONE_3,
                             &dz::DZ_DETRAZIONE_10, &dz::DZ_DETRAZIONE_17};
    for (int i = 0; i < 5; ++i)
        ctx->importiDetrazioniD[i] = pds::dec(tabella.data(), *d[i]);
    if (fnLeggiTabellaDetrazioniSub(ctx, tabella.data(), altriDati, 1) != 0) return;
    for (int i = 0; i < 10; ++i) {
        ctx->importiDetrazioniI[i] = pds::dec(tabella.data(), dz::DZ_AMPIEZZA, i);
        ctx->importiDetrazioniI[10 + i] = pds::dec(tabella.data(), dz::DZ_ALIQUOTA, i);
    }
    caricaContratto(ctx);
}

char fnOpzioneTabellaGeneraleSub(const pds::Campo& campo) {
    std::vector<char> tabe(st::tracciato.lunghezza, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABE, "/usr/sub/base/tabe", tabe.data(),
                                            0) < 1)
        return ' ';
    return pds::lettera(tabe.data(), campo);
}

}  // namespace kal::collab
