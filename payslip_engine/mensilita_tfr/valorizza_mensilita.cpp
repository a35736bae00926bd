#include "payslip_engine/mensilita_tfr/valorizza_mensilita.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/mensilita_tfr/importi_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/ratei_mensilita.hpp"
#include "payslip_engine/mensilita_tfr/regole_mensilita.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dd = pds::dipd;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace nu = pds::numerica;

char byteDi(const char* r, const pds::Campo& c) {
    return pds::lettera(r, c);
}

LogCalcoliArg testoLog(const std::string& t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t.c_str());
}

// The pay of an item name or option letter: 0 the 13th ... 3 the 16th, -1 none.
int mensilitaDi(const char* causale, char opzione) {
    const std::string_view c = causale != nullptr ? std::string_view(causale).substr(0, 5) : "";
    if (c == "TREDI" || opzione == 'T') return 0;
    if (c == "QUATT" || opzione == 'Q') return 1;
    if (c == "QUIND" || opzione == 'D') return 2;
    if (c == "SEDIC" || opzione == 'S') return 3;
    return -1;
}

const pds::Campo* const PAGA_DITTA[4] = {&dt::DT_TREDICESIMA, &dt::DT_QUATTORDICESIMA,
                                         &dt::DT_QUINDICESIMA, &dt::DT_SEDICESIMA};
const pds::Campo* const PAGA_DIPENDENTE[4] = {&di::DIP_TREDICESIMA, &di::DIP_QUATTORDICESIMA,
                                              &di::DIP_QUINDICESIMA, &di::DIP_SEDICESIMA};
const pds::Campo* const ULTIMO_MESE[4] = {&dt::DT_FINE_MATURAZIONE_13, &dt::DT_FINE_MATURAZIONE_14,
                                          &dt::DT_FINE_MATURAZIONE_15, &dt::DT_FINE_MATURAZIONE_16};
constexpr char LETTERE[4] = {'T', 'Q', 'D', 'S'};

bool cessataPrimaDelMese(const char* busta) {
    const core::DataCivile c = core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    return c.anno != 0 && (c.anno < anno || (c.anno == anno && c.mese < mese));
}

struct Ratei {
    Dec pa, pn, fa, fn;
};

}  // namespace

void sbTogliRateiBusteMeseCessazione(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    const char* d = ctx->recordDitta;
    const core::DataCivile c = core::dataDaNumero(pds::data(busta, bu::BU_DATA_CESSAZIONE));
    bool togli[4];
    togli[0] = fnMeseCessazioneNonMaturato(ctx, byteDi(d, dt::DT_MATURAZIONE_TREDICESIMA)) != 0;
    togli[1] = fnMeseCessazioneNonMaturato(ctx, byteDi(d, dt::DT_MATURAZIONE_QUATTORDICESIMA)) != 0;
    togli[2] = togli[3] = c.giorno < 15;
    if (!togli[0] && !togli[1] && !togli[2]) return;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreAperturaArchivio("buste", buste.errore());
        return;
    }
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
    const std::span<char> immagine(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, c.anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), bu::BU_MESE, c.mese);
    pds::setLettera(r.data(), bu::BU_GENERE, 'B');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    MensilitaAggiuntiveContesto& m = ctx->mensilitaAggiuntive;
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        const char* t = r.data();
        if (pds::lettera(t, bu::BU_TIPO) != 'B') break;
        const int anno = pds::intero(t, bu::BU_ANNO);
        if (anno > annoBusta || (anno == annoBusta && pds::intero(t, bu::BU_MESE) > c.mese)) break;
        if (pds::intero(t, bu::BU_DIPENDENTE) != pds::intero(busta, bu::BU_DIPENDENTE) ||
            pds::lettera(t, bu::BU_GENERE) != 'B')
            continue;
        char altri[DIMENSIONE_RECORD] = {};
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(t, altri, 1, 1) != 0) continue;
        const bool partTime = byteDi(t, bu::BU_PART_TIME) == 'P';
        const Dec assenza = pds::dec(t, bu::BU_TRATTENUTA_TREDICESIMA);
        for (int k = 0; k < 4; ++k) {
            if (!togli[k]) continue;
            const Dec q = pds::dec(altri, ab::AB_IMPORTI_CONTATI, k);
            int32_t& mesi = partTime ? m.mesiPartTime[k] : m.mesiTempoPieno[k];
            if (!q.zero()) --mesi;
            char* maturato = partTime ? m.maturatoPartTime[k] : m.maturatoTempoPieno[k];
            char* nonMaturato = partTime ? m.nonMaturatoPartTime[k] : m.nonMaturatoTempoPieno[k];
            scrivi(maturato, leggi(maturato) - q);
            scrivi(nonMaturato, leggi(nonMaturato) - assenza);
        }
    }
}

int fnLeggiUltimaBustaBaseMese(const CalcoloBustaContext* ctx, char* record) {
    const char* busta = ctx->recordBusta;
    // Without a base payslip the record holds the current payslip's key.
    std::memcpy(record, busta, static_cast<std::size_t>(bu::BU_NUMERO.offset + 2));
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return 0;
    std::vector<char> r(
        std::max<std::size_t>(static_cast<std::size_t>(buste.lunghezzaRecord()), DIMENSIONE_RECORD),
        '\0');
    const std::span<char> immagine(r.data(), static_cast<std::size_t>(buste.lunghezzaRecord()));
    std::memcpy(r.data(), busta, static_cast<std::size_t>(bu::BU_GENERE.offset));
    pds::setLettera(r.data(), bu::BU_GENERE, 'B');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    bool trovata = false;
    for (int rc = buste.leggiDaChiave(immagine); rc == 0; rc = buste.leggiSuccessivo(immagine)) {
        if (std::memcmp(r.data(), busta, static_cast<std::size_t>(bu::BU_GENERE.offset)) != 0 ||
            pds::lettera(r.data(), bu::BU_GENERE) != 'B')
            break;
        std::memcpy(record, r.data(), DIMENSIONE_RECORD);
        trovata = true;
    }
    return trovata ? 1 : 0;
}

void sbRateiNonMaturatiBustaBase(CalcoloBustaContext* ctx, char* nonMaturatoPartTime,
                                 char* nonMaturatoTempoPieno, int campoLog, int lato) {
    char base[DIMENSIONE_RECORD] = {};
    if (fnLeggiUltimaBustaBaseMese(ctx, base) != 1) return;
    if (byteDi(base, bu::BU_AGGIORNA_SCHEDA) == 'S')
        std::memset(ctx->mensilitaAggiuntive.quantitaMese, 0,
                    sizeof ctx->mensilitaAggiuntive.quantitaMese);
    char altri[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(base, altri, 1, 1) != 0) return;
    const char tipo = byteDi(altri, ab::AB_TIPO_TREDICESIMA);
    char assenza[7];
    std::memcpy(assenza, pds::posto(base, bu::BU_TRATTENUTA_TREDICESIMA), 7);
    const bool logga = campoLog >= 0;
    auto aggiungi = [&](char* totale, const char* valore, const char* descrizione) {
        if (logga) {
            char v[7];
            std::memcpy(v, valore, 7);
            piu_dec_log(ctx, campoLog, "", totale, testoLog(""), v, testoLog(descrizione), totale,
                        testoLog(""));
        } else {
            scrivi(totale, leggi(totale) + leggi(valore));
        }
    };
    if (fnPartTimeRatei(ctx)) {
        if (tipo != 'H' || (logga && lato != 1)) return;
        aggiungi(nonMaturatoPartTime, assenza, "Ratei P-T non maturati da busta base");
        return;
    }
    if (logga && lato != 2) return;
    if (tipo == 'G' || tipo == 'M') {
        aggiungi(nonMaturatoTempoPieno, assenza, "Ratei F-T non maturati da busta base");
    } else if (tipo == 'H') {
        // The hours of absence in days of the employee's working day (none without one).
        char ore[7], giorni[7];
        std::memcpy(ore, pds::posto(ctx->anagraficaDipendente, di::DIP_ORE_GIORNALIERE), 7);
        scrivi(giorni, dividi(leggi(assenza), leggi(ore)));
        if (logga && !leggi(ore).zero())
            div_buf_log(ctx, campoLog, "", assenza,
                        testoLog("F-T Ore assenza per Grat.accumulo da busta base"), ore,
                        testoLog("Ore lavorative giornaliere"), giorni, testoLog(""));
        aggiungi(nonMaturatoTempoPieno, giorni, "Ratei F-T non maturati da busta base");
    }
}

namespace {

void logCopia(CalcoloBustaContext* ctx, int campo, Dec valore, const std::string& descrizione) {
    char v[7], r[7];
    scrivi(v, valore);
    movebyte_log(ctx, campo, "&", r, testoLog(descrizione), v, testoLog(descrizione), 7);
}

}  // namespace

void sbSalvaRateiPerCessazione(CalcoloBustaContext* ctx) {
    RateiCessazioneContesto& c = ctx->rateiCessazione;
    c.salvati = 0;
    if (!cessataPrimaDelMese(ctx->recordBusta)) return;
    const MensilitaAggiuntiveContesto& m = ctx->mensilitaAggiuntive;
    std::memcpy(c.mesiPartTime, m.mesiPartTime, sizeof c.mesiPartTime);
    std::memcpy(c.mesiTempoPieno, m.mesiTempoPieno, sizeof c.mesiTempoPieno);
    std::memcpy(c.maturatoPartTime, m.maturatoPartTime, sizeof c.maturatoPartTime);
    std::memcpy(c.nonMaturatoPartTime, m.nonMaturatoPartTime, sizeof c.nonMaturatoPartTime);
    std::memcpy(c.maturatoTempoPieno, m.maturatoTempoPieno, sizeof c.maturatoTempoPieno);
    std::memcpy(c.nonMaturatoTempoPieno, m.nonMaturatoTempoPieno, sizeof c.nonMaturatoTempoPieno);
    c.salvati = 1;
    sbTogliRateiBusteMeseCessazione(ctx);
}

void sbRipristinaRateiPerCessazione(CalcoloBustaContext* ctx) {
    RateiCessazioneContesto& c = ctx->rateiCessazione;
    if (c.salvati == 0 || !cessataPrimaDelMese(ctx->recordBusta)) return;
    MensilitaAggiuntiveContesto& m = ctx->mensilitaAggiuntive;
    std::memcpy(m.mesiPartTime, c.mesiPartTime, sizeof c.mesiPartTime);
    std::memcpy(m.mesiTempoPieno, c.mesiTempoPieno, sizeof c.mesiTempoPieno);
    std::memcpy(m.maturatoPartTime, c.maturatoPartTime, sizeof c.maturatoPartTime);
    std::memcpy(m.nonMaturatoPartTime, c.nonMaturatoPartTime, sizeof c.nonMaturatoPartTime);
    std::memcpy(m.maturatoTempoPieno, c.maturatoTempoPieno, sizeof c.maturatoTempoPieno);
    std::memcpy(m.nonMaturatoTempoPieno, c.nonMaturatoTempoPieno, sizeof c.nonMaturatoTempoPieno);
    c.salvati = 0;
}

int fnCalcolaRateiMaturati(CalcoloBustaContext* ctx, const char* causale, char* rateiPartTime,
                           char* rateiTempoPieno, int campoLog, int lato) {
    const char* busta = ctx->recordBusta;
    const char* d = ctx->recordDitta;
    const char* a = ctx->anagraficaDipendente;
    MensilitaAggiuntiveContesto& m = ctx->mensilitaAggiuntive;
    sbCaricaProgressiviRatei(ctx);
    sbSalvaRateiPerCessazione(ctx);
    auto ripristina = [ctx] { sbRipristinaRateiPerCessazione(ctx); };
    const bool silenzioso = campoLog < 0;
    if (silenzioso || lato == 1) scrivi(rateiPartTime, Dec{});
    if (silenzioso || lato == 2) scrivi(rateiTempoPieno, Dec{});
    char altri[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri, pds::intero(busta, bu::BU_ANNO),
                                                         pds::intero(busta, bu::BU_DIPENDENTE), 1,
                                                         1) != 0) {
        ripristina();
        return 1;
    }
    const char opzione = byteDi(busta, bu::BU_SOTTOGENERE);
    const int k = mensilitaDi(causale, opzione);
    if (k < 0) {
        ripristina();
        return 0;
    }
    const int n = k + 13;
    const bool partTime = fnPartTimeRatei(ctx);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool cessazione = byteDi(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    Ratei w{leggi(m.maturatoPartTime[k]), leggi(m.nonMaturatoPartTime[k]),
            leggi(m.maturatoTempoPieno[k]), leggi(m.nonMaturatoTempoPieno[k])};
    if (k > 0 && byteDi(d, *PAGA_DITTA[k]) == 'S' && byteDi(a, *PAGA_DIPENDENTE[k]) == 'S' &&
        (k != 1 || byteDi(a, di::DIP_QUATTORDICESIMA_2) != '2') &&
        mese == pds::intero(d, *ULTIMO_MESE[k]) + 1 && !cessazione) {
        w = {pds::dec(altri, dd::DD_MATURATO_PART_TIME, k),
             pds::dec(altri, dd::DD_NON_MATURATO_PART_TIME, k),
             pds::dec(altri, dd::DD_MATURATO_TEMPO_PIENO, k),
             pds::dec(altri, dd::DD_NON_MATURATO_TEMPO_PIENO, k)};
    }
    if (!silenzioso) {
        if (lato == 1) {
            logCopia(ctx, campoLog, w.pa, testoConNumero("P-T Ore maturate %d^ da numerica", n));
            logCopia(ctx, campoLog, w.pn,
                     testoConNumero("P-T Ore non maturate %d^ da numerica", n));
        } else {
            logCopia(ctx, campoLog, w.fa,
                     testoConNumero("F-T Ore/Giorni/Mesi %d^ maturati da numerica", n));
            logCopia(ctx, campoLog, w.fn,
                     testoConNumero("F-T Ore/Giorni/Mesi %d^ non maturati da numerica", n));
        }
    }
    if (opzione == LETTERE[k]) {
        char pn[7], fn[7];
        scrivi(pn, w.pn);
        scrivi(fn, w.fn);
        sbRateiNonMaturatiBustaBase(ctx, pn, fn, campoLog, lato);
        w.pn = leggi(pn);
        w.fn = leggi(fn);
    }

    const Dec quantitaMese = leggi(m.quantitaMese[k]);
    const Dec assenza = pds::dec(busta, bu::BU_TRATTENUTA_TREDICESIMA);
    if (!quantitaMese.zero() && (silenzioso || (lato == 1) == partTime)) {
        const bool conMese = k == 0 || mese == pds::intero(d, *ULTIMO_MESE[k]) || cessazione;
        if (partTime) {
            if (conMese) w.pa += quantitaMese;
            w.pn += assenza;
        } else {
            if (conMese) w.fa += quantitaMese;
            w.fn += assenza;
        }
    }

    const Dec dodici = Dec::daIntero(12);
    if (silenzioso || lato == 1) {
        const Dec r = dividi(w.pa - w.pn, dodici);
        if (!silenzioso) {
            logCopia(ctx, campoLog, w.pa - w.pn, "Rateo part-time");
            logCopia(ctx, campoLog, r, "Rateo maturato part-time");
        }
        scrivi(rateiPartTime, r.arrotondato(5));
    }
    if (silenzioso || lato == 2) {
        Dec r;
        switch (pds::lettera(altri, dd::DD_TIPO_RATEI)) {
            case 'H':
            case 'G':
                r = dividi(w.fa - w.fn, dodici);
                break;
            case 'M': {
                const int giorni = static_cast<int>(w.fn.parteIntera());
                const int mesi = giorni / 30 + (giorni % 30 >= 15 ? 1 : 0);
                r = w.fa - Dec::daIntero(mesi);
                break;
            }
            default:
                break;
        }
        if (!silenzioso) {
            logCopia(ctx, campoLog, r, "Rateo full-time");
            logCopia(ctx, campoLog, r, "Rateo maturato full-time");
        }
        scrivi(rateiTempoPieno, r.arrotondato(5));
    }
    ripristina();
    return 0;
}

int fnRimuoviRigheConPrefissoPersonalizzazione(CalcoloBustaContext* ctx, const char* testo,
                                               int lunghezza) {
    const std::string_view prefisso(testo, static_cast<std::size_t>(lunghezza));
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) == 0) continue;
        const char* r = riga(ctx, n);
        const std::string_view p = pds::testo(r, rcb::RCB_PERSONALIZZAZIONE);
        if (p.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) continue;
        if (bloccata(r) || p.substr(0, prefisso.size()) != prefisso) continue;
        fnEliminaRigaCausale(ctx, n);
    }
    return 0;
}

void sbAvvisoRateiNonMaturati(int mensilita) {
    const std::string testo = testoConNumero(
        "Non \xe8 possibile erogare i ratei di 1%1.1d^ mensilit\xe0 poich\xe8 in numerica non "
        "risulta "
        "alcun valore maturato.\nControllare ed eventualmente modificare quanto inserito in "
        "Numerica prima di proseguire con l'elaborazione.",
        mensilita + 2);
    fnMessaggioBusta(7, 11, 0, 12, testo.c_str());
}

namespace {

// What differs between the pays.
struct FamigliaMensilita {
    const char* nome;         // the family (five characters)
    const char* coop;         // amount row of a cooperative member
    const char* importo;      // amount row of an employee paid from the numeric sheet
    const char* accantonato;  // the provision rows added to a member's amount
    const char* partTime;
    const char* tempoPieno[3];  // pay type M, G, H
    int campiLog[4];            // part-time, M, G, H
    const pds::Campo* numerica;
    const pds::Campo* interruttore;
};

const FamigliaMensilita FAMIGLIE[4] = {
    {"TREDI",
     "COOP13",
     "IMP13",
     "ACC13",
     "TREDIP",
     {"TREDI ", "TREDIG", "TREDIH"},
     {214, 213, 216, 217},
     &nu::NU_IMPORTO_TREDICESIMA,
     &di::DIP_TREDICESIMA},
    {"QUATT",
     "COOP14",
     "IMP14",
     "ACC14",
     "QUATTP",
     {"QUATT ", "QUATTG", "QUATTH"},
     {225, 224, 227, 228},
     &nu::NU_IMPORTO_QUATTORDICESIMA,
     &di::DIP_QUATTORDICESIMA},
    {"QUIND",
     nullptr,
     nullptr,
     nullptr,
     "QUINDP",
     {"QUIND ", "QUINDG", "QUINDH"},
     {236, 235, 238, 239},
     nullptr,
     nullptr},
    {"SEDIC",
     nullptr,
     nullptr,
     nullptr,
     "SEDICP",
     {"SEDIC ", "SEDICG", "SEDICH"},
     {245, 244, 247, 248},
     nullptr,
     nullptr},
};

constexpr int CAMPO_LOG_TREDIM = 215;

// The row of the personalisation: -1 when a row entered by hand holds it (left as it is) or none
// can be put in place.
int rigaMensilita(CalcoloBustaContext* ctx, const char* personalizzazione) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == std::string_view(personalizzazione, 6) &&
            bloccata(r))
            return -1;
    }
    int n = -1;
    if (fnInserisciCausalePersonalizzazione(ctx, personalizzazione, &n, 6) != 1 || n < 0) return -1;
    std::memcpy(pds::posto(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE), personalizzazione, 6);
    return n;
}

// One accrual row: its amount subject to the pay, its instalments and the final amount.
void rigaRatei(CalcoloBustaContext* ctx, const char* personalizzazione, int campoLog, int lato,
               const char* nome) {
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), campoLog);
    const int n = rigaMensilita(ctx, personalizzazione);
    if (n < 0) return;
    char* r = riga(ctx, n);
    char unitario[7] = {};
    fnImportiAssoggettatiCausale(ctx, n, unitario, campoLog);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), unitario, 7);
    char rp[7] = {}, rf[7] = {};
    scrivi(rp, Dec{});
    scrivi(rf, Dec{});
    fnCalcolaRateiMaturati(ctx, nome, rp, rf, campoLog, lato);
    std::memcpy(pds::posto(r, rcb::RCB_ORE), lato == 1 ? rp : rf, 7);
    if (quantita(r).zero()) setDec(r, rcb::RCB_IMPORTO_UNITARIO, Dec{});
    mul_buf_log(ctx, campoLog, "@", pds::posto(r, rcb::RCB_IMPORTO_UNITARIO),
                testoLog("Importo causale"), pds::posto(r, rcb::RCB_ORE), testoLog("Ratei"),
                pds::posto(r, rcb::RCB_IMPORTO), testoLog("Importo finale causale"));
    setDec(r, rcb::RCB_IMPORTO, arrotonda(importo(r), 0));
}

// The single amount row of a cooperative member or of an employee paid by amount. false when the
// numeric sheet cannot be read.
bool rigaImporto(CalcoloBustaContext* ctx, const FamigliaMensilita& f,
                 const char* personalizzazione, bool conAccantonato) {
    int n = -1;
    if (fnInserisciCausalePersonalizzazione(ctx, personalizzazione, &n, 6) != 1 || n < 0)
        return true;
    char* r = riga(ctx, n);
    std::memset(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), ' ', 6);
    std::memcpy(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), personalizzazione,
                std::min<std::size_t>(6, std::strlen(personalizzazione)));
    const char* busta = ctx->recordBusta;
    char numerica[DIMENSIONE_RECORD] = {};
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(numerica, pds::intero(busta, bu::BU_ANNO),
                                                        pds::intero(busta, bu::BU_DIPENDENTE), 1,
                                                        1) != 0)
        return false;
    Dec u = pds::dec(numerica, *f.numerica);
    if (conAccantonato && byteDi(ctx->anagraficaDipendente, *f.interruttore) == 'S') {
        bool trovate = false;
        for (int i = 0; i < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, i) != 0; ++i)
            if (valori::personalizzazione(riga(ctx, i), f.accantonato)) {
                u += importo(riga(ctx, i));
                trovate = true;
            }
        char acc[7] = {};
        if (!trovate && byteDi(busta, bu::BU_GENERE) == 'A' &&
            fnImportoCausaleDipCau(f.accantonato, ctx, acc) == -1)
            u += leggi(acc);
    }
    if (u.zero()) {
        fnEliminaRigaCausale(ctx, n);
        sbCompattaRigheCausali(ctx);
        return true;
    }
    setDec(r, rcb::RCB_IMPORTO_UNITARIO, u);
    const char un = unita(r);
    setDec(r, rcb::RCB_IMPORTO, un == 'G' || un == 'H' ? u * quantita(r) : u);
    return true;
}

int valorizzaMensilita(CalcoloBustaContext* ctx, int k, const char* nome, int lunghezza) {
    const char* a = ctx->anagraficaDipendente;
    const char* busta = ctx->recordBusta;
    const FamigliaMensilita& f = FAMIGLIE[k];
    char rp[7] = {}, rf[7] = {};
    scrivi(rp, Dec{});
    scrivi(rf, Dec{});
    fnCalcolaRateiMaturati(ctx, nome, rp, rf, -1, 0);
    const Dec p = leggi(rp), t = leggi(rf);
    fnRimuoviRigheConPrefissoPersonalizzazione(ctx, nome, lunghezza);
    const bool socio = byteDi(a, di::DIP_TIPO_DIPENDENTE) == 'D';
    const bool socioUno = socio && byteDi(a, di::DIP_TIPO_COLLABORATORE) == '1';
    const bool importoFisso = byteDi(a, di::DIP_MENSILITA_IMPORTO) == 'S';
    auto esito = [&] {
        if (!p.zero() || !t.zero()) sbCompattaRigheCausali(ctx);
        return p.zero() && t.zero() && pds::lettera(busta, bu::BU_GENERE) == 'A' &&
                       (!socio || byteDi(a, di::DIP_TIPO_COLLABORATORE) == '2')
                   ? 1
                   : 0;
    };
    if ((byteDi(a, di::DIP_ORE_DICHIARATE) == 'S' && byteDi(a, di::DIP_MAGMEN) == 'S') ||
        byteDi(a, di::DIP_1831) == 'S')
        return 0;
    if (k >= 2 && (importoFisso || socioUno)) return 0;
    bool tredim = false;
    if (pds::lettera(busta, bu::BU_GENERE) == 'B') {
        const char* famiglia = k >= 2         ? f.nome
                               : socioUno     ? f.coop
                               : importoFisso ? f.importo
                                              : f.nome;
        if (fnBustePrecedentiMeseConMensilitaAggiuntiva(busta, famiglia) == -1) return 0;
        tredim = k == 0 && std::string_view(nome).substr(0, 5) == "TREDI" &&
                 byteDi(ctx->recordDitta, dt::DT_MATURAZIONE_TREDICESIMA) == '3';
    }
    if (k < 2 && (socioUno || importoFisso)) {
        if (!rigaImporto(ctx, f, socioUno ? f.coop : f.importo, socioUno)) return 1;
        return esito();
    }
    if ((p < Dec{} && !(t > Dec{})) || (!(p > Dec{}) && t < Dec{})) {
        sbAvvisoRateiNonMaturati(k + 1);
        return 0;
    }
    if (p > Dec{}) rigaRatei(ctx, f.partTime, f.campiLog[0], 1, nome);
    if (t > Dec{}) {
        const char tipo = ctx->mensilitaAggiuntive.tipoRetribuzione;
        const int i = tipo == 'M' ? 0 : tipo == 'G' ? 1 : tipo == 'H' ? 2 : -1;
        if (i >= 0)
            rigaRatei(ctx, f.tempoPieno[i], f.campiLog[i + 1], 2, nome);
        else if (tredim)
            rigaRatei(ctx, "TREDIM", CAMPO_LOG_TREDIM, 2, nome);
    }
    return esito();
}

}  // namespace

int fnValorizzaCausaleTredicesima(CalcoloBustaContext* ctx, const char* nome, int lunghezza) {
    return valorizzaMensilita(ctx, 0, nome, lunghezza);
}

int fnValorizzaCausaleQuattordicesima(CalcoloBustaContext* ctx, const char* nome, int lunghezza) {
    return valorizzaMensilita(ctx, 1, nome, lunghezza);
}

int fnCausaleTredicesima(CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    if (byteDi(a, di::DIP_TIPO_DIPENDENTE) == 'D' && byteDi(a, di::DIP_TIPO_COLLABORATORE) != '2')
        return fnValorizzaCausaleTredicesima(ctx, "COOP13", 6);
    return byteDi(a, di::DIP_MENSILITA_IMPORTO) == 'S'
               ? fnValorizzaCausaleTredicesima(ctx, "IMP13", 5)
               : fnValorizzaCausaleTredicesima(ctx, "TREDI", 5);
}

int fnCausaleQuattordicesima(CalcoloBustaContext* ctx) {
    const char* a = ctx->anagraficaDipendente;
    if (byteDi(a, di::DIP_TIPO_DIPENDENTE) == 'D' && byteDi(a, di::DIP_TIPO_COLLABORATORE) != '2')
        return fnValorizzaCausaleQuattordicesima(ctx, "COOP14", 6);
    return byteDi(a, di::DIP_MENSILITA_IMPORTO) == 'S'
               ? fnValorizzaCausaleQuattordicesima(ctx, "IMP14", 5)
               : fnValorizzaCausaleQuattordicesima(ctx, "QUATT", 5);
}

int sbCausaliQuindicesimaSedicesima(CalcoloBustaContext* ctx, const char* causale, int lunghezza) {
    const char opzione = pds::lettera(ctx->recordBusta, bu::BU_SOTTOGENERE);
    const bool quindicesima = std::string_view(causale).substr(0, 5) == "QUIND" || opzione == 'D';
    return valorizzaMensilita(ctx, quindicesima ? 2 : 3, causale, lunghezza);
}

void sbBaseRetributivaMensilitaAggiuntiva(CalcoloBustaContext* ctx) {
    static constexpr const char* FAMIGLIE_OPZIONE[4] = {"TREDI", "QUATT", "QUIND", "SEDIC"};
    const char* busta = ctx->recordBusta;
    const int k = mensilitaDi(nullptr, byteDi(busta, bu::BU_SOTTOGENERE));
    char* contrattuale = ctx->contributiInps.retribuzioneContrattuale;
    const Dec base = leggi(contrattuale);
    Dec quantitaPartTime, quantitaTempoPieno;
    char unitaTempoPieno = ' ';
    if (k >= 0) {
        for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            const char* r = riga(ctx, n);
            if (!personalizzazione(r, FAMIGLIE_OPZIONE[k])) continue;
            if (pds::testo(r, rcb::RCB_PERSONALIZZAZIONE)[5] == 'P') {
                quantitaPartTime += quantita(r);
            } else {
                quantitaTempoPieno += quantita(r);
                unitaTempoPieno = unita(r);
            }
        }
    }
    const char* a = ctx->anagraficaDipendente;
    // The base of the instalments in the unit they were counted in: B x quantity / divisor.
    auto quota = [&](Dec q, Dec divisore) {
        return q.zero() || divisore.zero() ? Dec{} : Dec::dividi(base * q, divisore);
    };
    const Dec orePartTime = oreProprie(ctx) ? pds::dec(a, di::DIP_ORE_MENSILI_PROPRIE)
                                            : pds::dec(a, di::DIP_ORE_TEMPO_PIENO);
    Dec divisore;
    switch (unitaTempoPieno) {
        case 'G':
            divisore = pds::dec(a, di::DIP_ORE_MENSILI);
            break;
        case 'H':
            divisore = pds::dec(a, di::DIP_ORE_TEMPO_PIENO);
            break;
        case 'M':
            divisore = Dec::daIntero(12);
            break;
        default:
            break;
    }
    scrivi(contrattuale,
           quota(quantitaPartTime, orePartTime) + quota(quantitaTempoPieno, divisore));
}

}  // namespace kal::payslip
