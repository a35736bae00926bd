#include "payslip_engine/causali/contributo_cigs_apprendisti.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace tq = pds::tabqu;
namespace rcb = pds::riga_causale_busta;
using core::Dec;

constexpr int LOG_APCIGS = 94;
constexpr int LOG_APCIG1 = 133;
constexpr int PROSEGUI = 1;
constexpr int FERMA = 2;
constexpr int SALTA = 3;

// The payslip walk's answer when the archive cannot be opened.
constexpr int ARCHIVIO_NON_APERTO = -1;

const char* const AVVISO_PROFESSIONALIZZANTE_2015 =
    "Il dipendente \xe8 un apprendista professionalizzante. Se occupato presso aziende inquadrate "
    "in uno dei seguenti settori:\n  -Industria\n  -Edilizia Industria e artigianato\n  -Lapidei "
    "Industria e artigianato\noccorre regolarizzare la contribuzione pregressa da settembre a "
    "dicembre 2015 versando l\x92"
    "aliquota CIG in applicazione del messaggio INPS n.24/2016. \n"
    "Prima di elaborare la busta, verificare quanto sopra ed eventualmente associare al dipendente "
    "una nuova qualifica con riferimento alla tabella identificativo settore da 93 a 97.";
const char* const AVVISO_QUALIFICATO_2015 =
    "Il dipendente \xe8 un apprendista qualificato ('Qualifica assicurativa' = W/R). Se occupato "
    "presso aziende inquadrate in uno dei seguenti settori:\n  -Industria \n  -Edilizia Industria "
    "e artigianato\n  -Lapidei Industria e artigianato\noccorre regolarizzare la contribuzione "
    "pregressa da settembre a dicembre 2015 versando l\x92"
    "aliquota CIG/CIGS in applicazione del "
    "messaggio INPS n.24/2016.\nPrima di elaborare la busta, verificare quanto sopra ed "
    "eventualmente associare al dipendente una nuova qualifica con riferimento alla tabella "
    "identificativo settore 98.";
const char* const AVVISO_PROFESSIONALIZZANTE_GENNAIO =
    "Il dipendente \xe8 un apprendista professionalizzante. Se occupato presso aziende inquadrate "
    "in uno dei seguenti settori:\n  -Industria\n  -Edilizia Industria e artigianato\n  -Lapidei "
    "Industria e artigianato\nPrima di elaborare la busta, associare al dipendente una nuova "
    "qualifica con riferimento alla tabella identificativo settore da 93 a 97.";
const char* const AVVISO_QUALIFICATO_GENNAIO =
    "Il dipendente \xe8 un apprendista qualificato ('Qualifica assicurativa' = W/R). Se occupato "
    "presso aziende inquadrate in uno dei seguenti settori:\n  -Industria \n  -Edilizia Industria "
    "e artigianato\n  -Lapidei Industria e artigianato\nPrima di elaborare la busta, associare al "
    "dipendente una nuova qualifica con riferimento alla tabella identificativo settore 98.";

bool principale(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
}

bool aggiuntivaN(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A' && pds::intero(busta, bu::BU_NUMERO) == 0 &&
           pds::lettera(busta, bu::BU_BASE_N) == 'N';
}

// The employee's qualification by its code (the row that applies to every date).
bool qualificaDipendente(const char* anagrafica, std::vector<char>& q) {
    q.assign(DIMENSIONE_RECORD, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(anagrafica, di::DIP_QUALIFICA), 0, '2',
                                               "/usr/pag/base/tabqu", q.data(), 0) == 1;
}

bool professionalizzante(const char* qualifica, const char* anagrafica) {
    const std::string_view classe = pds::testo(qualifica, tq::TQ_70);
    const std::string_view codice = pds::testo(anagrafica, di::DIP_CATEGORIA);
    return (classe == "A1" || classe == "A2") && (codice == "PB" || codice == "M1");
}

bool qualificatoWR(const char* qualifica) {
    const char t = pds::lettera(qualifica, tq::TQ_TIPO_QUALIFICA);
    return t == 'W' || t == 'R';
}

bool aliquotaSupplementare09(const CalcoloBustaContext* ctx) {
    return pds::dec(ctx->datiSupplementariDipendente, pds::dipa::DA_ALIQUOTA_APPRENDISTI) ==
           *Dec::daTesto("0.9");
}

bool fascia(const char* qualifica, int da, int a) {
    const int f = pds::intero(qualifica, tq::TQ_FASCIA);
    return f >= da && f <= a;
}

// The CIGS employee rate of the sector element of the qualification in force at the payslip date;
// false when there is none.
bool aliquotaSettore(const char* qualifica, const char* busta, Dec& aliquota) {
    std::vector<char> elemento(labor::files::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
    if (labor::files::fnLAVTrovaDecorrenzaW32(pds::intero(qualifica, tq::TQ_SETTORE),
                                              pds::intero(qualifica, tq::TQ_FASCIA),
                                              pds::posto(busta, bu::BU_DATA), elemento.data()) < 0)
        return false;
    aliquota = pds::dec(elemento.data(), pds::idsett::IS_ALIQUOTA_CIGS_DIPENDENTE);
    return true;
}

void cancellaLog(CalcoloBustaContext* ctx, int campo) {
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), campo);
}

LogCalcoliArg testo(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The amount on the row of the personalisation (unit amount, quantity 1, the amount rounded to
// the currency through the log, negated on a row that withholds), or, when zero, the rows of the
// personalisation removed.
void sbImpostaRigaImportoPersonalizzazione(CalcoloBustaContext* ctx, const char* importo,
                                           const char* personalizzazione, int campo) {
    if (Dec::carica(importo, 7).zero()) {
        // The rows in use are counted first: a removed row is cleared, not moved.
        int usate = 0;
        while (usate < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, usate) != 0)
            ++usate;
        bool tolta = false;
        for (int n = 0; n < usate; ++n)
            if (pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) == personalizzazione) {
                fnEliminaRigaCausale(ctx, n);
                tolta = true;
            }
        if (tolta) sbCompattaRigheCausali(ctx);
        return;
    }
    int n = -1;
    if (fnInserisciCausalePersonalizzazione(ctx, personalizzazione, &n, 6) != 1 || n < 0) return;
    char* r = riga(ctx, n);
    char valore[7];
    std::memcpy(valore, importo, 7);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec::carica(valore, 7));
    pds::setDec(r, rcb::RCB_ORE, Dec::daIntero(1));
    ArrotondLire_Euro_log(ctx, campo, "", valore, testo(""), 0, valoriModulo().flagValuta);
    Dec a = Dec::carica(valore, 7);
    if (pds::lettera(r, rcb::RCB_SEGNO) == '-') a = -a;
    pds::setDec(r, rcb::RCB_IMPORTO, a);
}

// The contribution: the period's taxable pay at the rate, logged, on the row (or the row removed
// and the log cleared when it is zero).
void contributo(CalcoloBustaContext* ctx, Dec totale, Dec aliquota, const char* descrizione,
                const char* personalizzazione, int campo) {
    char t[7], p[7], c[7] = {};
    totale.salva(t, 7);
    aliquota.salva(p, 7);
    perc_dec_log(ctx, campo, "", t, testo(descrizione), p, testo("% Cigs c/dip"), c, testo(""));
    sbImpostaRigaImportoPersonalizzazione(ctx, c, personalizzazione, campo);
    if (Dec::carica(c, 7).zero()) cancellaLog(ctx, campo);
}

// ---- the taxable pay of the period ----

struct Imponibili {
    CalcoloBustaContext* ctx;
    const char* anagrafica;
    bool conCategoria;  // 2018: the apprenticeship code also makes a payslip count
    int campo;
    Dec totale;
};

std::string descrizioneBusta(const char* busta) {
    char mese[32] = {};
    sbNomeMese(pds::intero(busta, bu::BU_MESE), mese);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char lettera = pds::lettera(busta, bu::BU_SOTTOGENERE);
    const char* nome = lettera == 'T'   ? "Tredicesima"
                       : lettera == 'Q' ? "Quattordicesima"
                       : lettera == 'D' ? "Quindicesima"
                       : lettera == 'S' ? "Sedicesima"
                                        : nullptr;
    char t[128];
    if (genere == 'A' && pds::intero(busta, bu::BU_NUMERO) == 0 && nome != nullptr)
        std::snprintf(t, sizeof t, "Imponibile INPS busta %s %04d %s", mese, anno, nome);
    else
        std::snprintf(t, sizeof t, "Imponibile INPS busta %s %04d tipo %c %d", mese, anno, genere,
                      pds::intero(busta, bu::BU_NUMERO));
    return t;
}

int sommaImponibileApprendista(char* busta, void* dati) {
    auto& x = *static_cast<Imponibili*>(dati);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const bool cil = genere == 'C' || genere == 'I' || genere == 'L';
    std::vector<char> q(DIMENSIONE_RECORD, '\0');
    std::vector<char> altri;
    int chiave = 1;
    int codice = 0;
    if (cil) {
        pds::setData(q.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA_CIL));
        codice = pds::intero(busta, bu::BU_QUALIFICA_CIL);
    } else {
        pds::setData(q.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
        codice = pds::intero(busta, bu::BU_QUALIFICA);
        // The sector element of the payslip's adjustment data goes with the read.
        std::vector<char> nc(2 * DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 0) == 0 &&
            pds::intero(nc.data(), ab::AB_NC_SETTORE) != 0) {
            pds::setIntero(q.data(), tq::TQ_NC_SETTORE, pds::intero(nc.data(), ab::AB_NC_SETTORE));
            pds::setIntero(q.data(), tq::TQ_NC_FASCIA, pds::intero(nc.data(), ab::AB_NC_FASCIA));
            chiave = 3;
        }
        if (x.conCategoria) {
            altri.assign(2 * DIMENSIONE_RECORD, '\0');
            if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), 1, 0) != 0)
                altri.clear();
        }
    }
    if (labor::svc4::LeggiArchivioLire_Euro(codice, chiave, '2', "/usr/pag/base/tabqu", q.data(),
                                            0) != 1)
        return PROSEGUI;
    bool conta = qualificatoWR(q.data());
    if (!conta && x.conCategoria) {
        const std::string_view categoria =
            cil ? pds::testo(x.anagrafica, di::DIP_CATEGORIA)
                : (altri.empty() ? std::string_view() : pds::testo(altri.data(), ab::AB_CATEGORIA));
        conta = categoria == "PB" || categoria == "M1";
    }
    if (!conta) return PROSEGUI;
    char totale[7], importo[7];
    x.totale.salva(totale, 7);
    std::memcpy(importo,
                pds::posto(busta, cil ? bu::BU_IMPORTO_CESSAZIONE : bu::BU_IMPONIBILE_CONTRIBUTI),
                7);
    const std::string d = descrizioneBusta(busta);
    piu_dec_log(x.ctx, x.campo, "", totale, testo(""), importo, testo(d.c_str()), totale,
                testo(""));
    x.totale = Dec::carica(totale, 7);
    return PROSEGUI;
}

void imponibili(CalcoloBustaContext* ctx, const char* anagrafica, int anno, int primo, int ultimo,
                bool conCategoria, int campo, char* totale) {
    Imponibili x{ctx, anagrafica, conCategoria, campo, Dec{}};
    if (labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, primo, pds::intero(anagrafica, di::DIP_NUMERO), "ABCIL", 0, ultimo, ' ', 0, 0,
            sommaImponibileApprendista, &x) == ARCHIVIO_NON_APERTO)
        sbErroreAperturaArchivio("buste", isam::get_iserrno());
    x.totale.salva(totale, 7);
}

void avviso(CalcoloBustaContext* ctx, const char* testoAvviso) {
    fnMessaggioBusta(10, 11, 0, 12, testoAvviso);
    ctx->integrazioneSalariale.avvisoApprendistiCigs = 1;
}

bool settore93a97(const char* qualifica) {
    const int s = pds::intero(qualifica, tq::TQ_SETTORE);
    return s >= 93 && s <= 97;
}

// The September-December 2015 total for the notices only: its log steps are not kept.
Dec totaleSettDic2015(CalcoloBustaContext* ctx) {
    char t[7];
    sbImponibiliApprendistiSettDic2015(ctx, t);
    cancellaLog(ctx, LOG_APCIGS);
    return Dec::carica(t, 7);
}

int fnCallbackBustaSegnalata(char* busta, void* trovata) {
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') return SALTA;
    *static_cast<bool*>(trovata) = true;
    return FERMA;
}

}  // namespace

void sbImponibiliApprendistiSettDic2015(CalcoloBustaContext* ctx, char* totale) {
    imponibili(ctx, ctx->anagraficaDipendente, 2015, 9, 12, false, LOG_APCIGS, totale);
}

void sbImponibiliApprendistiGenGiu2018(CalcoloBustaContext* ctx, const char* anagrafica,
                                       const char* /*busta*/, char* totale) {
    imponibili(ctx, anagrafica, 2018, 1, 6, true, LOG_APCIG1, totale);
}

int fnEsisteBustaSegnalataPeriodo(int dipendente, int anno, int primo, int ultimo) {
    bool trovata = false;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, primo, dipendente, "B", 0, ultimo, ' ',
                                                       0, 0, fnCallbackBustaSegnalata, &trovata);
    return trovata ? 1 : 0;
}

int fnCausalePresenteBustePeriodo(CalcoloBustaContext* ctx, int anno, int primo, int ultimo,
                                  const char* personalizzazione) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return 0;
    }
    const std::string_view cercata(personalizzazione);
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    std::vector<char> causali(2 * DIMENSIONE_RECORD, '\0');
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    for (int mese = primo; mese <= ultimo; ++mese) {
        std::fill(b.begin(), b.end(), '\0');
        pds::setLettera(b.data(), bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE,
                       pds::intero(ctx->anagraficaDipendente, di::DIP_NUMERO));
        pds::setIntero(b.data(), bu::BU_MESE, mese);
        pds::setLettera(b.data(), bu::BU_GENERE, 'B');
        pds::setIntero(b.data(), bu::BU_NUMERO, 0);
        if (buste.leggiEsatto(b) != 0) continue;
        if (labor::files::fnLAVLeggiRecordCausaleW32(b.data(), causali.data(), 1, 0) != 0) continue;
        for (int k = 0; k < pds::cbuste::CB_CODICE.ripetizioni; ++k) {
            const int codice = pds::intero(causali.data(), pds::cbuste::CB_CODICE, k);
            if (codice == 0) break;
            if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa",
                                                    definizione.data(), 1) < 1)
                continue;
            if (pds::testo(definizione.data(), pds::causa::CA_CLASSE).substr(0, cercata.size()) ==
                cercata)
                return 1;
        }
    }
    return 0;
}

void sbCalcolaContributoCigsApprendisti2015(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* an = ctx->anagraficaDipendente;
    if (pds::intero(busta, bu::BU_ANNO) != 2016) return;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool considerata =
        (mese == 2 && principale(busta)) ||
        (mese == 3 && principale(busta) &&
         fnCausalePresenteBustePeriodo(ctx, 2016, 2, 2, "APCIGS") == 0) ||
        (mese == 2 && aggiuntivaN(busta) &&
         fnEsisteBustaSegnalataPeriodo(pds::intero(an, di::DIP_NUMERO), 2015, 9, 12) == 1);
    const bool avvisato = ctx->integrazioneSalariale.avvisoApprendistiCigs != 0;
    std::vector<char> q;
    if (!considerata) {
        // January's notices, once per calculation.
        if (mese != 1 || !principale(busta) || avvisato || !qualificaDipendente(an, q)) return;
        if (professionalizzante(q.data(), an)) {
            if (!settore93a97(q.data())) avviso(ctx, AVVISO_PROFESSIONALIZZANTE_GENNAIO);
        } else if (qualificatoWR(q.data()) && pds::intero(q.data(), tq::TQ_SETTORE) != 98 &&
                   !totaleSettDic2015(ctx).zero()) {
            avviso(ctx, AVVISO_QUALIFICATO_GENNAIO);
        }
        return;
    }
    if (!qualificaDipendente(an, q)) return;
    const bool professionale = professionalizzante(q.data(), an);
    const bool dovuto =
        (professionale && pds::intero(q.data(), tq::TQ_SETTORE) == 97 && fascia(q.data(), 1, 7)) ||
        (qualificatoWR(q.data()) && pds::intero(q.data(), tq::TQ_SETTORE) == 98 &&
         fascia(q.data(), 9, 9)) ||
        aliquotaSupplementare09(ctx);
    Dec totale;
    if (dovuto) {
        cancellaLog(ctx, LOG_APCIGS);
        char t[7];
        sbImponibiliApprendistiSettDic2015(ctx, t);
        totale = Dec::carica(t, 7);
        if (totale.zero()) {
            cancellaLog(ctx, LOG_APCIGS);
            return;
        }
        Dec aliquota;
        if (aliquotaSupplementare09(ctx))
            aliquota = *Dec::daTesto("0.3");
        else if (!aliquotaSettore(q.data(), busta, aliquota))
            aliquota = Dec{};
        contributo(ctx, totale, aliquota, "Totale imponibili Sett-Dic", "APCIGS", LOG_APCIGS);
    }
    if (avvisato) return;
    if (!dovuto) totale = totaleSettDic2015(ctx);
    if (totale.zero()) return;
    if (professionale) {
        if (!settore93a97(q.data())) avviso(ctx, AVVISO_PROFESSIONALIZZANTE_2015);
    } else if (qualificatoWR(q.data()) && pds::intero(q.data(), tq::TQ_SETTORE) != 98) {
        avviso(ctx, AVVISO_QUALIFICATO_2015);
    }
}

void sbCalcolaContributoCigsApprendisti2018(CalcoloBustaContext* ctx, const char* anagrafica,
                                            const char* busta) {
    if (pds::intero(busta, bu::BU_ANNO) != 2018) return;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool considerata =
        (mese == 7 && principale(busta)) ||
        (mese == 8 && principale(busta) &&
         fnCausalePresenteBustePeriodo(ctx, 2018, 7, 7, "APCIG1") == 0) ||
        ((mese == 7 || mese == 8) && aggiuntivaN(busta) &&
         fnEsisteBustaSegnalataPeriodo(pds::intero(anagrafica, di::DIP_NUMERO), 2018, 1, 6) == 1);
    if (!considerata) return;
    std::vector<char> q;
    if (!qualificaDipendente(anagrafica, q)) return;
    const int settore = pds::intero(q.data(), tq::TQ_SETTORE);
    const bool dovuto = (professionalizzante(q.data(), anagrafica) &&
                         (settore == 121 || settore == 122) && fascia(q.data(), 1, 7)) ||
                        (qualificatoWR(q.data()) && settore == 98 && fascia(q.data(), 11, 12)) ||
                        aliquotaSupplementare09(ctx);
    if (!dovuto) return;
    cancellaLog(ctx, LOG_APCIG1);
    char t[7];
    sbImponibiliApprendistiGenGiu2018(ctx, anagrafica, busta, t);
    const Dec totale = Dec::carica(t, 7);
    Dec aliquota;
    if (!totale.zero() && aliquotaSettore(q.data(), busta, aliquota)) {
        contributo(ctx, totale, aliquota, "Totale imponibili Gennaio-Giugno", "APCIG1", LOG_APCIG1);
        return;
    }
    char zero[7] = {};
    sbImpostaRigaImportoPersonalizzazione(ctx, zero, "APCIG1", LOG_APCIG1);
    cancellaLog(ctx, LOG_APCIG1);
}

}  // namespace kal::payslip
