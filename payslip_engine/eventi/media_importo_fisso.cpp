#include "payslip_engine/eventi/media_importo_fisso.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/giorni_prospetto_congedo.hpp"
#include "payslip_engine/eventi/retribuzione_teorica.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace di = pds::dip;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dt = pds::ditte;
namespace pm = pds::prospetto_malattia;
namespace tr = pds::tele_r;
using core::Dec;
using valori::dividi;

constexpr int DIMENSIONE = 2048;

// The theoretical pay of the base payslips of a month, gathered for the average.
struct TeoricaMese {
    const char* periodo;
    const char* ditta;
    const char* anagrafica;
    std::vector<char> uscita = std::vector<char>(DIMENSIONE, '\0');
};

int visitaTeorica(char* busta, void* dati) {
    auto* t = static_cast<TeoricaMese*>(dati);
    std::vector<char> causali(DIMENSIONE, '\0');
    const bool conVoci = labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) == 0;
    sbRetribuzioneTeoricaMensile(t->periodo, t->ditta, t->anagrafica, busta, t->uscita.data(),
                                 conVoci ? causali.data() : nullptr);
    return 1;
}

std::string percorsoTeleR(const CalcoloBustaContext* ctx) {
    char percorso[40];
    std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/tele_r",
                  pds::intero(ctx->recordDitta, dt::DT_DITTA));
    return percorso;
}

void erroreTeleR(const isam::ArchivioAperto& teleR) {
    char testo[80];
    std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: tele_r", teleR.errore());
    sbErroreBusta(99, testo);
}

// The worker's "RC" declaration records of month (a, m) under the company's INPS position
// `posizione`, each handed to `visita` with the record and its key.
template <class Visita>
void denunceMese(isam::ArchivioAperto& teleR, int a, int m, int posizione, const char* anagrafica,
                 CalcoloBustaContext* ctx, Visita visita) {
    std::vector<char> r(static_cast<std::size_t>(teleR.lunghezzaRecord()), '\0');
    std::memcpy(pds::posto(r.data(), tr::TR_TIPO), "RC", 2);
    pds::setIntero(r.data(), tr::TR_MESE, m);
    pds::setIntero(r.data(), tr::TR_ANNO, a);
    std::memset(pds::posto(r.data(), tr::TR_POSIZIONE), ' ', tr::TR_POSIZIONE.lunghezza);
    fnImpostaMatricolaInps(ctx->recordDitta, posizione, r.data());
    std::memcpy(pds::posto(r.data(), tr::TR_LAVORATORE),
                pds::posto(anagrafica, di::DIP_CODICE_LAVORATORE), tr::TR_LAVORATORE.lunghezza);
    std::vector<char> chiave(r.begin(), r.begin() + tr::TR_PROGRESSIVO.offset);
    const std::string_view posizioneInps(pds::posto(chiave.data(), tr::TR_POSIZIONE),
                                         tr::TR_POSIZIONE.lunghezza);
    const std::string_view lavoratore(pds::posto(chiave.data(), tr::TR_LAVORATORE),
                                      tr::TR_LAVORATORE.lunghezza);
    for (int rc = teleR.leggiDaChiave(r); rc == 0; rc = teleR.leggiSuccessivo(r)) {
        if (pds::testo(r.data(), tr::TR_TIPO) != "RC" || pds::intero(r.data(), tr::TR_ANNO) != a ||
            pds::intero(r.data(), tr::TR_MESE) != m ||
            pds::testo(r.data(), tr::TR_POSIZIONE) != posizioneInps ||
            pds::testo(r.data(), tr::TR_LAVORATORE) != lavoratore)
            break;
        visita(r.data(), chiave.data());
    }
}

void impostaPeriodo(char* periodo, const CalcoloBustaContext* ctx, int anno, int mese) {
    pds::setIntero(periodo, pds::parametri::PAR_ANNO, anno);
    pds::setIntero(periodo, pds::parametri::PAR_MESE, mese);
    pds::setIntero(periodo, pds::parametri::PAR_AZIENDA,
                   pds::intero(ctx->recordDitta, dt::DT_DITTA));
}

// The walk of the base payslips of the month before the leave.
struct MesePrecedente {
    CalcoloBustaContext* ctx;
    char* prospetto;
    const char* anagrafica;
    const char* periodo;
};

int visitaMesePrecedente(char* busta, void* dati) {
    auto* p = static_cast<MesePrecedente*>(dati);
    std::vector<char> causali(DIMENSIONE, '\0');
    const bool conVoci = labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) == 0;
    char lordo[7];
    valori::scrivi(lordo, pds::dec(p->prospetto, pm::PM_LORDO_RIFERIMENTO));
    if (conVoci) {
        std::vector<char> d(DIMENSIONE, '\0');
        for (int i = 0; i < 40; ++i) {
            const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
            if (codice == 0) break;
            if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", d.data(),
                                                    1) == 1 &&
                pds::lettera(d.data(), ca::CA_RETRIBUZIONE_ORDINARIA) == '1')
                valori::aggiungi(lordo, pds::dec(causali.data(), cb::CB_IMPORTO, i));
        }
    }
    const bool dichiarata = fnSommaRetribuzioneTeleR(busta, p->anagrafica, lordo, 0, p->ctx) == 1;
    if (!dichiarata) {
        std::vector<char> uscita(DIMENSIONE, '\0');
        sbRetribuzioneTeoricaMensile(p->periodo, p->ctx->recordDitta, p->anagrafica, busta,
                                     uscita.data(), conVoci ? causali.data() : nullptr);
        valori::aggiungi(lordo, pds::dec(uscita.data(), tr::TR_RETRIBUZIONE_TEORICA));
    }
    pds::setDec(p->prospetto, pm::PM_LORDO_RIFERIMENTO, valori::leggi(lordo));
    // The month's declared pay ends the walk.
    return dichiarata ? 2 : 1;
}

}  // namespace

int fnRetribuzioneMesiDenunce(const char* anagrafica, char* importo, int anno, int mese,
                              int* contatore, int posizione, CalcoloBustaContext* ctx) {
    isam::ArchivioAperto teleR(percorsoTeleR(ctx).c_str(), 'r', 'm');
    if (!teleR) {
        erroreTeleR(teleR);
        return 0;
    }
    int esito = 0;
    int a = anno - 1;
    int m = mese;
    while (a < anno || m < mese) {
        denunceMese(teleR, a, m, posizione, anagrafica, ctx,
                    [&](const char* r, const char* chiave) {
                        if (fnIsMeseDenunciaUtile(a, m, chiave, ctx) == 1) {
                            ++*contatore;
                            valori::aggiungi(importo, pds::dec(r, tr::TR_RETRIBUZIONE_TEORICA));
                            esito = 1;
                        } else {
                            *contatore = 0;
                            valori::scrivi(importo, Dec{});
                            esito = 0;
                        }
                    });
        if (++m > 12) {
            m = 1;
            ++a;
        }
    }
    return esito;
}

int fnSommaRetribuzioneTeleR(const char* busta, const char* anagrafica, char* importo, int,
                             CalcoloBustaContext* ctx) {
    isam::ArchivioAperto teleR(percorsoTeleR(ctx).c_str(), 'r', 'm');
    if (!teleR) {
        erroreTeleR(teleR);
        return 0;
    }
    int trovata = 0;
    denunceMese(teleR, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                pds::intero(busta, bu::BU_POSIZIONE_INPS), anagrafica, ctx,
                [&](const char* r, const char*) {
                    valori::aggiungi(importo, pds::dec(r, tr::TR_RETRIBUZIONE_TEORICA));
                    trovata = 1;
                });
    return trovata;
}

void sbRetribuzioneMesePrecedente(char* prospetto, const char* anagrafica,
                                  CalcoloBustaContext* ctx) {
    char* s = prospetto;
    pds::setDec(s, pm::PM_LORDO_RIFERIMENTO, Dec{});
    int anno = pds::intero(s, pm::PM_ANNO_CALENDARIO);
    int mese = pds::intero(s, pm::PM_MESE_CALENDARIO) - 1;
    if (mese == 0) {
        mese = 12;
        --anno;
    }
    char periodo[512] = {};
    impostaPeriodo(periodo, ctx, anno, mese);
    MesePrecedente p{ctx, s, anagrafica, periodo};
    const int dipendente = pds::intero(s, pm::PM_DIPENDENTE);
    if (labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, mese, dipendente, "B", 0, mese, ' ', 0, 0, &visitaMesePrecedente, &p) > 0)
        return;
    // No payslip the month before the leave: the theoretical pay of the reference month's.
    anno = pds::intero(s, pm::PM_ANNO_RIFERIMENTO);
    mese = pds::intero(s, pm::PM_MESE_RIFERIMENTO);
    impostaPeriodo(periodo, ctx, anno, mese);
    TeoricaMese t{periodo, ctx->recordDitta, anagrafica};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "B", 0, mese, ' ', 0,
                                                       0, &visitaTeorica, &t);
    pds::setDec(s, pm::PM_LORDO_RIFERIMENTO,
                pds::dec(t.uscita.data(), tr::TR_RETRIBUZIONE_TEORICA));
}

void sbMediaAnnuaImportoFisso(char* prospetto, const char* anagrafica, CalcoloBustaContext* ctx,
                              const char* qualifica, const char* tabellaIndennita) {
    char* s = prospetto;
    if (pds::lettera(s, pm::PM_GIORNI_COME_REGISTRATI) == 'S') return;
    char totale[7];
    valori::scrivi(totale, Dec{});
    int mesi = 0;
    if (fnRetribuzioneMesiDenunce(anagrafica, totale, pds::intero(s, pm::PM_ANNO_CALENDARIO),
                                  pds::intero(s, pm::PM_MESE_CALENDARIO), &mesi,
                                  pds::intero(s, pm::PM_POSIZIONE_INPS), ctx) != 1) {
        // No declared month: the theoretical pay of the reference month's payslips, over one month.
        const int anno = pds::intero(s, pm::PM_ANNO_RIFERIMENTO);
        const int mese = pds::intero(s, pm::PM_MESE_RIFERIMENTO);
        char periodo[512] = {};
        impostaPeriodo(periodo, ctx, anno, mese);
        TeoricaMese t{periodo, ctx->recordDitta, anagrafica};
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese,
                                                           pds::intero(s, pm::PM_DIPENDENTE), "B",
                                                           0, mese, ' ', 0, 0, &visitaTeorica, &t);
        valori::scrivi(totale, pds::dec(t.uscita.data(), tr::TR_RETRIBUZIONE_TEORICA));
        mesi = 1;
    }
    pds::setDec(s, pm::PM_TOTALE_DENUNCE, valori::leggi(totale));
    // The additional pays the company gives and the employee accrues.
    const char* d = ctx->recordDitta;
    int mensilita = 0;
    const std::pair<const pds::Campo*, const pds::Campo*> coppie[] = {
        {&dt::DT_TREDICESIMA, &di::DIP_TREDICESIMA},
        {&dt::DT_QUATTORDICESIMA, &di::DIP_QUATTORDICESIMA},
        {&dt::DT_QUINDICESIMA, &di::DIP_QUINDICESIMA},
        {&dt::DT_SEDICESIMA, &di::DIP_SEDICESIMA}};
    for (const auto& [ditta, dipendente] : coppie)
        if (pds::lettera(d, *ditta) == 'S' && pds::lettera(anagrafica, *dipendente) == 'S')
            ++mensilita;
    pds::setIntero(s, pm::PM_MESI_DENUNCE, mesi);
    pds::setIntero(s, pm::PM_NUMERO_MENSILITA, mensilita);
    const Dec lordo = dividi(valori::leggi(totale), Dec::daIntero(mesi));
    pds::setDec(s, pm::PM_LORDO_RIFERIMENTO, lordo);
    const Dec aggiuntive = dividi(lordo, Dec::daIntero(12)) * Dec::daIntero(mensilita);
    pds::setDec(s, pm::PM_MENSILITA_MESE, aggiuntive);
    const int divisore = fnQualificaAGiorniProspetto(ctx, qualifica, tabellaIndennita) ? 26 : 30;
    pds::setIntero(s, pm::PM_DIVISORE_MENSILE, divisore);
    pds::setDec(s, pm::PM_DIVISORE_GIORNALIERO, Dec::daIntero(divisore));
    pds::setDec(s, pm::PM_DIVISORE_MENSILITA, Dec::daIntero(divisore));
    pds::setDec(s, pm::PM_RETRIBUZIONE_GIORNALIERA, dividi(lordo, Dec::daIntero(divisore)));
    pds::setDec(s, pm::PM_MENSILITA_GIORNALIERE, dividi(aggiuntive, Dec::daIntero(divisore)));
}

}  // namespace kal::payslip
